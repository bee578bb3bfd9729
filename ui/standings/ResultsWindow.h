// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a game with others, shown when its last turn is scored: a
// heading naming the winner (or the players who share the win), a table of
// every player with place, name (a computer with its strength) and final
// total, and the buttons New Game and Close. The window sizes itself to its
// content and opens centred over its parent.
//
// exec() returns QDialog::Accepted for New Game and QDialog::Rejected for
// Close, Escape or the close box; choice() tells the same after it closed.
// Keys: Enter or Alt+N New Game (the default button), Escape or Alt+C Close,
// Tab between the two buttons. A screen reader reads the heading, then the
// table as a list of rows ("1. Ann: 251 points").
//
// Given the players' records (setReviews), a Review button (Alt+R) before
// the others opens the review of a game: at once with one player, otherwise
// from a menu of the players' names.

#include <QDialog>

#include <functional>
#include <vector>

#include "Seats.h"
#include "review/ReviewableGame.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace quorbel {
namespace strategy {
class StrategyProvider;
}

class ResultsTable;

class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    enum class Choice { NewGame, Close };

    // `standings` best first with their places, as the end of the game
    // gives them (GameEnd::standings): ties share a place (1, 1, 3).
    explicit ResultsWindow(const std::vector<Placing>& standings, QWidget* parent = nullptr);

    Choice choice() const { return choice_; }

    // Offers the review of these games (in the order given); `provider`
    // is asked for the strategy only when a review opens.
    void setReviews(std::vector<ReviewableGame> games, std::function<strategy::StrategyProvider&()> provider);

    // "Ann wins with 251 points", "Ann and Bo share the win with 240
    // points", and so on for three and four winners.
    static QString headingText(const std::vector<Placing>& standings);

    QLabel* heading;
    ResultsTable* table;
    QPushButton* btnNewGame;
    QPushButton* btnClose;
    QPushButton* btnReview = nullptr; // once setReviews gave games

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitWidth();
    void review(std::size_t game);

    Choice choice_ = Choice::Close;
    QHBoxLayout* buttons_;
    std::vector<ReviewableGame> reviews_;
    std::function<strategy::StrategyProvider&()> provider_;
};

// The table: column headings and one row per player. Each row is a child
// widget whose accessible name reads the whole row.
class ResultsTable : public QWidget {
    Q_OBJECT
public:
    ResultsTable(const std::vector<Placing>& standings, QWidget* parent);

    // The width the table needs for its columns; it may be made wider.
    int naturalWidth() const;
    // Row i's widget (best first), for tests and screen readers.
    QWidget* row(std::size_t i) const { return rows_.at(i); }
    std::size_t rowCount() const { return rows_.size(); }
    // Row i's name as it is painted.
    QString shownName(std::size_t i) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRows();

    std::vector<QWidget*> rows_;
    QString placeHeading_, nameHeading_, scoreHeading_;
    int placeWidth_ = 0, nameWidth_ = 0, scoreWidth_ = 0;
};

} // namespace quorbel
