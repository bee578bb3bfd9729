// SPDX-License-Identifier: GPL-3.0-or-later
// The High Scores window against a real store in a temporary config folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>


#include "highscores/HighScores.h"
#include "KeyStore.h"
#include "Registry.h"
#include "ScriptedWindow.h"
#include "StoreAccess.h"
#include "StoreHome.h"

namespace {

using quorbel::KeyStore;

// Each test builds its windows over the store the fixture sets up. Members are built in the order
// declared, so home_ is in place before access_ and the recording window exist. Any message a
// window passes to messages is recorded in window.
class HighScoresWindow : public ::testing::Test {
protected:
    // Writes place k's name, score and date under the names placeValueName builds, through a
    // KeyStore opened anew on each call. A failed ASSERT here leaves only this helper, and the
    // test goes on.
    static void setPlace(int k, const std::string& name, int value, const std::string& date) {
        KeyStore store(KeyStore::defaultPath());
        ASSERT_TRUE(store.OpenKey(quorbel::highScoresKeyPath));
        store.WriteString(quorbel::placeValueName(k, "Name"), name);
        store.WriteInteger(quorbel::placeValueName(k, "Value"), value);
        store.WriteString(quorbel::placeValueName(k, "Date"), date);
    }

    // The visible rows as "name|value|date", "-" for a hidden row. The texts
    // are the whole stored ones, which a shortened label keeps as its
    // accessible name.
    static std::vector<std::string> rows(const quorbel::TfrmHighScores& w) {
        // isVisibleTo(&w) asks whether a label would show along with w, so rows can be read before
        // w is shown, as the first test does. The three labels of one place must agree: a place
        // with a shown score but a hidden name fails here.
        std::vector<std::string> out;
        for (std::size_t i = 0; i < quorbel::TfrmHighScores::places; ++i) {
            const bool shown = w.lblHSName[i]->isVisibleTo(&w);
            EXPECT_EQ(shown, w.lblHSVal[i]->isVisibleTo(&w));
            EXPECT_EQ(shown, w.lblHSDate[i]->isVisibleTo(&w));
            out.push_back(shown ? (w.lblHSName[i]->accessibleName() + "|" + w.lblHSVal[i]->accessibleName() +
                                   "|" + w.lblHSDate[i]->accessibleName()).toStdString()
                                : "-");
        }
        return out;
    }

    // Whether the label is set in bold and its text is painted in blue.
    static bool highlighted(QLabel* l) {
        // Any one pixel with more than 150 blue and less than 80 red and green counts as blue ink:
        // (0, 0, 255) does, (100, 100, 255) does not. The scan stops at the first such pixel, and
        // the font must also be bold.
        const QImage image = l->grab().toImage();
        bool blueInk = false;
        for (int y = 0; y < image.height() && !blueInk; ++y)
            for (int x = 0; x < image.width() && !blueInk; ++x) {
                const QColor c = image.pixelColor(x, y);
                blueInk = c.blue() > 150 && c.red() < 80 && c.green() < 80;
            }
        return l->font().bold() && blueInk;
    }

    quorbel::test::StoreHome home_;
    quorbel::StoreAccess access_; // the main window's, which the window is handed
    quorbel::test::ScriptedWindow window;
    // The window's message boxes, as the opener shows them.
    std::function<void(const QString&)> messages = [this](const QString& text) { window.showMessage(text.toStdString()); };
};

TEST_F(HighScoresWindow, ShowsFilledPlacesWithGapsForFreeOnes) {
    setPlace(1, "Ann", 310, "04 Mar 2024");
    // Place 3's name is cut to its first 30 characters, "A name of well over thirty cha", and its
    // date to 12, "a date longe". Places 2 and 4 to 10 have nothing stored and stay hidden.
    setPlace(3, "A name of well over thirty characters", 180, "a date longer than 12");
    quorbel::TfrmHighScores w(messages, nullptr, access_);
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Ann|310|04 Mar 2024", "-",
                                                 "A name of well over thirty cha|180|a date longe",
                                                 "-", "-", "-", "-", "-", "-", "-"}));
    // Fixed pixel positions: place 1's name sits at y 47 and place 3's date at y 123, 76 pixels
    // lower. Place 3's name starts at x 45 and its date at x 274.
    EXPECT_EQ(w.lblHSName[0]->y(), 47);
    EXPECT_EQ(w.lblHSDate[2]->y(), 123);
    EXPECT_EQ(w.lblHSName[2]->x(), 45);
    EXPECT_EQ(w.lblHSDate[2]->x(), 274);
    // Unless it is told otherwise, the window takes no game to be in progress. Reading a full
    // table shows no message.
    EXPECT_FALSE(w.GameInProgress);
    EXPECT_TRUE(window.log.empty());
}

// Stored texts are bounded where they are read: a name is shown as its first
// 30 characters as a player sees them (a huge one included), and the store
// keeps what it holds.
TEST_F(HighScoresWindow, LongStoredNamesAreShownCutAndLeftInTheStore) {
    // 10u << 20 is 10485760 bytes. In accented, the 30th character a player sees is e with a
    // combining acute accent, which is two code points, so the cut keeps both and drops "zzz".
    const std::string huge(10u << 20, 'x');
    const std::string accented = std::string(29, 'a') + "e\u0301" + "zzz";
    setPlace(1, huge, 310, "04 Mar 2024");
    setPlace(2, accented, 200, "05 Mar 2024");
    {
        // The window lives only in this block, so it is gone before the store is opened again to
        // check what it holds.
        quorbel::TfrmHighScores w(messages, nullptr, access_);
        w.show();
        EXPECT_EQ(rows(w), (std::vector<std::string>{std::string(30, 'x') + "|310|04 Mar 2024",
                                                     std::string(29, 'a') + "e\u0301|200|05 Mar 2024", "-", "-", "-",
                                                     "-", "-", "-", "-", "-"}));
    }
    KeyStore store(KeyStore::defaultPath());
    ASSERT_TRUE(store.OpenKey(quorbel::highScoresKeyPath));
    // Showing the window did not shorten the stored name: all 10485760 bytes are still there.
    EXPECT_EQ(store.ReadString("HS1Name").size(), huge.size());
    EXPECT_EQ(store.ReadString("HS2Name"), accented);
}

TEST_F(HighScoresWindow, ScoresKeepTheirRightEdge) {
    // Scores run from five digits down to one. With NewTopScorePlace set to 0, 1 and 5, each value
    // label must end at x 235 and be at least as wide as its text needs, so bold text in a
    // highlighted row neither shifts nor clips its number.
    const int values[] = {65535, 4567, 123, 42, 7};
    for (int k = 1; k <= 5; ++k) setPlace(k, "P", values[k - 1], "01 Jan 2024");
    for (std::uint8_t highlight : {0, 1, 5}) {
        quorbel::TfrmHighScores w(messages, nullptr, access_);
        w.NewTopScorePlace = highlight;
        w.show();
        for (std::size_t i = 0; i < 5; ++i) {
            const QLabel* v = w.lblHSVal[i];
            EXPECT_EQ(v->x() + v->width(), 235) << "place " << i + 1 << ", highlight " << int(highlight);
            EXPECT_GE(v->width(), v->sizeHint().width());
        }
    }
}

TEST_F(HighScoresWindow, PlainViewShowsOnlyTheTable) {
    setPlace(1, "Ann", 310, "04 Mar 2024");
    quorbel::TfrmHighScores w(messages, nullptr, access_);
    // A game in progress and an outer width of 425 give the plain view. Both buttons are hidden,
    // and Close, at y 15, lies beyond the window's right edge, so only the table is seen.
    w.GameInProgress = true;
    w.setOuterWidth(425);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Quorbel - High Scores");
    EXPECT_EQ(w.pnlPlayerScore->text(), "The Top 10");
    EXPECT_FALSE(w.btnNewGame->isVisible());
    EXPECT_FALSE(w.btnClose->isVisible());
    EXPECT_EQ(w.btnClose->y(), 15);
    EXPECT_GE(w.width(), w.scoreTable->geometry().right() + 1); // the table in view
    EXPECT_LT(w.width(), w.btnClose->x());                  // the buttons beyond
    // No place is highlighted, and the window keeps its close button in the frame.
    EXPECT_FALSE(highlighted(w.lblHSName[0]));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);

    // Closing from the plain view succeeds and leaves the result Rejected.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(HighScoresWindow, ResultScreenHighlightsThePlaceAndItsButtonsDecide) {
    setPlace(1, "Ann", 310, "04 Mar 2024");
    setPlace(2, "Bo", 250, "05 Mar 2024");
    // New Game and Close choose; Escape and the window system's close leave
    // without a choice (back to the finished table).
    const struct {
        const char* how;
        std::function<void(quorbel::TfrmHighScores&)> leave;
        int result;
    } cases[] = {
        {"New Game", [](quorbel::TfrmHighScores& w) { w.btnNewGame->click(); }, QDialog::Accepted},
        {"Close", [](quorbel::TfrmHighScores& w) { w.btnClose->click(); }, QDialog::Rejected},
        {"Escape",
         [](quorbel::TfrmHighScores& w) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &escape);
         },
         quorbel::TfrmHighScores::returned},
        {"window close", [](quorbel::TfrmHighScores& w) { w.close(); }, quorbel::TfrmHighScores::returned},
    };
    // exec runs its own event loop, and the zero-delay timer fires once that loop runs with w
    // shown, so the checks see the open window before leave is called. The 3000 ms timer, tied to
    // w, ends the loop with -1 and a failure if nothing closed it, so a broken case fails instead
    // of hanging.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        quorbel::TfrmHighScores w(messages, nullptr, access_);
        w.pnlPlayerScore->setText("Bo's Score 250");
        // Place 2 is the new one: its three labels must be highlighted and place 1's must not.
        w.NewTopScorePlace = 2;
        w.btnClose->setVisible(true);
        // clearBorderIcons drops the close button and the system menu from the frame, as the check
        // inside the timer expects.
        w.clearBorderIcons();
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(w.btnNewGame->isVisible());
            EXPECT_TRUE(w.btnClose->isVisible());
            EXPECT_FALSE(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
            for (QLabel* l : {w.lblHSName[1], w.lblHSVal[1], w.lblHSDate[1]}) EXPECT_TRUE(highlighted(l));
            for (QLabel* l : {w.lblHSName[0], w.lblHSVal[0], w.lblHSDate[0]}) EXPECT_FALSE(highlighted(l));
            c.leave(w);
        });
        QTimer::singleShot(3000, &w, [&] {
            ADD_FAILURE() << "still open";
            w.done(-1);
        });
        EXPECT_EQ(w.exec(), c.result);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(HighScoresWindow, ResultScreenWithoutReachableButtonClosesFromTheKeyboard) {
    setPlace(1, "Bo", 250, "05 Mar 2024");
    quorbel::TfrmHighScores w(messages, nullptr, access_);
    // With New Game hidden and the window narrowed to 425, Close lies out of view, yet Escape
    // alone still closes the window.
    w.btnNewGame->setVisible(false);
    w.setOuterWidth(425);
    w.NewTopScorePlace = 1;
    w.btnClose->setVisible(true);
    w.clearBorderIcons();
    w.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    EXPECT_FALSE(w.isVisible());
}

// From the keyboard: the plain view closes with Escape; in the result screen
// New Game has the focus, Tab reaches Close, and Enter or Space presses the
// button with the focus.
TEST_F(HighScoresWindow, KeyboardClosesThePlainViewAndReachesTheResultButtons) {
    setPlace(1, "Ann", 310, "04 Mar 2024");
    {
        quorbel::TfrmHighScores w(messages, nullptr, access_);
        w.GameInProgress = true;
        w.setOuterWidth(425);
        QTimer::singleShot(0, [&] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes to the widget with the focus when there is one, as a real key press
            // would.
            QApplication::sendEvent(w.focusWidget() ? w.focusWidget() : &w, &escape);
        });
        QTimer::singleShot(3000, &w, [&] {
            ADD_FAILURE() << "still open";
            w.done(0);
        });
        w.exec();
        EXPECT_FALSE(w.isVisible());
    }

    // Return alone presses New Game, which has the focus at the start. Tab moves the focus to
    // Close, which Return or Space then presses.
    const struct {
        std::vector<int> keys;
        bool newGame;
    } cases[] = {{{Qt::Key_Return}, true}, {{Qt::Key_Tab, Qt::Key_Return}, false},
                 {{Qt::Key_Tab, Qt::Key_Space}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.size());
        quorbel::TfrmHighScores w(messages, nullptr, access_);
        w.NewTopScorePlace = 1;
        w.btnClose->setVisible(true);
        w.clearBorderIcons();
        QTimer::singleShot(0, [&] {
            w.activateWindow();
            QApplication::processEvents();
            EXPECT_EQ(w.focusWidget(), w.btnNewGame);
            for (int k : c.keys) {
                QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
                // Space carries the text " " and is both pressed and released, since a push button
                // clicks on the release of Space.
                const QString text = k == Qt::Key_Space ? QStringLiteral(" ") : QString();
                QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
                QApplication::sendEvent(target, &release);
            }
        });
        QTimer::singleShot(3000, &w, [&] { // the keys did not close it: fail, not hang
            ADD_FAILURE() << "still open";
            w.done(0);
        });
        // Only the New Game case ends the loop Accepted.
        EXPECT_EQ(w.exec() == QDialog::Accepted, c.newGame);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(HighScoresWindow, ReadErrorLeavesTheRemainingRowsHidden) {
    setPlace(1, "Ann", 310, "04 Mar 2024");
    setPlace(2, "Bo", 250, "05 Mar 2024");
    setPlace(3, "Cy", 100, "06 Mar 2024");
    {
        KeyStore store(KeyStore::defaultPath());
        store.OpenKey(quorbel::highScoresKeyPath);
        // HS2Value is written as a string where a score is read as an integer, so reading stops at
        // place 2. Place 3, though stored correctly, stays hidden too.
        store.WriteString("HS2Value", "250"); // a score of the wrong type
    }
    std::vector<std::string> errors;
    QTimer catcher;
    // The error comes as a modal QMessageBox while the window is being built. Polling every 5 ms
    // from inside that box's loop, the catcher records its text and dismisses it, so the
    // constructor can return.
    QObject::connect(&catcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            errors.push_back(box->text().toStdString());
            box->done(QMessageBox::Ok);
        }
    });
    catcher.start(5);
    quorbel::TfrmHighScores w(messages, nullptr, access_);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(rows(w), (std::vector<std::string>{"Ann|310|04 Mar 2024", "-", "-", "-", "-", "-", "-", "-",
                                                 "-", "-"}));
    // After the error the window still opens.
    w.show();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(HighScoresWindow, MissingTableKeyIsReportedAndTheTableIsEmpty) {
    {
        KeyStore store(KeyStore::defaultPath());
        // With the whole key gone, the error goes through messages and is recorded by window, with
        // a carriage return between its two parts. All ten places stay hidden.
        store.DeleteKey(quorbel::highScoresKeyPath);
    }
    quorbel::TfrmHighScores w(messages, nullptr, access_);
    EXPECT_EQ(window.take(),
              std::vector<std::string>{"message:Error Opening Registry Value:\rQuorbel - HighScores"});
    EXPECT_EQ(rows(w), std::vector<std::string>(10, "-"));
}

} // namespace
