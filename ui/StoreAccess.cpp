// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QMessageBox>
#include <QWidget>

#include "WindowCommon.h"

namespace quorbel {

namespace {

// The file's device and inode; nullopt when it is gone.
std::optional<std::pair<unsigned long long, unsigned long long>> fileIdentity(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return std::pair{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

bool writable(const std::filesystem::path& file) {
    return ::access(file.c_str(), W_OK) == 0 && ::access(file.parent_path().c_str(), W_OK) == 0;
}

} // namespace

StoreAccess::StoreAccess() = default;
StoreAccess::~StoreAccess() = default;

bool StoreAccess::use(QWidget* parent, const std::function<void(KeyStore&)>& routine) {
    return run(parent, routine, false);
}

bool StoreAccess::record(QWidget* parent, const std::function<void(KeyStore&)>& routine) {
    return run(parent, routine, true);
}

// The open store no longer stands for the account's store when its file was
// removed or replaced, or when a fresh open could differ in writing: opened
// for writing, it is asked for read-only now or the file or its folder can no
// longer be written; found read-only while asked for writing, it may be
// writable again (that rare case is looked at afresh at every use).
bool StoreAccess::stale() const {
    if (!opened_ || fileIdentity(store_->file()) != opened_) return true;
    if (store_->readOnly()) return access == KeyStore::Access::ReadWrite;
    return access == KeyStore::Access::ReadOnly || !writable(store_->file());
}

bool StoreAccess::run(QWidget* parent, const std::function<void(KeyStore&)>& routine, bool scoring) {
    if (damaged_) {
        tell(parent, *damaged_, scoring);
        return false;
    }
    if (store_ && stale()) store_.reset();
    if (!store_) {
        try {
            store_.emplace(KeyStore::defaultPath(), access);
        } catch (const StoreError& e) {
            refused(parent, e, scoring);
            return false;
        }
        opened_ = fileIdentity(store_->file());
    }
    // Told when the store is found read-only, before the routine: it may
    // write nothing (the first-run set-up on a set-up store) and yet nothing
    // the player does will be kept.
    if (store_->readOnly()) tell(parent, store_->whyReadOnly(), false);
    try {
        routine(*store_);
        return true;
    } catch (const StoreError& e) {
        refused(parent, e, scoring);
        return false;
    }
}

void StoreAccess::refused(QWidget* parent, const StoreError& error, bool scoring) {
    if (error.damaged() || error.problem == StoreError::Problem::Newer) {
        // Closed and never opened again this run: nothing is written to it.
        damaged_ = error;
        store_.reset();
        opened_.reset();
    } else if (!error.unwritable()) {
        throw error;
    }
    tell(parent, error, scoring);
}

void StoreAccess::tell(QWidget* parent, const StoreError& error, bool scoring) {
    if (!scoring && told_) return;
    told_ = true;
    const QString lead = scoring ? tr("Your score could not be saved.") : tr("Your name and scores will not be saved.");
    installApplicationIcon(); // it may come before the New Game dialog
    QMessageBox::warning(parent, QStringLiteral("Quorbel"), lead + QStringLiteral("\n\n") + reason(error));
}

QString StoreAccess::reason(const StoreError& error) {
    using Problem = StoreError::Problem;
    const QString place = QDir::toNativeSeparators(QString::fromStdString(error.place.string()));
    const QString cause = QString::fromStdString(error.cause);
    switch (error.problem) {
    case Problem::FolderNotCreated: return tr("The folder “%1” cannot be created: %2.").arg(place, cause);
    case Problem::FileNotCreated: return tr("The file “%1” cannot be created: %2.").arg(place, cause);
    case Problem::FileNotOpened: return tr("The file “%1” cannot be opened: %2.").arg(place, cause);
    case Problem::FileReadOnly: return tr("The file “%1” is read-only.").arg(place);
    case Problem::FolderReadOnly: return tr("The folder “%1” is read-only.").arg(place);
    case Problem::NotAFile: return tr("“%1” is a folder, not a file.").arg(place);
    case Problem::NotAStore:
    case Problem::Damaged:
        return tr("The file “%1” is damaged. The game leaves it as it is; to start afresh, quit the game "
                  "and move the file away.")
            .arg(place);
    case Problem::Newer:
        return tr("The file “%1” was written by a newer version of Quorbel. The game leaves it as it is.").arg(place);
    case Problem::DiskFull: return tr("The disk that holds “%1” is full.").arg(place);
    case Problem::NotWritable:
    case Problem::Refused: break;
    }
    return tr("The file “%1” cannot be written.").arg(place);
}

QString StoreAccess::faultText(KeyFault fault) {
    switch (fault) {
    case KeyFault::RootNotCreated: return tr("Error Creating Registry Value:\rQuorbel");
    case KeyFault::CurrentPlayerNotCreated: return tr("Error Creating Registry Value:\rQuorbel - Current User");
    case KeyFault::HighScoresNotCreated: return tr("Error Creating Registry Value:\rQuorbel - High Scores");
    case KeyFault::CurrentPlayerNotOpened: return tr("Error Opening Registry Value:\rQuorbel - Current User");
    case KeyFault::HighScoresNotOpened: return tr("Error Opening Registry Value:\rQuorbel - HighScores");
    }
    return {};
}

} // namespace quorbel
