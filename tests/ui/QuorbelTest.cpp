// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration window's timing, with the intervals scaled down.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <optional>
#include <thread>

#include "celebration/Quorbel.h"

namespace {

constexpr quorbel::CelebrationIntervals scaled{1000, 10}; // Timer1, Timer2 in ms
// How late a close may come on a busy machine (the tests run in parallel,
// also under the sanitizers) and still count as at its time: well under
// the close's own interval, so a close a cycle late, or one that waited
// for a sound it should not wait for, is still caught.
constexpr qint64 lateness = 700;
constexpr int longSoundMs = 1500;

struct Outcome {
    std::optional<qint64> soundAt; // ms after creation, when the sound started
    bool pictureShownFirst = false;
    qint64 closedAt = 0;
};

// Builds the window, runs it modally to its end and reports what happened.
// `soundMs` is the length of the sound; a missing file plays for 0 ms.
Outcome celebrate(bool mute, int soundMs, const std::function<void(quorbel::TfrmQuorbel&)>& meanwhile = {}) {
    Outcome run;
    QElapsedTimer clock;
    clock.start();
    quorbel::TfrmQuorbel* self = nullptr;
    quorbel::TfrmQuorbel w(
        mute,
        [&] {
            run.soundAt = clock.elapsed();
            run.pictureShownFirst = self->isVisible() && self->windowHandle()->isExposed() &&
                                    !self->picture->pixmap().isNull();
            std::this_thread::sleep_for(std::chrono::milliseconds(soundMs)); // holds the thread
        },
        nullptr, scaled);
    self = &w;
    if (meanwhile) QTimer::singleShot(30, [&] { meanwhile(w); });
    w.exec();
    run.closedAt = clock.elapsed();
    return run;
}

TEST(CelebrationWindow, IsAFramelessPicture) {
    quorbel::TfrmQuorbel w(false, [] {}, nullptr);
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), QSize(650, 272));
    EXPECT_EQ(w.picture->geometry(), QRect(0, 0, 650, 272));
    EXPECT_EQ(w.Timer1->interval(), 4000);
    EXPECT_EQ(w.Timer2->interval(), 10);
    EXPECT_TRUE(w.Timer1->isActive() && w.Timer2->isActive());
}

TEST(CelebrationWindow, ALongSoundKeepsItOpenUntilTheSoundEnds) {
    const Outcome run = celebrate(false, longSoundMs);
    ASSERT_TRUE(run.soundAt.has_value());
    EXPECT_TRUE(run.pictureShownFirst);
    EXPECT_GE(*run.soundAt, scaled.sound);
    EXPECT_LT(*run.soundAt, scaled.close);
    EXPECT_GE(run.closedAt, *run.soundAt + longSoundMs);
    EXPECT_LT(run.closedAt, *run.soundAt + longSoundMs + lateness);
}

TEST(CelebrationWindow, ClosesAtItsTimerWithoutALongSound) {
    struct Case {
        const char* what;
        bool mute;
        int soundMs;
        bool played;
    };
    for (const Case c : {Case{"sound off", true, 0, false}, Case{"sound missing", false, 0, true},
                         Case{"short sound", false, 50, true}}) {
        const Outcome run = celebrate(c.mute, c.soundMs);
        EXPECT_EQ(run.soundAt.has_value(), c.played) << c.what;
        EXPECT_GE(run.closedAt, scaled.close) << c.what;
        EXPECT_LT(run.closedAt, scaled.close + lateness) << c.what;
    }
}

TEST(CelebrationWindow, ClicksKeysAndCloseRequestsDoNotCloseIt) {
    bool stillOpen = false;
    const Outcome run = celebrate(true, 0, [&](quorbel::TfrmQuorbel& w) {
        for (int k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(&w, &press);
        }
        const QPointF at(100, 100);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
            QMouseEvent click(t, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.picture, &click);
        }
        w.close();
        stillOpen = w.isVisible();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_GE(run.closedAt, scaled.close);
}

} // namespace
