// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryAccess.h"

#include <QMessageBox>

#include <utility>

#include "StoreAccess.h"
#include "WindowCommon.h"

namespace quorbel {

HistoryAccess::HistoryAccess() = default;
HistoryAccess::~HistoryAccess() = default;

bool HistoryAccess::open(QWidget* parent) {
    if (history_) return true;
    if (setAside_) return false;
    try {
        history_.emplace(History::defaultPath());
        return true;
    } catch (const StoreError& e) {
        setAside_ = true;
        tell(parent, e);
    } catch (const std::exception&) {
        // A data folder the system refuses in some other way: the same
        // outcome, told in the history's own words.
        setAside_ = true;
        if (!std::exchange(told_, true)) {
            installApplicationIcon();
            QMessageBox::warning(parent, QStringLiteral("Quorbel"), tr("Your games will not be kept in your history."));
        }
    }
    return false;
}

void HistoryAccess::setAsideIfDamaged(const StoreError& error) {
    // A history opened on a full disk opened to be read: the next game
    // opens it again, to be written once there is room.
    if (error.problem == StoreError::Problem::DiskFull) history_.reset();
    if (!error.damaged()) return;
    setAside_ = true;
    history_.reset();
}

bool HistoryAccess::record(QWidget* parent, const FinishedGame& game) {
    if (!open(parent)) return false;
    try {
        history_->record(game);
        return true;
    } catch (const StoreError& e) {
        setAsideIfDamaged(e);
        tell(parent, e);
        return false;
    }
}

std::optional<std::vector<RecordedGame>> HistoryAccess::readAll(QWidget* parent) {
    if (!history_ && !setAside_) {
        // Looking makes no file: a history without one has no games yet.
        std::error_code error;
        try {
            if (!std::filesystem::exists(History::defaultPath(), error) && !error) return std::vector<RecordedGame>{};
        } catch (const std::exception&) {
            // The folder cannot be made: open() below tells why.
        }
    }
    if (!open(parent)) return std::nullopt;
    try {
        return history_->readAll();
    } catch (const StoreError& e) {
        setAsideIfDamaged(e);
        tell(parent, e);
        return std::nullopt;
    }
}

void HistoryAccess::readFailed(QWidget* parent, const StoreError& error) {
    if (error.damaged() || error.problem == StoreError::Problem::Newer) {
        setAside_ = true;
        history_.reset();
    }
    tell(parent, error);
}

void HistoryAccess::tell(QWidget* parent, const StoreError& error) {
    if (told_) return;
    told_ = true;
    installApplicationIcon();
    QMessageBox::warning(parent, QStringLiteral("Quorbel"), faultText(error));
}

QString HistoryAccess::faultText(const StoreError& error) {
    return tr("Your games will not be kept in your history.") + QStringLiteral("\n\n") + StoreAccess::reason(error);
}

} // namespace quorbel
