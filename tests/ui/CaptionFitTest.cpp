// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption, in every language the game speaks, fits the control the
// window design gives it, measured with the windows' own fonts at 1x and 2x
// (at 2x the font and the room are both twice the size; hinting differs).

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStyle>

#include <gtest/gtest.h>

#include "Fonts.h"
#include "Language.h"
#include "main/Main.h"
#include "play/Coach.h"

namespace {

enum Kind { Plain, Wrapped, Button, Radio, Check, Combo };

struct Caption {
    const char* context;
    const char* source;
    const char* family;
    int pixels;
    bool bold;
    QSize room; // the control's rectangle, or the room up to its neighbour
    Kind kind;
    const char* argument = "4"; // what a %1 in the text stands for
};

constexpr const char* main_ = "TfrmMain";
constexpr const char* mainWindow = "MainWindow";
constexpr const char* game = "Game";
constexpr const char* newGame = "quorbel::TfrmNew";
constexpr const char* highScores = "quorbel::TfrmHighScores";
constexpr const char* playerWords = "PlayerWords";
constexpr const char* results = "quorbel::ResultsTable";
constexpr const char* statistics = "quorbel::StatisticsWindow";
constexpr const char* review = "quorbel::ReviewWindow";
constexpr const char* reviewSum = "quorbel::ReviewSummary";
constexpr const char* reviewTable = "quorbel::ReviewTable";
constexpr const char* reviewTexts = "ReviewTexts";
constexpr const char* account = "quorbel::AccountWindow";
constexpr const char* invitation = "quorbel::InvitationDialog";

// Upper-section category captions end where the explanations begin (75);
// the other row captions at the boxes (162).
const Caption captions[] = {
    {game, "Ones", "Arial", 16, true, {63, 19}, Plain},
    {game, "Twos", "Arial", 16, true, {63, 19}, Plain},
    {game, "Threes", "Arial", 16, true, {63, 19}, Plain},
    {game, "Fours", "Arial", 16, true, {63, 19}, Plain},
    {game, "Fives", "Arial", 16, true, {63, 19}, Plain},
    {game, "Sixes", "Arial", 16, true, {63, 19}, Plain},
    {main_, "Bonus", "Arial", 16, true, {63, 19}, Plain},
    {main_, "Total", "Arial", 16, true, {150, 19}, Plain},
    {main_, "Upper Total", "Arial", 16, true, {150, 19}, Plain},
    {game, "Three of a Kind", "Arial", 16, true, {150, 19}, Plain},
    {game, "Four of a Kind", "Arial", 16, true, {150, 19}, Plain},
    {game, "Full House", "Arial", 16, true, {150, 19}, Plain},
    {game, "Small Straight", "Arial", 16, true, {150, 19}, Plain},
    {game, "Large Straight", "Arial", 16, true, {150, 19}, Plain},
    {game, "Quorbel", "Arial", 16, true, {150, 19}, Plain},
    {game, "Chance", "Arial", 16, true, {150, 19}, Plain},
    {main_, "Lower Total", "Arial", 16, true, {150, 19}, Plain},
    {main_, "Grand Total ", "Arial", 19, true, {150, 23}, Plain},
    {main_, "Upper Section", "Tahoma", 16, true, {122, 19}, Plain},
    {main_, "Lower Section", "Tahoma", 16, true, {122, 19}, Plain},
    {main_, "Count and add only ones", "Arial", 11, false, {73, 27}, Wrapped},
    {main_, "Count and add only twos", "Arial", 11, false, {73, 27}, Wrapped},
    {main_, "Count and add only threes", "Arial", 11, false, {73, 27}, Wrapped},
    {main_, "Count and add only fours", "Arial", 11, false, {73, 27}, Wrapped},
    {main_, "Count and add only fives", "Arial", 11, false, {73, 27}, Wrapped},
    {main_, "Count and add only sixes", "Arial", 11, false, {73, 27}, Wrapped},
    {main_, "If total score is 63 or higher", "Arial", 11, false, {73, 27}, Wrapped},
    {mainWindow, "Roll Dice", "Tahoma", 19, true, {177, 27}, Plain},
    {mainWindow, "Roll 1", "Tahoma", 19, true, {177, 27}, Plain},
    {mainWindow, "Game Over", "Tahoma", 19, true, {177, 27}, Plain},
    {game, "Hold", "Tahoma", 11, false, {65, 27}, Button},
    {game, "Release", "Tahoma", 11, false, {65, 27}, Button},
    {main_, "Clear All Holds", "Tahoma", 11, false, {129, 30}, Button},
    {main_, "New Game", "Tahoma", 13, true, {147, 33}, Button},
    {newGame, " Player ", "Tahoma", 13, true, {425, 17}, Plain},
    {newGame, "Play Solo", "Tahoma", 13, true, {97, 17}, Radio}, // the group box's font
    {newGame, "&With Friends", "Tahoma", 13, true, {196, 17}, Radio},
    {newGame, "Player 1", "Arial", 13, false, {233, 16}, Plain}, // to the group box's edge
    {newGame, "Start", "Tahoma", 13, true, {137, 33}, Button},
    // The seat table's columns grow to their widest text; these rooms are
    // what the table has while the dialog keeps its width and Start its place.
    {newGame, "Player %1", "Arial", 13, false, {75, 27}, Plain},
    {newGame, "Person", "Arial", 13, false, {190, 27}, Combo},
    {newGame, "Computer (Casual)", "Arial", 13, false, {190, 27}, Combo},
    {newGame, "Computer (Strong)", "Arial", 13, false, {190, 27}, Combo},
    {newGame, "Computer (Perfect)", "Arial", 13, false, {190, 27}, Combo},
    {newGame, "Computer (Perfect)", "Arial", 16, true, {200, 27}, Plain}, // the offered name in its field
    {newGame, "Add Player", "Tahoma", 11, false, {130, 27}, Button},
    {newGame, "Remove Player", "Tahoma", 11, false, {130, 27}, Button},
    {newGame, "Version: %1", "Tahoma", 11, false, {58, 13}, Plain, QUORBEL_VERSION},
    // A friend's seat: the kind among the others, its address field's hint,
    // and Account after Remove Player.
    {newGame, "Friend", "Arial", 13, false, {190, 27}, Combo},
    {newGame, "name@server", "Arial", 13, false, {172, 27}, Plain},
    {newGame, "&Account...", "Tahoma", 11, false, {130, 27}, Button},
    // The account window is as wide as its content, at least 460: these
    // rooms keep it so in every language. The status line keeps three lines.
    {account, "Your account for games over the Internet", "Tahoma", 16, true, {428, 49}, Wrapped},
    {account, "Quorbel plays over XMPP, the open messaging network: use an address you have, or create one on a "
              "server that lets you.", "Tahoma", 13, false, {460, 48}, Wrapped},
    {account, "&Address:", "Tahoma", 13, true, {110, 27}, Plain},
    {account, "&Password:", "Tahoma", 13, true, {110, 27}, Plain},
    {account, "name@server", "Arial", 16, true, {330, 27}, Plain},
    {account, "&Remember the password", "Tahoma", 13, false, {330, 20}, Check},
    {account, "&Test Connection", "Tahoma", 13, true, {170, 33}, Button},
    {account, "&Create Account", "Tahoma", 13, true, {170, 33}, Button},
    {account, "OK", "Tahoma", 13, true, {92, 33}, Button},
    {account, "Cancel", "Tahoma", 13, true, {94, 33}, Button},
    {account, "The account works: Quorbel logged in as %1.", "Tahoma", 13, false, {460, 48}, Wrapped, "ann@example.org"},
    {account, "The account %1 was created. It is ready to play.", "Tahoma", 13, false, {460, 48}, Wrapped,
     "ann@example.org"},
    {account, "%1 could not be reached. Check the server's name and your connection to the Internet.", "Tahoma", 13,
     false, {460, 48}, Wrapped, "example.org"},
    {account, "%1 offers no encryption, so Quorbel does not connect to it.", "Tahoma", 13, false, {460, 48}, Wrapped,
     "example.org"},
    {account, "The certificate of %1 is not trusted, so Quorbel did not connect.", "Tahoma", 13, false, {460, 64},
     Wrapped, "example.org"},
    {account, "%1 refused the address or the password.", "Tahoma", 13, false, {460, 48}, Wrapped, "example.org"},
    {account, "The name %1 is taken on %2: choose another.", "Tahoma", 13, false, {460, 48}, Wrapped, "example.org"},
    {account, "%1 does not let accounts be created from here. Create one on the server's web page, or choose "
              "another server.", "Tahoma", 13, false, {460, 48}, Wrapped, "example.org"},
    {account, "No password store can be reached on this desktop, so the password cannot be remembered. You can "
              "still play: type it each time.", "Tahoma", 13, false, {460, 48}, Wrapped},
    {account, "The desktop's password store refused to keep the password (it may be locked), so it is not "
              "remembered. You can still play: type it each time.", "Tahoma", 13, false, {460, 48}, Wrapped},
    {account, "Type your address as name@server, for example ann@example.org.", "Tahoma", 13, false, {460, 64},
     Wrapped},
    {account, "Connecting to %1…", "Tahoma", 13, false, {460, 48}, Wrapped, "example.org"},
    {account, "Creating the account on %1…", "Tahoma", 13, false, {460, 48}, Wrapped, "example.org"},
    // The invitation wraps at 520 (less its margins), on three lines at most
    // with three other players.
    {invitation, "%1 invites you to a game of Quorbel with %2", "Tahoma", 16, true, {488, 60}, Wrapped,
     "Annabelle"},
    {invitation, "This invitation is for another version of Quorbel.", "Tahoma", 16, true, {488, 60}, Wrapped},
    {invitation, "&Accept", "Tahoma", 13, true, {92, 33}, Button},
    {invitation, "&Decline", "Tahoma", 13, true, {92, 33}, Button},
    {highScores, "The Top 10", "Tahoma", 16, true, {388, 49}, Plain},
    {highScores, "&New Game", "Tahoma", 13, true, {92, 33}, Button},
    {highScores, "&Close", "Tahoma", 13, true, {94, 33}, Button},
    // The headings size themselves; each has room up to the next column.
    {highScores, "Name", "Tahoma", 16, true, {136, 19}, Plain},
    {highScores, "Score", "Tahoma", 16, true, {77, 19}, Plain},
    {highScores, "Date", "Tahoma", 16, true, {122, 19}, Plain},
    // A computer's strength in its standings row: what it takes is taken
    // from the name, which keeps at least half of the row.
    {playerWords, "Casual", "Tahoma", 11, false, {56, 24}, Plain},
    {playerWords, "Strong", "Tahoma", 11, false, {56, 24}, Plain},
    {playerWords, "Perfect", "Tahoma", 11, false, {56, 24}, Plain},
    // The results' columns grow with their content; a heading keeps them
    // from growing wider than this for its own sake. (The results' buttons
    // are the High Scores window's, above.)
    {results, "Place", "Tahoma", 16, true, {100, 34}, Plain},
    {results, "Player", "Tahoma", 16, true, {100, 34}, Plain},
    {results, "Score", "Tahoma", 16, true, {100, 34}, Plain},
    // The players' panel beside the card in a game with others.
    {main_, "Pace: Normal", "Tahoma", 13, true, {204, 33}, Button},
    {main_, "Pace: Fast", "Tahoma", 13, true, {204, 33}, Button},
    // The away bar of a network game, under the computer's lines on the
    // players' panel: its buttons as wide as the panel's pace button, its
    // line of someone away with a long name on two lines.
    {"AwayBar", "Let the computer play", "Tahoma", 13, true, {204, 30}, Button},
    {"AwayBar", "End the game", "Tahoma", 13, true, {204, 30}, Button},
    {"AwayBar", "%1 is away.", "Tahoma", 13, true, {204, 36}, Wrapped, "Maximilian Ostermann"},
    {"ComputerTurn", "%1 chooses %2 for %3 points.", "Tahoma", 13, false, {204, 120}, Wrapped},
    {"ComputerTurn", "%1 rolls five of a kind: %2 points in Quorbel.", "Tahoma", 13, false, {204, 120}, Wrapped},
    // The statistics window sizes itself to its content; these rooms keep it
    // to its size in English, so it fits a small screen at 2x in every language.
    {statistics, "&Player:", "Tahoma", 13, true, {100, 20}, Plain},
    {statistics, "&Export CSV…", "Tahoma", 13, true, {150, 33}, Button},
    {statistics, "&Close", "Tahoma", 13, true, {94, 33}, Button},
    {statistics, "Re&view Game", "Tahoma", 13, true, {150, 33}, Button}, // under the tables of games
    // Beside the chooser: its room keeps the top row within the figures' width.
    {statistics, "Show &abandoned games", "Tahoma", 13, false, {240, 20}, Check},
    // Beside Review Game, under the table of every score.
    {statistics, "An abandoned game cannot be reviewed.", "Tahoma", 13, false, {320, 40}, Wrapped},
    {statistics, "%1 (abandoned)", "Tahoma", 11, false, {110, 20}, Plain}, // %1: 4
    {statistics, "&Scores", "Tahoma", 13, false, {120, 22}, Plain}, // the tabs
    {statistics, "Sp&read", "Tahoma", 13, false, {120, 22}, Plain},
    {statistics, "Ca&tegories", "Tahoma", 13, false, {120, 22}, Plain},
    {statistics, "&Given away", "Tahoma", 13, false, {120, 22}, Plain},
    {statistics, "Games played", "Tahoma", 13, true, {200, 20}, Plain}, // the summary's lines
    {statistics, "Mean score", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "Median score", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "Best score", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "Worst score", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "Mean of the last 10", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "Mean of the last 100", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "Bonus reached", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "Five of a kinds per game", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "First game", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "Latest game", "Tahoma", 13, true, {200, 20}, Plain},
    {statistics, "%1 (of all games)", "Tahoma", 13, false, {200, 20}, Plain}, // %1: 4
    // The tables' headings share the chart's width: four columns at most.
    {statistics, "Game", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Date", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Score", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Mean of 10", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Points", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Your games", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Best play", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Category", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Your mean", "Tahoma", 11, false, {110, 20}, Plain},
    {statistics, "Points given away", "Tahoma", 11, false, {110, 20}, Plain},
    // The notes: under a chart, and in place of the figures.
    {statistics, "The best play's figures could not be read.", "Tahoma", 13, false, {480, 40}, Wrapped},
    {statistics, "None of these games has a record of the points given away.", "Tahoma", 13, false, {480, 240},
     Wrapped},
    {statistics, "No finished games yet", "Tahoma", 16, true, {480, 240}, Wrapped},
    {statistics, "Your history cannot be read, so there are no games to show.", "Tahoma", 16, true, {480, 240},
     Wrapped},
    // The results' Review button, beside New Game and Close.
    {"quorbel::ResultsWindow", "&Review", "Tahoma", 13, true, {92, 33}, Button},
    // The review: its heading and messages at the chart's width, the sum's
    // lines up to the chart beside them, and the table's columns at the
    // widths that keep the window within the table's usual width.
    {review, "Review of %1's game", "Tahoma", 16, true, {460, 49}, Wrapped},
    {review, "This game cannot be reviewed: its record is missing or damaged.", "Tahoma", 13, false, {460, 60}, Wrapped},
    {review, "The best play is still being worked out. The review appears here when it is ready.", "Tahoma", 13,
     false, {460, 60}, Wrapped},
    {review, "&Decisions", "Tahoma", 13, true, {200, 17}, Plain},
    {review, "Show &Numbers", "Tahoma", 13, true, {180, 33}, Button},
    {reviewSum, "Expected at the start", "Tahoma", 16, false, {200, 22}, Plain},
    {reviewSum, "Luck of the dice", "Tahoma", 16, false, {200, 22}, Plain},
    {reviewSum, "Points given away", "Tahoma", 16, false, {200, 22}, Plain},
    {reviewSum, "Final score", "Tahoma", 16, true, {200, 22}, Plain},
    {reviewTable, "Turn", "Tahoma", 13, true, {60, 22}, Plain},
    {reviewTable, "Roll", "Tahoma", 13, true, {60, 22}, Plain},
    {reviewTable, "Dice", "Tahoma", 13, true, {100, 22}, Plain},
    {reviewTable, "Choice", "Tahoma", 13, true, {180, 22}, Plain},
    {reviewTable, "Best choice", "Tahoma", 13, true, {180, 22}, Plain},
    {reviewTable, "Given away", "Tahoma", 13, true, {100, 22}, Plain},
    {reviewTexts, "1st", "Tahoma", 13, false, {60, 22}, Plain},
    {reviewTexts, "2nd", "Tahoma", 13, false, {60, 22}, Plain},
    {reviewTexts, "3rd", "Tahoma", 13, false, {60, 22}, Plain},
    {reviewTexts, "roll all dice", "Tahoma", 13, false, {180, 22}, Plain},
    {reviewTexts, "five of a kind", "Tahoma", 13, false, {180, 22}, Plain},
};

// The room the text itself has inside the control.
QSizeF textRoom(const Caption& c, int scale) {
    QSizeF room = c.room * scale;
    const QStyle* style = QApplication::style();
    if (c.kind == Button) room.rwidth() -= 2 * 4 * scale; // the button's frame and padding
    if (c.kind == Combo) room.rwidth() -= (2 * 4 + 20) * scale; // the frame, padding and arrow
    if (c.kind == Radio)
        room.rwidth() -= (style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)) * scale;
    if (c.kind == Check)
        room.rwidth() -= (style->pixelMetric(QStyle::PM_IndicatorWidth) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)) * scale;
    return room;
}

QSizeF textSize(const Caption& c, const QString& text, int scale, const QSizeF& room) {
    QFont font = quorbel::designFont(c.family, c.pixels * scale, c.bold);
    const QFontMetricsF metrics(font);
    if (c.kind == Wrapped)
        return metrics.boundingRect(QRectF(QPointF(), QSizeF(room.width(), 1000)),
                                    Qt::TextWordWrap | Qt::AlignHCenter, text).size();
    return metrics.boundingRect(QRectF(), Qt::TextShowMnemonic, text).size();
}

TEST(CaptionFit, EveryCaptionFitsItsControlInEveryLanguage) {
    quorbel::installWindowFonts();
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Tahoma")));
    for (const char* locale : {"en", "de", "fr"}) {
        const QString language = quorbel::installTranslations(QLocale(QString::fromLatin1(locale)));
        ASSERT_EQ(language, QString::fromLatin1(locale));
        for (const Caption& c : captions) {
            QString text = QCoreApplication::translate(c.context, c.source);
            if (text.contains(QLatin1String("%1"))) text = text.arg(QString::fromUtf8(c.argument));
            for (int scale : {1, 2}) {
                const QSizeF room = textRoom(c, scale);
                const QSizeF size = textSize(c, text, scale, room);
                EXPECT_TRUE(size.width() <= room.width() && size.height() <= room.height())
                    << locale << " " << scale << "x \"" << text.toStdString() << "\": " << size.width() << " x "
                    << size.height() << " in " << room.width() << " x " << room.height();
            }
        }
    }
    quorbel::removeTranslations();
}

// The coach's line in the dice panel (440 x 54, Tahoma 12, wrapped) holds
// its longest texts: a hint naming three boxes with long names, and the line
// after a costly choice.
TEST(CaptionFit, TheCoachsLongestLinesFitTheirPlace) {
    quorbel::installWindowFonts();
    using quorbel::strategy::Option;
    const auto commit = [](quorbel::ScoreCategory c, int points, double value) {
        return Option{Option::Kind::Commit, c, {}, points, value};
    };
    const std::vector<Option> options{commit(quorbel::ScoreCategory::FourofKind, 26, 230.25),
                                      commit(quorbel::ScoreCategory::ThreeofKind, 26, 213.75),
                                      commit(quorbel::ScoreCategory::LargeStraight, 0, 199.5)};
    quorbel::strategy::ReviewedDecision costly;
    costly.decision.choice = quorbel::strategy::Choice::committing(quorbel::ScoreCategory::SmallStraight);
    costly.best = options[1];
    costly.givenAway = 116.5;
    const Caption line{"Coach", "", "Tahoma", 12, false, {440, 54}, Wrapped};
    for (const char* locale : {"en", "de", "fr"}) {
        ASSERT_EQ(quorbel::installTranslations(QLocale(QString::fromLatin1(locale))), QString::fromLatin1(locale));
        for (const QString& text : {quorbel::Coach::hintText(options, 125), quorbel::Coach::costLine(costly),
                                    quorbel::Coach::stillSolving(0.99)})
            for (int scale : {1, 2}) {
                const QSizeF room = textRoom(line, scale);
                const QSizeF size = textSize(line, text, scale, room);
                EXPECT_TRUE(size.width() <= room.width() && size.height() <= room.height())
                    << locale << " " << scale << "x \"" << text.toStdString() << "\": " << size.width() << " x "
                    << size.height() << " in " << room.width() << " x " << room.height();
            }
    }
    quorbel::removeTranslations();
}

} // namespace
