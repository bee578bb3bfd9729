#include "HistoryAccess.h"

#include <QMessageBox>

#include <utility>

#include "Game.h"
#include "StoreAccess.h"
#include "WindowCommon.h"

namespace quorbel {

FinishedGame finishedGame(const Game& game, const GameEnd& end, std::chrono::sys_seconds at) {
    FinishedGame finished{at, {}};
    for (std::size_t s = 0; s < game.players.size(); ++s) {
        const Seat& seat = game.players[s];
        const CardTotals totals = game.totals(s);
        int place = 1;
        for (const Placing& p : end.standings)
            if (p.seat == s) place = p.place;
        finished.seats.push_back({seat.name, seat.kind, seat.card, totals.bonus, totals.grandTotal,
                                  fivesScored(seat.card), place, std::nullopt, std::nullopt, std::nullopt});
    }
    return finished;
}

HistoryAccess::HistoryAccess() = default;
HistoryAccess::~HistoryAccess() = default;

bool HistoryAccess::record(QWidget* parent, const FinishedGame& game) {
    if (setAside_) return false;
    try {
        if (!history_) history_.emplace(History::defaultPath());
    } catch (const StoreError& e) {
        setAside_ = true;
        tell(parent, e);
        return false;
    } catch (const std::exception&) {
        // A data folder the system refuses in some other way: the same
        // outcome, told in the history's own words.
        setAside_ = true;
        if (!std::exchange(told_, true)) {
            installApplicationIcon();
            QMessageBox::warning(parent, QStringLiteral("Quorbel"), tr("Your games will not be kept in your history."));
        }
        return false;
    }
    try {
        history_->record(game);
        return true;
    } catch (const StoreError& e) {
        if (e.damaged()) {
            setAside_ = true;
            history_.reset();
        }
        tell(parent, e);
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
