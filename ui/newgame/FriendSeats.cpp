// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game dialog's friends at other computers, offered when its opener
// can host network games: which seats are a friend's, and the account a game
// with them needs.

#include "newgame/New.h"

#include <QComboBox>
#include <QRadioButton>

#include "AccountRecord.h"
#include "KeyStore.h"
#include "Registry.h"
#include "StoreAccess.h"

namespace quorbel {

QString TfrmNew::friendText() { return tr("Friend"); }

bool TfrmNew::isFriendSeat(std::size_t seat) const {
    return seatKind[seat] && seatKind[seat]->currentIndex() == friendSeatKind;
}

bool TfrmNew::anyFriendSeat() const {
    if (!rdoPlayer2->isChecked()) return false;
    for (std::size_t i = 1; i < static_cast<std::size_t>(seatCount_); ++i)
        if (isFriendSeat(i)) return true;
    return false;
}

bool TfrmNew::checkAccount() {
    if (!anyFriendSeat()) return true;
    bool ready = false;
    if (opener_.accountReady)
        ready = opener_.accountReady();
    else
        store_.use(this, [&](KeyStore& store) { ready = !LoadAccount(store).address.empty(); });
    return ready || opener_.openAccount(this);
}

} // namespace quorbel
