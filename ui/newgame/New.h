// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The New Game dialog: asks for the player's name before every game, or,
// with friends, for a table of two to four seats, each a name and who plays
// it (a person or the computer at a strength). It pre-fills the remembered
// name and seats, and Start takes the seats, remembers them again and closes
// the dialog. The dialog has no close box: Start is its
// way out. Escape or a close request from the window system (Alt+F4) closes
// it rejected, with no names taken and nothing saved. The opener copies the
// names taken into its game.

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Registry.h"
#include "Seats.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorbel {
class NameLimit;
class StoreAccess;

// What the New Game dialog needs of its opener.
struct NewGameOpener {
    bool mute = false;                                   // sound off: Start is silent
    std::function<void()> playHoldSound;                 // Start's click, unless muted
    std::function<void(const QString&)> showMessage; // a message box over the opener
    // Runs once, after the dialog's first paint has been sent to the screen:
    // the opener's own work that the dialog's first paint does not need.
    std::function<void()> afterFirstPaint;
    // Games with friends at other computers are offered when this is set:
    // it opens the account window over `over` and returns, once it closed,
    // whether an account is set up to host a game with.
    std::function<bool(QWidget* over)> openAccount = {};
    // Whether an account is set up; unset, whether the store keeps an
    // account's address.
    std::function<bool()> accountReady = {};
};

// A seat Start took: its name, cut to the longest name a player can type,
// and who plays it. Solo play is one seat, a person.
struct ChosenSeat {
    std::string name;
    PlayerKind kind = PlayerKind::Person;
    // A friend's account address (bare, lower case) for a seat played at
    // another computer; empty for a seat played at this one.
    std::string address = {};
};

class TfrmNew : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs FormCreate (reads the remembered name). A
    // store failure is shown in an error box; the dialog still opens. The
    // store is reached through `store`, the main window's for the run.
    TfrmNew(NewGameOpener opener, QWidget* parent, StoreAccess& store);
    ~TfrmNew() override;

    // The seats Start took, in seat order, once it got past its checks (even
    // when the store then failed and the dialog stayed open); none before
    // that.
    const std::optional<std::vector<ChosenSeat>>& seats() const { return seats_; }

    // The number of seats the "With Friends" table shows (2 to 4).
    int seatCount() const { return seatCount_; }
    // The name a computer seat of `kind` is offered, and the text of `kind`
    // in the seat table.
    static QString kindText(PlayerKind kind);
    // The seat kind of a person at another computer, offered when the
    // opener can host network games.
    static QString friendText();
    bool networkOffered() const { return static_cast<bool>(opener_.openAccount); }

    // Object names Image1, GroupBox1, Label1 and Label3 name the banner, the
    // player group, the first player's caption and the version.
    QLabel* banner;
    QGroupBox* playerGroup;
    QRadioButton* rdoPlayer1;
    QLabel* player1Caption;
    QLineEdit* edtPlayer1;
    QRadioButton* rdoPlayer2;                // "With Friends"
    QLineEdit* edtPlayer2 = nullptr;         // seat 2's name, once the seats are built
    // The seat table: row captions, name fields (seatName[0] is edtPlayer1,
    // seatName[1] edtPlayer2), who plays each seat (seat 1 is always the
    // person at the computer: seatKind[0] is null, person1Kind says so), and
    // the buttons that add a seat at the end and remove the last one.
    std::array<QLabel*, maxPlayers> seatCaption{};
    std::array<QLineEdit*, maxPlayers> seatName{};
    std::array<QComboBox*, maxPlayers> seatKind{};
    // Built when friends are first shown (never before the first paint of a
    // solo dialog); null until then, as are the rows of seats 2 to 4.
    QLabel* person1Kind = nullptr;
    QPushButton* btnAddSeat = nullptr;
    QPushButton* btnRemoveSeat = nullptr;
    // With network games offered: each seat's address field, shown for a
    // friend's seat (null for seat 1 and otherwise), and the button that
    // opens the account window.
    std::array<QLineEdit*, maxPlayers> seatAddress{};
    QPushButton* btnAccount = nullptr;
    bool seatsBuilt() const { return seatsBuilt_; }
    QPushButton* btnOK;
    QLabel* versionLabel;

    // The offer to resume the game left unfinished (ResumeOffer.cpp): a
    // button of `text` below the player group that becomes the default
    // button; chosen, it closes the dialog accepted with no seats taken.
    void offerResume(const QString& text);
    QPushButton* btnResume = nullptr; // null while nothing is offered
    bool resumeChosen() const { return resumeChosen_; }

    // The longest name that can be typed into a player field, in characters
    // as a player sees them.
    static constexpr int maxNameLength = 30;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void edtPlayer1Change();
    void rdoPlayer1Click();
    void btnOKClick();

    // The seat table (NewSeats.cpp).
    void buildSeatTable();
    void setSeatCount(int count);
    void kindChosen(int seat);
    void layOut(); // places the controls and sizes the dialog for the mode
    QSize placeResume(QSize size); // the resume offer below the group: the size grown to hold it
    void loadSeats();
    // The seat table's name fields: false, with the message shown and the
    // focus in the field, when a person's name is missing; a computer's empty
    // name is given its offered name.
    bool checkSeats();
    std::vector<ChosenSeat> chosenSeats() const;
    PlayerKind kindAt(std::size_t seat) const; // a friend's seat is a person's
    bool isFriendSeat(std::size_t seat) const;
    bool anyFriendSeat() const;
    // With a friend's seat, an account is needed: false when there is none
    // and the account window closed without one.
    bool checkAccount();
    RememberedFriends rememberedSeats() const;

    NewGameOpener opener_;
    StoreAccess& store_;
    std::optional<std::vector<ChosenSeat>> seats_;
    NameLimit* player1Limit_;
    std::array<NameLimit*, maxPlayers> seatLimit_{};
    std::array<PlayerKind, maxPlayers> shownKind_{}; // each seat's kind before its latest change
    int seatCount_ = 2;
    bool seatsBuilt_ = false;
    bool resumeChosen_ = false;
    RememberedFriends remembered_; // as the store held them at opening
    void ensureSeatTable();
};

} // namespace quorbel
