#pragma once
// The New Game dialog: asks for the player's name before every game. It
// pre-fills the remembered name, and Start takes the names, remembers the
// name again and closes the dialog. The dialog has no close box: Start is its
// way out. Escape or a close request from the window system (Alt+F4) closes
// it rejected, with no names taken and nothing saved. The opener copies the
// names taken into its game.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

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
};

// The names Start took, each cut to the longest name a player can type.
struct PlayerNames {
    std::string player1;
    std::string player2;
};

class TfrmNew : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs FormCreate (reads the remembered name). A
    // store failure is shown in an error box; the dialog still opens. The
    // store is reached through `store`, the main window's for the run.
    TfrmNew(NewGameOpener opener, QWidget* parent, StoreAccess& store);
    ~TfrmNew() override;

    // The names Start took, once it got past its checks (even when the store
    // then failed and the dialog stayed open); none before that.
    const std::optional<PlayerNames>& names() const { return names_; }

    // Object names Image1, GroupBox1, Label1 and Label3 name the banner, the
    // player group, the first player's caption and the version.
    QLabel* banner;
    QGroupBox* playerGroup;
    QRadioButton* rdoPlayer1;
    QLabel* player1Caption;
    QLineEdit* edtPlayer1;
    QRadioButton* rdoPlayer2;
    QLineEdit* edtPlayer2;
    QPushButton* btnOK;
    QLabel* versionLabel;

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

    NewGameOpener opener_;
    StoreAccess& store_;
    std::optional<PlayerNames> names_;
    NameLimit* player1Limit_;
};

} // namespace quorbel
