// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window no one watches, for games played by code (simulations, benchmarks,
// computer players' tests): nothing is shown or heard, and every question
// gets the same answer. It counts the notices, each of which tells that a
// command was refused.

#include "GameWindow.h"

namespace quorbel {

class UnattendedWindow : public GameWindow {
public:
    explicit UnattendedWindow(bool answer) : answer_(answer) {}
    bool askYesNo(Question, std::optional<ScoreCategory>) override { return answer_; }
    void showReadyNotice(const std::string&) override {}
    void showCelebration() override {}
    void showNewGameDialog() override {}
    void playSound(Sound) override {}
    void repaint(Control) override {}
    void loadPicture(ImageTarget, const std::string&) override {}
    void showNotice(Notice) override { ++notices; }
    int notices = 0;

private:
    bool answer_;
};

} // namespace quorbel
