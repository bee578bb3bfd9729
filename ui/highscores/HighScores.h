// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The High Scores window: the ten places of the stored top-ten table. Two uses:
// the plain view (GameInProgress set by the opener: no buttons, table only,
// closed by its close box) and the result screen at the end of a game (the new
// place highlighted, New Game and Close buttons, no close box). The opener
// makes its settings between construction and showing.

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "TopTen.h"

class QLabel;
class QPushButton;
class QWidget;

namespace quorbel {
class StoreAccess;

class TfrmHighScores : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate: loads the rows from the store as
    // they are now, then GameInProgress := false. A store failure is shown in
    // an error box; the rows read before it are shown and the window opens.
    // The store is reached through `store`, the main window's for the run;
    // `showMessage` shows a message box over the opener.
    //
    // exec() returns the choice on the result screen: QDialog::Accepted for
    // New Game, QDialog::Rejected for Close (and for any other way out).
    TfrmHighScores(std::function<void(const QString&)> showMessage, QWidget* parent,
                   StoreAccess& store);

    static constexpr int places = 10;

    // Set by the plain-view opener: FormShow hides New Game and moves Close up.
    bool GameInProgress = false;
    // Place to highlight in blue bold, 1 to 10; any other value highlights none.
    std::uint8_t NewTopScorePlace = 0;

    QWidget* scoreTable;
    QLabel* pnlPlayerScore; // "The Top 10", or the player's result
    QPushButton* btnClose;  // hidden until the opener shows it
    QPushButton* btnNewGame;
    // Object names Label1 to Label4, the table Panel1.
    QLabel* placeNumbers; // 1 to 10 down the table
    QLabel* nameHeading;  // "Name"
    QLabel* scoreHeading; // "Score"
    QLabel* dateHeading;  // "Date"
    std::array<QLabel*, places> lblHSName{}; // index k - 1 for place k
    std::array<QLabel*, places> lblHSVal{};
    std::array<QLabel*, places> lblHSDate{};

    // Sets the outer width of the window (frame included), as the narrowed
    // views do with 425: the table stays in view, the buttons fall outside.
    void setOuterWidth(int width);

    // The result caption: the player's name, then "'s Score " and the total
    // (`rest`). The name is shortened with "…" where the whole would not fit
    // the panel, so the score always shows.
    void setPlayerScore(const QString& name, const QString& rest);

    // Removes the title bar's system menu and close box (the result screen):
    // New Game and Close are its choices. Escape or a close request from the
    // window system leave it with `returned`, neither of them: back to the
    // finished table.
    void clearBorderIcons();
    static constexpr int returned = 2;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void LoadHighScores();
    void FormShow();
    void btnCloseClick();
    void btnNewGameClick();
    void placeRow(int place);
    bool buttonWithinWindow() const;

    std::function<void(const QString&)> showMessage_;
    StoreAccess& store_;
    bool noBorderIcons_ = false;
    HighScoreRows rows_; // the stored texts in full, as loaded
};

} // namespace quorbel
