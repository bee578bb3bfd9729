// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's sound: the player of the game's sounds and the switch
// that mutes them (its glyph and spoken name as the game is muted or not).
// A sound module that cannot be used is told once in the run, after the
// event whose sound met it, and the switch shows it from then on (greyed,
// its tooltip and description saying why). Play goes on in silence.

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <string>

class QPushButton;

namespace quorbel {

class CommandRow;
class Game;
class OnceNotices;
class SoundPlayer;
struct SpokenWords;

class SoundSwitch {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain) // the window's texts, translated where they always were
public:
    SoundSwitch(Game& game, OnceNotices& notices, const SpokenWords& words);
    ~SoundSwitch();

    const SoundPlayer& player() const { return *player_; }
    // Plays through the sound module at `path` instead of the one beside the program.
    void useModule(const std::string& path);
    // Begins to load the module.
    void prepare();
    // Plays the sound file at `path`.
    void play(const std::string& path);
    // Why there is no sound, once a sound has met it (empty while sound works).
    const QString& fault() const { return fault_; }

    // The switch, once the window is built.
    void attach(QPushButton* button) { button_ = button; }
    void render();
    // Mutes or unmutes, showing the other glyph (read from `folder`).
    void toggle(const std::string& folder, CommandRow& row);

private:
    void noteFault();

    Game& game_;
    OnceNotices& notices_;
    const SpokenWords& words_;
    std::unique_ptr<SoundPlayer> player_;
    QString fault_; // why there is no sound; empty while there is
    QPushButton* button_ = nullptr;
};

} // namespace quorbel
