// SPDX-License-Identifier: GPL-3.0-or-later
// Several copies of the game on one store: merges at the same moment, and a
// copy killed in the middle of writing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <thread>

#include "TopTenFixture.h"

namespace quorbel {
namespace {

using test::Place;

// Records one score as the end of a game does. The name and the date both
// carry the score, so a place mixing two tables shows.
HighScoreResult recordScore(KeyStore& store, const std::string& who, std::int16_t score) {
    return RecordHighScore(store, who + "-" + std::to_string(score), static_cast<std::uint16_t>(score),
                           [score] { return "d" + std::to_string(score); });
}

// The table the store must hold after these scores were merged in order,
// starting from `places`.
std::vector<Place> merged(std::vector<Place> places, const std::string& who, const std::vector<std::int16_t>& scores) {
    for (std::int16_t score : scores) {
        auto at = std::find_if(places.begin(), places.end(), [&](const Place& p) { return score > p.value; });
        if (at == places.end()) continue;
        places.insert(at, Place{who + "-" + std::to_string(score), score, "d" + std::to_string(score)});
        places.resize(10);
    }
    return places;
}

TEST(StoreConcurrency, TwoCopiesMergingAtOnceBothKeepTheirPlaces) {
    test::TempDir dir;
    const auto file = dir.path() / "store.db";
    {
        KeyStore store(file);
        ASSERT_EQ(CreateRegistryKeys(store), std::nullopt);
    }
    constexpr int perCopy = 200;
    // Copy 0 records the even scores 2..400, copy 1 the odd ones, each shuffled.
    auto run = [&](int copy) {
        std::vector<std::int16_t> scores(perCopy);
        for (int i = 0; i < perCopy; ++i) scores[i] = static_cast<std::int16_t>(2 * (i + 1) - copy);
        std::shuffle(scores.begin(), scores.end(), std::mt19937(static_cast<unsigned>(copy)));
        KeyStore store(file);
        for (std::int16_t score : scores) recordScore(store, "c", score);
    };
    std::thread other(run, 1);
    run(0);
    other.join();

    KeyStore store(file);
    std::vector<Place> expected;
    for (int score = 2 * perCopy; score > 2 * perCopy - 10; --score)
        expected.push_back({"c-" + std::to_string(score), score, "d" + std::to_string(score)});
    EXPECT_EQ(test::storedPlaces(store), expected);
}

// A child process merges scores in a loop and is killed at a random moment,
// again and again. Each time the store opens, and it holds the table after
// some whole number of the child's merges: never a mix of two tables.
// Bounded to a few seconds.
TEST(StoreConcurrency, KilledWriterLeavesTheOldOrTheNewTable) {
    test::TempDir dir;
    const auto file = dir.path() / "store.db";
    {
        KeyStore store(file);
        ASSERT_EQ(CreateRegistryKeys(store), std::nullopt);
    }
    std::mt19937 random(7);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int rounds = 0, mergesSeen = 0;
    while (rounds < 40 && std::chrono::steady_clock::now() < deadline) {
        ++rounds;
        std::vector<Place> before;
        {
            KeyStore store(file);
            before = test::storedPlaces(store);
        }
        const std::string who = "r" + std::to_string(rounds);
        // Each score is a new best, so every merge rewrites all ten places.
        std::vector<std::int16_t> scores(3000);
        std::iota(scores.begin(), scores.end(), static_cast<std::int16_t>(before.front().value + 1));

        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            try {
                KeyStore store(file);
                // Tell the parent the store is open: the kill then falls among the merges.
                if (::write(ready[1], "r", 1) != 1) ::_exit(3);
                for (std::int16_t score : scores) recordScore(store, who, score);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child could not open the store";
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, 30000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the child failed on its own";

        KeyStore store(file);
        const std::vector<Place> after = test::storedPlaces(store);
        bool matches = false;
        std::vector<Place> state = before;
        for (std::size_t n = 0; n <= scores.size() && !matches; ++n) {
            if (state == after) {
                matches = true;
                mergesSeen += static_cast<int>(n);
            } else if (n < scores.size()) {
                state = merged(std::move(state), who, {scores[n]});
            }
        }
        ASSERT_TRUE(matches) << "round " << rounds << ": the table is not the result of whole merges";
    }
    EXPECT_GT(mergesSeen, 0) << "the child never got a merge done";
    RecordProperty("rounds", rounds);
    RecordProperty("merges", mergesSeen);
}

} // namespace
} // namespace quorbel
