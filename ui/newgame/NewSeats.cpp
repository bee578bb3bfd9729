// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game dialog's seat table: the seats of a game with friends, their
// places in the dialog, and what is remembered of them.
//
// Solo play shows the dialog's fixed layout. With friends the player group
// moves to the left (the options keep their place on screen, the second one
// moves up under the first) and grows down to hold one row per seat (a
// caption, the name field, who plays it) and the buttons that add and remove
// seats; the
// columns are as wide as their widest text in the language shown, and the
// dialog grows to hold the group. Five and six seats close up so that the
// dialog is no taller than with four: the two options share a line and the
// rows stand closer. With network games offered, a friend's seat also
// takes the friend's address in a column after who plays it, shown while
// any seat is a friend's (Start then moves below the group, so that the
// dialog keeps the banner's width), and the buttons' row ends with Account.

#include "newgame/New.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

#include "Characters.h"
#include "ErrorBox.h"
#include "Fonts.h"
#include "KeyStore.h"
#include "NameLimit.h"
#include "Registry.h"
#include "StoreAccess.h"
#include "WindowCommon.h"
#include "network/AccountAddress.h"

namespace quorbel {

namespace {

constexpr PlayerKind kinds[] = {PlayerKind::Person, PlayerKind::Casual, PlayerKind::Strong, PlayerKind::Perfect};

// The fixed layout of solo play, and the fixed parts of the layout with friends.
constexpr QRect soloGroup{80, 312, 441, 177};
constexpr QPoint soloCaption{181, 40};
constexpr QRect soloField{173, 62, 241, 27};
constexpr QSize soloDialog{749, 528};
constexpr int friendsGroupLeft = 24; // the radio buttons keep their place on screen
constexpr int tableLeft = 20, tableTop = 100, rowStep = 36, gap = 10, margin = 16;
constexpr int fieldWidth = 200, rowHeight = 27;
constexpr int addressWidth = 180; // a friend's address
constexpr int startLeft = 569, startTop = 335, startGap = 14; // Start's place, and its least room from the group
constexpr int startBelowGap = 12; // Start below the group: the room between them
constexpr int belowGroup = 39;             // from the group's bottom to the dialog's
// The closer layout of five and six seats.
constexpr int closeAfter = 4; // seats beyond this close up
constexpr int closeTableTop = 70, closeRowStep = 30, closeBelowGroup = 30, optionsGap = 24;
constexpr int versionRight = 742, versionAbove = 18;

} // namespace

QString TfrmNew::kindText(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Person: return tr("Person");
    case PlayerKind::Casual: return tr("Computer (Casual)");
    case PlayerKind::Strong: return tr("Computer (Strong)");
    case PlayerKind::Perfect: return tr("Computer (Perfect)");
    }
    return {};
}

PlayerKind TfrmNew::kindAt(std::size_t seat) const {
    if (!seatKind[seat]) return PlayerKind::Person;
    const int index = seatKind[seat]->currentIndex();
    return index >= 0 && index < static_cast<int>(std::size(kinds)) ? kinds[index] : PlayerKind::Person;
}

void TfrmNew::ensureSeatTable() {
    if (seatsBuilt_) return;
    seatsBuilt_ = true;
    buildSeatTable();
    for (std::size_t i = 1; i < maxPlayers; ++i) {
        const RememberedSeat& seat = remembered_.seats[i - 1];
        // A friend's seat where no network games are offered is a person's.
        const int kind = seat.kind == friendSeatKind && !networkOffered() ? 0 : seat.kind;
        seatKind[i]->setCurrentIndex(std::clamp(kind, 0, seatKind[i]->count() - 1)); // may offer the computer's name
        if (seatAddress[i]) seatAddress[i]->setText(QString::fromStdString(seat.address));
        const QString name = QString::fromStdString(seat.name);
        if (name.isEmpty() && isComputer(kindAt(i))) continue;
        seatLimit_[i]->expect(name);
        seatName[i]->setText(name);
    }
}

void TfrmNew::buildSeatTable() {
    const QFont captionFont = designFont("Arial", 13);
    for (std::size_t i = 0; i < maxPlayers; ++i) {
        const int number = static_cast<int>(i) + 1;
        if (i > 0) {
            seatCaption[i] = new QLabel(tr("Player %1").arg(number), playerGroup);
            seatCaption[i]->setFont(captionFont);
            seatName[i] = new QLineEdit(playerGroup);
            seatName[i]->setObjectName(QStringLiteral("edtPlayer%1").arg(number));
            seatName[i]->setFont(designFont("Arial", 16, true));
            seatLimit_[i] = new NameLimit(maxNameLength, seatName[i]);
            seatName[i]->setValidator(seatLimit_[i]);
            seatKind[i] = new QComboBox(playerGroup);
            seatKind[i]->setObjectName(QStringLiteral("cboPlayer%1").arg(number));
            seatKind[i]->setFont(captionFont);
            seatKind[i]->setCursor(Qt::PointingHandCursor);
            for (PlayerKind k : kinds) seatKind[i]->addItem(kindText(k));
            if (networkOffered()) {
                seatKind[i]->addItem(friendText()); // at friendSeatKind
                seatAddress[i] = new QLineEdit(playerGroup);
                seatAddress[i]->setObjectName(QStringLiteral("edtAddress%1").arg(number));
                seatAddress[i]->setFont(captionFont);
                seatAddress[i]->setMaxLength(static_cast<int>(maxAddressLength));
                seatAddress[i]->setPlaceholderText(tr("name@server"));
                seatAddress[i]->setAccessibleName(tr("Player %1 address").arg(number));
                seatAddress[i]->hide();
            }
            seatKind[i]->setAccessibleName(tr("Player %1 plays").arg(number));
            // Screen readers that name a list by its current item hear the
            // seat through the caption that labels it.
            seatCaption[i]->setBuddy(seatKind[i]);
            connect(seatKind[i], &QComboBox::currentIndexChanged, this,
                    [this, i] { guarded(this, [this, i] { kindChosen(static_cast<int>(i)); }); });
        }
        seatName[i]->setAccessibleName(tr("Player %1 name").arg(number));
    }
    edtPlayer2 = seatName[1];
    person1Kind = new QLabel(kindText(PlayerKind::Person), playerGroup);
    person1Kind->setFont(captionFont);
    person1Kind->setIndent(4); // in line with the texts of the lists below it

    btnAddSeat = new QPushButton(tr("Add Player"), playerGroup);
    btnAddSeat->setObjectName(QStringLiteral("btnAddSeat"));
    btnRemoveSeat = new QPushButton(tr("Remove Player"), playerGroup);
    btnRemoveSeat->setObjectName(QStringLiteral("btnRemoveSeat"));
    if (networkOffered()) {
        btnAccount = new QPushButton(tr("&Account..."), playerGroup);
        btnAccount->setObjectName(QStringLiteral("btnAccount"));
        connect(btnAccount, &QPushButton::clicked, this, [this] { guarded(this, [this] { opener_.openAccount(this); }); });
    }
    for (QPushButton* b : {btnAddSeat, btnRemoveSeat, btnAccount}) {
        if (!b) continue;
        b->setFont(designFont("Tahoma", 11));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false); // Enter in the dialog is Start's
    }
    connect(btnAddSeat, &QPushButton::clicked, this, [this] {
        guarded(this, [this] {
            setSeatCount(seatCount_ + 1);
            seatName[static_cast<std::size_t>(seatCount_ - 1)]->setFocus();
        });
    });
    connect(btnRemoveSeat, &QPushButton::clicked, this, [this] {
        guarded(this, [this] {
            setSeatCount(seatCount_ - 1);
            if (!btnRemoveSeat->isEnabled()) btnAddSeat->setFocus();
        });
    });

    // The options, then the seats row by row, then the buttons and Start.
    QWidget* previous = rdoPlayer1;
    const auto next = [&](QWidget* w) {
        setTabOrder(previous, w);
        previous = w;
    };
    next(rdoPlayer2);
    for (std::size_t i = 0; i < maxPlayers; ++i) {
        next(seatName[i]);
        if (seatKind[i]) next(seatKind[i]);
        if (seatAddress[i]) next(seatAddress[i]);
    }
    next(btnAddSeat);
    next(btnRemoveSeat);
    if (btnAccount) next(btnAccount);
    next(btnOK);
}

void TfrmNew::setSeatCount(int count) {
    seatCount_ = std::clamp(count, 2, static_cast<int>(maxPlayers));
    layOut();
}

// A seat turned to the computer is offered the computer's name when its name
// is empty or the one offered for the kind before; turned to a person, an
// offered name is cleared for the person to type theirs.
void TfrmNew::kindChosen(int seat) {
    const auto i = static_cast<std::size_t>(seat);
    const PlayerKind kind = kindAt(i);
    if (seatAddress[i]) {
        layOut(); // the address column comes or goes
        if (isFriendSeat(i)) seatAddress[i]->setFocus();
    }
    QLineEdit* field = seatName[i];
    const bool offered = field->text().isEmpty() || field->text() == kindText(shownKind_[i]);
    shownKind_[i] = kind;
    if (!offered) return;
    const QString name = isComputer(kind) ? kindText(kind) : QString();
    seatLimit_[i]->expect(name);
    field->setText(name);
}

void TfrmNew::layOut() {
    const bool friends = rdoPlayer2->isChecked();
    if (friends) ensureSeatTable();
    if (seatsBuilt_) {
        for (std::size_t i = 0; i < maxPlayers; ++i) {
            const bool shown = friends && static_cast<int>(i) < seatCount_;
            seatCaption[i]->setVisible(i == 0 || shown);
            seatName[i]->setVisible(i == 0 || shown);
            if (seatKind[i]) seatKind[i]->setVisible(shown);
            if (seatAddress[i]) seatAddress[i]->setVisible(shown && isFriendSeat(i));
        }
        person1Kind->setVisible(friends);
        btnAddSeat->setVisible(friends);
        btnRemoveSeat->setVisible(friends);
        if (btnAccount) btnAccount->setVisible(friends);
        btnAddSeat->setEnabled(seatCount_ < static_cast<int>(maxPlayers));
        btnRemoveSeat->setEnabled(seatCount_ > 2);
    }
    QSize size = soloDialog;
    if (!friends) {
        playerGroup->setGeometry(soloGroup);
        rdoPlayer1->move(45, 40);
        rdoPlayer2->move(45, 119);
        player1Caption->move(soloCaption);
        player1Caption->adjustSize();
        edtPlayer1->setGeometry(soloField);
        btnOK->move(startLeft, startTop);
    } else {
        const int shift = soloGroup.left() - friendsGroupLeft;
        const bool close = seatCount_ > closeAfter;
        rdoPlayer1->move(45 + shift, 40);
        if (close) rdoPlayer2->move(rdoPlayer1->geometry().right() + 1 + optionsGap, 40);
        else rdoPlayer2->move(45 + shift, 66); // no name field between the options
        const int firstTop = close ? closeTableTop : tableTop, step = close ? closeRowStep : rowStep;
        int captionWidth = 0, kindWidth = person1Kind->sizeHint().width();
        for (std::size_t i = 0; i < maxPlayers; ++i) {
            captionWidth = std::max(captionWidth, seatCaption[i]->sizeHint().width());
            if (seatKind[i]) kindWidth = std::max(kindWidth, seatKind[i]->sizeHint().width());
        }
        const int fieldLeft = tableLeft + captionWidth + gap, kindLeft = fieldLeft + fieldWidth + gap;
        for (int i = 0; i < seatCount_; ++i) {
            const auto s = static_cast<std::size_t>(i);
            const int top = firstTop + i * step;
            seatCaption[s]->setGeometry(tableLeft, top, captionWidth, rowHeight);
            seatCaption[s]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            seatName[s]->setGeometry(fieldLeft, top, fieldWidth, rowHeight);
            QWidget* kind = seatKind[s] ? static_cast<QWidget*>(seatKind[s]) : person1Kind;
            kind->setGeometry(kindLeft, top, kindWidth, rowHeight);
            if (seatAddress[s]) seatAddress[s]->setGeometry(kindLeft + kindWidth + gap, top, addressWidth, rowHeight);
        }
        const int buttonsTop = firstTop + seatCount_ * step + 4;
        const int buttonWidth = std::max({100, btnAddSeat->sizeHint().width(), btnRemoveSeat->sizeHint().width()});
        btnAddSeat->setGeometry(fieldLeft, buttonsTop, buttonWidth, rowHeight);
        btnRemoveSeat->setGeometry(fieldLeft + buttonWidth + gap, buttonsTop, buttonWidth, rowHeight);
        int right = std::max(kindLeft + kindWidth, btnRemoveSeat->geometry().right() + 1);
        if (btnAccount) {
            const int accountWidth = std::max(buttonWidth, btnAccount->sizeHint().width());
            btnAccount->setGeometry(btnRemoveSeat->geometry().right() + 1 + gap, buttonsTop, accountWidth, rowHeight);
            right = std::max(right, btnAccount->geometry().right() + 1);
        }
        if (anyFriendSeat()) right = std::max(right, kindLeft + kindWidth + gap + addressWidth);
        const QRect group(friendsGroupLeft, soloGroup.top(), std::max(soloGroup.width(), right + margin),
                          buttonsTop + rowHeight + margin);
        playerGroup->setGeometry(group);
        if (anyFriendSeat()) {
            // The friends' addresses take Start's place: it goes below the
            // group, at its right edge, and the dialog keeps the banner's
            // width as long as the group does.
            btnOK->move(group.right() + 1 - btnOK->width(), group.bottom() + 1 + startBelowGap);
            size = QSize(std::max(soloDialog.width(), group.right() + 1 + friendsGroupLeft),
                         std::max(soloDialog.height(), btnOK->geometry().bottom() + 1 + belowGroup));
        } else {
            // Start keeps its place unless the group reaches it.
            btnOK->move(std::max(startLeft, group.right() + 1 + startGap), startTop);
            size = QSize(std::max(soloDialog.width(), btnOK->geometry().right() + 1 + soloDialog.width() - 706),
                         std::max(soloDialog.height(), group.bottom() + 1 + (close ? closeBelowGroup : belowGroup)));
        }
    }
    size = placeResume(size);
    // Right-aligned: the text grows to the left of the right edge.
    versionLabel->move(versionRight + size.width() - soloDialog.width() - versionLabel->width(),
                       size.height() - versionAbove);
    setFixedSize(size);
    // Grown past the bottom of the screen, the dialog moves up as far as it
    // must, never above the screen's top.
    if (const QScreen* shownOn = screen()) {
        const QRect room = shownOn->availableGeometry();
        const int over = frameGeometry().bottom() - room.bottom();
        if (over > 0) move(x(), std::max(room.top(), y() - over));
    }
}

void TfrmNew::loadSeats() {
    RememberedFriends friends;
    store_.use(parentWidget(), [&](KeyStore& store) { friends = LoadFriends(store); });
    remembered_ = friends; // the rows take it when they are built
    seatCount_ = friends.count;
    if (friends.withFriends)
        rdoPlayer2->setChecked(true); // lays the table out
    else
        layOut();
}

bool TfrmNew::checkSeats() {
    for (std::size_t i = 1; i < static_cast<std::size_t>(seatCount_); ++i) {
        if (isFriendSeat(i) && accountAddress(seatAddress[i]->text()).isEmpty()) {
            seatAddress[i]->setFocus();
            opener_.showMessage(tr("Type the address of Player %1 as name@server, for example bo@example.org.")
                                    .arg(i + 1));
            return false;
        }
        if (!seatName[i]->text().isEmpty()) continue;
        const PlayerKind kind = kindAt(i);
        if (isComputer(kind)) {
            seatLimit_[i]->expect(kindText(kind));
            seatName[i]->setText(kindText(kind));
            continue;
        }
        seatName[i]->setFocus();
        opener_.showMessage(tr("Require a name for Player %1").arg(i + 1));
        return false;
    }
    return true;
}

std::vector<ChosenSeat> TfrmNew::chosenSeats() const {
    const std::size_t count = rdoPlayer2->isChecked() ? static_cast<std::size_t>(seatCount_) : 1;
    std::vector<ChosenSeat> seats;
    for (std::size_t i = 0; i < count; ++i)
        seats.push_back({firstCharacters(seatName[i]->text().toStdString(), maxNameLength), kindAt(i),
                         isFriendSeat(i) ? accountAddress(seatAddress[i]->text()).toStdString()
                                        : std::string()});
    return seats;
}

RememberedFriends TfrmNew::rememberedSeats() const {
    if (!seatsBuilt_) { // solo all along: the seats stay as they were
        RememberedFriends friends = remembered_;
        friends.withFriends = false;
        return friends;
    }
    RememberedFriends friends;
    friends.withFriends = rdoPlayer2->isChecked();
    friends.count = seatCount_;
    for (std::size_t i = 1; i < maxPlayers; ++i)
        friends.seats[i - 1] = {seatName[i]->text().toStdString(), seatKind[i]->currentIndex(),
                                seatAddress[i] ? seatAddress[i]->text().trimmed().toStdString() : std::string()};
    return friends;
}

} // namespace quorbel
