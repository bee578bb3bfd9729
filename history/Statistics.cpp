// SPDX-License-Identifier: GPL-3.0-or-later
// One player's figures from the history.

#include "Statistics.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "Evaluate.h"

namespace quorbel {

namespace {

// Adds into a long long, so a long run of int scores cannot overflow the sum; an empty range gives
// 0.0 rather than dividing by zero. For example, {10, 20, 30} gives 60 / 3 = 20.
double meanOf(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last) {
    const auto n = std::distance(first, last);
    return n ? static_cast<double>(std::accumulate(first, last, 0LL)) / static_cast<double>(n) : 0.0;
}

// Averages the last min(size, count) scores: with 4 scores and a count of 10, all 4 are used, and
// no scores gives 0.
double meanOfLast(const std::vector<int>& scores, int count) {
    const auto n = std::min<std::size_t>(scores.size(), static_cast<std::size_t>(count));
    return meanOf(scores.end() - static_cast<std::ptrdiff_t>(n), scores.end());
}

// Takes the scores by value because it sorts them, and statisticsOf passes `scores`, which must
// stay oldest first. For example, {300, 100, 250, 200} sorts to {100, 200, 250, 300}, so m = 2 and
// the median is (200 + 250) / 2 = 225.
double medianOf(std::vector<int> scores) {
    if (scores.empty()) return 0;
    std::sort(scores.begin(), scores.end());
    const std::size_t m = scores.size() / 2;
    return scores.size() % 2 ? scores[m] : (scores[m - 1] + scores[m]) / 2.0;
}

// The bin of a score: floor division, so a negative score (never given by
// the rules) still lands in a bin of its own.
int binOf(int score) {
    const int w = PlayerStatistics::binWidth;
    // With w = 10: 47 gives 40, -3 gives -((3 + 9) / 10) * 10 = -10, and -10 gives -10 too.
    return (score >= 0 ? score / w : -((-score + w - 1) / w)) * w;
}

} // namespace

namespace {

// The players of a list of (name, kind, games) entries, persons first.
template <typename Each> std::vector<HistoryPlayer> playersOf(Each&& forEachSeat) {
    // A std::map keyed by name, so the players come out in byte order of their names, and the
    // stable_partition below keeps that order within persons and within computer players.
    std::map<std::string, HistoryPlayer> byName;
    forEachSeat([&byName](const std::string& name, PlayerKind kind, int games) {
        // An existing entry keeps its first kind; only a Person entry changes it, so one person's
        // game makes the name a person's.
        auto [it, added] = byName.try_emplace(name, HistoryPlayer{name, kind, 0});
        if (kind == PlayerKind::Person) it->second.kind = PlayerKind::Person;
        it->second.games += games;
    });
    std::vector<HistoryPlayer> players;
    for (auto& [name, player] : byName)
        if (player.games > 0) players.push_back(std::move(player));
    std::stable_partition(players.begin(), players.end(),
                          [](const HistoryPlayer& p) { return p.kind == PlayerKind::Person; });
    return players;
}

} // namespace

// Records are not asked for, so `recorded` only notes whether the seat's record was there. `known`
// maps each name to its place in `names`, so each name is stored once. The lines come in
// forEachGame's order: finished games, then abandoned ones.
HistoryLines readLines(History& history) {
    HistoryLines read;
    std::map<std::string, std::uint32_t, std::less<>> known;
    history.forEachGame(
        [&](const RecordedGame& g) {
            // Seats are numbered by their place in the game, from 1.
            std::uint8_t seat = 0;
            for (const SeatResult& s : g.game.seats) {
                auto [it, added] = known.try_emplace(s.name, static_cast<std::uint32_t>(read.names.size()));
                if (added) read.names.push_back(s.name);
                HistoryLines::Line line;
                line.game = g.id;
                line.finishedAt = g.game.finishedAt.time_since_epoch().count();
                line.card = s.card;
                line.finalScore = static_cast<std::int16_t>(s.finalScore);
                // The noPoints value marks that no points given away were stored.
                line.givenAway = s.givenAway ? *s.givenAway : HistoryLines::noPoints;
                line.name = it->second;
                line.kind = s.kind;
                line.seat = ++seat;
                line.place = static_cast<std::uint8_t>(s.place);
                line.fives = static_cast<std::uint8_t>(s.fives);
                // Only whether the bonus was won is kept; gamesOf turns true back into upperBonus.
                line.bonus = s.bonus > 0;
                line.recorded = s.record.has_value();
                line.abandoned = g.game.abandoned;
                read.lines.push_back(line);
            }
        },
        false, std::nullopt, History::Games::All);
    // Read after forEachGame, which sets the count back to 0 before it reads.
    read.unreadable = history.unreadable();
    return read;
}

// Each seat of a finished game counts one game for its name; abandoned games count none.
std::vector<HistoryPlayer> playersIn(const std::vector<RecordedGame>& games) {
    return playersOf([&games](auto&& add) {
        for (const RecordedGame& g : games)
            if (!g.game.abandoned)
                for (const SeatResult& s : g.game.seats) add(s.name, s.kind, 1);
    });
}

std::vector<HistoryPlayer> playersIn(const HistoryLines& history) {
    // Counted by the names' numbers first: one entry for each name, not each line.
    std::vector<int> games(history.names.size(), 0);
    // For a name that no person played, `kind` holds the kind of its last finished line, and
    // playersOf then gets one entry per name.
    std::vector<bool> person(history.names.size(), false);
    std::vector<PlayerKind> kind(history.names.size(), PlayerKind::Person);
    for (const HistoryLines::Line& l : history.lines) {
        if (l.abandoned) continue;
        ++games[l.name];
        person[l.name] = person[l.name] || l.kind == PlayerKind::Person;
        kind[l.name] = l.kind;
    }
    return playersOf([&](auto&& add) {
        for (std::size_t n = 0; n < history.names.size(); ++n)
            add(history.names[n], person[n] ? PlayerKind::Person : kind[n], games[n]);
    });
}

// Seats are numbered from 1 by their place in the game; abandoned games are included and marked.
std::vector<PlayedGame> gamesOf(const std::vector<RecordedGame>& games, const std::string& name) {
    std::vector<PlayedGame> played;
    for (const RecordedGame& g : games) {
        int seat = 0;
        for (const SeatResult& s : g.game.seats) {
            ++seat;
            if (s.name == name)
                played.push_back({g.id, g.game.finishedAt, s, seat, s.record.has_value(), g.game.abandoned});
        }
    }
    return played;
}

std::vector<PlayedGame> gamesOf(const HistoryLines& history, const std::string& name) {
    // A name's number is its place in `names`; an unknown name gives no games.
    const auto known = std::find(history.names.begin(), history.names.end(), name);
    std::vector<PlayedGame> played;
    if (known == history.names.end()) return played;
    const auto index = static_cast<std::uint32_t>(known - history.names.begin());
    // Counted first: a list grown game by game would hold twice its room at times.
    played.reserve(static_cast<std::size_t>(std::count_if(
        history.lines.begin(), history.lines.end(), [index](const HistoryLines::Line& l) { return l.name == index; })));
    for (const HistoryLines::Line& l : history.lines) {
        if (l.name != index) continue;
        // Only the line's figures are filled in; the name and the record's text stay unset.
        SeatResult r;
        r.kind = l.kind;
        r.card = l.card;
        r.bonus = l.bonus ? upperBonus : 0;
        r.finalScore = l.finalScore;
        r.fives = l.fives;
        r.place = l.place;
        // The noPoints value leaves givenAway empty, as it was when read.
        if (l.givenAway != HistoryLines::noPoints) r.givenAway = l.givenAway;
        played.push_back({l.game, std::chrono::sys_seconds{std::chrono::seconds{l.finishedAt}}, std::move(r), l.seat,
                          l.recorded, l.abandoned});
    }
    return played;
}

PlayerStatistics statisticsOf(const std::vector<PlayedGame>& games) {
    PlayerStatistics st;
    st.games = static_cast<int>(
        std::count_if(games.begin(), games.end(), [](const PlayedGame& g) { return !g.abandoned; }));
    // Abandoned games are not counted, so a player with only abandoned games gets all zeros and
    // empty series.
    if (st.games == 0) return st;
    const double n = st.games;
    int bonuses = 0, fives = 0;
    std::array<long long, categoryCount> categoryTotals{};
    st.scores.reserve(static_cast<std::size_t>(st.games));
    for (const PlayedGame& game : games) {
        if (game.abandoned) continue;
        // The game's place among the finished games, which is its index in `scores` and the value
        // stored in givenAway.
        const std::size_t i = st.scores.size();
        const SeatResult& r = game.result;
        st.scores.push_back(r.finalScore);
        bonuses += r.bonus > 0;
        fives += r.fives;
        // An open box (-1) counts 0, so it adds nothing to its category's mean.
        for (std::size_t c = 0; c < categoryCount; ++c) categoryTotals[c] += std::max<int>(r.card[c], 0);
        if (r.givenAway) st.givenAway.push_back({static_cast<int>(i), *r.givenAway});
    }
    st.mean = meanOf(st.scores.begin(), st.scores.end());
    st.median = medianOf(st.scores);
    // Safe to dereference: at least one finished game is known here.
    const auto [worst, best] = std::minmax_element(st.scores.begin(), st.scores.end());
    st.best = *best;
    st.worst = *worst;
    st.meanLast10 = meanOfLast(st.scores, PlayerStatistics::recentShort);
    st.meanLast100 = meanOfLast(st.scores, PlayerStatistics::recentLong);
    st.bonusShare = bonuses / n;
    st.fivesPerGame = fives / n;
    for (std::size_t c = 0; c < categoryCount; ++c) st.categoryMeans[c] = static_cast<double>(categoryTotals[c]) / n;

    // The moving average as a running sum over the window.
    st.movingAverage.reserve(st.scores.size());
    long long sum = 0;
    for (std::size_t i = 0; i < st.scores.size(); ++i) {
        sum += st.scores[i];
        // For example, at i = 10 scores[0] is taken off, so the sum covers scores[1..10] over 10
        // games; at i = 3 it covers scores[0..3] and divides by 4.
        if (i >= PlayerStatistics::averageWindow) sum -= st.scores[i - PlayerStatistics::averageWindow];
        const auto count = std::min<std::size_t>(i + 1, PlayerStatistics::averageWindow);
        st.movingAverage.push_back(static_cast<double>(sum) / static_cast<double>(count));
    }

    // For example, with worst = 143 and best = 287: firstBin = 140, best's bin is (280 - 140) / 10
    // = 14, and the histogram holds 15 bins.
    st.firstBin = binOf(st.worst);
    const auto binIndex = [&](int score) {
        return static_cast<std::size_t>((binOf(score) - st.firstBin) / PlayerStatistics::binWidth);
    };
    st.histogram.assign(binIndex(st.best) + 1, 0);
    for (int s : st.scores) ++st.histogram[binIndex(s)];
    return st;
}

} // namespace quorbel
