// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invitation to a network game, as the invited player sees it: "Ann
// invites you to a game of Quorbel with Bo and Computer (Strong)", with
// Accept (the default) and Decline; Escape declines. An invitation of
// another protocol version cannot be accepted: it says so, with Close only.
// exec() returns Accepted only for Accept.

#include <QDialog>
#include <QStringList>

#include <vector>

#include "Seats.h"

class QLabel;
class QPushButton;

namespace quorbel {

// A seat of the game other than the inviter's and the invited player's.
struct InvitedSeat {
    QString name;
    PlayerKind kind = PlayerKind::Person;
};

class InvitationDialog : public QDialog {
    Q_OBJECT
public:
    // `version` is the inviting game's protocol version; `others` the other
    // seats in seat order. The names are shown as they are.
    InvitationDialog(QWidget* parent, const QString& inviter, const std::vector<InvitedSeat>& others, int version);

    // The invitation in words, in the player's language.
    static QString invitationText(const QString& inviter, const std::vector<InvitedSeat>& others);
    // Names joined as the language joins a list: "Bo", "Bo and Cy", "Bo, Cy
    // and Dee".
    static QString joinedNames(const QStringList& names);

    // The text shown: the names kept whole on a line.
    QLabel* message;
    QPushButton* btnAccept = nullptr;  // null for another version
    QPushButton* btnDecline = nullptr; // the Close button for another version

private:
    static QString invitationText(const QString& inviter, const QStringList& shownNames);
};

} // namespace quorbel
