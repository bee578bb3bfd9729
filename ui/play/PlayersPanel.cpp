// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayersPanel.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "main/MainLook.h"
#include "standings/StandingsList.h"

namespace quorbel {

// Places the children at design-pixel positions. setTableScale and layOut later redo their sizes
// and positions at the current scale.
PlayersPanel::PlayersPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("playersPanel"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look::controlFace);
    setPalette(pal);

    standings = new StandingsList(this);
    // Status and pace button follow below the standings, each 8 pixels in from both panel edges,
    // so width - 16 wide.
    standings->move(8, 8);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("computerStatus"));
    status->setFont(look::tahoma(13, false));
    status->setWordWrap(true);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The status starts at its full statusHeight; layOut may shrink it toward minStatusHeight.
    status->setGeometry(8, standings->geometry().bottom() + 12, width - 16, statusHeight);

    paceButton = new QPushButton(this);
    paceButton->setObjectName(QStringLiteral("btnPace"));
    paceButton->setFont(look::tahoma(13, true));
    paceButton->setCursor(Qt::PointingHandCursor);
    paceButton->setFocusPolicy(Qt::TabFocus);
    paceButton->setGeometry(8, status->geometry().bottom() + 8, width - 16, 33);
}

// Makes one row per seat: its name, its kind, its grand total and whether it is on turn. Once the
// game is over, no seat is marked. Lays out again because the standings' height can change.
void PlayersPanel::render(const Game& game) {
    std::vector<StandingsRow> rows;
    for (std::size_t s = 0; s < game.players.size(); ++s) {
        const Seat& seat = game.players[s];
        rows.push_back({QString::fromStdString(seat.name), seat.kind, game.totals(s).grandTotal,
                        game.playerOnTurn == static_cast<int>(s) && !game.gameOver()});
    }
    standings->setRows(rows);
    layOut();
}

void PlayersPanel::setTableScale(qreal scale) {
    // An unchanged scale returns at once, so no relayout happens.
    if (qFuzzyCompare(scale, scale_)) return;
    scale_ = scale;
    standings->setScale(scale);
    standings->move(px(8), px(8));
    status->setFont(scaledFont(look::tahoma(13, false), scale));
    paceButton->setFont(scaledFont(look::tahoma(13, true), scale));
    // Widths are the scaled right edge minus the scaled left margin, so both margins match the
    // scaled positions.
    status->resize(px(width - 8) - px(8), status->height());
    paceButton->resize(px(width - 8) - px(8), px(33));
    // The footer takes the new scale before layOut asks for its height.
    if (footerScales_) footerScales_->setTableScale(scale);
    layOut();
}

// The panel reparents the footer to itself. A null footer or null scales skips its step. The
// current scale is applied at once, so a footer set after a zoom already matches.
void PlayersPanel::setFooter(QWidget* footer, ScalesItself* scales) {
    footer_ = footer;
    footerScales_ = scales;
    if (footer_) footer_->setParent(this);
    if (footerScales_) footerScales_->setTableScale(scale_);
    layOut();
}

void PlayersPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layOut();
}

void PlayersPanel::layOut() {
    // Long names and six players make the standings taller: what follows
    // moves down, the computer's lines giving up room so that the pace
    // button stays inside the panel.
    const int statusTop = standings->geometry().bottom() + px(12);
    // A missing or hidden footer takes no room. A footer with height-for-width is measured at the
    // status width, because wrapped text grows taller when narrower.
    int footerHeight = 0;
    if (footer_ && !footer_->isHidden()) {
        const int w = status->width();
        footerHeight = footer_->hasHeightForWidth() ? footer_->heightForWidth(w) : footer_->sizeHint().height();
    }
    const int footerRoom = footerHeight > 0 ? footerHeight + px(8) : 0;
    // Room for the status is what is left between its top and the bottom margin after the pace
    // button, its gap and the footer. In design pixels, height 600, button 33, no footer and
    // statusTop 300 give 251, clamped to 120. A statusTop of 560 gives -9, raised to 36.
    const int room = height() - px(8) - paceButton->height() - px(8) - footerRoom - statusTop;
    status->setGeometry(px(8), statusTop, status->width(), std::clamp(room, px(minStatusHeight), px(statusHeight)));
    // below tracks the bottom of the last part placed, so the pace button follows the footer when
    // there is one.
    int below = status->geometry().bottom();
    if (footerHeight > 0) {
        footer_->setGeometry(px(8), below + px(8), status->width(), footerHeight);
        below = footer_->geometry().bottom();
    }
    paceButton->move(px(8), below + px(8));
}

void PlayersPanel::announceAction(const QString& text) {
    // The same text again is ignored, so a screen reader does not hear it twice.
    if (action_ == text) return;
    action_ = text;
    tell(text);
}

void PlayersPanel::announceTurn(const QString& text) {
    if (turn_ == text) return;
    turn_ = text;
    tell(text);
}

void PlayersPanel::tell(const QString& news) {
    // Shows the action alone, the turn alone, or the action above the turn on two lines; both
    // empty leaves the label empty.
    status->setText(action_.isEmpty() ? turn_ : turn_.isEmpty() ? action_ : action_ + QLatin1Char('\n') + turn_);
    // A screen reader reads what the screen shows, both lines.
    status->setAccessibleName(status->text());
    // Empty news means a line was cleared: the label is updated, but no alert is raised.
    if (news.isEmpty()) return; // a line taken away is not spoken
    // Screen readers speak an alert as it comes, wherever the focus is.
    QAccessibleEvent alert(status, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString PlayersPanel::announcement() const { return status->text(); }

} // namespace quorbel
