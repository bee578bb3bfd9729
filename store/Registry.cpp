#include "Registry.h"

#include "TopTen.h"

namespace quorbel {

std::string placeValueName(int place, const char* field) {
    return "HS" + std::to_string(place) + field;
}

std::optional<KeyFault> CreateRegistryKeys(KeyStore& store) {
    KeyCloser closer(store);
    // Two copies starting at once: the check and the creation are one step.
    KeyStore::Transaction transaction(store);
    if (store.KeyExists(rootKeyPath)) return std::nullopt;

    // A key that does not open after its creation ends the set-up; what was
    // created before it is kept, as the set-up has always done.
    store.CreateKey(rootKeyPath);
    if (!store.OpenKey(rootKeyPath)) {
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

} // namespace quorbel
