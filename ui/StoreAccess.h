#pragma once
// The store as the windows use it. Each routine opens the account's store for
// itself; a store that cannot be written never stops play. When the store
// file or its folder cannot be created or written, the game goes on without
// remembering: a store that can still be read is read (the remembered name,
// the top ten), writes are dropped, and the player is told once in the run,
// naming the file or folder and the reason. Only a score that could not be
// recorded is told again, at the end of each game it happens in.

#include <QCoreApplication>

#include <functional>
#include <utility>

#include "KeyStore.h"

class QWidget;

namespace quorbel {

class StoreAccess {
    Q_DECLARE_TR_FUNCTIONS(StoreAccess)
public:
    // How the store is opened; a test opens it read-only to stand for a file
    // that cannot be written.
    KeyStore::Access access = KeyStore::Access::ReadWrite;

    // Runs `routine` on the opened store and returns true when it ran to its
    // end. A store that cannot be reached runs nothing; a refused write ends
    // the routine. Both return false and are told over `parent` the first
    // time. Every other StoreError (a file that is not a store, a damaged
    // one, a value of the wrong type) is thrown on.
    bool use(QWidget* parent, const std::function<void(KeyStore&)>& routine);

    // The same for recording a score: one that cannot be stored is told each
    // time.
    bool record(QWidget* parent, const std::function<void(KeyStore&)>& routine);

    // The player's words for an unwritable store problem: the file or folder
    // and the reason.
    static QString reason(const StoreError& error);

private:
    bool run(QWidget* parent, const std::function<void(KeyStore&)>& routine, bool scoring);
    void tell(QWidget* parent, const StoreError& error, bool scoring);

    bool told_ = false;
};

} // namespace quorbel
