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

bool HistoryAccess::exportCsv(std::ostream& out, QString& why) {
    // The statistics export what they have read, so the history is open; it
    // is not when it could not be read (and that was told then).
    if (!history_) {
        why = tr("Your history cannot be read.");
        return false;
    }
    try {
        history_->exportCsv(out);
        return true;
    } catch (const StoreError& e) {
        why = StoreAccess::reason(e); // the export's own message tells it
        setAsideIfDamaged(e);
        return false;
    }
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
