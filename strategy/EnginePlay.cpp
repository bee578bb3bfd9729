// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnginePlay.h"

#include "TableRecorder.h"
#include "UnattendedWindow.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace quorbel::strategy {

namespace {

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
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<std::uint8_t>(f[i]);
    return faces;
}

TurnState turnStateOf(const Game& game) {
    const std::size_t slot = static_cast<std::size_t>(game.playerSlot());
    TurnState s;
    for (const CategoryInfo& c : categories) {
        const int score = game.storedScore(c.category, slot);
        if (score < 0) continue;
        if (c.category == ScoreCategory::Quorbel)
            s.quorbel = score == 0 ? QuorbelBox::GivenUp : QuorbelBox::Scored;
        else
            s.filled = static_cast<std::uint16_t>(s.filled | (1u << index(c.category)));
    }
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
    for (std::size_t i = 0; i < seats.size(); ++i)
        game.players.push_back(Seat{"Seat " + std::to_string(i + 1), PlayerKind::Perfect});
    game.NewGame();
    PlayedTable table;
    table.seats.resize(seats.size());
    // The decisions are recorded as the window records a game: from what the
    // engine made of each click.
    TableRecorder recorder;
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
        while (game.TurnNumber == turn) {
            const int left = rollsLeft(game.rollPhase);
            const Decision d = player.decide(facesOf(game), left);
            if (d.commit) {
                if (*d.commit == ScoreCategory::Quorbel)
                    played.quorbelGivenUpOnTurn = gameTurns - turnStateOf(game).turnsLeft + 1;
                const Committed c = recorder.choose(game, *d.commit);
                if (c.gameEnd) table.end = *c.gameEnd;
                if (game.TurnNumber == turn) throw std::logic_error("a choice did not end the turn");
                ++played.commits;
            } else {
                if (left == 0) throw std::logic_error("no roll is left");
                for (int n = 1; n <= 5; ++n)
                    if (game.dice.die(n).held != d.hold[static_cast<std::size_t>(n - 1)])
                        game.holdButtonClick(n);
                roll(played);
            }
        }
    }
    for (std::size_t s = 0; s < seats.size(); ++s) {
        PlayedGame& played = table.seats[s];
        played.score = game.totals(s).grandTotal;
        played.bonus = game.totals(s).bonus > 0;
        for (const CategoryInfo& c : categories) played.card[index(c.category)] = game.storedScore(c.category, s);
    }
    if (records) *records = recorder.records(game);
    return table;
}

PlayedGame playGame(Player& player, std::uint64_t seed, GameRecord* record) {
    std::vector<GameRecord> records;
    PlayedGame played = playTable({&player}, seed, record ? &records : nullptr).seats.front();
    if (record) *record = std::move(records.front());
    return played;
}

SimulationReport simulate(const std::function<std::unique_ptr<Player>()>& makePlayer,
                          std::uint64_t games, std::uint64_t seed, unsigned threads) {
    SimulationReport r;
    r.scores.assign(games, 0);
    std::vector<PlayedGame> played(games);
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> next{0};
    constexpr std::uint64_t chunk = 64;
    const auto work = [&] {
        const std::unique_ptr<Player> player = makePlayer();
        for (std::uint64_t first; (first = next.fetch_add(chunk)) < games;)
            for (std::uint64_t i = first; i < std::min(games, first + chunk); ++i) {
                player->startGame(mix(seed + mix(i)));
                played[i] = playGame(*player, mix(seed ^ mix(i)));
                r.scores[i] = played[i].score;
            }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    if (games == 0) return r;
    double sum = 0, squares = 0;
    for (const PlayedGame& g : played) {
        sum += g.score;
        r.fives += static_cast<std::uint64_t>(g.fives);
        for (std::size_t c = 0; c < categoryCount; ++c) {
            r.categoryMean[c] += std::max(0, g.card[c]);
            r.leftOpen[c] += g.card[c] < 0;
        }
        r.bonusRate += g.bonus;
        r.givenUpRate += g.quorbelGivenUpOnTurn > 0;
        r.givenUpTurn += g.quorbelGivenUpOnTurn;
    }
    const double n = static_cast<double>(games);
    for (std::size_t c = 0; c < categoryCount; ++c) r.categoryMean[c] /= n, r.leftOpen[c] /= n;
    r.givenUpTurn = r.givenUpRate > 0 ? r.givenUpTurn / r.givenUpRate : 0;
    r.bonusRate /= n;
    r.givenUpRate /= n;
    r.mean = sum / n;
    for (int s : r.scores) squares += (s - r.mean) * (s - r.mean);
    r.standardError = games > 1 ? std::sqrt(squares / (n - 1) / n) : 0.0;
    std::vector<int> sorted = r.scores;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) {
        return sorted[static_cast<std::size_t>(q * static_cast<double>(games - 1) + 0.5)];
    };
    r.min = sorted.front();
    r.lowerQuartile = at(0.25);
    r.median = at(0.5);
    r.upperQuartile = at(0.75);
    r.max = sorted.back();
    return r;
}

} // namespace quorbel::strategy
