// SPDX-License-Identifier: GPL-3.0-or-later
#include "RollDice.h"

#include <sstream>

namespace quorbel {

namespace {

class Unseen final : public DicePort {
public:
    void playSound(Sound) override {}
    void repaint(Control) override {}
    void loadPicture(ImageTarget, const std::string&) override {}
    void showNotice(Notice) override {}
};

// Draws from the generator and sets each aside for the context it was drawn in.
class SetAside final : public RandomSource {
public:
    SetAside(std::mt19937_64& engine, RandomSource* source, std::array<std::deque<std::pair<int, int>>, 6>& queues)
        : engine_(engine), source_(source), queues_(queues) {}
    int below(int bound) override {
        // The roll command's own draw picks the rattle heard here, and a
        // muted table makes none: it never comes from outside, so the dice
        // drawn from there are the same whoever has the sound on.
        const int v = source_ && context != 0 ? source_->below(bound)
                                              : std::uniform_int_distribution<int>(0, bound - 1)(engine_);
        queues_[static_cast<std::size_t>(context)].emplace_back(bound, v);
        return v;
    }
    int context = 0;

private:
    std::mt19937_64& engine_;
    RandomSource* source_;
    std::array<std::deque<std::pair<int, int>>, 6>& queues_;
};

} // namespace

DicePort& unseen() {
    static Unseen port;
    return port;
}

int RollDice::below(int bound) {
    auto& queue = queues_[static_cast<std::size_t>(context_)];
    if (!queue.empty()) {
        const auto [b, v] = queue.front();
        queue.pop_front();
        if (b == bound) return v;
        for (auto& q : queues_) q.clear(); // not the roll decided: draw afresh
    }
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

std::optional<std::array<std::int16_t, 5>> RollDice::decide(const DiceArea& dice, bool mute, RollPhase phase) {
    for (auto& q : queues_) q.clear();
    DiceArea copy = dice;
    DicePort& port = unseen();
    const std::unique_ptr<RandomSource> source = std::move(next_);
    SetAside draws(engine_, source.get(), queues_);
    const RollPhase before = phase;
    copy.imgDiceRollClick(port, draws, mute, std::string(), phase);
    if (phase == before && !copy.anyTimerRunning()) return std::nullopt;
    while (copy.anyTimerRunning())
        for (int n = 1; n <= 5; ++n) {
            draws.context = n;
            copy.tick(n, port, draws, std::string(), phase);
        }
    std::array<std::int16_t, 5> faces{};
    for (int n = 1; n <= 5; ++n) faces[static_cast<std::size_t>(n - 1)] = copy.die(n).face;
    return faces;
}

std::string RollDice::state() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
}

bool RollDice::restore(const std::string& text) {
    std::istringstream in(text);
    std::mt19937_64 e;
    in >> e;
    if (in.fail()) return false;
    in >> std::ws;
    if (!in.eof()) return false;
    engine_ = e;
    for (auto& q : queues_) q.clear();
    return true;
}

} // namespace quorbel
