// SPDX-License-Identifier: GPL-3.0-or-later
// One player's figures from the history.

#include "Statistics.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace quorbel {

namespace {

double meanOf(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last) {
    const auto n = std::distance(first, last);
    return n ? static_cast<double>(std::accumulate(first, last, 0LL)) / static_cast<double>(n) : 0.0;
}

double meanOfLast(const std::vector<int>& scores, int count) {
    const auto n = std::min<std::size_t>(scores.size(), static_cast<std::size_t>(count));
    return meanOf(scores.end() - static_cast<std::ptrdiff_t>(n), scores.end());
}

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
    return (score >= 0 ? score / w : -((-score + w - 1) / w)) * w;
}

} // namespace

std::vector<HistoryPlayer> playersIn(const std::vector<RecordedGame>& games) {
    std::map<std::string, HistoryPlayer> byName;
    for (const RecordedGame& g : games)
        for (const SeatResult& s : g.game.seats) {
            auto [it, added] = byName.try_emplace(s.name, HistoryPlayer{s.name, s.kind, 0});
            if (s.kind == PlayerKind::Person) it->second.kind = PlayerKind::Person;
            ++it->second.games;
        }
    std::vector<HistoryPlayer> players;
    for (auto& [name, player] : byName) players.push_back(std::move(player));
    std::stable_partition(players.begin(), players.end(),
                          [](const HistoryPlayer& p) { return p.kind == PlayerKind::Person; });
    return players;
}

std::vector<PlayedGame> gamesOf(const std::vector<RecordedGame>& games, const std::string& name) {
    std::vector<PlayedGame> played;
    for (const RecordedGame& g : games)
        for (const SeatResult& s : g.game.seats)
            if (s.name == name) played.push_back({g.id, g.game.finishedAt, s});
    return played;
}

PlayerStatistics statisticsOf(const std::vector<PlayedGame>& games) {
    PlayerStatistics st;
    if (games.empty()) return st;
    st.games = static_cast<int>(games.size());
    const double n = st.games;
    int bonuses = 0, fives = 0;
    std::array<long long, categoryCount> categoryTotals{};
    st.scores.reserve(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        const SeatResult& r = games[i].result;
        st.scores.push_back(r.finalScore);
        bonuses += r.bonus > 0;
        fives += r.fives;
        for (std::size_t c = 0; c < categoryCount; ++c) categoryTotals[c] += std::max<int>(r.card[c], 0);
        if (r.givenAway) st.givenAway.push_back({static_cast<int>(i), *r.givenAway});
    }
    st.mean = meanOf(st.scores.begin(), st.scores.end());
    st.median = medianOf(st.scores);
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
        if (i >= PlayerStatistics::averageWindow) sum -= st.scores[i - PlayerStatistics::averageWindow];
        const auto count = std::min<std::size_t>(i + 1, PlayerStatistics::averageWindow);
        st.movingAverage.push_back(static_cast<double>(sum) / static_cast<double>(count));
    }

    st.firstBin = binOf(st.worst);
    const auto binIndex = [&](int score) {
        return static_cast<std::size_t>((binOf(score) - st.firstBin) / PlayerStatistics::binWidth);
    };
    st.histogram.assign(binIndex(st.best) + 1, 0);
    for (int s : st.scores) ++st.histogram[binIndex(s)];
    return st;
}

} // namespace quorbel
