// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the main window from the keyboard: the window's keys, Up and Down
// on its buttons, the keys of the category boxes, the tab order through the
// scorecard, and the outline that shows which box has the focus.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace quorbel {

class CategoryBox;
class TfrmMain;

class MainKeys : public QObject {
public:
    // Takes the key presses of the window's buttons and category boxes.
    explicit MainKeys(TfrmMain& window);

    // A key pressed on the window: true when it was the window's.
    bool windowKey(QKeyEvent* event);
    // Tab or Shift+Tab: true when it moved the focus (into, through or out
    // of the scorecard), false when the window's own chain takes it.
    bool tab(bool next);
    // The outline around the focused box, shown also while the window is
    // not the active one (a question is up, or no window manager activates it).
    void showFocus();
    // After a click on the scorecard: the focus goes to the focus sink,
    // unless the box was chosen from the keyboard.
    void afterChoice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool buttonKey(QObject* button, QKeyEvent* event); // Up, Down on a focused button
    bool cardKey(CategoryBox* box, QKeyEvent* event);
    void focusBox(int at);
    void enterCard(bool first); // the first (or last) open box

    TfrmMain& w_;
    bool keyboardChoice_ = false; // a box is being chosen with Enter or Space
};

} // namespace quorbel
