#pragma once
// The accessibility interface of a main-window widget that a click acts on
// through its `onClick` (the dice and roll images, the category boxes).
// Besides the widget's own actions it offers Press while the widget is shown,
// enabled and has a handler. Press runs `onClick` from the event loop, as a
// mouse click comes: the click may open a modal box or play a sound, and the
// caller of the action waits for this to return.

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

namespace quorbel {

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
        QPointer<W> later(target());
        QTimer::singleShot(0, target(), [later] {
            if (later && pressable(later.data())) later->onClick();
        });
    }

protected:
    W* target() const { return static_cast<W*>(widget()); }

private:
    static bool pressable(const W* w) { return w->onClick && w->isEnabled() && w->isVisible(); }
};

} // namespace quorbel
