// SPDX-License-Identifier: GPL-3.0-or-later
// A game of the history reviewed again from the statistics window: the
// Review Game button under a table of games follows the table's current row,
// is enabled only for a game whose record can be reviewed (saying why not),
// and opens that game's review; the solved game is asked for only then.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include "EnginePlay.h"
#include "HistoryAccess.h"
#include "MainTestSupport.h"
#include "Players.h"
#include "Provider.h"
#include "SeededHistory.h"
#include "SendKey.h"
#include "review/ReviewWindow.h"
#include "StatisticsLoaded.h"
#include "statistics/StatisticsWindow.h"

namespace {

using quorbel::ReviewWindow;
using quorbel::StatisticsWindow;
using quorbel::strategy::GameRecord;

quorbel::strategy::StrategyProvider& provider() {
    static quorbel::strategy::StrategyProvider p({QUORBEL_STRATEGY_TABLE}, "");
    return p;
}

GameRecord greedyGame(std::uint64_t seed) {
    quorbel::strategy::GreedyPlayer player;
    player.startGame(seed);
    GameRecord record;
    quorbel::strategy::playGame(player, seed, &record);
    return record;
}

class StatisticsReviewTest : public maintest::MainFixture {};

TEST_F(StatisticsReviewTest, ARecordedGameIsReviewedAgain) {
    // Ana's game 3 has its record, game 5 a damaged one, the others none.
    const GameRecord record = greedyGame(7);
    std::vector<quorbel::FinishedGame> games = quorbel::test::seededGames();
    games[2].seats[0].record = quorbel::strategy::toText(record);
    games[4].seats[0].record = "not a record";
    {
        quorbel::History file(quorbel::History::defaultPath());
        for (const quorbel::FinishedGame& g : games) file.record(g);
    }
    provider().wait(); // the review then shows at once

    quorbel::HistoryAccess history;
    int asked = 0;
    StatisticsWindow w(history, QStringLiteral("Ana"), nullptr, std::nullopt,
                       [&]() -> quorbel::strategy::StrategyProvider& {
                           ++asked;
                           return provider();
                       });
    quorbel::test::loaded(w);
    const auto tableIn = [&](int tab) { return w.tabs->widget(tab)->findChild<QTableView*>(QStringLiteral("numbers")); };
    const auto buttonIn = [&](int tab) { return w.tabs->widget(tab)->findChild<QPushButton*>(QStringLiteral("btnReview")); };
    for (int tab : {0, 3}) { // the scores and the points given away list games; nothing is current yet
        ASSERT_NE(buttonIn(tab), nullptr) << tab;
        EXPECT_FALSE(buttonIn(tab)->isEnabled());
        EXPECT_EQ(buttonIn(tab)->toolTip(), QStringLiteral("Choose a game in the table to review it."));
    }
    EXPECT_EQ(buttonIn(1), nullptr); // the spread's rows are not games
    EXPECT_EQ(buttonIn(2), nullptr);

    const QString before = QStringLiteral("This game was played before games were recorded.");
    const QString damaged = QStringLiteral("The record of this game is damaged: it cannot be reviewed.");
    const struct {
        int tab;
        int row;
        QString why; // empty: reviewable
    } cases[] = {{0, 0, before}, {0, 4, damaged}, {0, 2, {}}, {3, 1, damaged}, {3, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " row " << c.row);
        QTableView* view = tableIn(c.tab);
        view->setCurrentIndex(view->model()->index(c.row, 0));
        EXPECT_EQ(view->selectionModel()->selectedRows().value(0).row(), c.row);
        EXPECT_EQ(buttonIn(c.tab)->isEnabled(), c.why.isEmpty());
        EXPECT_EQ(buttonIn(c.tab)->toolTip(), c.why);
        EXPECT_EQ(buttonIn(c.tab)->accessibleDescription(), c.why);
        // Said beside the button too, for every player.
        const auto* line = w.tabs->widget(c.tab)->findChild<QLabel*>(QStringLiteral("reviewNote"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), c.why);
    }
    EXPECT_EQ(asked, 0); // not before a review opens

    // The button, then Enter on the row, open the review of Ana's game 3.
    maintest::ModalScript script;
    const auto expectReview = [&](QWidget* window) {
        auto* review = qobject_cast<ReviewWindow*>(window);
        ASSERT_NE(review, nullptr);
        EXPECT_EQ(review->objectName(), QStringLiteral("frmReview"));
        EXPECT_EQ(review->heading->text(), ReviewWindow::headingText(QStringLiteral("Ana")));
        ASSERT_TRUE(review->review());
        EXPECT_EQ(review->review()->finalScore, record.finalScore);
        EXPECT_EQ(review->review()->decisions.size(), record.decisions.size());
        review->reject();
    };
    script.then(expectReview).then(expectReview);
    w.tabs->setCurrentIndex(0);
    buttonIn(0)->click();
    EXPECT_EQ(script.log.size(), 1u);
    EXPECT_EQ(asked, 1);
    quorbel::test::sendKey(tableIn(0), Qt::Key_Return);
    EXPECT_EQ(script.log.size(), 2u);
    // Enter on a game that cannot be reviewed opens nothing.
    tableIn(0)->setCurrentIndex(tableIn(0)->model()->index(0, 0));
    quorbel::test::sendKey(tableIn(0), Qt::Key_Return);
    EXPECT_EQ(script.log.size(), 2u);
    EXPECT_EQ(asked, 2);
}

} // namespace
