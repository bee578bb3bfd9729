// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaretRest.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>
#include <QTimer>

namespace quorbel {

namespace {

// How long the caret blinks after the last key or click.
constexpr int blinkMs = 10000;

// A single-shot timer that the filter restarts on each key press, mouse press or focus change; its
// timeout sets the flash time to 0, which gives a steady caret.
class CaretRest : public QObject {
public:
    // The flash time is read before the timer can zero it, so it holds the desktop's value to
    // restore.
    explicit CaretRest(QObject* parent) : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
        rest_.setSingleShot(true);
        rest_.setInterval(blinkMs);
        connect(&rest_, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
        rest_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
            // The flash time is set again only when it has changed, so typing while the caret
            // blinks does not reset it at every key.
            if (QGuiApplication::styleHints()->cursorFlashTime() != flashTime_)
                QApplication::setCursorFlashTime(flashTime_);
            rest_.start();
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const int flashTime_; // the desktop's
    QTimer rest_;
};

} // namespace

void installCaretRest() {
    static bool installed = false;
    // Without an application object nothing is marked installed, so a later call can still
    // install.
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new CaretRest(qApp));
}

} // namespace quorbel
