// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/KeptGames.h"

#include <QStringList>

#include <utility>
#include <vector>

#include "History.h"
#include "main/OnceNotices.h"
#include "Session.h"
#include "UnattendedWindow.h"

namespace quorbel {


std::optional<QString> KeptGames::lookForLeftGame(const std::function<strategy::StrategyProvider&()>& strategy,
                                                  OnceNotices& notices) {
    // std::exchange marks the search as done and returns the earlier state, so every call after
    // the first returns nothing.
    if (std::exchange(looked_, true)) return std::nullopt;
    std::vector<journal::JournalFault> faults;
    // Claiming fills faults for journals it could not use. Each fault is told, whether or not a
    // game was claimed.
    left_ = journal_.claim(faults);
    for (const journal::JournalFault& fault : faults) notices.add(faultText(fault));
    if (!left_) return std::nullopt;
    if (left_->actions.empty()) { // left before anything was done: nothing to offer
        // Moving the game out of left_ leaves it empty, so offered() is false after this.
        journal_.abandon(*std::exchange(left_, std::nullopt));
        return std::nullopt;
    }
    // The game is replayed in a separate Session on a window that shows nothing, so the window's
    // own session and game stay untouched.
    UnattendedWindow unseen(false); // a game looked at, not shown: the replay asks nothing of it
    Session look(unseen, 0, strategy);
    const Replayed replayed = look.replay(left_->start, left_->actions, /*askAgain*/ false);
    if (!replayed.ok) {
        // A game that fails to replay is set aside with the replay's reason and left_ is emptied,
        // so nothing is offered.
        setAside(*std::exchange(left_, std::nullopt), replayed.why, notices);
        return std::nullopt;
    }
    // The cards so far are kept for leave(), which hands them to its callback as an abandoned
    // game.
    if (auto soFar = look.gameSoFar()) soFar_ = std::make_shared<FinishedGame>(std::move(*soFar));
    return offerText(journal::offerOf(look.game()));
}

std::optional<journal::Unfinished> KeptGames::takeUp() {
    if (!left_) return std::nullopt;
    // The journal adopts the game before it is returned; left_ and soFar_ are then empty, so a
    // second takeUp returns nothing.
    journal_.adopt(*left_);
    soFar_.reset();
    return std::exchange(left_, std::nullopt);
}

void KeptGames::leave(const std::function<void(const FinishedGame&)>& abandoned) {
    if (!left_) return;
    // The callback runs only when a game so far was kept and a callback was given; the journal is
    // abandoned either way.
    if (soFar_ && abandoned) abandoned(*soFar_);
    journal_.abandon(*left_);
    left_.reset();
    soFar_.reset();
}

void KeptGames::setAside(const journal::Unfinished& game, const std::string& why, OnceNotices& notices) {
    notices.add(faultText(journal_.setAside(game, why)));
}

void KeptGames::tellFault(OnceNotices& notices) {
    if (const auto fault = journal_.takeFault()) notices.add(faultText(*fault));
}

QString KeptGames::faultText(const journal::JournalFault& fault) {
    using Kind = journal::JournalFault::Kind;
    const QString file = QString::fromStdString(fault.file.string());
    // An empty setAsideAs means the file stayed where it was.
    const QString aside = fault.setAsideAs.empty()
                              ? tr("It could not be moved aside.")
                              : tr("It was moved aside, unchanged, as %1.").arg(
                                    QString::fromStdString(fault.setAsideAs.string()));
    switch (fault.kind) {
    case Kind::Damaged:
        // The lines of a message are joined by '\r'.
        return tr("The game left unfinished in %1 is damaged and cannot be resumed.").arg(file) + u'\r' + aside +
               u'\r' + tr("A new game starts.");
    case Kind::OtherLayout:
        return tr("The game left unfinished in %1 was kept by another version of Quorbel and cannot be resumed.")
                   .arg(file) + u'\r' + aside + u'\r' + tr("A new game starts.");
    case Kind::Refused:
        return tr("The game left unfinished in %1 does not follow the rules and cannot be resumed.").arg(file) +
               u'\r' + aside + u'\r' + tr("A new game starts.");
    case Kind::NotAFolder:
        return tr("Games in progress cannot be kept: %1 is not a folder.").arg(file) + u'\r' +
               tr("Quitting ends the game under way.");
    case Kind::NotWritable:
        return tr("Games in progress cannot be kept: %1 cannot be written.").arg(file) + u'\r' +
               tr("Quitting ends the game under way.");
    }
    // A kind not handled by the switch yields an empty text.
    return {};
}

QString KeptGames::offerText(const journal::ResumeOffer& offer) {
    QStringList names;
    for (const Seat& seat : offer.seats) names << QString::fromStdString(seat.name);
    // For zero names value(0) gives an empty string, and for one name it gives that name. With
    // three names the loop builds "Ann, Bo" and the last step gives "Ann, Bo and Cy".
    QString who = names.value(0);
    if (names.size() > 1) {
        who = names.first();
        for (qsizetype i = 1; i + 1 < names.size(); ++i) who = tr("%1, %2").arg(who, names[i]);
        who = tr("%1 and %2").arg(who, names.last());
    }
    return tr("Resume: %1, turn %2 of %3").arg(who, QString::number(offer.turn), QString::number(offer.turns));
}

} // namespace quorbel
