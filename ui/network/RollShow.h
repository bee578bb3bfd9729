// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a game played from several places shows of an action that counted.
// Such a game carries a roll out whole as it counts (its dice come to rest
// at once, so the next action finds them at rest on every side); the window
// still shows the roll as it shows its own: the pictures and sounds the
// rules gave on the way are kept while it counts and played afterwards, the
// rattle and the roll picture at once, each die's faces at the pace its
// timer would have shown them, the celebration once the dice are at rest.
//
// While no action is being counted, what the game shows passes straight to
// the window; the hand-over notice is never shown (each player sits at a
// screen of their own, and the players' panel says whose turn it is).

#include <QObject>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "GameWindow.h"

class QTimer;

namespace quorbel {

class MainPort;

class RollShow final : public QObject, public GameWindow {
public:
    // Diverts `port`'s pictures, sounds and windows here until destroyed.
    RollShow(QObject* owner, MainPort& port);
    ~RollShow() override;

    // Between on and off, what the game shows is kept, not shown.
    void record(bool on) { recording_ = on; }
    // Plays what was kept; `done` runs once the last of it has shown (at
    // once when no die tumbles in it).
    void play(std::function<void()> done);
    bool playing() const { return playing_; }
    // Drops what was kept (a game carried on from its journal shows only
    // where it stands).
    void discard() { kept_.clear(); }
    // While set, the New Game dialog the game asks for is not shown: the
    // table is being set up by the game's host.
    bool quietSetUp = false;
    // Told before the New Game dialog the player asked for shows: the next
    // game is a local one (unless the dialog sets up another).
    std::function<void()> beforeNewGame;

    // The tumble's pace: when die tick `k` (from 0) shows, in ms after the roll.
    static int tickTime(int k);

    bool askYesNo(Question question, std::optional<ScoreCategory> category) override;
    void showNotice(Notice notice) override;
    void showReadyNotice(const std::string& name) override;
    void showCelebration() override;
    void showNewGameDialog() override;
    void playSound(Sound sound) override;
    void repaint(Control control) override;
    void loadPicture(ImageTarget target, const std::string& path) override;

private:
    struct Picture {
        ImageTarget target;
        std::string path;
    };
    struct Celebration {};
    using Shown = std::variant<Sound, Control, Picture, Celebration, Notice>;
    struct Timed {
        int at; // ms from the start of the show
        Shown shown;
    };
    void keep(Shown shown);
    void show(const Shown& shown); // on the window itself
    void next();

    MainPort& port_;
    bool recording_ = false;
    bool playing_ = false;
    std::vector<Shown> kept_;
    std::vector<Timed> schedule_;
    std::size_t at_ = 0;
    qint64 started_ = 0;
    QTimer* timer_ = nullptr;
    std::function<void()> done_;
};

} // namespace quorbel
