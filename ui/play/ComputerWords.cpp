// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerWords.h"

#include <QCoreApplication>
#include <QStringList>

#include "GameTexts.h"

namespace quorbel {

// Builds one sentence for each kind of news. Preparing, Holds, GivesUp and RollsQuorbel return
// from inside the switch; Chooses breaks out of it and falls to the two point-count texts at the
// end.
QString computerNewsText(const ComputerNews& news) {
    const QString who = QString::fromStdString(news.who);
    switch (news.kind) {
    case ComputerNews::Kind::Preparing:
        // progress is a fraction and is shown as a whole percent: 0.425 becomes 42.5 and rounds to
        // 43.
        return QCoreApplication::translate("ComputerTurn", "Preparing the computer player: %1 %")
            .arg(qRound(news.progress * 100));
    case ComputerNews::Kind::Holds: {
        // No held faces means nothing was kept, so the text says all five dice are rolled.
        if (news.faces.empty()) return QCoreApplication::translate("ComputerTurn", "%1 rolls all five dice.").arg(who);
        QStringList held;
        // Faces are listed in the order the news gives them, separated by spaces: {5, 5, 3} reads
        // "holds 5 5 3".
        for (int face : news.faces) held << QString::number(face);
        return QCoreApplication::translate("ComputerTurn", "%1 holds %2.").arg(who, held.join(QLatin1Char(' ')));
    }
    case ComputerNews::Kind::GivesUp:
        return QCoreApplication::translate("ComputerTurn", "%1 gives up %2.").arg(who, categoryCaption(news.category));
    case ComputerNews::Kind::RollsQuorbel:
        return QCoreApplication::translate("ComputerTurn", "%1 rolls five of a kind: %2 points in Quorbel.")
            .arg(who)
            .arg(news.points);
    case ComputerNews::Kind::Chooses:
        break;
    }
    // English has no plural forms of its own here: one text for a single
    // point, one for the others.
    if (news.points == 1)
        return QCoreApplication::translate("ComputerTurn", "%1 chooses %2 for 1 point.")
            .arg(who, categoryCaption(news.category));
    return QCoreApplication::translate("ComputerTurn", "%1 chooses %2 for %3 points.")
        .arg(who, categoryCaption(news.category), QString::number(news.points));
}

} // namespace quorbel
