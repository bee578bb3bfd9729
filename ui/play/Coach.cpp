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
    // Two decimals apply only to a cost strictly above `tie` and below 0.05: 0.03 would read "0.0"
    // with one decimal but reads "0.03" with two, while 0.3 keeps one and reads "0.3".
    const int decimals = points > Coach::tie && points < 0.05 ? 2 : 1;
    return gameLocale().toString(points, 'f', decimals);
}

} // namespace

// `keep` counts the dice to hold per face, with index f standing for face f + 1. For example,
// counts {0,2,0,0,1,0} give "hold 2 2 5". All zeros means nothing is held, so the text offers a
// roll of all five.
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
        // A zero score gets its own wording, since "for 0" would read oddly.
        if (option.points == 0) return tr("score 0 in %1").arg(categoryCaption(option.category));
        // The category fills %1 and the points fill %2, so "score Threes for 9" reads in that
        // order.
        return tr("score %1 for %2").arg(categoryCaption(option.category)).arg(option.points);
    // FiveOfAKind breaks out of the switch, so it reaches the return after it, as does any kind
    // not listed.
    case strategy::Option::Kind::FiveOfAKind:
        break;
    }
    return tr("five of a kind");
}

// With no options the default Hint comes back, with empty text and empty marks. `hintText` is
// therefore never given an empty list from here.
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
    // Only the second and third options are listed, each with what it gives up against the best.
    // For example, values 85.4 and 83.1 give "2.3 points less", and a difference under 0.005 reads
    // "as good".
    for (std::size_t i = 1; i < options.size() && i < 3; ++i) {
        const double cost = best.value - options[i].value;
        next << (cost < tie ? tr("%1, as good").arg(describe(options[i]))
                            : tr("%1, %2 points less").arg(describe(options[i]), pointsText(cost)));
    }
    // The separator is translated separately, with a disambiguating note, so languages can choose
    // their own punctuation.
    if (!next.isEmpty()) text += QLatin1Char(' ') + tr("Next: %1.").arg(next.join(tr("; ", "between two options")));
    return text;
}

// A decision giving away less than `tie` yields an empty text, meaning no line. Otherwise the
// wording depends on whether the decision was a keep or a scoring choice.
QString Coach::costLine(const strategy::ReviewedDecision& r) {
    if (r.givenAway < tie) return {};
    const QString best = describe(r.best);
    return r.decision.choice.kind == strategy::Choice::Kind::Keep
               ? tr("Best: %1; this keep cost %2 points").arg(best, pointsText(r.givenAway))
               : tr("Best: %1; this choice cost %2 points").arg(best, pointsText(r.givenAway));
}

QString Coach::rollFirst() { return tr("Roll the dice first."); }

QString Coach::computersTurn() { return tr("It is the computer's turn."); }
QString Coach::othersTurn(const QString& name) { return tr("It is %1's turn.").arg(name); }

QString Coach::stillSolving(double progress) {
    // The percentage is truncated, not rounded: progress 0.999 shows 99%.
    return tr("The best play is still being worked out (%1%).").arg(static_cast<int>(progress * 100));
}

QString Coach::tableProblem(const strategy::ProviderProblem& problem) {
    using Kind = strategy::ProviderProblem::Kind;
    using Fault = strategy::TableFault;
    const QString file = QString::fromStdString(problem.path);
    // NotCached means the freshly solved table could not be saved for later. Only NotAFile gets
    // its own reason; every other fault reads "cannot be written".
    if (problem.kind == Kind::NotCached)
        return problem.fault == Fault::NotAFile
                   ? tr("The best play worked out now cannot be kept for the next time: “%1” is not a file. "
                        "It is worked out again at the next start.").arg(file)
                   : tr("The best play worked out now cannot be kept for the next time: “%1” cannot be written. "
                        "It is worked out again at the next start.").arg(file);
    QString what;
    switch (problem.fault) {
    // None shares Missing's text, so an unset fault still yields a message.
    case Fault::None:
    case Fault::Missing: what = tr("The best play that came with the game (“%1”) is missing.").arg(file); break;
    case Fault::NotAFile: what = tr("The best play that came with the game (“%1”) is not a file.").arg(file); break;
    case Fault::Unreadable: what = tr("The best play that came with the game (“%1”) cannot be read.").arg(file); break;
    case Fault::Damaged: what = tr("The best play that came with the game (“%1”) is damaged.").arg(file); break;
    case Fault::OtherVersion:
        what = tr("The best play that came with the game (“%1”) is from another version of Quorbel.").arg(file);
        break;
    }
    // A blank line separates the cause from what happens next.
    return what + QStringLiteral("\n\n")
           + tr("It is being worked out anew, which takes a minute or so. Until then the computer players wait "
                "and the hint says how far it has got.");
}

QString Coach::switched(bool on) { return on ? tr("Coach on") : tr("Coach off"); }

} // namespace quorbel
