#pragma once
// A window that ignores everything it is shown and answers No: for benchmarks,
// where recording the conversation would cost more than the work measured.

#include "GameWindow.h"

namespace quorbel::test {

class SilentWindow final : public GameWindow {
public:
    bool askYesNo(Question, std::optional<ScoreCategory>) override { return false; }
    void showReadyNotice(const std::string&) override {}
    void showCelebration() override {}
    void showNewGameDialog() override {}
    void playSound(Sound) override {}
    void repaint(Control) override {}
    void loadPicture(ImageTarget, const std::string&) override {}
    void showNotice(Notice) override {}
};

} // namespace quorbel::test
