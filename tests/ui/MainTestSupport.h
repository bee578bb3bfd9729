// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving the main window headless: a window that records its sounds instead
// of playing them, a script that answers modal windows as they open, a
// private store per test, and mouse clicks sent through the application (so
// focus-on-click and event filters take part as with a real mouse).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "highscores/HighScores.h"
#include "main/Main.h"
#include "newgame/New.h"
#include "Paths.h"
#include "celebration/Quorbel.h"

namespace maintest {

using quorbel::Sound;

// The main window with its sounds recorded rather than played.
class TestMain : public quorbel::TfrmMain {
public:
    explicit TestMain(std::uint64_t seed = 7) : quorbel::TfrmMain(seed) {
        celebrationIntervals = {20, 1};
    }
    void playSound(Sound sound) override { sounds.push_back(sound); }
    std::vector<Sound> sounds;
};

inline std::string text(const QString& s) { return s.toStdString(); }

// Answers the modal windows that open while a test runs, one answer each in
// order of opening, and logs what each one was:
//   "ask:<text>", "message:<text>", "error:<text>", "newGame",
//   "highScores:<panel caption>", "celebration".
// A window with no answer left goes to `otherwise` when a test set one;
// else it is logged with "unexpected " in front and dismissed (OK, No,
// Start, Close), so a test fails instead of hanging.
class ModalScript {
public:
    using Answer = std::function<void(QWidget*)>;

    ModalScript() {
        poll_.setInterval(2);
        QObject::connect(&poll_, &QTimer::timeout, [this] { step(); });
        poll_.start();
    }

    ModalScript& then(Answer answer) {
        answers_.push_back(std::move(answer));
        return *this;
    }

    std::vector<std::string> log;
    bool answerAllYes = false; // every question gets Yes, ahead of the scripted answers
    Answer otherwise;          // answers every window once the scripted answers are used up

private:
    void step() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == handled_ || !w->isVisible()) return;
        handled_ = w;
        std::string entry = describe(w);
        if (entry == "celebration") { // it closes itself
            log.push_back(entry);
            return;
        }
        if (answerAllYes && entry.rfind("ask:", 0) == 0) {
            log.push_back(entry);
            clickButton(w, QMessageBox::Yes);
            return;
        }
        if (!answers_.empty()) {
            log.push_back(entry);
            Answer a = std::move(answers_.front());
            answers_.pop_front();
            a(w);
            return;
        }
        if (otherwise) {
            log.push_back(entry);
            otherwise(w);
            return;
        }
        log.push_back("unexpected " + entry);
        dismiss(w);
    }

    static std::string describe(QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            const char* kind = box->icon() == QMessageBox::Critical   ? "error:"
                               : box->icon() == QMessageBox::Question ? "ask:"
                                                                      : "message:";
            return kind + text(box->text());
        }
        if (qobject_cast<quorbel::TfrmNew*>(w)) return "newGame";
        if (auto* hs = qobject_cast<quorbel::TfrmHighScores*>(w)) return "highScores:" + text(hs->pnlPlayerScore->text());
        if (qobject_cast<quorbel::TfrmQuorbel*>(w)) return "celebration";
        return "window:" + text(w->windowTitle());
    }

public:
    static void clickButton(QWidget* w, QMessageBox::StandardButton which) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->button(which), nullptr);
        box->button(which)->click();
    }

    static void dismiss(QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QAbstractButton* b = box->button(QMessageBox::Ok);
            if (!b) b = box->button(QMessageBox::No);
            if (b) b->click();
        } else if (auto* dlg = qobject_cast<quorbel::TfrmNew*>(w)) {
            dlg->btnOK->click();
        } else if (auto* hs = qobject_cast<quorbel::TfrmHighScores*>(w)) {
            hs->btnClose->click();
            hs->done(0);
        }
    }

    QTimer poll_;
    std::deque<Answer> answers_;
    QPointer<QWidget> handled_;
};

inline ModalScript::Answer yes() { return [](QWidget* w) { ModalScript::clickButton(w, QMessageBox::Yes); }; }
inline ModalScript::Answer no() { return [](QWidget* w) { ModalScript::clickButton(w, QMessageBox::No); }; }
inline ModalScript::Answer ok() { return [](QWidget* w) { ModalScript::clickButton(w, QMessageBox::Ok); }; }
inline ModalScript::Answer startAs(const QString& name) {
    return [name](QWidget* w) {
        auto* dlg = qobject_cast<quorbel::TfrmNew*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->edtPlayer1->setText(name);
        dlg->btnOK->click();
    };
}

// A left click at the widget's centre, through the application's event
// delivery so event filters apply. A click from the window system also gives
// the focus to a widget that takes it by click, before the press arrives;
// events sent from code do not, so that step is done here.
inline void click(QWidget* w) {
    // The window system activates the window clicked into (offscreen, a
    // closed modal box leaves no window active).
    if (QApplication::activeWindow() != w->window()) {
        w->window()->activateWindow();
        QApplication::processEvents();
    }
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) w->setFocus(Qt::MouseFocusReason);
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents(); // back in the event loop, as after a real click
}

// A key pressed and released in `window`, as the window system delivers it:
// to the focused control, and from there to its parents while ignored.
inline void key(QWidget* window, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Offscreen, a closed modal box leaves no window active.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::processEvents();
    }
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    const QString text = k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde && !(mods & Qt::ControlModifier)
                             ? QString(QChar(k)).toLower()
                             : QString();
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

// Each test: a fresh store and history of its own, and the Fusion look with the fonts.
class MainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        ASSERT_TRUE(data_.isValid());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
        ASSERT_TRUE(state_.isValid());
        qputenv("XDG_STATE_HOME", state_.path().toLocal8Bit()); // the game in progress is kept there
        static const bool once = [] {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            quorbel::installWindowFonts();
            return true;
        }();
        (void)once;
    }

    // The program folder's Images, as the build installs them beside the tests.
    static QString installedImages() {
        return QString::fromStdString(quorbel::programFolder()) + QStringLiteral("Images");
    }

    // A copy of the installed Images and the strategy's table in a folder of
    // its own, without `missing` (a picture's name, or "strategy.table").
    std::string assetCopyWithout(const QString& missing) {
        QDir().mkpath(assets_.path() + QStringLiteral("/Images"));
        const QDir from(installedImages());
        for (const QString& f : from.entryList(QDir::Files))
            if (f != missing) QFile::copy(from.filePath(f), assets_.path() + QStringLiteral("/Images/") + f);
        const QString table = QStringLiteral("strategy.table");
        if (missing != table)
            QFile::copy(QString::fromStdString(quorbel::programFolder()) + table, assets_.path() + QLatin1Char('/') + table);
        return assets_.path().toStdString() + "/";
    }

    // FormCreate (a script must answer its New Game dialog), then the window
    // on screen and active, as the program entry does.
    static void start(TestMain& w) {
        w.FormCreate();
        w.showCentred();
        w.activateWindow();
        QApplication::processEvents();
    }

    // Until the window's strategy is open (or known to be solved anew): the
    // provider opens its table on a thread of its own, in a moment, and a
    // test that asks at once would race it.
    static void strategySettled(TestMain& w) {
        for (int i = 0; i < 3000; ++i) {
            const auto s = w.strategyProvider().status();
            if (s.strategy || s.solving) return;
            QThread::msleep(5);
        }
    }

    // Runs the dice timers' handlers until the roll has finished, as the real
    // timers would (each die in turn; higher dice stop later).
    static void finishRoll(TestMain& w) {
        for (int guard = 0; w.game().dice.anyTimerRunning() && guard < 200; ++guard)
            for (int n = 1; n <= 5; ++n)
                if (w.game().dice.die(n).timer.running) w.tmrDiceTimer(n);
    }

    QTemporaryDir config_;
    QTemporaryDir data_; // XDG_DATA_HOME: the history's
    QTemporaryDir state_; // XDG_STATE_HOME: the game in progress
    QTemporaryDir assets_;
};

} // namespace maintest
