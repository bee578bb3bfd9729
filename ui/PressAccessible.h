// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessibility interface of a main-window widget that a click acts on
// through its `onClick` (the dice and roll images, the category boxes).
// Besides the widget's own actions it offers Press while the widget is shown,
// enabled and has a handler. Press runs `onClick` from the event loop, as a
// mouse click comes: the click may open a modal box or play a sound, and the
// caller of the action waits for this to return.

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace quorbel {

// True while a question or another modal window is open over the widget's
// window: no action of any source (mouse, keys, assistive technology, a
// follow-up queued earlier) may reach the window under it then, since the
// state the action was meant for is not the one it would meet.
inline bool underModal(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != widget->window();
}

// Runs `act` on the widget from the event loop, as a mouse click comes, if
// the widget is still there, enabled, shown and not under a modal window at
// that moment: the click may open a question or play a sound, and the caller
// of an accessible action waits for the action to return. An action refused
// is dropped, as a click on a window under a question is.
template <typename W, typename F> void actLater(W* widget, F act) {
    QPointer<W> target(widget);
    QTimer::singleShot(0, widget, [target, act] {
        if (target && target->isEnabled() && target->isVisible() && !underModal(target.data()))
            act(target.data());
    });
}

template <typename W> class PressAccessible : public QAccessibleWidget {
public:
    explicit PressAccessible(W* widget, QAccessible::Role role = QAccessible::Client)
        : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable(target())) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!pressable(target())) return;
        actLater(target(), [](W* w) {
            if (w->onClick) w->onClick();
        });
    }

protected:
    W* target() const { return static_cast<W*>(widget()); }

private:
    static bool pressable(const W* w) { return w->onClick && w->isEnabled() && w->isVisible(); }
};

} // namespace quorbel
