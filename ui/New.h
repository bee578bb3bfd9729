#pragma once
// The New Game dialog: asks for the player's name before every game. It
// pre-fills the remembered name, and Start copies the names into the game,
// remembers the name again and closes the dialog. Start is the only way out:
// the dialog has no close box, and Escape or a close request from the window
// system are ignored, so a game never begins without a name.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorbel {
class Game;
class NameLimit;
}

class TfrmNew : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs FormCreate (reads the remembered name). A
    // store failure is shown in an error box; the dialog still opens.
    TfrmNew(quorbel::Game& game, QWidget* parent);

    QLabel* Image1;
    QGroupBox* GroupBox1;
    QRadioButton* rdoPlayer1;
    QLabel* Label1;
    QLineEdit* edtPlayer1;
    QRadioButton* rdoPlayer2;
    QLineEdit* edtPlayer2;
    QPushButton* btnOK;
    QLabel* Label3;

    // The longest name that can be typed into a player field.
    static constexpr int maxNameLength = 30;

public slots:
    // Start is the only control that closes the dialog.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void edtPlayer1Change();
    void rdoPlayer1Click();
    void btnOKClick();

    quorbel::Game& game_;
    quorbel::NameLimit* player1Limit_;
};
