// SPDX-License-Identifier: GPL-3.0-or-later
#include "celebration/Quorbel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include "ErrorBox.h"
#include "Fonts.h"
#include "WindowCommon.h"

namespace quorbel {

namespace {

constexpr QSize pictureSize(650, 272);
// How long the sound waits, at most, for the picture to reach the screen.
constexpr int maxExposeWaits = 50;

} // namespace

TfrmQuorbel::TfrmQuorbel(bool mute, std::function<void()> playSound, QWidget* parent,
                         CelebrationIntervals intervals)
    : QDialog(parent), mute_(mute), playSound_(std::move(playSound)) {
    setObjectName(QStringLiteral("frmQuorbel"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(designFont("Tahoma", 11));
    setFixedSize(pictureSize);

    registerDesignResources();
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(QRect(QPoint(0, 0), pictureSize));
    const QPixmap celebration =
        designPicture(QStringLiteral(":/design/Celebration.jpg"), pictureSize, devicePixelRatioF());
    if (!celebration.isNull()) picture->setPixmap(celebration);

    centreOnScreen(this, parent);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(intervals.close);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded(this, [this] { Timer1Timer(); }); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(intervals.sound);
    connect(Timer2, &QTimer::timeout, this, [this] { guarded(this, [this] { Timer2Timer(); }); });
    Timer1->start();
    Timer2->start();
}

void TfrmQuorbel::Timer1Timer() { done(QDialog::Accepted); }

void TfrmQuorbel::Timer2Timer() {
    // The picture is on screen before the sound holds the thread: wait for the
    // window to be exposed (within a bound), then paint it at once.
    const QWindow* handle = windowHandle();
    const bool onScreen = isVisible() && handle && handle->isExposed();
    if (!onScreen && exposeWaits_ < maxExposeWaits) {
        ++exposeWaits_;
        return; // Timer2 ticks again
    }
    Timer2->stop();
    if (isVisible()) repaint();
    if (!mute_) playSound_();
}

void TfrmQuorbel::reject() {}

void TfrmQuorbel::keyPressEvent(QKeyEvent* event) { event->accept(); }

} // namespace quorbel
