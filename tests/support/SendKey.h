// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key pressed on a widget as a key from the window system reaches it: first
// offered to the shortcuts (a button's Alt+letter), then pressed and
// released, and the events it caused handled.

#include <QApplication>
#include <QKeyEvent>

// Qt's own hook, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace quorbel::test {

inline void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
    if (qt_sendShortcutOverrideEvent(target, 0, key, modifiers, text, false, 1)) return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

} // namespace quorbel::test
