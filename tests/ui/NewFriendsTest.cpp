// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game dialog with friends at other computers, offered when its
// opener can host network games: the seat kind Friend and its address,
// checked on Start; the account window opened by Account and by Start when
// no account is set up; the seats taken with their addresses and
// remembered. Without an opener that hosts, nothing of it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "KeyStore.h"
#include "Registry.h"
#include "ScriptedWindow.h"
#include "StoreAccess.h"
#include "StoreHome.h"
#include "newgame/New.h"

namespace {

using quorbel::PlayerKind;
using quorbel::TfrmNew;

constexpr int friendIndex = quorbel::friendSeatKind;

class Friends : public ::testing::Test {
protected:
    void SetUp() override {
        quorbel::KeyStore store(quorbel::KeyStore::defaultPath());
        ASSERT_TRUE(store.OpenKey(quorbel::curPlayerKeyPath));
        store.WriteString("Name", "Mira");
    }
    quorbel::NewGameOpener opener(bool network = true) {
        quorbel::NewGameOpener o{true, [] {}, [this](const QString& text) { window.showMessage(text.toStdString()); },
                                 [] {}};
        if (!network) return o;
        o.openAccount = [this](QWidget* over) {
            accountOpenedOver.push_back(over);
            ready = accountWindowSetsUp;
            return ready;
        };
        o.accountReady = [this] { return ready; };
        return o;
    }
    std::unique_ptr<TfrmNew> dialog(bool network = true) {
        auto d = std::make_unique<TfrmNew>(opener(network), nullptr, access_);
        d->show();
        d->rdoPlayer2->setChecked(true);
        return d;
    }
    static void key(QWidget* w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    quorbel::test::StoreHome home_;
    quorbel::StoreAccess access_;
    quorbel::test::ScriptedWindow window;
    std::vector<QWidget*> accountOpenedOver;
    bool ready = false, accountWindowSetsUp = true;
};

TEST_F(Friends, WithoutAHostingOpenerNothingOfNetworkPlayShows) {
    auto d = dialog(false);
    EXPECT_EQ(d->seatKind[1]->count(), 4);
    EXPECT_FALSE(d->btnAccount);
    EXPECT_FALSE(d->seatAddress[1]);
}

// A friend's seat shows its address field (named for a screen reader, next
// in Tab order after who plays it) while any seat is a friend's, and Start
// moves below the group to make room; both come back as they were.
TEST_F(Friends, AFriendsSeatTakesAnAddress) {
    auto d = dialog();
    const QSize before = d->size();
    ASSERT_EQ(d->seatKind[1]->count(), 5);
    EXPECT_EQ(d->seatKind[1]->itemText(friendIndex), "Friend");
    EXPECT_FALSE(d->seatAddress[1]->isVisible());
    d->seatKind[1]->setCurrentIndex(friendIndex);
    EXPECT_TRUE(d->seatAddress[1]->isVisible());
    EXPECT_EQ(d->focusWidget(), d->seatAddress[1]);
    EXPECT_EQ(d->seatAddress[1]->accessibleName(), "Player 2 address");
    EXPECT_EQ(d->seatAddress[1]->placeholderText(), "name@server");
    EXPECT_EQ(d->width(), before.width()) << "the banner's width in English";
    EXPECT_GT(d->btnOK->y(), d->playerGroup->geometry().bottom());
    EXPECT_TRUE(d->rect().contains(d->btnOK->geometry()));
    EXPECT_TRUE(d->playerGroup->geometry().contains(d->seatAddress[1]->geometry().translated(d->playerGroup->pos())));
    EXPECT_FALSE(d->seatAddress[2]->isVisible());
    d->seatKind[1]->setFocus();
    key(d->seatKind[1], Qt::Key_Tab);
    EXPECT_EQ(d->focusWidget(), d->seatAddress[1]);
    d->seatKind[1]->setCurrentIndex(static_cast<int>(PlayerKind::Strong));
    EXPECT_FALSE(d->seatAddress[1]->isVisible());
    EXPECT_EQ(d->size(), before);
    EXPECT_EQ(d->btnOK->pos(), QPoint(569, 335));
    EXPECT_TRUE(d->btnAccount->isVisible());
    d->rdoPlayer1->setChecked(true);
    EXPECT_FALSE(d->btnAccount->isVisible());
}

// Start checks each friend's address for its shape, after the names, and
// takes it bare and in lower case; the seats at this computer have none.
TEST_F(Friends, StartChecksTheAddressesAndTakesThemWithTheSeats) {
    ready = true;
    const struct {
        const char* typed;
        const char* taken; // null: refused
    } cases[] = {{"", nullptr}, {"bo", nullptr}, {"bo@", nullptr}, {"bo @example.org", nullptr},
                 {" Bo@Example.org ", "bo@example.org"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto d = dialog();
        d->btnAddSeat->click();
        d->seatKind[1]->setCurrentIndex(friendIndex);
        d->seatName[1]->setText(QStringLiteral("Bo"));
        d->seatKind[2]->setCurrentIndex(static_cast<int>(PlayerKind::Casual));
        d->seatAddress[1]->setText(QString::fromUtf8(c.typed));
        d->btnOK->click();
        if (!c.taken) {
            EXPECT_EQ(window.take(), std::vector<std::string>{"message:Type the address of Player 2 as name@server, "
                                                              "for example bo@example.org."});
            EXPECT_EQ(d->focusWidget(), d->seatAddress[1]);
            EXPECT_FALSE(d->seats());
            continue;
        }
        ASSERT_TRUE(d->seats());
        const auto& seats = *d->seats();
        ASSERT_EQ(seats.size(), 3u);
        EXPECT_EQ(seats[0].address, "");
        EXPECT_EQ(seats[1].name, "Bo");
        EXPECT_EQ(seats[1].kind, PlayerKind::Person);
        EXPECT_EQ(seats[1].address, "bo@example.org");
        EXPECT_EQ(seats[2].kind, PlayerKind::Casual);
        EXPECT_EQ(seats[2].address, "");
    }
    // A friend's seat is remembered with its address.
    auto d = dialog();
    EXPECT_EQ(d->seatCount(), 3);
    EXPECT_EQ(d->seatKind[1]->currentIndex(), friendIndex);
    EXPECT_EQ(d->seatAddress[1]->text(), "Bo@Example.org");
    EXPECT_TRUE(d->seatAddress[1]->isVisible());
    // Read where no network games are offered, it is a person's seat.
    auto plain = dialog(false);
    EXPECT_EQ(plain->seatKind[1]->currentIndex(), static_cast<int>(PlayerKind::Person));
    EXPECT_TRUE(window.log.empty());
    EXPECT_TRUE(accountOpenedOver.empty());
}

// With a friend's seat and no account, Start opens the account window
// first: closed without one, the dialog stays; with one, the game starts.
// Without a friend's seat the account is never asked for. Account opens it
// at any time.
TEST_F(Friends, StartAsksForAnAccountOnlyWhenAFriendPlaysAndNoneIsSetUp) {
    {
        auto d = dialog();
        d->btnOK->click(); // two people here: Player 2's name is missing
        d->seatName[1]->setText(QStringLiteral("Bo"));
        d->btnOK->click();
        EXPECT_TRUE(d->seats());
        EXPECT_TRUE(accountOpenedOver.empty());
        window.log.clear();
    }
    auto d = dialog();
    d->seatKind[1]->setCurrentIndex(friendIndex);
    d->seatAddress[1]->setText(QStringLiteral("bo@example.org"));
    accountWindowSetsUp = false;
    d->btnOK->click();
    ASSERT_EQ(accountOpenedOver.size(), 1u);
    EXPECT_EQ(accountOpenedOver[0], d.get());
    EXPECT_FALSE(d->seats());
    EXPECT_TRUE(d->isVisible());
    accountWindowSetsUp = true;
    d->btnOK->click();
    EXPECT_EQ(accountOpenedOver.size(), 2u);
    EXPECT_TRUE(d->seats());
    d->btnAccount->click();
    EXPECT_EQ(accountOpenedOver.size(), 3u);
    EXPECT_TRUE(window.log.empty());
}

} // namespace
