// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnginePlay.h"

#include "TableRecorder.h"
#include "UnattendedWindow.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>

namespace quorbel::strategy {

namespace {

// Scrambles a 64-bit value with an add and then xor-shift and multiply steps that wrap modulo
// 2^64, so close inputs such as game numbers i and i + 1 give unrelated seeds.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

Faces facesOf(const Game& game) {
    const auto f = game.faces();
    Faces faces{};
    // Each die value is narrowed to a byte, because Faces stores bytes.
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<std::uint8_t>(f[i]);
    return faces;
}

TurnState turnStateOf(const Game& game) {
    const std::size_t slot = static_cast<std::size_t>(game.playerSlot());
    TurnState s;
    for (const CategoryInfo& c : categories) {
        const int score = game.storedScore(c.category, slot);
        // A negative stored score marks an open box, which adds nothing to the state.
        if (score < 0) continue;
        if (c.category == ScoreCategory::Quorbel)
            s.quorbel = score == 0 ? QuorbelBox::GivenUp : QuorbelBox::Scored;
        else
            s.filled = static_cast<std::uint16_t>(s.filled | (1u << index(c.category)));
    }
    // The upper sum and the turns left are read from the game; only the other categories set bits
    // in `filled`, by category index.
    s.upperSum = game.totals(slot).upperSum;
    s.turnsLeft = game.turnsLeft();
    return s;
}

PlayedTable playTable(const std::vector<Player*>& seats, std::uint64_t seed,
                      std::vector<GameRecord>* records) {
    // The players have decided already: every question is answered Yes.
    UnattendedWindow window(true);
    SeededRandom dice(seed);
    Game game(window, dice);
    // Each seat is given the name "Seat 1", "Seat 2" and so on, in the order of `seats`.
    for (std::size_t i = 0; i < seats.size(); ++i)
        game.players.push_back(Seat{"Seat " + std::to_string(i + 1), PlayerKind::Perfect});
    game.NewGame();
    PlayedTable table;
    table.seats.resize(seats.size());
    // The decisions are recorded as the window records a game: from what the
    // engine made of each click.
    TableRecorder recorder;
    // A roll first clicks the roll, and the window's notices being set means the engine refused
    // it; then the dice are ticked one by one until none is still running, because fives of a kind
    // and the game's end are only committed during these ticks.
    const auto roll = [&](PlayedGame& played) {
        recorder.roll(game);
        if (window.notices) throw std::logic_error("a roll was refused");
        while (game.dice.anyTimerRunning())
            for (int n = 1; n <= 5; ++n) {
                const Committed c = recorder.tick(game, n);
                played.fives += c.fiveOfAKind;
                if (c.gameEnd) table.end = *c.gameEnd;
            }
    };
    while (!game.gameOver()) {
        const std::size_t seat = static_cast<std::size_t>(game.playerSlot());
        Player& player = *seats.at(seat);
        PlayedGame& played = table.seats[seat];
        player.startTurn(turnStateOf(game));
        const auto turn = game.TurnNumber;
        roll(played);
        // The turn lasts until the engine advances TurnNumber, so the loop asks the player again
        // after each keep.
        while (game.TurnNumber == turn) {
            const int left = rollsLeft(game.rollPhase);
            const Decision d = player.decide(facesOf(game), left);
            if (d.commit) {
                if (*d.commit == ScoreCategory::Quorbel)
                    played.quorbelGivenUpOnTurn = gameTurns - turnStateOf(game).turnsLeft + 1;
                const Committed c = recorder.choose(game, *d.commit);
                if (c.gameEnd) table.end = *c.gameEnd;
                // Every commit must end the turn; a choice that leaves the turn number unchanged
                // was refused.
                if (game.TurnNumber == turn) throw std::logic_error("a choice did not end the turn");
                ++played.commits;
            } else {
                if (left == 0) throw std::logic_error("no roll is left");
                // Only the dice whose held state differs from the decision are clicked, so each
                // die ends up held exactly as decided.
                for (int n = 1; n <= 5; ++n)
                    if (game.dice.die(n).held != d.hold[static_cast<std::size_t>(n - 1)])
                        game.holdButtonClick(n);
                roll(played);
            }
        }
    }
    for (std::size_t s = 0; s < seats.size(); ++s) {
        PlayedGame& played = table.seats[s];
        // The card is read only after the game is over, for each seat by its slot.
        played.score = game.totals(s).grandTotal;
        played.bonus = game.totals(s).bonus > 0;
        for (const CategoryInfo& c : categories) played.card[index(c.category)] = game.storedScore(c.category, s);
    }
    if (records) *records = recorder.records(game);
    return table;
}

PlayedGame playGame(Player& player, std::uint64_t seed, GameRecord* record) {
    std::vector<GameRecord> records;
    // The records vector is only passed when the caller wants the record, so the recorder is not
    // asked to build records otherwise.
    PlayedGame played = playTable({&player}, seed, record ? &records : nullptr).seats.front();
    if (record) *record = std::move(records.front());
    return played;
}

namespace {

// The running figures of the games one thread played: sums and counts only,
// so a run of any length takes the same memory.
struct Tally {
    std::uint64_t games = 0, sum = 0, squares = 0, fives = 0, bonus = 0, givenUp = 0, givenUpTurns = 0;
    std::vector<std::uint64_t> scoreCounts; // by score
    std::array<std::uint64_t, categoryCount> categorySum{}, leftOpen{};

    void add(const PlayedGame& g) {
        // Negative scores are clamped to 0 so that they fit the unsigned sums and the score index.
        const auto score = static_cast<std::uint64_t>(std::max(0, g.score));
        ++games;
        sum += score;
        // The sum of squares together with the sum gives the standard error in simulate().
        squares += score * score;
        if (scoreCounts.size() <= score) scoreCounts.resize(score + 1, 0);
        ++scoreCounts[score];
        fives += static_cast<std::uint64_t>(g.fives);
        for (std::size_t c = 0; c < categoryCount; ++c) {
            categorySum[c] += static_cast<std::uint64_t>(std::max(0, g.card[c]));
            // A negative card entry is an open box; it counts toward leftOpen and adds 0 to the
            // category sum.
            leftOpen[c] += g.card[c] < 0;
        }
        bonus += g.bonus;
        givenUp += g.quorbelGivenUpOnTurn > 0;
        givenUpTurns += static_cast<std::uint64_t>(std::max(0, g.quorbelGivenUpOnTurn));
    }
    void add(const Tally& t) {
        games += t.games, sum += t.sum, squares += t.squares, fives += t.fives;
        bonus += t.bonus, givenUp += t.givenUp, givenUpTurns += t.givenUpTurns;
        // The histogram is only grown, never shrunk, so every score either tally saw keeps its
        // slot.
        if (scoreCounts.size() < t.scoreCounts.size()) scoreCounts.resize(t.scoreCounts.size(), 0);
        for (std::size_t i = 0; i < t.scoreCounts.size(); ++i) scoreCounts[i] += t.scoreCounts[i];
        for (std::size_t c = 0; c < categoryCount; ++c) categorySum[c] += t.categorySum[c], leftOpen[c] += t.leftOpen[c];
    }
};

} // namespace

SimulationReport simulate(const std::function<std::unique_ptr<Player>()>& makePlayer,
                          std::uint64_t games, std::uint64_t seed, unsigned threads,
                          const std::function<void(std::uint64_t)>& progress) {
    // hardware_concurrency() may return 0, so at least one thread is used.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> next{0}, done{0};
    // Threads claim game numbers in blocks of 64 from `next`; each game's seeds depend only on
    // `seed` and its own number, so which thread plays it does not change its result.
    constexpr std::uint64_t chunk = 64;
    std::vector<Tally> tallies(threads);
    const auto work = [&](Tally& tally, bool reports) {
        const std::unique_ptr<Player> player = makePlayer();
        // fetch_add may run past `games`, but the block is then empty and the loop ends; `last`
        // clips the final partial block.
        for (std::uint64_t first; (first = next.fetch_add(chunk)) < games;) {
            const std::uint64_t last = std::min(games, first + chunk);
            for (std::uint64_t i = first; i < last; ++i) {
                // The player's seed and the dice seed are derived differently from the same i,
                // with + and with ^, so the two streams differ.
                player->startGame(mix(seed + mix(i)));
                tally.add(playGame(*player, mix(seed ^ mix(i))));
            }
            // fetch_add returns the value before the addition, so this block's games are added
            // back to give the total done.
            const std::uint64_t total = done.fetch_add(last - first) + (last - first);
            if (reports && progress) progress(total);
        }
    };
    std::vector<std::thread> pool;
    // The calling thread plays as well, with tally 0, and only it reports progress, which is why
    // `progress` runs on the calling thread.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work, std::ref(tallies[t]), false);
    work(tallies[0], true);
    for (std::thread& t : pool) t.join();

    SimulationReport r;
    Tally all;
    for (const Tally& t : tallies) all.add(t);
    r.games = all.games;
    r.scoreCounts = std::move(all.scoreCounts);
    // With no games the rates and quantiles would divide by zero, so only the game count and the
    // empty histogram are returned.
    if (games == 0) return r;
    const double n = static_cast<double>(games);
    r.fives = all.fives;
    for (std::size_t c = 0; c < categoryCount; ++c) {
        r.categoryMean[c] = static_cast<double>(all.categorySum[c]) / n;
        r.leftOpen[c] = static_cast<double>(all.leftOpen[c]) / n;
    }
    r.bonusRate = static_cast<double>(all.bonus) / n;
    r.givenUpRate = static_cast<double>(all.givenUp) / n;
    // The mean turn of giving up is taken over the games that gave it up, and is 0 if none did.
    r.givenUpTurn = all.givenUp > 0 ? static_cast<double>(all.givenUpTurns) / static_cast<double>(all.givenUp) : 0;
    r.mean = static_cast<double>(all.sum) / n;
    // n * (the sum of squared deviations), exact in integers.
    __extension__ using Wide = unsigned __int128;
    // The spread is n·Σx² − (Σx)², in 128 bits because both products can exceed 64 bits: scores 1
    // and 3 give 2·10 − 4·4 = 4.
    const Wide spread = static_cast<Wide>(games) * all.squares - static_cast<Wide>(all.sum) * all.sum;
    // The variance is spread / (n(n − 1)) and the standard error is the square root of that over
    // n: for 1 and 3, 4 / 2 / 1 / 2 = 1.
    r.standardError = games > 1 ? std::sqrt(static_cast<double>(spread) / n / (n - 1) / n) : 0.0;
    // The k-th smallest score, k counted from 0.
    const auto nth = [&](std::uint64_t k) {
        std::uint64_t below = 0;
        for (std::size_t score = 0; score < r.scoreCounts.size(); ++score) {
            below += r.scoreCounts[score];
            // This returns the first score at which the running count exceeds k: counts [2, 0, 3]
            // with k = 2 reach 2, then 2, then 5, so the answer is score 2.
            if (below > k) return static_cast<int>(score);
        }
        return static_cast<int>(r.scoreCounts.size()) - 1;
    };
    // The rank is q·(games − 1) rounded to the nearest integer: with 5 games, the lower quartile
    // is rank 1, the second smallest score.
    const auto at = [&](double q) { return nth(static_cast<std::uint64_t>(q * static_cast<double>(games - 1) + 0.5)); };
    r.min = nth(0);
    r.lowerQuartile = at(0.25);
    r.median = at(0.5);
    r.upperQuartile = at(0.75);
    r.max = nth(games - 1);
    return r;
}

} // namespace quorbel::strategy
