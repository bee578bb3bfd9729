// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's coach: the hint, the coach's line after a person's
// decisions, the review of the last game and the statistics, with their
// buttons and marks. The advice is the solved game's (play/Coach); the desk
// asks the session for it, shows it on the coach's line and changes nothing
// in the game by it.

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <vector>

#include "review/ReviewableGame.h"

namespace quorbel {

class CoachLine;
class TfrmMain;

class CoachDesk : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain) // the window's texts, translated where they always were
public:
    // Builds the coach's line on the window's dice panel, sets the switch as
    // remembered and takes the clicks of Hint, Coach, Review and Statistics.
    explicit CoachDesk(TfrmMain& window);

    CoachLine* line() const { return line_; }
    // The line as shown (empty when none).
    QString text() const;
    // Shows `text` (empty: none); a hint keeps its marks, any other line
    // takes them away.
    void tell(const QString& text, bool isHint);
    // Takes a line away once the table moved on from it, and sets the switch
    // as the coach is.
    void render();
    // The last game's seats as the review windows take them.
    std::vector<ReviewableGame> reviewableGames() const;

private:
    void hint();
    void toggle();
    void review();
    void statistics();

    TfrmMain& w_;
    CoachLine* line_ = nullptr;
};

} // namespace quorbel
