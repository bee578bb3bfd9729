// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include "Language.h"
#include "newgame/New.h"
#include "SoundPlayer.h"

namespace bench {

namespace {
QElapsedTimer runClock;
}

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installTranslations();
    quorbel::installWindowFonts();
}

void startClock() { runClock.start(); }

double now() { return static_cast<double>(runClock.nsecsElapsed()) / 1e6; }

void settle(int ms) {
    QEventLoop loop;
    // The timer's context is this loop, so the quit ends only this nested loop, and events go on
    // being handled until it fires.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool painted(QWidget* w) { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

void TimedWindow::playSound(quorbel::Sound sound) {
    // Read before the base call, so the rattle's start counts from when playSound was called.
    const double calledAt = now();
    TfrmMain::playSound(sound);
    // Only the first hold sound is noted; -1 means not yet.
    if (sound == quorbel::Sound::Hold && holdEnded < 0) holdEnded = now();
    if ((sound == quorbel::Sound::DiceRattle1 || sound == quorbel::Sound::DiceRattle2) && rattleStarted < 0) {
        // Adding the player's own start delay makes rattleStarted the moment the device began, not
        // the call's time.
        deviceDelay = static_cast<double>(soundPlayer().lastStartDelay().count()) / 1e6;
        rattleStarted = calledAt + deviceDelay;
    }
}

void whenNewGameOpens(bool onScreen, std::function<void(quorbel::TfrmNew*)> then) {
    auto* poll = new QTimer(qApp);
    // The poll runs every millisecond and belongs to qApp; it deletes itself once the dialog is
    // found.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, onScreen, then = std::move(then)] {
        auto* dialog = qobject_cast<quorbel::TfrmNew*>(QApplication::activeModalWidget());
        if (!dialog || (onScreen && !painted(dialog))) return;
        // Stopping before `then` matters, because `then` may run a nested loop (settle) in which
        // further timeouts would call it again.
        poll->stop();
        poll->deleteLater();
        then(dialog);
    });
    poll->start(1);
}

} // namespace bench
