// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/ReviewTexts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "GameTexts.h"
#include "Language.h"

namespace quorbel {

using strategy::Option;
using strategy::ReviewedDecision;

namespace {

long long toTenths(double value) { return std::llround(value * 10.0); }

QLocale shownLocale() {
    QLocale locale = gameLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

ShownExplanation shownExplanation(const strategy::GameReview& review) {
    ShownExplanation s;
    s.finalScore = review.finalScore;
    s.expected = toTenths(review.expectedAtStart);
    s.givenAway = toTenths(review.givenAway);
    s.luck = 10LL * review.finalScore - s.expected + s.givenAway;
    return s;
}

int ReviewTexts::turnOf(const strategy::RecordedDecision& d) { return strategy::gameTurns - d.state.turnsLeft + 1; }

QString ReviewTexts::roll(int rollsLeft) {
    switch (rollsLeft) {
    case 2: return tr("1st");
    case 1: return tr("2nd");
    default: return tr("3rd");
    }
}

QString ReviewTexts::dice(const Faces& dice) {
    Faces sorted = dice;
    std::sort(sorted.begin(), sorted.end());
    QStringList faces;
    for (auto f : sorted) faces << QString::number(f);
    return faces.join(QLatin1Char(' '));
}

QString ReviewTexts::choice(const Option& option) {
    switch (option.kind) {
    case Option::Kind::Keep: {
        QStringList faces;
        for (int face = 1; face <= 6; ++face)
            for (int n = 0; n < option.keep[static_cast<std::size_t>(face - 1)]; ++n) faces << QString::number(face);
        //: A choice: roll again with no die held.
        if (faces.isEmpty()) return tr("roll all dice");
        //: A choice: hold these dice and roll the others, e.g. "hold 5 5 5".
        return tr("hold %1").arg(faces.join(QLatin1Char(' ')));
    }
    case Option::Kind::Commit:
        //: A choice: end the turn in this box for these points, e.g. "score Threes 9".
        return tr("score %1 %2").arg(categoryCaption(option.category), QString::number(option.points));
    case Option::Kind::FiveOfAKind: break;
    }
    //: Five equal dice, scored at once: no choice.
    return tr("five of a kind");
}

QString ReviewTexts::points(double value) { return shownLocale().toString(value, 'f', 1); }

QString ReviewTexts::tenths(long long tenths) { return points(static_cast<double>(tenths) / 10.0); }

QString ReviewTexts::givenAway(double value) {
    if (value <= 0) return QStringLiteral("\u2014");
    if (toTenths(value) == 0)
        //: Points given away that round to nothing, e.g. "< 0.1".
        return tr("< %1").arg(points(0.1));
    return points(value);
}

QString ReviewTexts::row(const ReviewedDecision& d) {
    const QString where =
        //: A decision's place: turn, roll and dice, e.g. "Turn 3, 2nd roll, 1 3 5 5 5".
        tr("Turn %1, %2 roll, %3")
            .arg(QString::number(turnOf(d.decision)), roll(d.decision.rollsLeft), dice(d.decision.dice));
    if (d.givenAway <= 0)
        //: A decision read whole, when it was the best: "Turn 3, 2nd roll, 1 3 5 5 5: hold 5 5 5, the best choice".
        return tr("%1: %2, the best choice").arg(where, choice(d.chosen));
    //: A decision read whole, when it cost points: "...: hold 5 5, best hold 5 5 5, 2.4 points given away".
    return tr("%1: %2, best %3, %4 points given away")
        .arg(where, choice(d.chosen), choice(d.best), givenAway(d.givenAway));
}

} // namespace quorbel
