// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's two labels above the table: the player on turn with
// their name, and the roll ("Roll 1", "Game Over").

#include <QObject>

class QFrame;
class QLabel;

namespace quorbel {

class Game;
struct CaptionWords;

class MainLabels : public QObject {
public:
    // Builds the labels on their panels; `owner` owns the part.
    MainLabels(QObject* owner, QFrame* playerPanel, QFrame* rollPanel, const CaptionWords& captions);

    QLabel *lblPlayerName = nullptr, *lblRoll = nullptr;

    void render(const Game& game);

private:
    const CaptionWords& captions_;
};

} // namespace quorbel
