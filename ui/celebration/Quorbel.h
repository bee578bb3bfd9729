// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The celebration window for five of a kind: a borderless picture that plays
// the five-of-a-kind sound once and closes itself. Nothing else closes it: no
// frame, no control, and clicks, keys (Enter and Escape too) and close
// requests from the window system are ignored.
//
// Both timers start when the window is built. Timer2 (10 ms) plays the sound,
// unless sound is off; the sound holds the thread, so Timer1 (4000 ms) closes
// the window 4000 ms after its creation or as soon as the sound has ended,
// whichever comes later.

#include <QDialog>

#include <functional>

class QLabel;
class QTimer;

namespace quorbel {

// The two timer intervals; tests shorten them.
struct CelebrationIntervals {
    int close = 4000; // Timer1, ms
    int sound = 10;   // Timer2, ms
};

class TfrmQuorbel : public QDialog {
    Q_OBJECT
public:
    // `playSound` plays the five-of-a-kind sound to its end (synchronously).
    TfrmQuorbel(bool mute, std::function<void()> playSound, QWidget* parent,
                CelebrationIntervals intervals = {});

    QLabel* picture;
    QTimer* Timer1;
    QTimer* Timer2;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Timer1Timer();
    void Timer2Timer();

    bool mute_;
    std::function<void()> playSound_;
    int exposeWaits_ = 0;
};

} // namespace quorbel
