// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review of one player's finished game against the solved game: a
// heading naming the player, the final score explained (expected at the
// start + luck - points given away = final), a chart of the expected final
// score through the game (its numbers as text one key away), and the table
// of every decision with the best choice and the points given away.
//
// While the solved game is still being worked out, the window says so with
// the progress and fills itself in when it is ready; it never waits. A
// record that is not a whole game by the rules is not reviewed: the window
// says so.
//
// Keys: Escape or Alt+C closes; Tab goes from the table to the chart (or its
// numbers), to Show Numbers (Alt+N: the chart's numbers as text, and back)
// and to Close; Alt+D goes to the table, whose rows the arrows move through.

#include <QDialog>
#include <QString>

#include <optional>

#include "GameRecord.h"
#include "Review.h"

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace quorbel {
namespace strategy {
class StrategyProvider;
}

class ReviewSummary;
class ReviewTable;

class ReviewWindow : public QDialog {
    Q_OBJECT
public:
    ReviewWindow(const QString& playerName, const strategy::GameRecord& record,
                 strategy::StrategyProvider& provider, QWidget* parent = nullptr);

    // "Review of Ann's game".
    static QString headingText(const QString& playerName);

    // The review shown; nothing while waiting or for a record that cannot
    // be reviewed.
    const std::optional<strategy::GameReview>& review() const { return review_; }

    QLabel* heading;
    QPushButton* btnClose;
    // While waiting or when the record cannot be reviewed.
    QLabel* message = nullptr;
    QProgressBar* progress = nullptr;
    // Once reviewed.
    ReviewSummary* summary = nullptr;
    ReviewTable* table = nullptr;
    QWidget* chart = nullptr;
    QPlainTextEdit* numbers = nullptr;
    QPushButton* btnNumbers = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void poll();
    void showReview(const strategy::Strategy& strategy);
    void showMessage(const QString& text, bool waiting);
    void fitToScreen();
    void fitHeading(int width);

    strategy::GameRecord record_;
    strategy::StrategyProvider& provider_;
    std::optional<strategy::GameReview> review_;
    QVBoxLayout* body_;
    QHBoxLayout* buttons_;
    QWidget* content_ = nullptr;
    QStackedWidget* chartOrNumbers_ = nullptr;
    QTimer* poll_ = nullptr;
};

// Shows the review of `record`, the game of
// `playerName`, over `parent`, modal; the strategy comes from `provider`.
void showReview(QWidget* parent, const QString& playerName, const strategy::GameRecord& record,
                strategy::StrategyProvider& provider);

} // namespace quorbel
