// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game: its rows and numbers against the solved game, the
// sum that explains the final score as shown, its keys, the wait for a
// strategy still being solved, and the Review button of the results.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <memory>

#include "EnginePlay.h"
#include "main/Main.h"
#include "Language.h"
#include "Provider.h"
#include "Review.h"
#include "SendKey.h"
#include "review/ReviewSummary.h"
#include "review/ReviewTable.h"
#include "review/ReviewWindow.h"
#include "standings/ResultsWindow.h"

namespace {

using namespace quorbel;
using strategy::GameRecord;

// Open before a window first asks (the provider opens on its own thread).
strategy::StrategyProvider& provider() {
    static strategy::StrategyProvider p({QUORBEL_STRATEGY_TABLE}, "");
    static const bool opened = (p.wait(), true);
    (void)opened;
    return p;
}
const strategy::Strategy& solved() { return provider().wait(); }

enum class Play { Optimal, Tempered, Greedy };

GameRecord played(Play play, std::uint64_t seed) {
    std::unique_ptr<strategy::Player> player;
    switch (play) {
    case Play::Optimal: player = std::make_unique<strategy::OptimalPlayer>(solved()); break;
    case Play::Tempered: player = std::make_unique<strategy::TemperedPlayer>(solved(), 20.0); break;
    case Play::Greedy: player = std::make_unique<strategy::GreedyPlayer>(); break;
    }
    player->startGame(seed);
    GameRecord record;
    strategy::playGame(*player, seed, &record);
    return record;
}

// A shown number in tenths, its sign label applied.
long long shownTenths(const QLabel* sign, const QLabel* value) {
    bool ok = false;
    const double v = QLocale(currentLanguage()).toDouble(value->text(), &ok);
    EXPECT_TRUE(ok) << value->text().toStdString();
    return std::llround(v * 10) * (sign->text() == QStringLiteral("\u2212") ? -1 : 1);
}

void expectShownSumAddsUp(const ReviewSummary& s) {
    const long long expected = shownTenths(s.signs[0], s.values[0]), luck = shownTenths(s.signs[1], s.values[1]),
                    givenAway = shownTenths(s.signs[2], s.values[2]), finalScore = shownTenths(s.signs[3], s.values[3]);
    EXPECT_EQ(expected + luck + givenAway, finalScore) << s.sentence().toStdString();
}

QString rowText(ReviewTable* t, int row) {
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(t)->tableInterface();
    return table->cellAt(row, ReviewTable::Turn)->text(QAccessible::Name);
}

// For games played by the best play: no row gives anything away or is
// marked; by weaker play: the rows' points are the solver's, they sum to
// the total, and exactly the rows that cost a point or more are tinted.
// In every language the numbers shown add up to the final score.
TEST(ReviewWindow, RowsAndSumMatchTheSolvedGame) {
    for (const char* language : {"en", "de", "fr"}) {
        installTranslations(QLocale(QString::fromLatin1(language)));
        for (Play play : {Play::Optimal, Play::Tempered, Play::Greedy})
            for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(std::string(language) + " play " + std::to_string(int(play)) + " seed " +
                             std::to_string(seed));
                const GameRecord record = played(play, seed);
                const strategy::GameReview exact = strategy::review(solved(), record);
                ReviewWindow w(QStringLiteral("Ann"), record, provider());
                ASSERT_TRUE(w.review() && w.table && w.summary);
                ASSERT_EQ(w.table->topLevelItemCount(), static_cast<int>(exact.decisions.size()));
                double sum = 0;
                for (int i = 0; i < w.table->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* item = w.table->topLevelItem(i);
                    const double given = item->data(ReviewTable::GivenAway, Qt::UserRole).toDouble();
                    EXPECT_EQ(given, exact.decisions[static_cast<std::size_t>(i)].givenAway);
                    EXPECT_EQ(w.table->isCostly(i), given >= costlyLoss) << i;
                    if (play == Play::Optimal) {
                        EXPECT_EQ(item->text(ReviewTable::GivenAway), QStringLiteral("\u2014"));
                        EXPECT_TRUE(item->text(ReviewTable::Best).isEmpty());
                    }
                    sum += given;
                }
                EXPECT_NEAR(sum, exact.givenAway, 1e-9);
                EXPECT_EQ(w.summary->shown().givenAway, std::llround(exact.givenAway * 10));
                if (play == Play::Optimal) EXPECT_EQ(w.summary->shown().givenAway, 0);
                else EXPECT_GT(w.summary->shown().givenAway, 10);
                expectShownSumAddsUp(*w.summary);
            }
    }
    removeTranslations();
}

// Over many games the shown luck is the exact luck to a tenth (rounding
// only), and the shown three always add up.
TEST(ReviewWindow, ShownExplanationAddsUpAndStaysHonest) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        const strategy::GameReview r =
            strategy::review(solved(), played(seed % 3 ? Play::Tempered : Play::Optimal, seed));
        const ShownExplanation s = shownExplanation(r);
        EXPECT_EQ(s.expected + s.luck - s.givenAway, 10LL * r.finalScore) << seed;
        EXPECT_LE(std::abs(static_cast<double>(s.luck) - r.luck * 10), 1.0 + 1e-9) << seed;
    }
}

// The words of a row, read whole by a screen reader from the cell the
// arrows move through.
TEST(ReviewWindow, RowsReadWhole) {
    const GameRecord record = played(Play::Greedy, 7);
    const strategy::GameReview exact = strategy::review(solved(), record);
    ReviewWindow w(QStringLiteral("Ann"), record, provider());
    w.show();
    EXPECT_EQ(w.heading->text(), "Review of Ann's game");
    int costly = 0;
    for (int i = 0; i < w.table->topLevelItemCount(); ++i) {
        const strategy::ReviewedDecision& d = exact.decisions[static_cast<std::size_t>(i)];
        const QString text = rowText(w.table, i);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Turn %1, ").arg(ReviewTexts::turnOf(d.decision)))) << text.toStdString();
        EXPECT_TRUE(text.contains(ReviewTexts::dice(d.decision.dice) + ": " + ReviewTexts::choice(d.chosen)));
        if (d.givenAway > 0) {
            ++costly;
            EXPECT_TRUE(text.endsWith(", best " + ReviewTexts::choice(d.best) + ", " +
                                      ReviewTexts::givenAway(d.givenAway) + " points given away"))
                << text.toStdString();
        } else {
            EXPECT_TRUE(text.endsWith(", the best choice")) << text.toStdString();
        }
    }
    EXPECT_GT(costly, 0);
    // The texts of a choice.
    strategy::Option o;
    o.kind = strategy::Option::Kind::Keep;
    o.keep = {0, 0, 0, 0, 3, 0};
    EXPECT_EQ(ReviewTexts::choice(o), "hold 5 5 5");
    o.keep = {};
    EXPECT_EQ(ReviewTexts::choice(o), "roll all dice");
    o.kind = strategy::Option::Kind::Commit;
    o.category = ScoreCategory::Three;
    o.points = 9;
    EXPECT_EQ(ReviewTexts::choice(o), "score Threes 9");
    o.kind = strategy::Option::Kind::FiveOfAKind;
    EXPECT_EQ(ReviewTexts::choice(o), "five of a kind");
    EXPECT_EQ(ReviewTexts::givenAway(0.04), "< 0.1");
    EXPECT_EQ(ReviewTexts::givenAway(2.449), "2.4");
}

// Runs the event loop until `done` holds, for at most a second: a button's
// mnemonic clicks it after a short animation.
template <typename F> bool waitFor(F done) {
    for (int i = 0; i < 100 && !done(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return done();
}

// Tab goes table, chart, Show Numbers, Close; Alt+N shows the chart's
// numbers in its place (and Tab reaches them); the arrows move through the
// rows; Alt+D returns to the table; Escape closes.
TEST(ReviewWindow, KeysReachTableChartNumbersAndClose) {
    const GameRecord record = played(Play::Tempered, 3);
    ReviewWindow w(QStringLiteral("Ann"), record, provider());
    bool checked = false;
    QTimer::singleShot(0, [&] {
        w.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(w.focusWidget(), w.table);
        test::sendKey(w.table, Qt::Key_Down);
        test::sendKey(w.table, Qt::Key_Down);
        EXPECT_EQ(w.table->currentIndex().row(), 2);
        EXPECT_EQ(w.table->currentIndex().column(), 0); // the cell that reads the row
        test::sendKey(w.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w.focusWidget(), w.chart);
        EXPECT_FALSE(w.chart->accessibleName().isEmpty());
        EXPECT_TRUE(w.chart->accessibleDescription().startsWith("Start: "));
        test::sendKey(w.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w.focusWidget(), w.btnNumbers);
        test::sendKey(w.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w.focusWidget(), w.btnClose);
        test::sendKey(w.focusWidget(), Qt::Key_N, Qt::AltModifier, QStringLiteral("n"));
        EXPECT_TRUE(waitFor([&] { return w.numbers->isVisible(); }));
        EXPECT_FALSE(w.chart->isVisible());
        EXPECT_TRUE(w.numbers->toPlainText().startsWith("Start: "));
        EXPECT_TRUE(w.numbers->toPlainText().endsWith(QStringLiteral("Final score: %1").arg(record.finalScore)));
        test::sendKey(w.focusWidget(), Qt::Key_D, Qt::AltModifier, QStringLiteral("d"));
        EXPECT_EQ(w.focusWidget(), w.table);
        test::sendKey(w.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w.focusWidget(), w.numbers);
        test::sendKey(w.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w.focusWidget(), w.btnNumbers);
        checked = true;
        test::sendKey(w.focusWidget(), Qt::Key_Escape);
    });
    QTimer::singleShot(3000, &w, [&] {
        ADD_FAILURE() << "still open";
        w.done(-1);
    });
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_TRUE(checked);
}

// The window fits its content and the screen, at 1x and on a screen too
// small for ten rows.
TEST(ReviewWindow, SizesItselfToItsContent) {
    installWindowFonts();
    ReviewWindow w(QStringLiteral("Wolfgang Amadeus Mozartissimus"), played(Play::Greedy, 2), provider());
    w.show();
    for (QWidget* part : {static_cast<QWidget*>(w.heading), static_cast<QWidget*>(w.summary), w.chart,
                          static_cast<QWidget*>(w.table), static_cast<QWidget*>(w.btnClose)})
        EXPECT_TRUE(w.rect().contains(part->mapTo(&w, part->rect().topLeft())) &&
                    w.rect().contains(part->mapTo(&w, part->rect().bottomRight())))
            << part->objectName().toStdString();
    EXPECT_GE(w.table->width(), w.table->naturalWidth());
    EXPECT_LE(w.height(), w.screen()->availableGeometry().height());
}

// A record that is not a whole game is not reviewed; while the strategy is
// still being solved the window says so, and fills itself in once it is.
TEST(ReviewWindow, SaysWhenItCannotReviewOrMustWait) {
    GameRecord broken = played(Play::Optimal, 1);
    broken.finalScore += 1;
    for (const GameRecord& bad : {broken, GameRecord{}}) {
        ReviewWindow invalid(QStringLiteral("Ann"), bad, provider());
        EXPECT_FALSE(invalid.review());
        EXPECT_FALSE(invalid.table);
        ASSERT_TRUE(invalid.message);
        EXPECT_EQ(invalid.message->text(), "This game cannot be reviewed: its record is missing or damaged.");
    }

    const GameRecord record = played(Play::Optimal, 1);
    strategy::StrategyProvider solving({"/nonexistent/strategy.table"}, "");
    ReviewWindow w(QStringLiteral("Ann"), record, solving);
    w.show();
    ASSERT_TRUE(w.message && w.progress);
    EXPECT_FALSE(w.table);
    solving.wait();
    for (int i = 0; i < 50 && !w.table; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    ASSERT_TRUE(w.table);
    EXPECT_EQ(w.review()->finalScore, record.finalScore);
    EXPECT_FALSE(w.message);
}

// The results offer the review: one game at once, several by a menu of
// names; Alt+R reaches the button.
TEST(ReviewWindow, ResultsOfferTheReviewOfEachGame) {
    ResultsWindow w({{0, "Ann", PlayerKind::Person, 200, 1}, {1, "Computer", PlayerKind::Strong, 180, 2}});
    EXPECT_FALSE(w.btnReview);
    std::vector<ReviewableGame> games{{QStringLiteral("Ann"), PlayerKind::Person, played(Play::Greedy, 4)},
                                      {QStringLiteral("Computer"), PlayerKind::Strong, played(Play::Tempered, 4)}};
    w.setReviews(games, [] () -> strategy::StrategyProvider& { return provider(); });
    ASSERT_TRUE(w.btnReview);
    EXPECT_EQ(w.btnReview->text(), "&Review");
    ASSERT_TRUE(w.btnReview->menu());
    const QList<QAction*> actions = w.btnReview->menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[1]->text(), "Computer (Strong)");
    // Whatever review opens is read and closed.
    QString opened;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* r = qobject_cast<ReviewWindow*>(QApplication::activeModalWidget())) {
            opened = r->heading->text();
            r->reject();
        }
    });
    closer.start();
    actions[1]->trigger();
    EXPECT_EQ(opened, "Review of Computer (Strong)'s game");

    w.setReviews({games[0]}, [] () -> strategy::StrategyProvider& { return provider(); });
    EXPECT_FALSE(w.btnReview->menu());
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    test::sendKey(w.focusWidget(), Qt::Key_R, Qt::AltModifier, QStringLiteral("r"));
    EXPECT_TRUE(waitFor([&] { return opened == "Review of Ann's game"; })) << opened.toStdString();
    EXPECT_TRUE(w.rect().contains(w.btnReview->geometry()));
}

} // namespace
