// SPDX-License-Identifier: GPL-3.0-or-later
#include "Coach.h"

#include <QLocale>
#include <QStringList>

#include "GameTexts.h"
#include "Language.h"

namespace quorbel {

namespace {

// Points with one decimal (two when one would show a cost as nothing), in
// the player's number format.
QString pointsText(double points) {
    const int decimals = points > Coach::tie && points < 0.05 ? 2 : 1;
    return gameLocale().toString(points, 'f', decimals);
}

} // namespace

QString Coach::describe(const strategy::Option& option) {
    switch (option.kind) {
    case strategy::Option::Kind::Keep: {
        QStringList faces;
        for (std::size_t f = 0; f < option.keep.size(); ++f)
            for (int n = 0; n < option.keep[f]; ++n) faces << QString::number(f + 1);
        if (faces.isEmpty()) return tr("roll all five dice");
        return tr("hold %1").arg(faces.join(QLatin1Char(' ')));
    }
    case strategy::Option::Kind::Commit:
        if (option.points == 0) return tr("score 0 in %1").arg(categoryCaption(option.category));
        return tr("score %1 for %2").arg(categoryCaption(option.category)).arg(option.points);
    case strategy::Option::Kind::FiveOfAKind:
        break;
    }
    return tr("five of a kind");
}

Hint Coach::hint(const strategy::TurnPlan& plan, int pointsSoFar, const Faces& dice, int rollsLeft) {
    const BestMoves best = bestMoves(plan, dice, rollsLeft);
    Hint h;
    if (best.options.empty()) return h;
    h.marks = best.marks;
    h.text = hintText(best.options, pointsSoFar);
    return h;
}

QString Coach::hintText(const std::vector<strategy::Option>& options, int pointsSoFar) {
    const strategy::Option& best = options.front();
    QString text = tr("Best: %1 (expected final score %2).")
                       .arg(describe(best), gameLocale().toString(pointsSoFar + best.value, 'f', 1));
    QStringList next;
    for (std::size_t i = 1; i < options.size() && i < 3; ++i) {
        const double cost = best.value - options[i].value;
        next << (cost < tie ? tr("%1, as good").arg(describe(options[i]))
                            : tr("%1, %2 points less").arg(describe(options[i]), pointsText(cost)));
    }
    if (!next.isEmpty()) text += QLatin1Char(' ') + tr("Next: %1.").arg(next.join(tr("; ", "between two options")));
    return text;
}

QString Coach::costLine(const strategy::ReviewedDecision& r) {
    if (r.givenAway < tie) return {};
    const QString best = describe(r.best);
    return r.decision.choice.kind == strategy::Choice::Kind::Keep
               ? tr("Best: %1; this keep cost %2 points").arg(best, pointsText(r.givenAway))
               : tr("Best: %1; this choice cost %2 points").arg(best, pointsText(r.givenAway));
}

QString Coach::rollFirst() { return tr("Roll the dice first."); }

QString Coach::computersTurn() { return tr("It is the computer's turn."); }

QString Coach::stillSolving(double progress) {
    return tr("The best play is still being worked out (%1%).").arg(static_cast<int>(progress * 100));
}

QString Coach::switched(bool on) { return on ? tr("Coach on") : tr("Coach off"); }

} // namespace quorbel
