// What assistive technology may do with the category boxes and the hold
// buttons: press a box (as a click on it) and toggle a hold button (as a click
// on it, so the game holds or releases the die, not only the button).

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include "MainWidgets.h"
#include "PressAccessible.h"

namespace quorbel {

namespace {

// Runs `act` from the event loop, as a mouse click comes: the click may open
// a question or play a sound, and the caller of the action waits for the
// action to return.
template <typename W, typename F> void later(W* widget, F act) {
    QPointer<W> target(widget);
    QTimer::singleShot(0, widget, [target, act] {
        if (target && target->isEnabled() && target->isVisible()) act(target.data());
    });
}

// A box is a button: its press commits it as a click does.
class CategoryBoxAccessible : public PressAccessible<CategoryBox> {
public:
    explicit CategoryBoxAccessible(CategoryBox* box) : PressAccessible(box, QAccessible::Button) {}
};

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
        later(button(), [](HoldButton* b) { b->click(); });
    }

private:
    HoldButton* button() const { return static_cast<HoldButton*>(widget()); }
};

QAccessibleInterface* mainControlAccessible(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<CategoryBox*>(object)) return new CategoryBoxAccessible(box);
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
