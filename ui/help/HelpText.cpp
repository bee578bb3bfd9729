// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpText.h"

#include <QStringList>

#include <optional>

#include "Evaluate.h"
#include "GameTexts.h"
#include "ScoreCategory.h"

namespace quorbel {

namespace {

// Every piece of text passes through here before it enters the markup, so a translation containing
// <, > or & shows as written instead of being read as tags.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString paragraph(const QString& text) { return QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>"); }

QString heading(const QString& text) { return QStringLiteral("<h2>") + escaped(text) + QStringLiteral("</h2>"); }

// Builds one table row: head chooses th cells instead of td, and each cell is escaped and aligned
// left; an empty list gives an empty <tr></tr>.
QString row(const QStringList& cells, bool head = false) {
    const QString tag = head ? QStringLiteral("th") : QStringLiteral("td");
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        html += QStringLiteral("<%1 align=\"left\">%2</%1>").arg(tag, escaped(cell));
    return html + QStringLiteral("</tr>");
}

// The rows are inserted unescaped, so they must already be markup built by row(); the border and
// collapse style give single grey cell lines across the full width.
QString table(const QString& rows) {
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\" width=\"100%\" "
                          "style=\"border-collapse: collapse; border-color: #a0a0a0;\">") +
           rows +
           QStringLiteral("</table>");
}

// Turns digit characters into face values by subtracting '0', for example "11346" gives 1, 1, 3,
// 4, 6; it reads as many characters as Faces holds.
Faces faces(const char (&text)[6]) {
    Faces f{};
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = static_cast<std::uint8_t>(text[i] - '0');
    return f;
}

// Shows the faces as digits separated by spaces, for example 1 1 3 4 6.
QString diceText(const Faces& f) {
    QStringList shown;
    for (std::uint8_t face : f) shown << QString::number(face);
    return shown.join(QLatin1Char(' '));
}

} // namespace

// The page is one HTML string assembled in order, heading by heading. Every sentence goes through
// tr(), and the points, bonus figures and fixed-score box names are computed from the game's own
// scoring code and category table, so the help stays in step with the rules.
QString HelpText::html() {
    QString html;

    html += heading(tr("The game"));
    html += paragraph(tr("A game is thirteen turns. In each turn roll the five dice up to three times by clicking "
                         "the roll picture. Between rolls click a die (or its Hold button) to keep it out of the "
                         "next roll; Clear All Holds releases them all."));
    html += paragraph(tr("After every roll the empty boxes of the scorecard show in aqua what each category would "
                         "score. Click a box to score it: the points turn black and the turn ends. Every box is "
                         "filled once; the highest total wins."));

    html += heading(tr("The boxes"));
    // Each box with an example roll, scored by the game's own rules.
    struct Example {
        ScoreCategory category;
        const char* rule;
        // Five digit characters plus the terminating null, the shape faces() takes.
        char dice[6];
    };
    // QT_TR_NOOP only marks each rule for translation; the lookup happens at run time through
    // tr(e.rule) in the loop below.
    const Example examples[] = {
        {ScoreCategory::One, QT_TR_NOOP("the dice showing 1, added"), "11346"},
        {ScoreCategory::Two, QT_TR_NOOP("the dice showing 2, added"), "22256"},
        {ScoreCategory::Three, QT_TR_NOOP("the dice showing 3, added"), "33356"},
        {ScoreCategory::Four, QT_TR_NOOP("the dice showing 4, added"), "14446"},
        {ScoreCategory::Five, QT_TR_NOOP("the dice showing 5, added"), "25556"},
        {ScoreCategory::Six, QT_TR_NOOP("the dice showing 6, added"), "16666"},
        {ScoreCategory::ThreeofKind, QT_TR_NOOP("at least three dice alike: the sum of all five"), "44426"},
        {ScoreCategory::FourofKind, QT_TR_NOOP("at least four dice alike: the sum of all five"), "22225"},
        {ScoreCategory::FullHouse, QT_TR_NOOP("three dice alike and the other two alike"), "33355"},
        {ScoreCategory::SmallStraight, QT_TR_NOOP("four faces in a row: 1-2-3-4, 2-3-4-5 or 3-4-5-6"), "12346"},
        {ScoreCategory::LargeStraight, QT_TR_NOOP("five faces in a row: 1-2-3-4-5 or 2-3-4-5-6"), "23456"},
        {ScoreCategory::Quorbel, QT_TR_NOOP("five of a kind, scored at once (see below)"), "66666"},
        {ScoreCategory::Chance, QT_TR_NOOP("any dice: the sum of all five"), "13466"},
    };
    QString rows = row({tr("Box"), tr("Scores"), tr("Example roll"), tr("Points")}, true);
    for (const Example& e : examples) {
        const Faces f = faces(e.dice);
        // The Quorbel row is scored as a first five of a kind (no earlier Quorbel score); an empty
        // result is shown as 0. Every other box uses categoryScore.
        const int points = e.category == ScoreCategory::Quorbel ? fiveOfAKindScore(f, std::nullopt).value_or(0)
                                                                : categoryScore(f, e.category);
        rows += row({categoryCaption(e.category), tr(e.rule), diceText(f), QString::number(points)});
    }
    html += table(rows);
    html += paragraph(tr("A roll that does not fit a box scores 0 there: a click on a box that shows nothing asks "
                         "whether to enter 0 for it."));
    // The threshold and bonus come from the game's constants, so the sentence follows any change
    // to them.
    html += paragraph(tr("Upper bonus: when Ones to Sixes add up to %1 or more, they earn a bonus of %2 points.")
                          .arg(upperBonusThreshold)
                          .arg(upperBonus));

    // The five-of-a-kind figures are derived rather than written: first is the score with no
    // earlier Quorbel, and more is the score given that earlier one, minus first. If that second
    // call gives nothing, more comes out 0.
    const Faces five = faces("44444");
    const int first = fiveOfAKindScore(five, std::nullopt).value_or(0);
    const int more = fiveOfAKindScore(five, first).value_or(first) - first;
    html += heading(tr("The Quorbel box"));
    html += paragraph(tr("Five of a kind is celebrated and scored in the Quorbel box at once, after whichever roll "
                         "of the turn shows it, and the turn ends: %1 points the first time, and %2 more for each "
                         "further five of a kind. A further five of a kind uses one of your thirteen turns, so one "
                         "box fewer is filled; a box left empty at the end counts 0.")
                          .arg(first)
                          .arg(more));
    html += paragraph(tr("You may give the Quorbel box up: click it while it is empty and answer Yes to "
                         "“Enter 0 for your Quorbel?”. From then on five of a kind is not celebrated; it scores like "
                         "any other roll, for example as Four of a Kind, Full House or Chance."));

    // Collects the caption of every category whose click rule is FixedScore, in table order; with
    // none, the joined text in the sentence below is empty.
    QStringList fixed;
    for (const CategoryInfo& c : categories)
        if (c.rule == ClickRule::FixedScore) fixed << categoryCaption(c.category);
    html += heading(tr("Questions"));
    html += paragraph(tr("A click on a box before the third roll asks whether you want to finish your turn early; "
                         "%1 take a score they show at once, after any roll.")
                          .arg(fixed.join(QStringLiteral(", "))));
    html += paragraph(tr("With friends, the players take turns in seat order, thirteen each; the computer plays its "
                         "turns on the same dice."));
    html += paragraph(tr("Friends at other computers play over XMPP, the open messaging network: set up your account "
                         "with Account... in the New Game dialog (with friends), then give each friend's seat the "
                         "kind Friend and their address; Start invites them. The dice of every roll come from every "
                         "player's computer together, so nobody can choose or foresee them. Someone who leaves is "
                         "shown as away; after a while the others may let the computer play for them or end the "
                         "game with the scores so far."));

    html += heading(tr("Keys"));
    // Pairs of key and action, both only marked for translation here; the loop below translates
    // each half as it builds the row.
    const char* keys[][2] = {
        {QT_TR_NOOP("R"), QT_TR_NOOP("roll the dice")},
        {QT_TR_NOOP("1 to 5"), QT_TR_NOOP("hold or release die 1 to 5")},
        {QT_TR_NOOP("C"), QT_TR_NOOP("Clear All Holds")},
        {QT_TR_NOOP("Down, Up (or Tab, Shift+Tab)"),
         QT_TR_NOOP("move over the scorecard's boxes; from outside it, Down goes to the first open box and Up to "
                    "the last")},
        {QT_TR_NOOP("Enter or Space"), QT_TR_NOOP("choose the box with the focus (as a click on it)")},
        {QT_TR_NOOP("N, H, S, A"), QT_TR_NOOP("New Game, View High Scores, Sound On/Off, About")},
        {QT_TR_NOOP("I"), QT_TR_NOOP("a hint: the best move for the dice on the table")},
        {QT_TR_NOOP("O"), QT_TR_NOOP("the coach on or off")},
        {QT_TR_NOOP("V, T"), QT_TR_NOOP("the review of the last game of the run, the statistics")},
        {QT_TR_NOOP("F"), QT_TR_NOOP("finish the computer's turn at once")},
        {QT_TR_NOOP("P"), QT_TR_NOOP("the computer's pace: Normal or Fast")},
        {QT_TR_NOOP("L, E"), QT_TR_NOOP("someone away from a game over the network: let the computer play for them, "
                                        "end the game")},
        {QT_TR_NOOP("F1"), QT_TR_NOOP("this help")},
        {QT_TR_NOOP("Enter, Escape, Y, N"), QT_TR_NOOP("answer a question Yes, No, Yes, No")},
        {QT_TR_NOOP("Escape or Alt+C"), QT_TR_NOOP("close this help (Up, Down, Page Up and Page Down scroll it)")},
    };
    // The header row of the key table, followed by one row per entry.
    QString keyRows = row({tr("Key"), tr("Does")}, true);
    for (const auto& k : keys) keyRows += row({tr(k[0]), tr(k[1])});
    html += table(keyRows);

    html += heading(tr("The coach's words"));
    html += paragraph(tr("Expected final score: the points the game is worth on average from where it stands, if "
                         "every decision from here on is the best one. A hint (I) names the best move with it, and "
                         "what the next two options would cost."));
    html += paragraph(tr("Points given away: how much lower the expected final score is after your keep or choice "
                         "than after the best one. With the coach on (O), it says after each of your decisions "
                         "what it cost, and nothing when it was the best."));
    html += paragraph(tr("Luck of the dice: what the rolls gave beyond what was expected, added over the game: after "
                         "each roll, the expected final score then less the one before it. The review (V) explains "
                         "a final score as expected at the start + luck of the dice − points given away."));
    // The returned string is markup ready for a rich-text view; nothing in it depends on the
    // game's current state.
    return html;
}

} // namespace quorbel
