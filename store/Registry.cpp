#include "Registry.h"

namespace quorbel {

namespace {
const char* const curPlayerOpenError = "Error Opening Registry Value:\rQuorbel - Current User";
} // namespace

std::string placeValueName(int place, const char* field) {
    return "HS" + std::to_string(place) + field;
}

void CreateRegistryKeys(KeyStore& store, GameWindow& window) {
    KeyCloser closer(store);
    // Two copies starting at once: the check and the creation are one step.
    KeyStore::Transaction transaction(store);
    if (store.KeyExists(rootKeyPath)) return;

    store.CreateKey(rootKeyPath);
    if (!store.OpenKey(rootKeyPath)) {
        transaction.commit();
        window.showMessage("Error Creating Registry Value:\rQuorbel");
        return;
    }
    store.CreateKey(curPlayerKeyPath);
    if (!store.OpenKey(curPlayerKeyPath)) {
        store.CloseKey();
        transaction.commit();
        window.showMessage("Error Creating Registry Value:\rQuorbel - Current User");
        return;
    }
    store.WriteString("Name", "");
    store.CreateKey(highScoresKeyPath);
    if (!store.OpenKey(highScoresKeyPath)) {
        store.CloseKey();
        transaction.commit();
        window.showMessage("Error Creating Registry Value:\rQuorbel - High Scores");
        return;
    }
    for (int k = 1; k <= topTenPlaces; ++k) {
        store.WriteString(placeValueName(k, "Name"), "");
        store.WriteInteger(placeValueName(k, "Value"), 0);
        store.WriteString(placeValueName(k, "Date"), "");
    }
    store.CloseKey();
    transaction.commit();
}

std::string LoadCurrentPlayer(KeyStore& store, GameWindow& window) {
    KeyCloser closer(store);
    if (!store.OpenKey(curPlayerKeyPath)) {
        window.showMessage(curPlayerOpenError);
        return {};
    }
    return store.ReadString("Name");
}

void SaveCurrentPlayer(KeyStore& store, GameWindow& window, const std::string& text) {
    KeyCloser closer(store);
    if (!store.OpenKey(curPlayerKeyPath)) {
        window.showMessage(curPlayerOpenError);
        return;
    }
    if (!text.empty()) store.WriteString("Name", text);
}

} // namespace quorbel
