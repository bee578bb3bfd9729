// SPDX-License-Identifier: GPL-3.0-or-later
// A roll's dice taken from outside the session: sessions seeded apart, one
// with the sound on and one without, roll alike from the same source, and a
// muted session's own generator does not move for it, so the rolls after it
// are those it would have made.

#include <gtest/gtest.h>

#include <memory>

#include "ScriptedGame.h"

namespace quorbel {
namespace {

using namespace scripted;

// Draws that follow a fixed pattern, whatever the seed of the session.
class Pattern final : public RandomSource {
public:
    int below(int bound) override { return static_cast<int>((k_++ * 7 + 3) % static_cast<unsigned>(bound)); }

private:
    unsigned k_ = 0;
};

std::array<std::int16_t, 5> facesOf(const Session& s) {
    std::array<std::int16_t, 5> f{};
    for (int n = 1; n <= 5; ++n) f[static_cast<std::size_t>(n - 1)] = s.game().dice.die(n).face;
    return f;
}

TEST(RollFrom, SessionsSeededApartRollAlikeWithOrWithoutSoundAndTheGeneratorStaysWhereItWas) {
    Table a(1), b(2), plain(1);
    MemoryLog log;
    a.session.keepIn(&log);
    for (Table* t : {&a, &b, &plain}) {
        t->session.setSeats({Seat{"Ann"}});
        t->session.startNewGame();
    }
    a.session.game().pMute = plain.session.game().pMute = true;
    b.session.game().pMute = false;
    for (Table* t : {&a, &b}) {
        t->session.nextRollFrom(std::make_unique<Pattern>());
        t->session.roll();
        restAll(t->session);
    }
    EXPECT_EQ(facesOf(a.session), facesOf(b.session));
    ASSERT_FALSE(log.actions.empty());
    EXPECT_EQ(log.actions.back().faces, facesOf(a.session)) << "the roll is kept with the faces it ended on";
    // The next roll, from the generator, is the roll the same seed makes first.
    plain.session.roll();
    restAll(plain.session);
    a.session.roll();
    restAll(a.session);
    EXPECT_EQ(facesOf(a.session), facesOf(plain.session));
    EXPECT_NE(facesOf(a.session), facesOf(b.session));
}

} // namespace
} // namespace quorbel
