// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/InvitationDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Fonts.h"
#include "Message.h"
#include "WindowCommon.h"
#include "standings/PlayerWords.h"

namespace quorbel {

namespace {

// The message box stays between 360 and 520 pixels wide. Buttons are at least 92 by 33 pixels.
const QColor navy(0, 0, 128);
constexpr int minTextWidth = 360, maxTextWidth = 520;
constexpr QSize buttonMinSize{92, 33};

} // namespace

// The list is built from its end. Example: {Bo, Cy, Dee} gives "Dee", then "Cy and Dee", then "Bo,
// Cy and Dee". A single name comes back alone, and no names give an empty string.
QString InvitationDialog::joinedNames(const QStringList& names) {
    if (names.isEmpty()) return {};
    QString joined = names.last();
    if (names.size() >= 2)
        //: The last two names of a list, e.g. "Bo and Computer (Strong)".
        joined = tr("%1 and %2").arg(names[names.size() - 2], joined);
    for (qsizetype i = names.size() - 3; i >= 0; --i)
        //: A name put before the rest of a list, e.g. "Bo, Cy and Dee".
        joined = tr("%1, %2").arg(names[i], joined);
    return joined;
}

namespace {

// Each seat's shown name comes from its name and kind, in seat order.
QStringList shownNames(const std::vector<InvitedSeat>& seats) {
    QStringList names;
    for (const InvitedSeat& s : seats) names << shownName(s.name, s.kind);
    return names;
}

// On screen a line breaks between the names, never inside one.
QString keptWhole(QString name) { return name.replace(QLatin1Char(' '), QChar(0xA0)); }

} // namespace

QString InvitationDialog::invitationText(const QString& inviter, const std::vector<InvitedSeat>& others) {
    return invitationText(inviter, shownNames(others));
}

// With no other seats, the sentence names only the inviter.
QString InvitationDialog::invitationText(const QString& inviter, const QStringList& names) {
    if (names.isEmpty()) return tr("%1 invites you to a game of Quorbel").arg(inviter);
    return tr("%1 invites you to a game of Quorbel with %2").arg(inviter, joinedNames(names));
}

InvitationDialog::InvitationDialog(QWidget* parent, const QString& inviter, const std::vector<InvitedSeat>& others,
                                   int version)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmInvitation"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Quorbel - Invitation"));
    setFont(designFont("Tahoma", 11));
    fillBackground(this, windowColour);

    // Only the exact protocol version counts as ours. `text` keeps plain spaces and serves as the
    // accessible name and description. The label shows the same sentence built from names with
    // no-break spaces, so wrapping happens only at the joining words.
    const bool ours = version == net::protocolVersion;
    const QString text = ours ? invitationText(inviter, others)
                              : tr("This invitation is for another version of Quorbel.");
    QStringList shown = shownNames(others);
    for (QString& name : shown) name = keptWhole(name);
    message = new QLabel(ours ? invitationText(keptWhole(inviter), shown) : text, this);
    message->setObjectName(QStringLiteral("message"));
    message->setTextFormat(Qt::PlainText); // it carries the players' names
    message->setFont(designFont("Tahoma", 16, true));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setContentsMargins(16, 12, 16, 12);
    QPalette face = message->palette();
    face.setColor(QPalette::Window, QPalette().color(QPalette::Button));
    face.setColor(QPalette::WindowText, navy);
    message->setPalette(face);
    message->setAutoFillBackground(true);
    message->setAccessibleName(text);
    // Read with the window's title when it opens.
    setAccessibleDescription(text);

    // Every button shares the caption font and the pointing cursor; the object name lets the
    // buttons be found by name.
    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(designFont("Tahoma", 13, true));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    // For another version there is no Accept. Decline becomes Close, with its caption taken from
    // the high-scores window's translation context. Escape and the title bar's close button still
    // reject.
    if (ours) {
        btnAccept = button(tr("&Accept"), "btnAccept");
        btnDecline = button(tr("&Decline"), "btnDecline");
        btnAccept->setDefault(true);
        connect(btnAccept, &QPushButton::clicked, this, &QDialog::accept);
        buttons->addWidget(btnAccept);
    } else {
        btnDecline = button(QCoreApplication::translate("quorbel::TfrmHighScores", "&Close"), "btnClose");
        btnDecline->setDefault(true);
    }
    connect(btnDecline, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(btnDecline);
    // Both buttons get one size: the larger of their size hints, but at least 92 by 33, so
    // translated captions fit. A null Accept is skipped.
    QSize buttonSize = buttonMinSize;
    for (QPushButton* b : {btnAccept, btnDecline})
        if (b) buttonSize = buttonSize.expandedTo(b->sizeHint());
    for (QPushButton* b : {btnAccept, btnDecline})
        if (b) b->setFixedSize(buttonSize);

    // The text on one line where it is short, wrapped beyond a bound.
    const int oneLine = message->fontMetrics().horizontalAdvance(message->text()) + 32 + 2;
    // The text width plus 32 (the 16-pixel margins each side) plus 2 is clamped. Example: a
    // 300-pixel sentence gives 334, raised to 360; an 800-pixel one is held at 520 and wraps.
    const int width = std::clamp(oneLine, minTextWidth, maxTextWidth);
    message->setFixedWidth(width);
    // The height is fixed for that width, so every wrapped line shows.
    message->setFixedHeight(message->heightForWidth(width));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(message);
    layout->addLayout(buttons);
    // The dialog takes the layout's size and cannot be resized. activate() fixes that size before
    // centreOverOwner places the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    (btnAccept ? btnAccept : btnDecline)->setFocus();
    centreOverOwner(this);
}

} // namespace quorbel
