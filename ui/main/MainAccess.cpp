// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology may do with the category boxes and the hold
// buttons: press a box (as a click on it) and toggle a hold button (as a click
// on it, so the game holds or releases the die, not only the button); and the
// window itself, whose focus sink is no part of what a screen reader meets.

#include <QAccessibleWidget>
#include <QMenu>

#include "main/Main.h"
#include "main/MainWidgets.h"
#include "PressAccessible.h"

namespace quorbel {

namespace {

class HoldButtonAccessible : public QAccessibleWidget {
public:
    explicit HoldButtonAccessible(HoldButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled()) names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name != toggleAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // A click flips the button and raises its click event, which holds
        // or releases the die in the game.
        actLater(button(), [](HoldButton* b) { b->click(); });
    }

private:
    HoldButton* button() const { return static_cast<HoldButton*>(widget()); }
};

// The main window as Qt shows it, less Button1: the focus sink lies beyond
// the window's bottom edge and is never seen.
class MainWindowAccessible : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(TfrmMain* window) : QAccessibleWidget(window) {}

    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int at) const override {
        const QList<QWidget*> children = shown();
        return at >= 0 && at < children.size() ? QAccessible::queryAccessibleInterface(children[at]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> shown() const {
        const auto* window = static_cast<const TfrmMain*>(widget());
        QList<QWidget*> children;
        for (QObject* o : window->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !qobject_cast<QMenu*>(w) && w != window->Button1) children << w;
        }
        return children;
    }
};

QAccessibleInterface* mainControlAccessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<TfrmMain*>(object)) return new MainWindowAccessible(window);
    // A box is a button: its press commits it as a click does.
    if (auto* box = dynamic_cast<CategoryBox*>(object))
        return new PressAccessible<CategoryBox>(box, QAccessible::Button);
    if (auto* hold = dynamic_cast<HoldButton*>(object)) return new HoldButtonAccessible(hold);
    return nullptr;
}

} // namespace

void forgetAccessible(QWidget* widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void installMainAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(mainControlAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace quorbel
