// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted stand-in for the main window. It answers Yes/No questions from a
// queue and records, in order, everything the game asked of its window as
// short lines, so a test can compare a whole conversation at once:
//
//   "ask:Enter 0 for your Ones?=yes"    a question and the answer given
//   "message:<text>"                    a notice or message box
//   "messageAt:Anna Ready@474,176"      the second player's ready notice
//   "sound:Hold"                        a sound played to its end
//   "repaint:DicePanel"                 an immediate repaint
//   "picture:Dice3:<path>"              a picture loaded into an image
//   "celebration", "newGameDialog"
//
// The questions and notices are logged in their English words (EnglishTexts.h).
// Picture loads fail (throw) for paths listed in `failingPictures`.

#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "GameWindow.h"
#include "Random.h"

namespace quorbel::test {

inline const char* name(Sound s) {
    switch (s) {
    case Sound::DiceRattle1: return "DiceRattle1";
    case Sound::DiceRattle2: return "DiceRattle2";
    case Sound::Hold: return "Hold";
    case Sound::Release: return "Release";
    case Sound::Select: return "Select";
    case Sound::Quorbel: return "Quorbel";
    }
    return "?";
}

inline const char* name(Control c) {
    switch (c) {
    case Control::DicePanel: return "DicePanel";
    case Control::ClearHolds: return "ClearHolds";
    case Control::NewGameButton: return "NewGameButton";
    }
    return "?";
}

inline const char* name(ImageTarget t) {
    switch (t) {
    case ImageTarget::DiceRoll: return "DiceRoll";
    case ImageTarget::Dice1: return "Dice1";
    case ImageTarget::Dice2: return "Dice2";
    case ImageTarget::Dice3: return "Dice3";
    case ImageTarget::Dice4: return "Dice4";
    case ImageTarget::Dice5: return "Dice5";
    }
    return "?";
}

class ScriptedWindow : public GameWindow {
public:
    std::vector<std::string> log;          // everything asked, in order
    std::deque<bool> answers;              // answers to the next questions
    bool defaultAnswer = false;            // used when `answers` is empty
    bool logPictures = true;               // tumble tests may switch the noise off
    std::set<std::string> failingPictures; // loads of these paths throw

    // Optional hooks, run after the call is logged.
    std::function<void()> onNewGameDialog;
    std::function<void()> onCelebration;

    bool askYesNo(Question question, std::optional<ScoreCategory> category) override {
        bool yes = defaultAnswer;
        if (!answers.empty()) {
            yes = answers.front();
            answers.pop_front();
        }
        log.push_back("ask:" + text(question, category) + (yes ? "=yes" : "=no"));
        return yes;
    }
    void showNotice(Notice notice) override { log.push_back("message:" + text(notice)); }
    // The main window's plain message box, for the dialogs' messages.
    void showMessage(const std::string& text) { log.push_back("message:" + text); }
    void showReadyNotice(const std::string& name) override {
        log.push_back("messageAt:" + readyNotice(name) + "@" + std::to_string(readyNoticeDx) + "," +
                      std::to_string(readyNoticeDy));
    }
    void playSound(Sound s) override { log.push_back(std::string("sound:") + name(s)); }
    void repaint(Control c) override { log.push_back(std::string("repaint:") + name(c)); }
    void loadPicture(ImageTarget t, const std::string& path) override {
        if (failingPictures.count(path))
            throw std::runtime_error("Cannot load picture \"" + path + "\"");
        if (logPictures)
            log.push_back(std::string("picture:") + name(t) + ":" + path);
    }
    void showCelebration() override {
        log.push_back("celebration");
        if (onCelebration) onCelebration();
    }
    void showNewGameDialog() override {
        log.push_back("newGameDialog");
        if (onNewGameDialog) onNewGameDialog();
    }

    // Returns the log so far and clears it.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
};

// A random source that replays a fixed sequence (each value taken modulo the
// bound asked for), for tests that need exact faces.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<int> values;
    int below(int bound) override {
        if (values.empty()) throw std::logic_error("ScriptedRandom ran out of values");
        int v = values.front();
        values.pop_front();
        return v % bound;
    }
};

} // namespace quorbel::test
