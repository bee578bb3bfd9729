// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window, "Quorbel - Help": the rules, the keys and the coach's
// words (HelpText) in a read-only text a screen reader reads, with Close.
// It stays open beside the game, which goes on under it; asking again
// brings the open one to the front. It sizes itself to its text within the
// screen, and scrolls. Keys: Escape or Alt+C closes; the arrows and Page Up
// and Page Down scroll.

#include <QDialog>
#include <QIcon>

class QPushButton;
class QTextBrowser;

namespace quorbel {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* text;
    QPushButton* btnClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToScreen();
};

// Opens the help over `owner` (the main window), or brings the open one to
// the front; returns at once.
HelpWindow* showHelp(QWidget* owner);

// The help button's glyph, in the bottom row's style: a question mark in a
// blue disc, 24 x 24 logical pixels at `dpr`.
QIcon helpGlyph(qreal dpr);

} // namespace quorbel
