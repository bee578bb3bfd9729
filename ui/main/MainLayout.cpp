// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: the window itself, the panels its parts lie on,
// the parts built on them, and the tab order through their controls. The
// window is laid out in pixels for 96 dots per inch at the design's size;
// TableScale grows the whole table with the window from there.

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "main/CoachDesk.h"
#include "main/CoachLine.h"
#include "main/CommandRow.h"
#include "main/DiceTray.h"
#include "main/Main.h"
#include "main/TableScale.h"
#include "main/MainKeys.h"
#include "main/MainLabels.h"
#include "main/MainLook.h"
#include "main/PlayersSide.h"
#include "main/Scorecard.h"
#include "main/TableControls.h"
#include "play/PlayersPanel.h"

namespace quorbel {

void TfrmMain::setUpWindow() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Quorbel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The design's size is the smallest; the table grows with the window.
    setMinimumSize(look::windowWidth, look::windowHeight);
    resize(look::windowWidth, look::windowHeight);
    fillBackground(this, look::windowColour);
    setFont(look::tahoma(11));
}

// The table grows by the panel (the window too, when shown at its size).
void TfrmMain::fitToPlayers(bool others) {
    tableScale_->setDesignSize({look::windowWidth + (others ? PlayersPanel::width : 0), look::windowHeight});
}

void TfrmMain::createControls() {
    playerPanel = panel(this, "Panel1", {8, 8, 440, 41});
    upperSection = panel(this, "Panel2", {8, 55, 217, 406});
    lowerSection = panel(this, "Panel3", {231, 55, 217, 406});
    pnlDice = panel(this, "pnlDice", {454, 55, 465, 364});
    rollPanel = panel(this, "Panel5", {593, 8, 185, 41});

    labels_ = new MainLabels(this, playerPanel, rollPanel, captions_);
    scorecard_ = new Scorecard(this, upperSection, lowerSection, words_);
    tray_ = new DiceTray(this, pnlDice, captions_, words_);
    // The focus sink: below the client area, never seen, does nothing.
    Button1 = button(this, "Button1", QStringLiteral("Button1"), {616, 500, 75, 25});
    commands_ = new CommandRow(this);
    nameControls();
    coach_ = new CoachDesk(*this);
    lblCoach = coach_->line()->label();
    orderTabs();
    keys_ = new MainKeys(*this);
    sound_.attach(btnMute);
    // Last: the window counts as built from here.
    lblPlayerName = labels_->lblPlayerName;
    lblRoll = labels_->lblRoll;
}

// The parts' controls under the names of the window design, for the keys and the tests.
void TfrmMain::nameControls() {
    scoreBoxes = scorecard_->boxes;
    edtUTotalScore = scorecard_->edtUTotalScore;
    edtUBonus = scorecard_->edtUBonus;
    edtUTotal = scorecard_->edtUTotal;
    edtUpperTotal = scorecard_->edtUpperTotal;
    edtLowerTotal = scorecard_->edtLowerTotal;
    edtGrandTotal = scorecard_->edtGrandTotal;
    imgDice = tray_->imgDice;
    shpDice = tray_->shpDice;
    spdDice = tray_->spdDice;
    tmrDice = tray_->tmrDice;
    imgDiceRoll = tray_->imgDiceRoll;
    btnClearHolds = tray_->btnClearHolds;
    btnHint = commands_->btnHint;
    btnCoach = commands_->btnCoach;
    btnReview = commands_->btnReview;
    btnStatistics = commands_->btnStatistics;
    btnHelp = commands_->btnHelp;
    btnNew = commands_->btnNew;
    btnHighScores = commands_->btnHighScores;
    btnMute = commands_->btnMute;
    btnAbout = commands_->btnAbout;
}

// Only Clear All Holds, the focus sink, the category boxes (from the
// keyboard only) and the command row take the focus, in this order; the
// window's focusNextPrevChild leads Tab into the card between the focus sink
// and the row.
void TfrmMain::orderTabs() {
    for (QPushButton* b : {btnClearHolds, Button1}) b->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(btnClearHolds, Button1);
    QWidget* previous = Button1;
    for (CategoryBox* box : scoreBoxes) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
    for (QPushButton* b : commands_->inTabOrder()) {
        QWidget::setTabOrder(previous, b);
        previous = b;
    }
}

} // namespace quorbel
