// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/AwayBar.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/MainLook.h"
#include "standings/PlayerWords.h"

namespace quorbel {

// The bar is built hidden; showAway alone decides when it appears. The fonts are set here and set
// again, scaled, by setTableScale(1.0) below.
AwayBar::AwayBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("awayBar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    text = new QLabel(this);
    text->setObjectName(QStringLiteral("awayText"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText); // names as typed
    text->setFont(look::tahoma(13, true));
    layout->addWidget(text);

    btnLetComputer = new QPushButton(tr("Let the computer play"), this);
    btnLetComputer->setObjectName(QStringLiteral("btnLetComputerPlay"));
    btnLetComputer->setToolTip(tr("Let the computer play the seats of those away (L)"));
    btnLetComputer->setAccessibleDescription(btnLetComputer->toolTip());
    strengths = new QMenu(btnLetComputer);
    strengths->setObjectName(QStringLiteral("strengthMenu"));
    // There is one menu entry per strength, in the order Casual, Strong, Perfect. Choosing an
    // entry calls letComputerPlay with that kind, but only when the owner has set it.
    for (const PlayerKind kind : {PlayerKind::Casual, PlayerKind::Strong, PlayerKind::Perfect}) {
        QAction* action = strengths->addAction(strengthText(kind));
        connect(action, &QAction::triggered, this, [this, kind] {
            if (letComputerPlay) letComputerPlay(kind);
        });
    }
    // The button opens the menu just under itself rather than acting at once. Strong, the second
    // entry, is highlighted first, so Enter picks it straight away. QList::value(1) gives a null
    // action if the menu had fewer entries.
    connect(btnLetComputer, &QPushButton::clicked, this, [this] {
        strengths->popup(btnLetComputer->mapToGlobal(QPoint(0, btnLetComputer->height())));
        strengths->setActiveAction(strengths->actions().value(1)); // Strong, the middle
    });
    layout->addWidget(btnLetComputer);

    btnEndGame = new QPushButton(tr("End the game"), this);
    btnEndGame->setObjectName(QStringLiteral("btnEndGame"));
    btnEndGame->setToolTip(tr("End the game for everyone with the scores so far (E)"));
    btnEndGame->setAccessibleDescription(btnEndGame->toolTip());
    connect(btnEndGame, &QPushButton::clicked, this, [this] {
        if (endGame) endGame();
    });
    layout->addWidget(btnEndGame);
    // Both buttons take focus only by Tab and are not auto-default, so Enter in the window never
    // presses them.
    for (QPushButton* b : {btnLetComputer, btnEndGame}) {
        b->setFont(look::tahoma(13, true));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoDefault(false);
    }
    setTableScale(1.0);
    QFrame::hide();
}

// Example: offline with away {"Bo"} gives two lines, the lost-connection notice and then "Bo is
// away.", and both buttons are hidden whatever letComputer and end say. Online with nobody away,
// the lines are empty and the bar hides.
void AwayBar::showAway(const QStringList& away, bool letComputer, bool end) {
    QStringList lines;
    if (offline_) lines << tr("The connection to the server is lost. Quorbel is connecting again.");
    for (const QString& name : away) lines << tr("%1 is away.").arg(name);
    text->setText(lines.join(QLatin1Char('\n')));
    // Nothing reaches the others while offline: no choices to offer.
    btnLetComputer->setVisible(letComputer && !offline_);
    btnEndGame->setVisible(end && !offline_);
    setVisible(!lines.isEmpty());
    announce();
}

void AwayBar::setOffline(bool offline) { offline_ = offline; }

// This is true only while the bar shows and the End button is visible, so `end` was passed as true
// while online.
bool AwayBar::offering() const { return isVisible() && btnEndGame->isVisible(); }

// The bar's own visibility is checked first; after that, isHidden looks only at each button's own
// flag. L opens the strength menu rather than choosing a strength. The result is true only when a
// key was used.
bool AwayBar::key(int key) {
    if (!isVisible()) return false;
    if (key == Qt::Key_L && !btnLetComputer->isHidden()) btnLetComputer->click();
    else if (key == Qt::Key_E && !btnEndGame->isHidden()) btnEndGame->click();
    else return false;
    return true;
}

// The accessible name is refreshed on every call. An alert is raised only when the spoken text
// differs from the last one and is not empty, so repeated showAway calls in the same state stay
// silent.
void AwayBar::announce() {
    QString said = text->text();
    if (!btnLetComputer->isHidden()) said += QLatin1Char(' ') + tr("Let the computer play (L) or end the game (E).");
    else if (!btnEndGame->isHidden()) said += QLatin1Char(' ') + tr("End the game (E).");
    text->setAccessibleName(said);
    if (said == said_) return;
    said_ = said;
    if (said.isEmpty()) return;
    // Spoken as it appears, wherever the focus is.
    QAccessibleEvent alert(text, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Each call starts from the design sizes (13-point text, 30-pixel buttons, 6-pixel spacing), so
// scales do not compound over repeated calls.
void AwayBar::setTableScale(qreal scale) {
    text->setFont(scaledFont(look::tahoma(13, true), scale));
    for (QPushButton* b : {btnLetComputer, btnEndGame}) {
        b->setFont(scaledFont(look::tahoma(13, true), scale));
        b->setFixedHeight(scaled(30, scale));
    }
    if (auto* l = layout()) l->setSpacing(scaled(6, scale));
}

} // namespace quorbel
