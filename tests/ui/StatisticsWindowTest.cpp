// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window over a seeded history (SeededHistory.h): the numbers
// it shows are the ones worked out by hand, the chooser switches players, an
// empty or unreadable history shows no games, the keys reach every control,
// and the export writes the history's CSV or says why it could not.

#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "HistoryAccess.h"
#include "Language.h"
#include "MainTestSupport.h"
#include "SeededHistory.h"
#include "SendKey.h"
#include "statistics/StatisticsFigures.h"
#include "StatisticsLoaded.h"
#include "statistics/StatisticsWindow.h"

namespace {

using quorbel::HistoryAccess;
using quorbel::StatisticsWindow;

// A hand-made best play: half its games score 30-39, a quarter 40-49 and a
// quarter 50-59; its category means are 1 to 13.
quorbel::strategy::OptimalScores bestPlay() {
    quorbel::strategy::OptimalScores o;
    o.games = 100;
    o.mean = 40;
    for (std::size_t c = 0; c < o.categoryMeans.size(); ++c) o.categoryMeans[c] = static_cast<double>(c + 1);
    o.binWidth = 10;
    o.firstBin = 30;
    o.counts = {50, 25, 25};
    return o;
}

// The summary as the window shows it: each line's label and value.
std::vector<std::pair<QString, QString>> summaryOf(const StatisticsWindow& w) {
    std::vector<std::pair<QString, QString>> lines;
    const auto* grid = static_cast<QGridLayout*>(w.summary->layout());
    for (int row = 0; row < grid->rowCount(); ++row) {
        const auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
        const auto* value = qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget());
        lines.emplace_back(label->text(), value->text());
    }
    return lines;
}

// The numbers table of a tab, row by row, its cells joined by " | ".
QStringList tableOf(const StatisticsWindow& w, int tab) {
    QStringList rows;
    const auto* view = w.tabs->widget(tab)->findChild<QTableView*>(QStringLiteral("numbers"));
    if (!view) return rows;
    const QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

class StatisticsWindowTest : public maintest::MainFixture {
protected:
    void seed() { quorbel::test::writeSeededHistory(quorbel::History::defaultPath()); }
    std::filesystem::path historyFile() const {
        return std::filesystem::path(data_.path().toStdString()) / "quorbel" / "history.db";
    }
    HistoryAccess history;
};

TEST_F(StatisticsWindowTest, TheNumbersAreTheOnesWorkedOutByHand) {
    seed();
    StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
    quorbel::test::loaded(w);
    ASSERT_EQ(w.chooser->currentText(), QStringLiteral("Ana"));
    const auto lines = summaryOf(w);
    const std::vector<std::pair<const char*, const char*>> expected{
        {"Games played", "12"},           {"Mean score", "44.9"},        {"Median score", "35.5"},
        {"Best score", "118"},            {"Worst score", "30"},         {"Mean of the last 10", "36.1"},
        {"Mean of the last 100", "44.9 (of all games)"},                {"Bonus reached", "8.3%"},
        {"Five of a kinds per game", "0.08"},
    };
    ASSERT_GE(lines.size(), expected.size() + 2); // and the first and latest game's dates
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].first.toStdString(), expected[i].first);
        EXPECT_EQ(lines[i].second.toStdString(), expected[i].second) << expected[i].first;
    }

    // Each plot's numbers: the scores with their running mean, the spread
    // beside the best play's, the categories, the points given away.
    ASSERT_EQ(w.tabs->count(), 4);
    const QStringList scores = tableOf(w, 0);
    ASSERT_EQ(scores.size(), 12);
    EXPECT_TRUE(scores[0].startsWith(QStringLiteral("1 | "))) << scores[0].toStdString();
    EXPECT_TRUE(scores[1].endsWith(QStringLiteral(" | 60 | 89.0"))) << scores[1].toStdString();
    EXPECT_TRUE(scores[11].endsWith(QStringLiteral(" | 55 | 36.1"))) << scores[11].toStdString();
    const QStringList spread = tableOf(w, 1);
    ASSERT_EQ(spread.size(), 9); // 30-39 to 110-119
    EXPECT_EQ(spread[0], QStringLiteral("30–39 | 75.0% | 50.0%"));
    EXPECT_EQ(spread[2], QStringLiteral("50–59 | 8.3% | 25.0%"));
    EXPECT_EQ(spread[8], QStringLiteral("110–119 | 8.3% | 0.0%"));
    const QStringList categories = tableOf(w, 2);
    ASSERT_EQ(categories.size(), 13);
    EXPECT_EQ(categories[0], QStringLiteral("Ones | 0.3 | 1.0"));             // 3 / 12
    EXPECT_EQ(categories[8], QStringLiteral("Full House | 20.8 | 9.0"));      // 250 / 12
    EXPECT_EQ(categories[12], QStringLiteral("Chance | 11.8 | 13.0"));        // 141 / 12
    const QStringList givenAway = tableOf(w, 3);
    ASSERT_EQ(givenAway.size(), 2);
    EXPECT_TRUE(givenAway[0].startsWith(QStringLiteral("3 | ")) && givenAway[0].endsWith(QStringLiteral(" | 12")));
    EXPECT_TRUE(givenAway[1].startsWith(QStringLiteral("5 | ")) && givenAway[1].endsWith(QStringLiteral(" | 0")));

    // The charts are given the same numbers.
    const std::vector<quorbel::Plot> plots = w.figures()->plots();
    ASSERT_EQ(plots[0].content.series.size(), 2);
    EXPECT_EQ(plots[0].content.series[0].points.size(), 12);
    EXPECT_EQ(plots[0].content.series[1].points.back(), QPointF(12, 36.1));
    ASSERT_EQ(plots[1].content.series.size(), 2);
    EXPECT_TRUE(plots[1].content.categories.isEmpty()); // a histogram over the points, bars 10 wide
    EXPECT_DOUBLE_EQ(plots[1].content.barWidth, 10);
    EXPECT_EQ(plots[1].content.series[0].points[0], QPointF(30, 75));  // the player's, under the best play's
    EXPECT_DOUBLE_EQ(plots[1].content.series[1].points[1].y(), 25);
    EXPECT_EQ(plots[2].content.categories.size(), 13);
    EXPECT_DOUBLE_EQ(plots[2].content.series[1].values[12], 13);
    EXPECT_EQ(plots[3].content.series[0].points, (QList<QPointF>{{3, 12}, {5, 0}}));

    // A screen reader reads each line whole.
    auto* games = w.summary->findChild<QLabel*>(QStringLiteral("value0"));
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(games)->text(QAccessible::Name),
              QStringLiteral("Games played: 12"));
}

TEST_F(StatisticsWindowTest, NumbersAndDatesFollowTheLanguage) {
    seed();
    quorbel::installTranslations(QLocale(QStringLiteral("de")));
    {
        StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
        quorbel::test::loaded(w);
        const auto lines = summaryOf(w);
        EXPECT_EQ(lines[1].second, QStringLiteral("44,9"));
        EXPECT_EQ(lines[7].second, QStringLiteral("8,3\u00A0%")); // a space that does not break
        const QString first = QLocale(QStringLiteral("de")).toString(
            QDateTime::fromSecsSinceEpoch(quorbel::test::seededGames()[0].finishedAt.time_since_epoch().count()),
            QLocale::ShortFormat);
        EXPECT_EQ(lines[9].second, first);
    }
    quorbel::removeTranslations();
}

// The tables of games show every date whole, in every language.
TEST_F(StatisticsWindowTest, EveryDateInTheTablesShowsWhole) {
    seed();
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        SCOPED_TRACE(locale);
        quorbel::installTranslations(QLocale(QString::fromLatin1(locale)));
        StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
        w.show();
        quorbel::test::loaded(w);
        for (int tab : {0, 3}) {
            w.tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            const auto* view = w.tabs->widget(tab)->findChild<QTableView*>(QStringLiteral("numbers"));
            ASSERT_NE(view, nullptr);
            const QAbstractItemModel* m = view->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QString cell = m->index(r, c).data().toString();
                    EXPECT_LE(view->fontMetrics().horizontalAdvance(cell) + 6, view->columnWidth(c)) << cell.toStdString();
                }
        }
        quorbel::removeTranslations();
    }
}

TEST_F(StatisticsWindowTest, TheChooserOffersEveryoneAndSwitchesPlayers) {
    seed();
    StatisticsWindow w(history, QStringLiteral("Ben"), nullptr, bestPlay());
    quorbel::test::loaded(w);
    QStringList offered;
    for (int i = 0; i < w.chooser->count(); ++i) offered << w.chooser->itemText(i);
    EXPECT_EQ(offered, (QStringList{"Ana", "Ben", "Casual (Casual)", "Perfect (Perfect)"}));
    EXPECT_EQ(w.chooser->currentText(), QStringLiteral("Ben")); // the remembered name first
    EXPECT_EQ(summaryOf(w)[0].second, QStringLiteral("1"));
    // A chart is made when its tab is first shown.
    const auto chartOf = [&](int tab) { return w.tabs->widget(tab)->findChild<QWidget*>(QStringLiteral("chart")); };
    EXPECT_NE(chartOf(0), nullptr);
    EXPECT_EQ(chartOf(2), nullptr);
    w.tabs->setCurrentIndex(2);
    EXPECT_NE(chartOf(2), nullptr);
    w.chooser->setCurrentIndex(0);
    EXPECT_EQ(summaryOf(w)[0].second, QStringLiteral("12"));
    EXPECT_EQ(w.tabs->currentIndex(), 2); // the plot chosen stays
    EXPECT_EQ(tableOf(w, 2).size(), 13);
    // Ben's game has no record of the points given away: the tab says so.
    w.chooser->setCurrentIndex(1);
    EXPECT_TRUE(tableOf(w, 3).isEmpty());
    EXPECT_NE(w.tabs->widget(3)->findChild<QLabel*>(QStringLiteral("note")), nullptr);

    // A name not in the history: the first person.
    StatisticsWindow other(history, QStringLiteral("Zoe"), nullptr, bestPlay());
    quorbel::test::loaded(other);
    EXPECT_EQ(other.chooser->currentText(), QStringLiteral("Ana"));
}

TEST_F(StatisticsWindowTest, AnEmptyHistoryHasNoGamesAndMakesNoFile) {
    maintest::ModalScript script; // no message is expected
    StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
    quorbel::test::loaded(w);
    EXPECT_EQ(w.pages->currentWidget(), w.noneNote);
    EXPECT_EQ(w.noneNote->text(), QStringLiteral("No finished games yet"));
    EXPECT_FALSE(w.chooser->isEnabled());
    EXPECT_FALSE(w.exportButton->isEnabled());
    EXPECT_EQ(w.figures(), nullptr);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(w.focusWidget(), w.closeButton);
    EXPECT_FALSE(std::filesystem::exists(historyFile()));
    EXPECT_FALSE(history.opened());
    EXPECT_TRUE(script.log.empty());
}

TEST_F(StatisticsWindowTest, AnUnreadableHistoryIsToldOnceAndShowsNoGames) {
    std::filesystem::create_directories(historyFile()); // a folder in the file's place
    maintest::ModalScript script;
    script.then([](QWidget* box) { maintest::ModalScript::clickButton(box, QMessageBox::Ok); });
    {
        StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
        quorbel::test::loaded(w);
        EXPECT_EQ(w.pages->currentWidget(), w.noneNote);
        EXPECT_EQ(w.noneNote->text(), QStringLiteral("Your history cannot be read, so there are no games to show."));
        EXPECT_FALSE(w.exportButton->isEnabled());
    }
    StatisticsWindow again(history, QStringLiteral("Ana"), nullptr, bestPlay());
    quorbel::test::loaded(again);
    EXPECT_EQ(again.pages->currentWidget(), again.noneNote);
    ASSERT_EQ(script.log.size(), 1u); // told once in the run
    EXPECT_EQ(script.log[0].rfind("message:Your games will not be kept in your history.", 0), 0u) << script.log[0];
}

// A game with a line no game can have is left out and said so; the rest is
// shown. A history of a newer version is told as such and left alone.
TEST_F(StatisticsWindowTest, DamagedGamesAreLeftOutAndANewerHistoryIsLeftAlone) {
    seed();
    const auto spoil = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(historyFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    spoil("PRAGMA ignore_check_constraints = ON; UPDATE results SET place = 0 WHERE game = 1 AND seat = 1");
    {
        maintest::ModalScript script; // told in the window, not in a message
        StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
        quorbel::test::loaded(w);
        EXPECT_EQ(summaryOf(w)[0].second, QStringLiteral("11"));
        EXPECT_FALSE(w.leftOut->isHidden());
        EXPECT_EQ(w.leftOut->text(), QStringLiteral("1 game in the history cannot be read and is left out."));
        EXPECT_TRUE(script.log.empty());
    }

    spoil("PRAGMA user_version = 99");
    const auto bytes = [&] {
        QFile file(QString::fromStdString(historyFile().string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    maintest::ModalScript script;
    script.then([](QWidget* box) { maintest::ModalScript::clickButton(box, QMessageBox::Ok); });
    StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
    quorbel::test::loaded(w);
    EXPECT_EQ(w.pages->currentWidget(), w.noneNote);
    ASSERT_EQ(script.log.size(), 1u);
    EXPECT_NE(script.log[0].find("was written by a newer version of Quorbel. The game leaves it as it is."),
              std::string::npos)
        << script.log[0];
    EXPECT_TRUE(history.setAside()); // nor will a game's end write it
    EXPECT_EQ(bytes(), before);
}

TEST_F(StatisticsWindowTest, ExportWritesTheHistoryOrSaysWhyNot) {
    seed();
    StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
    quorbel::test::loaded(w);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("quorbel-history.csv"));
    ASSERT_TRUE(w.exportTo(file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    std::ostringstream expected;
    quorbel::History(historyFile()).exportCsv(expected);
    EXPECT_EQ(written.readAll().toStdString(), expected.str());

    maintest::ModalScript script;
    script.then([](QWidget* box) { maintest::ModalScript::clickButton(box, QMessageBox::Ok); });
    const QString nowhere = out.filePath(QStringLiteral("missing/quorbel-history.csv"));
    EXPECT_FALSE(w.exportTo(nowhere));
    ASSERT_EQ(script.log.size(), 1u);
    EXPECT_EQ(script.log[0].rfind("message:The history could not be exported to " + nowhere.toStdString() + ".", 0),
              0u)
        << script.log[0];
}

// A game abandoned is in no figure and in no table until Show Abandoned
// Games lists it among the games by its date, marked; it cannot be
// reviewed, and the review says why.
TEST_F(StatisticsWindowTest, AbandonedGamesAreListedOnlyWhenAskedFor) {
    seed();
    {
        using namespace std::chrono;
        quorbel::Card card = quorbel::emptyCard();
        card[quorbel::index(quorbel::ScoreCategory::Quorbel)] = 250;
        card[quorbel::index(quorbel::ScoreCategory::Chance)] = 30;
        // Between Ana's second game (2 March, 18:00) and her third.
        quorbel::FinishedGame left{sys_days(year{2026} / 3 / 2) + hours{20},
                                   {{"Ana", quorbel::PlayerKind::Person, card, 0, 280, 3, 1, {}, {}, {}}}};
        left.abandoned = true;
        quorbel::History(quorbel::History::defaultPath()).record(left);
    }
    StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
    quorbel::test::loaded(w);
    const auto figuresUnchanged = [&] {
        const auto lines = summaryOf(w);
        EXPECT_EQ(lines[0].second, QStringLiteral("12"));  // games played
        EXPECT_EQ(lines[3].second, QStringLiteral("118")); // best score
    };
    figuresUnchanged();
    ASSERT_TRUE(w.abandonedBox->isEnabled());
    EXPECT_FALSE(w.abandonedBox->isChecked());
    EXPECT_EQ(tableOf(w, 0).size(), 12);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.abandonedBox)->text(QAccessible::Name),
              QStringLiteral("Show abandoned games"));

    w.abandonedBox->click(); // its key: KeysReachEveryControl
    ASSERT_TRUE(w.abandonedBox->isChecked());
    figuresUnchanged();
    const QStringList scores = tableOf(w, 0);
    ASSERT_EQ(scores.size(), 13);
    EXPECT_TRUE(scores[2].startsWith(QStringLiteral("– | "))) << scores[2].toStdString();
    EXPECT_TRUE(scores[2].endsWith(QStringLiteral(" | 280 (abandoned) | "))) << scores[2].toStdString();
    EXPECT_TRUE(scores[3].startsWith(QStringLiteral("3 | "))) << scores[3].toStdString();
    EXPECT_EQ(tableOf(w, 3).size(), 2); // nothing given away known of it
    auto* view = w.tabs->widget(0)->findChild<QTableView*>(QStringLiteral("numbers"));
    view->setCurrentIndex(view->model()->index(2, 0));
    auto* reviewButton = w.tabs->widget(0)->findChild<QPushButton*>(QStringLiteral("btnReview"));
    EXPECT_FALSE(reviewButton->isEnabled());
    EXPECT_EQ(w.tabs->widget(0)->findChild<QLabel*>(QStringLiteral("reviewNote"))->text(),
              QStringLiteral("An abandoned game cannot be reviewed."));

    w.abandonedBox->setChecked(false);
    EXPECT_EQ(tableOf(w, 0).size(), 12);
}

// Alt+letter reaches the chooser, each plot's tab and the buttons; the arrows
// change the player in the chooser; Escape closes.
TEST_F(StatisticsWindowTest, KeysReachEveryControl) {
    seed();
    StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, bestPlay());
    quorbel::test::loaded(w);
    bool closed = false;
    QTimer::singleShot(0, [&] {
        w.activateWindow();
        QApplication::processEvents();
        const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)).toLower() : QString();
            quorbel::test::sendKey(w.focusWidget() ? w.focusWidget() : &w, key, modifiers, text);
        };
        EXPECT_EQ(w.focusWidget(), w.chooser);
        press(Qt::Key_Down);
        EXPECT_EQ(w.chooser->currentText(), QStringLiteral("Ben"));
        EXPECT_EQ(summaryOf(w)[0].second, QStringLiteral("1"));
        press(Qt::Key_Up);
        EXPECT_EQ(w.chooser->currentText(), QStringLiteral("Ana"));
        const struct {
            int key;
            int tab;
        } tabs[] = {{Qt::Key_R, 1}, {Qt::Key_T, 2}, {Qt::Key_G, 3}, {Qt::Key_S, 0}};
        for (const auto& t : tabs) {
            press(t.key, Qt::AltModifier);
            EXPECT_EQ(w.tabs->currentIndex(), t.tab) << t.key;
        }
        press(Qt::Key_Tab);
        EXPECT_NE(w.focusWidget(), w.chooser);
        press(Qt::Key_P, Qt::AltModifier); // the chooser's label's letter
        EXPECT_EQ(w.focusWidget(), w.chooser);
        // Show Abandoned Games: its letter checks it (the click is animated) and back.
        for (const bool checked : {true, false}) {
            press(Qt::Key_A, Qt::AltModifier);
            for (int i = 0; i < 100 && w.abandonedBox->isChecked() != checked; ++i) {
                QThread::msleep(5);
                QApplication::processEvents();
            }
            EXPECT_EQ(w.abandonedBox->isChecked(), checked);
            EXPECT_EQ(w.focusWidget(), w.abandonedBox);
        }
        press(Qt::Key_Escape);
        closed = !w.isVisible();
    });
    QTimer::singleShot(3000, &w, [&] { // the keys did not close it: fail, not hang
        ADD_FAILURE() << "still open";
        w.done(-1);
    });
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_TRUE(closed);
}

} // namespace
