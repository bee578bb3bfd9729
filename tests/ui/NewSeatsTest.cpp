// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game dialog's "With Friends" seat table against a real store in a
// temporary config folder: adding and removing seats, who plays them, the
// names checked on Start, the seats taken and remembered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "Fonts.h"
#include "KeyStore.h"
#include "Language.h"
#include "main/Main.h"
#include "newgame/New.h"
#include "Registry.h"
#include "ScriptedWindow.h"
#include "SendKey.h"
#include "StoreAccess.h"
#include "StoreHome.h"

namespace {

using quorbel::KeyStore;
using quorbel::PlayerKind;

class SeatTable : public ::testing::Test {
protected:
    void SetUp() override {
        KeyStore store(KeyStore::defaultPath());
        ASSERT_TRUE(store.OpenKey(quorbel::curPlayerKeyPath));
        store.WriteString("Name", "Mira");
    }
    static bool friendsKeyExists() {
        KeyStore store(KeyStore::defaultPath());
        return store.KeyExists(quorbel::friendsKeyPath);
    }
    quorbel::NewGameOpener opener() {
        return {true, [] {}, [this](const QString& text) { window.showMessage(text.toStdString()); }, [] {}};
    }
    static void key(QWidget* w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    static void setKind(quorbel::TfrmNew& dlg, std::size_t seat, PlayerKind kind) {
        dlg.seatKind[seat]->setCurrentIndex(static_cast<int>(kind));
    }

    quorbel::test::StoreHome home_;
    quorbel::StoreAccess access_;
    quorbel::test::ScriptedWindow window;
};

// A store that never played with friends opens the solo dialog, and a solo
// Start leaves it so. "With Friends" shows two seats; seats are added and
// removed by mouse and keys, never fewer than two nor more than six, and Tab
// goes through the options, the seats row by row, the buttons and Start.
TEST_F(SeatTable, OldStoreShowsSoloAndTheTableHoldsTwoToSixSeats) {
    {
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        dlg.show();
        EXPECT_TRUE(dlg.rdoPlayer1->isChecked());
        EXPECT_EQ(dlg.size(), QSize(749, 528));
        EXPECT_FALSE(dlg.seatsBuilt()); // nothing of the seats is built for solo play
        dlg.btnOK->click();
        ASSERT_TRUE(dlg.seats());
        EXPECT_EQ(dlg.seats()->size(), 1u);
        EXPECT_FALSE(friendsKeyExists());
    }
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    dlg.show();
    dlg.rdoPlayer2->setChecked(true);
    EXPECT_EQ(dlg.seatCount(), 2);
    EXPECT_EQ(dlg.focusWidget(), dlg.edtPlayer2);
    EXPECT_TRUE(dlg.edtPlayer2->isVisible());
    EXPECT_FALSE(dlg.seatName[2]->isVisible());
    EXPECT_FALSE(dlg.btnRemoveSeat->isEnabled());
    EXPECT_GT(dlg.height(), 528);

    dlg.btnAddSeat->click();
    EXPECT_EQ(dlg.focusWidget(), dlg.seatName[2]);
    dlg.btnAddSeat->setFocus();
    key(dlg.btnAddSeat, Qt::Key_Space);
    EXPECT_EQ(dlg.seatCount(), 4);
    EXPECT_TRUE(dlg.btnAddSeat->isEnabled());
    dlg.btnAddSeat->click();
    dlg.btnAddSeat->click();
    EXPECT_EQ(dlg.seatCount(), 6);
    EXPECT_TRUE(dlg.seatName[5]->isVisible() && dlg.seatKind[5]->isVisible());
    EXPECT_FALSE(dlg.btnAddSeat->isEnabled());
    dlg.btnAddSeat->click(); // a disabled button adds nothing
    EXPECT_EQ(dlg.seatCount(), 6);
    for (QWidget* w : {static_cast<QWidget*>(dlg.seatName[5]), static_cast<QWidget*>(dlg.seatKind[5]),
                       static_cast<QWidget*>(dlg.btnAddSeat), static_cast<QWidget*>(dlg.btnRemoveSeat)})
        EXPECT_TRUE(dlg.rect().contains(w->mapTo(&dlg, w->rect().bottomRight()))) << w->objectName().toStdString();

    // Tab order, from the checked option to Start.
    const std::vector<QWidget*> order = {dlg.edtPlayer1, dlg.seatName[1], dlg.seatKind[1], dlg.seatName[2],
                                         dlg.seatKind[2], dlg.seatName[3], dlg.seatKind[3], dlg.seatName[4],
                                         dlg.seatKind[4], dlg.seatName[5], dlg.seatKind[5], dlg.btnRemoveSeat,
                                         dlg.btnOK};
    dlg.rdoPlayer2->setFocus();
    for (QWidget* expected : order) {
        key(dlg.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dlg.focusWidget(), expected) << expected->objectName().toStdString();
    }

    dlg.btnRemoveSeat->setFocus();
    key(dlg.btnRemoveSeat, Qt::Key_Space);
    for (int i = 0; i < 3; ++i) dlg.btnRemoveSeat->click();
    EXPECT_EQ(dlg.seatCount(), 2);
    EXPECT_FALSE(dlg.seatName[2]->isVisible());
    EXPECT_FALSE(dlg.btnRemoveSeat->isEnabled());
    EXPECT_EQ(dlg.focusWidget(), dlg.btnAddSeat);
    dlg.rdoPlayer1->setChecked(true);
    EXPECT_EQ(dlg.size(), QSize(749, 528));
    EXPECT_EQ(dlg.edtPlayer1->geometry(), QRect(173, 62, 241, 27));
    EXPECT_EQ(dlg.focusWidget(), dlg.edtPlayer1);
    EXPECT_TRUE(window.log.empty());
}

// A computer seat is offered the computer's name for its strength, which
// follows the strength until the player types another; a person's seat drops
// an offered name. Each seat's controls are named for a screen reader.
TEST_F(SeatTable, ComputerSeatsAreOfferedTheirNames) {
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    dlg.show();
    dlg.rdoPlayer2->setChecked(true);
    QLineEdit* name = dlg.edtPlayer2;
    ASSERT_EQ(dlg.seatKind[1]->count(), 4);
    EXPECT_EQ(dlg.seatKind[1]->currentText(), "Person");
    EXPECT_EQ(dlg.seatKind[1]->accessibleName(), "Player 2 plays");
    EXPECT_EQ(name->accessibleName(), "Player 2 name");
    EXPECT_EQ(dlg.edtPlayer1->accessibleName(), "Player 1 name");

    struct Step {
        PlayerKind kind;
        const char* typed; // typed before the kind is chosen, or null
        const char* shown;
    };
    const Step steps[] = {
        {PlayerKind::Casual, nullptr, "Computer (Casual)"},
        {PlayerKind::Perfect, nullptr, "Computer (Perfect)"},
        {PlayerKind::Person, nullptr, ""},
        {PlayerKind::Strong, nullptr, "Computer (Strong)"},
        {PlayerKind::Casual, "Robo", "Robo"},
        {PlayerKind::Person, nullptr, "Robo"},
    };
    for (const Step& s : steps) {
        if (s.typed) name->setText(QString::fromUtf8(s.typed));
        setKind(dlg, 1, s.kind);
        EXPECT_EQ(name->text().toStdString(), s.shown) << static_cast<int>(s.kind);
    }
}

// Start names the first person's seat without a name, with the focus in its
// field; a computer's emptied name is given its offered name again.
TEST_F(SeatTable, StartRequiresEveryPersonsName) {
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    dlg.show();
    dlg.rdoPlayer2->setChecked(true);
    dlg.btnAddSeat->click();
    dlg.btnAddSeat->click();
    setKind(dlg, 1, PlayerKind::Strong);
    dlg.edtPlayer2->clear();
    dlg.seatName[3]->setText("Lu");
    dlg.btnOK->click();
    EXPECT_EQ(window.take(), std::vector<std::string>{"message:Require a name for Player 3"});
    EXPECT_EQ(dlg.focusWidget(), dlg.seatName[2]);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.seats());
    EXPECT_EQ(dlg.edtPlayer2->text(), "Computer (Strong)");

    dlg.edtPlayer1->clear();
    EXPECT_FALSE(dlg.btnOK->isEnabled()); // Start follows the Player 1 field, as in solo play
}

// The seats Start takes, in seat order with names of at most 30 characters, are
// remembered with the mode and come back at the next opening; a solo Start
// keeps the seats for the next game with friends.
TEST_F(SeatTable, SeatsAreTakenAndRemembered) {
    const QString long35(35, 'x');
    {
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        dlg.show();
        dlg.rdoPlayer2->setChecked(true);
        dlg.btnAddSeat->click();
        dlg.btnAddSeat->click();
        dlg.edtPlayer2->setText("Ann");
        setKind(dlg, 2, PlayerKind::Perfect);
        dlg.seatName[3]->setText(long35); // a paste longer than the field takes
        setKind(dlg, 3, PlayerKind::Casual);
        dlg.btnAddSeat->click();
        dlg.btnAddSeat->click();
        dlg.seatName[4]->setText("Zoë");
        setKind(dlg, 5, PlayerKind::Strong);
        dlg.btnOK->click();
        ASSERT_TRUE(dlg.seats());
        const std::vector<std::pair<std::string, PlayerKind>> expected = {
            {"Mira", PlayerKind::Person},
            {"Ann", PlayerKind::Person},
            {"Computer (Perfect)", PlayerKind::Perfect},
            {std::string(30, 'x'), PlayerKind::Casual},
            {"Zoë", PlayerKind::Person},
            {"Computer (Strong)", PlayerKind::Strong}};
        ASSERT_EQ(dlg.seats()->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(dlg.seats()->at(i).name, expected[i].first) << i;
            EXPECT_EQ(dlg.seats()->at(i).kind, expected[i].second) << i;
        }
    }
    {
        KeyStore store(KeyStore::defaultPath());
        ASSERT_TRUE(store.OpenKey(quorbel::friendsKeyPath));
        EXPECT_EQ(store.ReadInteger("Mode"), 1);
        EXPECT_EQ(store.ReadInteger("Count"), 6);
        EXPECT_EQ(store.ReadString("Seat2Name"), "Ann");
        EXPECT_EQ(store.ReadInteger("Seat3Kind"), 3);
        EXPECT_EQ(store.ReadString("Seat4Name"), std::string(30, 'x'));
        EXPECT_EQ(store.ReadString("Seat5Name"), "Zoë");
        EXPECT_EQ(store.ReadInteger("Seat6Kind"), 2);
    }
    {
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        dlg.show();
        EXPECT_TRUE(dlg.rdoPlayer2->isChecked());
        EXPECT_EQ(dlg.seatCount(), 6);
        EXPECT_EQ(dlg.edtPlayer1->text(), "Mira");
        EXPECT_EQ(dlg.focusWidget(), dlg.edtPlayer1);
        EXPECT_EQ(dlg.edtPlayer2->text(), "Ann");
        EXPECT_EQ(dlg.seatKind[2]->currentIndex(), static_cast<int>(PlayerKind::Perfect));
        EXPECT_EQ(dlg.seatName[2]->text(), "Computer (Perfect)");
        EXPECT_EQ(dlg.seatName[3]->text(), QString(30, 'x'));
        EXPECT_EQ(dlg.seatName[4]->text(), "Zoë");
        EXPECT_EQ(dlg.seatKind[5]->currentIndex(), static_cast<int>(PlayerKind::Strong));
        EXPECT_EQ(dlg.seatName[5]->text(), "Computer (Strong)");
        for (int i = 0; i < 3; ++i) dlg.btnRemoveSeat->click();
        dlg.rdoPlayer1->setChecked(true);
        dlg.btnOK->click();
        ASSERT_TRUE(dlg.seats());
        EXPECT_EQ(dlg.seats()->size(), 1u);
    }
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    EXPECT_TRUE(dlg.rdoPlayer1->isChecked());
    EXPECT_EQ(dlg.seatCount(), 3);
    EXPECT_FALSE(dlg.seatsBuilt());
    dlg.rdoPlayer2->setChecked(true); // the seats kept come back with friends
    EXPECT_EQ(dlg.edtPlayer2->text(), "Ann");
    EXPECT_TRUE(window.log.empty());
}

// A Friends key with a value missing is a damaged store: told once, set
// aside, and the solo dialog still starts the game. Values out of range read
// as sound ones.
TEST_F(SeatTable, DamagedOrOddSeatsNeverStopStart) {
    {
        KeyStore store(KeyStore::defaultPath());
        store.OpenKey(quorbel::friendsKeyPath, true);
        store.WriteInteger("Mode", 1);
        store.WriteInteger("Count", 9);
        for (const char* v : {"Seat2Kind", "Seat3Kind", "Seat4Kind", "Seat5Kind", "Seat6Kind"})
            store.WriteInteger(v, 17);
        for (const char* v : {"Seat2Name", "Seat3Name", "Seat4Name", "Seat5Name", "Seat6Name"})
            store.WriteString(v, "");
    }
    {
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        EXPECT_TRUE(dlg.rdoPlayer2->isChecked());
        EXPECT_EQ(dlg.seatCount(), 6);
        EXPECT_EQ(dlg.seatKind[5]->currentIndex(), 0);
    }
    {
        KeyStore store(KeyStore::defaultPath());
        store.OpenKey(quorbel::friendsKeyPath);
        store.WriteString("Count", "two");
    }
    std::vector<std::string> boxes;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->text().toStdString());
            box->done(QMessageBox::Ok);
        }
    });
    timer.start(5);
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("is damaged"), std::string::npos);
    dlg.show();
    EXPECT_TRUE(dlg.rdoPlayer1->isChecked());
    EXPECT_EQ(dlg.edtPlayer1->text(), "Mira"); // read before the damage was met
    dlg.btnOK->click();
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_TRUE(dlg.seats());
    EXPECT_EQ(dlg.seats()->at(0).name, "Mira");
    EXPECT_EQ(boxes.size(), 1u);
}

// Alt and the marked letter choose "With Friends" from the name field, in
// every language, and no other control of the dialog answers the same key.
TEST_F(SeatTable, WithFriendsHasAnAltKeyOfItsOwnInEveryLanguage) {
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        SCOPED_TRACE(locale);
        quorbel::installTranslations(QLocale(QString::fromLatin1(locale)));
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        dlg.show();
        dlg.activateWindow();
        QApplication::processEvents();
        dlg.rdoPlayer2->setChecked(true); // every control built, then back to solo
        dlg.rdoPlayer1->setChecked(true);
        const QKeySequence alt = QKeySequence::mnemonic(dlg.rdoPlayer2->text());
        ASSERT_FALSE(alt.isEmpty()) << dlg.rdoPlayer2->text().toStdString();
        int same = 0;
        for (QAbstractButton* b : dlg.findChildren<QAbstractButton*>()) same += QKeySequence::mnemonic(b->text()) == alt;
        for (QLabel* l : dlg.findChildren<QLabel*>()) same += QKeySequence::mnemonic(l->text()) == alt;
        for (QGroupBox* g : dlg.findChildren<QGroupBox*>()) same += QKeySequence::mnemonic(g->title()) == alt;
        EXPECT_EQ(same, 1);
        dlg.edtPlayer1->setFocus();
        const QKeyCombination combination = alt[0];
        quorbel::test::sendKey(dlg.edtPlayer1, combination.key(), combination.keyboardModifiers());
        QElapsedTimer clock; // the button's click follows its key after a moment
        clock.start();
        while (!dlg.rdoPlayer2->isChecked() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(dlg.rdoPlayer2->isChecked());
        EXPECT_FALSE(dlg.edtPlayer1->text().contains(QChar(combination.key()).toLower()));
    }
    quorbel::removeTranslations();
}

// In every language the game speaks, the table of six seats lies inside
// its group and the group beside Start: the dialog keeps the design's width,
// is no taller with five or six seats than with four, stays on the screen as
// it grows, and no two of the group's controls overlap.
TEST_F(SeatTable, SixSeatsFitTheDialogInEveryLanguage) {
    quorbel::installWindowFonts();
    for (const char* locale : {"en", "de", "fr"}) {
        SCOPED_TRACE(locale);
        ASSERT_EQ(quorbel::installTranslations(QLocale(QString::fromLatin1(locale))), QString::fromLatin1(locale));
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        dlg.show();
        dlg.rdoPlayer2->setChecked(true);
        int fourSeatsTall = 0;
        while (dlg.btnAddSeat->isEnabled()) {
            if (dlg.seatCount() == 4) fourSeatsTall = dlg.height();
            dlg.btnAddSeat->click();
            if (dlg.seatCount() > 4) {
                EXPECT_LE(dlg.height(), fourSeatsTall) << dlg.seatCount() << " seats";
            }
            // Grown, it stays on the screen as far as the screen is tall.
            const QRect room = dlg.screen()->availableGeometry();
            EXPECT_TRUE(dlg.frameGeometry().bottom() <= room.bottom() || dlg.y() == room.top()) << dlg.seatCount();
        }
        EXPECT_EQ(dlg.seatCount(), 6);
        EXPECT_EQ(dlg.width(), 749);
        EXPECT_EQ(dlg.btnOK->geometry(), QRect(569, 335, 137, 33));
        EXPECT_LT(dlg.playerGroup->geometry().right(), dlg.btnOK->x());
        EXPECT_LT(dlg.playerGroup->geometry().bottom(), dlg.versionLabel->y());
        QList<QWidget*> shown;
        for (QWidget* w : dlg.playerGroup->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible()) continue;
            EXPECT_TRUE(dlg.playerGroup->rect().contains(w->geometry())) << w->objectName().toStdString();
            EXPECT_GE(w->width(), std::min(w->sizeHint().width(), w->maximumWidth()))
                << w->objectName().toStdString();
            for (const QWidget* other : shown)
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << w->objectName().toStdString() << " and " << other->objectName().toStdString();
            shown << w;
        }
    }
    quorbel::removeTranslations();
}

} // namespace

// The offer to resume keeps to the dialog's width however many long names it
// holds: the middle of its text gives way, and the whole text stays its
// tooltip and what a screen reader reads.
TEST_F(SeatTable, AResumeOfferOfManyLongNamesKeepsToTheDialogsWidth) {
    const QString shortOffer = QStringLiteral("Resume: Ann and Bo, turn 7 of 13");
    QString longOffer = QStringLiteral("Resume: ");
    for (int i = 0; i < 6; ++i) longOffer += QStringLiteral("Maximilian Sebastian %1, ").arg(i);
    longOffer += QStringLiteral("turn 7 of 13");
    int shortWidth = 0;
    for (const QString& offer : {shortOffer, longOffer}) {
        SCOPED_TRACE(offer.toStdString());
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        dlg.offerResume(offer);
        ASSERT_NE(dlg.btnResume, nullptr);
        if (offer == shortOffer) {
            shortWidth = dlg.width();
            EXPECT_EQ(dlg.btnResume->text(), offer);
            continue;
        }
        EXPECT_EQ(dlg.width(), shortWidth);
        EXPECT_TRUE(dlg.btnResume->text().startsWith(QStringLiteral("Resume: Maximilian")));
        EXPECT_TRUE(dlg.btnResume->text().endsWith(QStringLiteral("turn 7 of 13")));
        EXPECT_EQ(dlg.btnResume->toolTip(), offer);
        EXPECT_EQ(dlg.btnResume->accessibleName(), offer);
        EXPECT_LE(dlg.btnResume->geometry().right(), dlg.width());
    }
}
