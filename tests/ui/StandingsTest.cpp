// SPDX-License-Identifier: GPL-3.0-or-later
// The standings list of a game with others and its results window: what each
// shows and marks, what a screen reader reads, and the results' keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <QRegularExpression>

#include "Language.h"
#include "main/Main.h"
#include "main/MainLook.h"
#include "newgame/New.h"
#include "play/PlayersPanel.h"
#include "ScriptedWindow.h"
#include "SendKey.h"
#include "standings/PlayerWords.h"
#include "standings/ResultsWindow.h"
#include "standings/StandingsList.h"

namespace {

using quorbel::Placing;
using quorbel::PlayerKind;
using quorbel::ResultsWindow;
using quorbel::StandingsList;
using quorbel::StandingsRow;

QString accessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QAccessible::Role role(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); }

TEST(Standings, RowsReadInSeatOrderWithTheirMarks) {
    StandingsList list;
    list.setRows({{"Ann", PlayerKind::Person, 123, true},
                  {"Computer", PlayerKind::Strong, 98, false},
                  {"Bo", PlayerKind::Person, 1, false}});
    list.show();
    EXPECT_EQ(list.sizeHint(), list.size());
    EXPECT_EQ(list.width(), 200);
    EXPECT_GE(list.height(), 4 * StandingsList::rowHeight);
    EXPECT_EQ(role(&list), QAccessible::List);
    EXPECT_EQ(accessibleName(&list), "Standings");
    const QString expected[] = {"Ann: 123 points, on turn", "Computer (Strong): 98 points", "Bo: 1 point"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(list.rowView(i)->isVisible());
        EXPECT_EQ(role(list.rowView(i)), QAccessible::ListItem);
        EXPECT_EQ(accessibleName(list.rowView(i)), expected[i]);
    }
    EXPECT_FALSE(list.rowView(3)->isVisible());

    // The turn passes and a total grows: only what changed is read anew.
    list.setRows({{"Ann", PlayerKind::Person, 123, false},
                  {"Computer", PlayerKind::Strong, 120, true},
                  {"Bo", PlayerKind::Person, 1, false},
                  {"Cy", PlayerKind::Casual, 0, false}});
    EXPECT_EQ(accessibleName(list.rowView(0)), "Ann: 123 points");
    EXPECT_EQ(accessibleName(list.rowView(1)), "Computer (Strong): 120 points, on turn");
    EXPECT_EQ(accessibleName(list.rowView(3)), "Cy (Casual): 0 points");
    EXPECT_TRUE(list.rowView(3)->isVisible());
    // The name the New Game dialog offers already says the strength.
    list.setRows({{"Ann", PlayerKind::Person, 0, true}, {"Computer (Casual)", PlayerKind::Casual, 0, false}});
    EXPECT_EQ(accessibleName(list.rowView(1)), "Computer (Casual): 0 points");
}

// The player on turn is marked where it shows: its row is drawn differently
// from the same row off turn; a name too long for three lines is cut and
// read whole.
TEST(Standings, TheRowOnTurnLooksMarkedAndOverlongNamesAreCut) {
    const QString longName = QString(90, QLatin1Char('W'));
    StandingsList list;
    list.setRows({{longName, PlayerKind::Perfect, 1575, false}});
    list.show();
    const QImage off = list.rowView(0)->grab().toImage();
    list.setRows({{longName, PlayerKind::Perfect, 1575, true}});
    const QImage on = list.rowView(0)->grab().toImage();
    EXPECT_NE(off, on);
    EXPECT_EQ(accessibleName(list.rowView(0)), longName + " (Perfect): 1575 points, on turn");
    EXPECT_FALSE(list.rowView(0)->toolTip().isEmpty()); // the name was cut
    // Nothing changed: nothing is redrawn or read anew.
    const QString before = list.rowView(0)->accessibleName();
    list.setRows({{longName, PlayerKind::Perfect, 1575, true}});
    EXPECT_EQ(list.rowView(0)->accessibleName().constData(), before.constData());
}

// A computer's name (the one the New Game dialog offers, or one of 30
// characters) shows whole, and its strength once, in every language, on
// turn or not; the dialog and the standings say each strength in one word.
TEST(Standings, AComputersNameAndStrengthShowWholeAndOnceInEveryLanguage) {
    quorbel::installWindowFonts();
    const QString typed = QStringLiteral("Grandmaster Slow Pawns Thinker"); // 30 characters
    ASSERT_EQ(typed.size(), 30);
    const auto flat = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        quorbel::installTranslations(QLocale(QString::fromLatin1(locale)));
        for (PlayerKind kind : {PlayerKind::Casual, PlayerKind::Strong, PlayerKind::Perfect}) {
            const QString offered = quorbel::TfrmNew::kindText(kind);
            const QString strength = quorbel::strengthText(kind);
            SCOPED_TRACE(locale + (": " + offered).toStdString());
            EXPECT_EQ(quorbel::shownName(offered, kind), offered) << strength.toStdString();
            for (const QString& name : {offered, typed, QStringLiteral("Cy")}) {
                for (bool onTurn : {false, true}) {
                    StandingsList list;
                    list.setRows({{"Ann", PlayerKind::Person, 12, !onTurn}, {name, kind, 1575, onTurn}});
                    const QString shown = list.shownText(1);
                    SCOPED_TRACE(shown.toStdString());
                    EXPECT_EQ(shown.count(strength, Qt::CaseInsensitive), 1);
                    EXPECT_EQ(flat(shown), flat(name + (name == offered ? QString() : strength) + "1575"));
                    EXPECT_TRUE(list.rowView(1)->toolTip().isEmpty());
                    EXPECT_LE(list.rowView(1)->geometry().bottom(), list.height());
                }
            }
        }
    }
    quorbel::removeTranslations();
}

Placing at(const char* name, int score, int place, PlayerKind kind = PlayerKind::Person) {
    return {0, name, kind, score, place};
}

TEST(Results, HeadingNamesTheWinnerOrThoseWhoShareTheWin) {
    const struct {
        std::vector<Placing> standings;
        const char* heading;
    } cases[] = {
        {{at("Ann", 251, 1), at("Bo", 240, 2)}, "Ann wins with 251 points"},
        {{at("Ann", 240, 1), at("Bo", 240, 1), at("Cy", 100, 3)}, "Ann and Bo share the win with 240 points"},
        {{at("Ann", 240, 1), at("Computer", 240, 1, PlayerKind::Perfect), at("Cy", 240, 1)},
         "Ann, Computer (Perfect) and Cy share the win with 240 points"},
        {{at("A", 9, 1), at("B", 9, 1), at("C", 9, 1), at("D", 9, 1)}, "A, B, C and D share the win with 9 points"},
        {{at("A", 9, 1), at("B", 9, 1), at("C", 9, 1), at("D", 9, 1), at("E", 9, 1), at("F", 1, 6)},
         "A, B, C, D and E share the win with 9 points"},
        {{at("A", 9, 1), at("B", 9, 1), at("C", 9, 1), at("D", 9, 1), at("E", 9, 1), at("F", 9, 1)},
         "A, B, C, D, E and F share the win with 9 points"},
        {{at("%2 %1", 9, 1), at("B", 8, 2)}, "%2 %1 wins with 9 points"},
    };
    for (const auto& c : cases) {
        ResultsWindow w(c.standings);
        EXPECT_EQ(w.heading->text(), c.heading);
        EXPECT_EQ(accessibleName(w.heading), c.heading);
    }
}

TEST(Results, TableReadsEveryPlayerWithSharedPlaces) {
    ResultsWindow w({at("Ann", 240, 1), at("Bo", 240, 1), at("Computer", 200, 3, PlayerKind::Casual),
                     at("Di", 1, 4)});
    EXPECT_EQ(w.windowTitle(), "Quorbel - Results");
    EXPECT_EQ(role(w.table), QAccessible::List);
    ASSERT_EQ(w.table->rowCount(), 4u);
    const QString expected[] = {"1. Ann: 240 points", "1. Bo: 240 points", "3. Computer (Casual): 200 points",
                                "4. Di: 1 point"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(role(w.table->row(i)), QAccessible::ListItem);
        EXPECT_EQ(accessibleName(w.table->row(i)), expected[i]);
    }
}

// The window holds its content: long names, six players, at the window's
// own size, in every language; the rows lie inside the table and the table
// inside the window.
TEST(Results, SizesItselfToItsContent) {
    quorbel::installWindowFonts();
    const std::string n(30, 'W');
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        SCOPED_TRACE(locale);
        quorbel::installTranslations(QLocale(QString::fromLatin1(locale)));
        ResultsWindow w({at(n.c_str(), 300, 1), at(n.c_str(), 300, 1, PlayerKind::Casual),
                         at("Wolfgang Amadeus Mozartissimus", 300, 1, PlayerKind::Perfect),
                         at(n.c_str(), 300, 1, PlayerKind::Strong), at(n.c_str(), 300, 1),
                         at(n.c_str(), 1, 6, PlayerKind::Perfect)});
        w.show();
        EXPECT_TRUE(w.rect().contains(w.heading->geometry()));
        EXPECT_TRUE(w.rect().contains(w.table->geometry()));
        EXPECT_TRUE(w.rect().contains(w.btnClose->geometry()));
        EXPECT_GE(w.heading->height(), w.heading->heightForWidth(w.heading->width()));
        EXPECT_GE(w.table->width(), w.table->naturalWidth());
        ASSERT_EQ(w.table->rowCount(), 6u);
        for (std::size_t i = 0; i < w.table->rowCount(); ++i) {
            EXPECT_TRUE(w.table->rect().contains(w.table->row(i)->geometry()));
            EXPECT_FALSE(w.table->shownName(i).contains(QChar(0x2026))) << i; // not cut
        }
    }
    quorbel::removeTranslations();
}

// Six players of the longest names, computers among them, in the players'
// panel at the window's height: every row inside the list, the computer's
// lines below it and the pace button inside the panel, in every language.
TEST(Standings, SixLongRowsFitThePlayersPanel) {
    quorbel::installWindowFonts();
    const std::string n = "Grandmaster Slow Pawns Thinker";
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        SCOPED_TRACE(locale);
        quorbel::installTranslations(QLocale(QString::fromLatin1(locale)));
        quorbel::test::ScriptedWindow window;
        quorbel::test::ScriptedRandom random;
        quorbel::Game game(window, random);
        game.players.clear();
        for (PlayerKind kind : {PlayerKind::Person, PlayerKind::Casual, PlayerKind::Strong, PlayerKind::Perfect,
                                PlayerKind::Casual, PlayerKind::Strong})
            game.players.push_back(quorbel::Seat{n, kind});
        quorbel::PlayersPanel panel(nullptr);
        panel.setGeometry(0, 0, quorbel::PlayersPanel::width, quorbel::look::windowHeight);
        panel.render(game);
        panel.announceAction(QStringLiteral("Computer (Strong) chooses Large Straight for 40 points."));
        panel.show();
        const StandingsList& list = *panel.standings;
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_LE(list.rowView(i)->geometry().bottom(), list.height()) << i;
        EXPECT_GT(panel.status->y(), list.geometry().bottom());
        EXPECT_GE(panel.status->height(), panel.status->heightForWidth(panel.status->width()));
        EXPECT_GT(panel.paceButton->y(), panel.status->geometry().bottom());
        EXPECT_TRUE(panel.rect().contains(panel.paceButton->geometry()));
    }
    quorbel::removeTranslations();
}

// New Game is the default (Enter) and has the focus, Tab goes to Close and
// back; Alt+N, Alt+C and Escape decide at once.
TEST(Results, KeysChooseNewGameOrClose) {
    const struct {
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        ResultsWindow::Choice choice;
    } cases[] = {
        {{{Qt::Key_Return, Qt::NoModifier}}, ResultsWindow::Choice::NewGame},
        {{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}}, ResultsWindow::Choice::Close},
        {{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, ResultsWindow::Choice::Close},
        {{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}},
         ResultsWindow::Choice::NewGame},
        {{{Qt::Key_Escape, Qt::NoModifier}}, ResultsWindow::Choice::Close},
        {{{Qt::Key_N, Qt::AltModifier}}, ResultsWindow::Choice::NewGame},
        {{{Qt::Key_C, Qt::AltModifier}}, ResultsWindow::Choice::Close},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.size() * 100 + c.keys.back().first);
        ResultsWindow w({at("Ann", 251, 1), at("Bo", 240, 2)});
        QTimer::singleShot(0, [&] {
            w.activateWindow();
            QApplication::processEvents();
            EXPECT_EQ(w.focusWidget(), w.btnNewGame);
            for (const auto& [key, modifiers] : c.keys) {
                const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                                     : key == Qt::Key_N  ? QStringLiteral("n")
                                     : key == Qt::Key_C  ? QStringLiteral("c")
                                                         : QString();
                quorbel::test::sendKey(w.focusWidget() ? w.focusWidget() : &w, key, modifiers, text);
            }
        });
        QTimer::singleShot(3000, &w, [&] { // the keys did not close it: fail, not hang
            ADD_FAILURE() << "still open";
            w.done(-1);
        });
        const int result = w.exec();
        EXPECT_EQ(w.choice(), c.choice);
        EXPECT_EQ(result, c.choice == ResultsWindow::Choice::NewGame ? QDialog::Accepted : QDialog::Rejected);
    }
}

} // namespace
