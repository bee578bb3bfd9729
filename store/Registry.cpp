// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registry.h"

#include <algorithm>

#include "TopTen.h"

namespace quorbel {

std::string placeValueName(int place, const char* field) {
    // placeValueName(3, "Value") gives "HS3Value".
    return "HS" + std::to_string(place) + field;
}

std::optional<KeyFault> CreateRegistryKeys(KeyStore& store) {
    // Declared before the transaction, so it is destroyed after it: an uncommitted change is
    // rolled back first, then the key is closed.
    KeyCloser closer(store);
    // Two copies starting at once: the check and the creation are one step.
    KeyStore::Transaction transaction(store);
    // Leaves without commit(): the transaction's destructor rolls back, so nothing is written.
    if (store.KeyExists(rootKeyPath)) return std::nullopt;

    // A key that does not open after its creation ends the set-up; what was
    // created before it is kept, as the set-up has always done.
    store.CreateKey(rootKeyPath);
    if (!store.OpenKey(rootKeyPath)) {
        // Committing here keeps the keys created so far, even though the set-up stops.
        transaction.commit();
        return KeyFault::RootNotCreated;
    }
    store.CreateKey(curPlayerKeyPath);
    if (!store.OpenKey(curPlayerKeyPath)) {
        store.CloseKey();
        transaction.commit();
        return KeyFault::CurrentPlayerNotCreated;
    }
    store.WriteString("Name", "");
    store.CreateKey(highScoresKeyPath);
    if (!store.OpenKey(highScoresKeyPath)) {
        store.CloseKey();
        transaction.commit();
        return KeyFault::HighScoresNotCreated;
    }
    // Three values for each of the ten places, plus "Name" above: 31 values.
    for (int k = 1; k <= topTenPlaces; ++k) {
        store.WriteString(placeValueName(k, "Name"), "");
        store.WriteInteger(placeValueName(k, "Value"), 0);
        store.WriteString(placeValueName(k, "Date"), "");
    }
    store.CloseKey();
    transaction.commit();
    return std::nullopt;
}

RememberedName LoadCurrentPlayer(KeyStore& store) {
    KeyCloser closer(store);
    if (!store.OpenKey(curPlayerKeyPath)) return {{}, KeyFault::CurrentPlayerNotOpened};
    return {ReadStoredName(store, "Name"), std::nullopt};
}

std::optional<KeyFault> SaveCurrentPlayer(KeyStore& store, const std::string& text) {
    KeyCloser closer(store);
    if (!store.OpenKey(curPlayerKeyPath)) return KeyFault::CurrentPlayerNotOpened;
    if (!text.empty()) store.WriteString("Name", text);
    return std::nullopt;
}

namespace {

// The seats every store holds: one written when four players were the most
// has no values for later ones.
constexpr int olderStoreSeats = 4;

// seatValueName(2, "Kind") gives "Seat2Kind".
std::string seatValueName(int seat, const char* field) { return "Seat" + std::to_string(seat) + field; }

} // namespace

RememberedFriends LoadFriends(KeyStore& store) {
    KeyCloser closer(store);
    RememberedFriends friends;
    if (!store.OpenKey(friendsKeyPath)) return friends;
    friends.withFriends = store.ReadInteger("Mode") == 1;
    // Out-of-range counts are pulled back into range: a stored 9 reads as maxPlayers, a 0 as 2.
    friends.count = std::clamp<int>(store.ReadInteger("Count"), 2, static_cast<int>(maxPlayers));
    // Index i holds seat i + 2, because seat 1 is CurPlayer's "Name".
    for (int i = 0; i < static_cast<int>(friends.seats.size()); ++i) {
        const std::string kindName = seatValueName(i + 2, "Kind");
        // A seat from the fifth on without its Kind keeps the default empty person; for seats 2 to
        // 4, a missing Kind throws Damaged through ReadInteger.
        if (i + 2 > olderStoreSeats && !store.ValueExists(kindName)) continue;
        friends.seats[i].name = ReadStoredName(store, seatValueName(i + 2, "Name"));
        const std::int32_t kind = store.ReadInteger(kindName);
        // An out-of-range kind, such as 7 or -1, reads as 0, a person.
        friends.seats[i].kind = kind >= 0 && kind <= friendSeatKind ? kind : 0;
        const std::string addressName = seatValueName(i + 2, "Address");
        if (store.ValueExists(addressName)) friends.seats[i].address = store.ReadString(addressName, maxAddressLength);
    }
    return friends;
}

void SaveFriends(KeyStore& store, const RememberedFriends& friends, bool create) {
    KeyCloser closer(store);
    KeyStore::Transaction transaction(store);
    // When the key is missing and `create` is false, this returns without commit(), so the
    // transaction rolls back and the store stays as it was.
    if (!store.OpenKey(friendsKeyPath, create)) return;
    store.WriteInteger("Mode", friends.withFriends ? 1 : 0);
    // The count is written as given; LoadFriends clamps it when reading.
    store.WriteInteger("Count", friends.count);
    // Every seat is written, also those beyond `count`, so a seat added again comes back as it
    // was.
    for (int i = 0; i < static_cast<int>(friends.seats.size()); ++i) {
        store.WriteString(seatValueName(i + 2, "Name"), friends.seats[i].name);
        store.WriteInteger(seatValueName(i + 2, "Kind"), friends.seats[i].kind);
        store.WriteString(seatValueName(i + 2, "Address"), friends.seats[i].address);
    }
    transaction.commit();
}

bool LoadCoach(KeyStore& store) {
    KeyCloser closer(store);
    // ReadInteger runs only when the key opened; any value other than 1 reads as off.
    return store.OpenKey(coachKeyPath) && store.ReadInteger("On") == 1;
}

void SaveCoach(KeyStore& store, bool on) {
    KeyCloser closer(store);
    // There is no enclosing transaction: the key is created in its own step, so it stays even when
    // WriteInteger then throws.
    if (store.OpenKey(coachKeyPath, true)) store.WriteInteger("On", on ? 1 : 0);
}

} // namespace quorbel
