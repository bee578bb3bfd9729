// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the game's window: the questions and messages the game
// asks and tells, its sounds and immediate repaints, its pictures, and the
// windows it opens (the celebration, the New Game dialog, the results at
// the end of a game).

#include <QCoreApplication>
#include <QImage>

#include <functional>
#include <optional>
#include <utility>
#include <string>

#include "GameWindow.h"

namespace quorbel {

struct GameEnd;
class TfrmMain;

class MainPort : public GameWindow {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain) // the window's texts, translated where they always were
public:
    explicit MainPort(TfrmMain& window) : w_(window) {}

    bool askYesNo(Question question, std::optional<ScoreCategory> category) override;
    void showNotice(Notice notice) override;
    void showReadyNotice(const std::string& name) override;
    void playSound(Sound sound) override;
    void repaint(Control control) override;
    void loadPicture(ImageTarget target, const std::string& path) override;
    void showCelebration() override;
    void showNewGameDialog() override;

    // While set, what the game shows and plays (pictures, sounds, repaints,
    // the celebration, the hand-over notice, the New Game dialog) goes there
    // instead: a game played from several places shows it at its own pace.
    // Its questions still come here.
    void divert(GameWindow* to) { divert_ = to; }
    GameWindow* diverted() const { return divert_; }

    // A plain message box with an OK button showing `text` as it is ("\r" is
    // a line break); returns when it is dismissed.
    void showMessage(const QString& text);

    // The top ten and the About box, from the command row.
    void showHighScores();
    void showAbout();

    // The end of a game, once the commit that ended it has returned: record
    // the score, show the result screen when it took a place, then start a
    // new game or close the program as chosen there.
    void endGame(const GameEnd& end);

    // The roll picture loaded before the window's controls were built, once.
    // The roll picture as decoded at start-up, without its word, and how it
    // is made with its word at any size.
    using EarlyPicture = std::pair<QImage, std::function<QImage(QSize)>>;
    std::optional<EarlyPicture> takeRollPicture() { return std::exchange(pendingRollPicture_, std::nullopt); }

private:
    TfrmMain& w_;
    std::optional<EarlyPicture> pendingRollPicture_; // loaded before the controls were built
    GameWindow* divert_ = nullptr;
};

} // namespace quorbel
