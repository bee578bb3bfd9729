// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store as the windows use it: the main window's one connection to the
// account's store for the run, handed to the dialogs that need it. A store
// that cannot be written never stops play. When the store file or its folder
// cannot be created or written, the game goes on without remembering: a store
// that can still be read is read (the remembered name, the top ten), writes
// are dropped, and the player is told once in the run, naming the file or
// folder and the reason. Only a score that could not be recorded is told
// again, at the end of each game it happens in.
//
// A damaged store (a file that is not a store of this game, or one whose
// tables or values are broken) never stops play either: it is set aside for
// the rest of the run, neither read nor written again (so the file keeps its
// bytes), and the game goes on as with a store that cannot be written, told
// once, naming the file and saying it is damaged. A store written by a newer
// version of the game is set aside the same way, told as such.

#include <QCoreApplication>

#include <functional>
#include <optional>
#include <utility>

#include "KeyStore.h"
#include "Registry.h"

class QWidget;

namespace quorbel {

class StoreAccess {
    Q_DECLARE_TR_FUNCTIONS(StoreAccess)
public:
    // How the store is opened; a test opens it read-only to stand for a file
    // that cannot be written. Setting it to ReadOnly on an open store makes
    // the next use reopen it so.
    KeyStore::Access access = KeyStore::Access::ReadWrite;

    StoreAccess();
    ~StoreAccess();
    StoreAccess(const StoreAccess&) = delete;
    StoreAccess& operator=(const StoreAccess&) = delete;

    // Runs `routine` on the store and returns true when it ran to its end.
    // The store is opened at the first use and kept; one that could not be
    // reached is tried again at the next use, and one whose file was replaced
    // or whose writability changed since is opened afresh, as it is now. A
    // store that cannot be reached runs nothing; a refused write ends the
    // routine. Both return false and are told over `parent` the first time.
    // A damaged store, found when it is opened or by the routine, is set
    // aside: this and every later use of the run return false, told the
    // first time. Every other StoreError (a busy or full disk) is thrown on.
    bool use(QWidget* parent, const std::function<void(KeyStore&)>& routine);

    // The same for recording a score: one that cannot be stored is told each
    // time.
    bool record(QWidget* parent, const std::function<void(KeyStore&)>& routine);

    // The player's words for an unwritable or damaged store: the file or
    // folder and the reason.
    static QString reason(const StoreError& error);

    // The player's words for a key missing from the store.
    static QString faultText(KeyFault fault);

private:
    bool run(QWidget* parent, const std::function<void(KeyStore&)>& routine, bool scoring);
    // Tells an unwritable store; sets a damaged one aside first. Rethrows
    // any other StoreError.
    void refused(QWidget* parent, const StoreError& error, bool scoring);
    void tell(QWidget* parent, const StoreError& error, bool scoring);
    bool stale() const;

    using FileIdentity = std::pair<unsigned long long, unsigned long long>; // device, inode

    std::optional<KeyStore> store_;
    std::optional<FileIdentity> opened_; // the file store_ was opened on
    std::optional<StoreError> damaged_;  // the damage that set the store aside for the run
    bool told_ = false;
};

} // namespace quorbel
