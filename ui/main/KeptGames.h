// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's keeping of the game in progress: the journal every game
// of the window is kept in, the game a copy left unfinished (claimed, so no
// other copy resumes it, and looked at silently for the New Game dialog's
// offer), and the journal's faults in plain words, each told once.

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "GameJournal.h"

namespace quorbel {

namespace strategy {
class StrategyProvider;
}
struct FinishedGame;
class OnceNotices;

class KeptGames {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain) // the window's texts
public:
    // Journals are kept in `folder`; nothing is read or written before the
    // first call below.
    explicit KeptGames(std::filesystem::path folder) : journal_(std::move(folder)) {}

    journal::GameJournal& journal() { return journal_; }

    // Claims the newest game left unfinished and replays it with nothing
    // shown, its open question unasked: the offer's text, or none (no game
    // left, or one that could not be read or replayed: set aside and told
    // through `notices`). Once in a run.
    std::optional<QString> lookForLeftGame(const std::function<strategy::StrategyProvider&()>& strategy,
                                           OnceNotices& notices);
    bool offered() const { return left_.has_value(); }

    // Resume: the claimed game, taken up by the journal (to be replayed).
    std::optional<journal::Unfinished> takeUp();
    // A new game instead: the claimed game's cards so far go to `abandoned`
    // (when there is one to tell) and its journal goes.
    void leave(const std::function<void(const FinishedGame&)>& abandoned);
    // The claimed game did not replay after all: set aside and told.
    void setAside(const journal::Unfinished& game, const std::string& why, OnceNotices& notices);

    // The journal's first fault while keeping, told once.
    void tellFault(OnceNotices& notices);

    static QString faultText(const journal::JournalFault& fault);
    // "Resume: Ann and Computer (Strong), turn 7 of 13".
    static QString offerText(const journal::ResumeOffer& offer);

private:
    journal::GameJournal journal_;
    bool looked_ = false;
    std::optional<journal::Unfinished> left_;
    std::shared_ptr<FinishedGame> soFar_; // the claimed game's cards so far
};

} // namespace quorbel
