// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game dialog's offer to resume the game left unfinished: a button
// of its own below the player group, the default button while it shows, so
// Enter takes the game up again; Start still begins a new one.

#include "newgame/New.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

#include "ErrorBox.h"
#include "Fonts.h"

namespace quorbel {

namespace {
constexpr int resumeGap = 12;    // from the group's bottom to the offer
constexpr int resumeMargin = 20; // the offer's least room from the dialog's sides
constexpr int belowResume = 39;  // from the offer's bottom to the dialog's
constexpr int resumePadding = 24; // the button's room around its text
} // namespace

void TfrmNew::offerResume(const QString& text) {
    if (btnResume) return;
    btnResume = new QPushButton(this);
    btnResume->setObjectName(QStringLiteral("btnResume"));
    btnResume->setFont(designFont("Tahoma", 13, true));
    // Many long names are shortened in their middle, so that the offer keeps
    // to the dialog's width; its whole text is then its tooltip and what a
    // screen reader reads.
    const QFontMetrics metrics(btnResume->font());
    btnResume->setText(QStringLiteral("x"));
    const int frame = btnResume->sizeHint().width() - metrics.horizontalAdvance(QStringLiteral("x"));
    const int room = btnOK->geometry().right() + 1 - resumeMargin - resumePadding - frame;
    const QString shown = metrics.elidedText(text, Qt::ElideMiddle, room);
    btnResume->setText(shown);
    if (shown != text) {
        btnResume->setToolTip(text);
        btnResume->setAccessibleName(text);
    }
    btnResume->setCursor(Qt::PointingHandCursor);
    btnOK->setDefault(false);
    btnResume->setDefault(true);
    connect(btnResume, &QPushButton::clicked, this, [this] {
        guarded(this, [this] {
            if (!opener_.mute) opener_.playHoldSound();
            resumeChosen_ = true;
            accept();
        });
    });
    const QPoint centre = geometry().center();
    layOut();
    if (isVisible()) move(pos() + centre - geometry().center()); // grown about its centre
    btnResume->show();
}

QSize TfrmNew::placeResume(QSize size) {
    if (!btnResume) return size;
    const int width = std::max(btnResume->sizeHint().width() + resumePadding, btnOK->width());
    const int height = btnOK->height();
    // Below the group, or below Start where Start is below the group.
    const int top = std::max(playerGroup->geometry().bottom(), btnOK->geometry().top() > playerGroup->geometry().bottom()
                                                                   ? btnOK->geometry().bottom()
                                                                   : 0) +
                    1 + resumeGap;
    // Right-aligned with Start, moved left and then the dialog widened as the text needs.
    const int right = std::max(btnOK->geometry().right() + 1, resumeMargin + width);
    btnResume->setGeometry(right - width, top, width, height);
    return QSize(std::max(size.width(), right + size.width() - (btnOK->geometry().right() + 1)),
                 std::max(size.height(), top + height + belowResume));
}

} // namespace quorbel
