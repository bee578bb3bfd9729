// SPDX-License-Identifier: GPL-3.0-or-later
// The session driven headless, as a front end drives it: whole games of
// people and computers with the coach on, the computer's turns taken as the
// front end's timer asks for them, and the end of the game handed to the
// history and the top ten. The records, cards and places must be those of
// the same players at the same dice through the engine alone.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EnginePlay.h"
#include "Review.h"
#include "Session.h"

namespace quorbel {
namespace {

const std::string builtTable = QUORBEL_STRATEGY_TABLE;

// The front end's part of the rules: every question Yes, and a log of who
// was on turn when asked, and what was heard and shown.
class FrontWindow : public GameWindow {
public:
    explicit FrontWindow(const Game*& game) : game_(game) {}
    bool askYesNo(Question, std::optional<ScoreCategory>) override {
        askedSeats.push_back(game_->playerSlot());
        return true;
    }
    void showReadyNotice(const std::string& name) override {
        readyNotices.push_back(name);
        if (onReady) onReady(name);
    }
    std::function<void(const std::string&)> onReady;
    void showCelebration() override {}
    void showNewGameDialog() override {}
    void playSound(Sound) override { ++sounds; }
    void repaint(Control) override {}
    void loadPicture(ImageTarget, const std::string&) override {}
    void showNotice(Notice) override { ++notices; }

    std::vector<int> askedSeats;
    std::vector<std::string> readyNotices;
    int sounds = 0, notices = 0;

private:
    const Game*& game_;
};

class Keepers : public GameKeepers {
public:
    void keepInHistory(const FinishedGame& game) override { kept.push_back(game); }
    HighScoreResult offerTopTen(const std::string& name, std::uint16_t score) override {
        offered.emplace_back(name, score);
        return {};
    }
    std::vector<FinishedGame> kept;
    std::vector<std::pair<std::string, int>> offered;
};

struct Table {
    explicit Table(std::uint64_t seed)
        : provider({builtTable}, ""), window(shown),
          session(window, seed, [this]() -> strategy::StrategyProvider& { return provider; }) {
        shown = &session.game();
        provider.wait();
    }
    strategy::StrategyProvider provider;
    const Game* shown = nullptr;
    FrontWindow window;
    Session session;
};

// The seats of the games below: people played by players of the test's
// own, each deciding as a computer of that strength would.
struct SeatPlan {
    std::string name;
    PlayerKind kind;            // as the game knows the seat
    strategy::Strength decides; // how the test plays a person
};
const std::vector<SeatPlan> seats = {{"Ann", PlayerKind::Person, strategy::Strength::Strong},
                                     {"Robo", PlayerKind::Casual, strategy::Strength::Casual},
                                     {"Lena", PlayerKind::Person, strategy::Strength::Casual},
                                     {"Max", PlayerKind::Perfect, strategy::Strength::Perfect},
                                     {"Zoë", PlayerKind::Person, strategy::Strength::Perfect},
                                     {"Kit", PlayerKind::Strong, strategy::Strength::Strong}};

std::unique_ptr<strategy::Player> playerFor(const strategy::Strategy& s, std::size_t seat, std::uint64_t seed) {
    auto p = strategy::makePlayer(s, seats[seat].decides);
    // The session seeds its computer players so; the test's people alike.
    p->startGame(seed + seat);
    return p;
}

// Plays the game to its end: the people's commands from their players, the
// computer's steps as the front end's timer would take them. Returns the end.
GameEnd playToTheEnd(Table& t, std::uint64_t seed, std::vector<ComputerNews>& news) {
    Session& s = t.session;
    Game& g = s.game();
    std::vector<std::unique_ptr<strategy::Player>> people(seats.size());
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (!isComputer(seats[i].kind)) people[i] = playerFor(t.provider.wait(), i, seed);
    s.computerSaid = [&news](const ComputerNews& n) { news.push_back(n); };
    std::optional<GameEnd> end;
    std::optional<std::pair<int, int>> turn;
    for (int guard = 0; !g.gameOver() && guard < 10000; ++guard) {
        while (g.dice.anyTimerRunning())
            for (int n = 1; n <= 5; ++n)
                if (g.dice.die(n).timer.running)
                    if (const Committed c = s.tick(n); c.gameEnd) end = c.gameEnd;
        if (g.gameOver()) break;
        const auto seat = static_cast<std::size_t>(g.playerSlot());
        if (s.computerOnTurn()) {
            EXPECT_EQ(s.computerDue(), ComputerSeats::pauseOf(s.pace()));
            const ComputerStep step = s.computerStep();
            EXPECT_TRUE(step.acted);
            if (step.committed.gameEnd) end = step.committed.gameEnd;
            continue;
        }
        EXPECT_EQ(s.computerDue(), std::nullopt) << "nothing is due on a person's turn";
        strategy::Player& p = *people.at(seat);
        if (turn != std::pair<int, int>{g.TurnNumber, static_cast<int>(seat)}) {
            turn = {g.TurnNumber, static_cast<int>(seat)};
            p.startTurn(strategy::turnStateOf(g));
        }
        if (g.rollPhase == RollPhase::BeforeFirstRoll) {
            s.roll();
            continue;
        }
        const strategy::Decision d = p.decide(strategy::facesOf(g), rollsLeft(g.rollPhase));
        if (d.commit) {
            if (const Committed c = s.choose(*d.commit); c.gameEnd) end = c.gameEnd;
            continue;
        }
        for (int n = 1; n <= 5; ++n)
            if (g.dice.die(n).held != d.hold[static_cast<std::size_t>(n - 1)]) s.hold(n);
        s.roll();
    }
    EXPECT_TRUE(g.gameOver());
    EXPECT_TRUE(end.has_value());
    return end.value_or(GameEnd{});
}

TEST(Session, SixSeatGamesOfPeopleAndComputersComeOutAsThroughTheEngine) {
    for (const std::uint64_t seed : {11u, 2026u, 90210u}) {
        SCOPED_TRACE(seed);
        Table t(seed);
        Session& s = t.session;
        std::vector<Seat> chosen;
        for (const SeatPlan& p : seats) chosen.push_back(Seat{p.name, p.kind});
        s.setSeats(chosen);
        s.setCoach(true);
        int verdicts = 0;
        s.coachSaid = [&](const strategy::ReviewedDecision&) { ++verdicts; };
        s.startNewGame();

        std::vector<ComputerNews> news;
        // Lena follows Robo: under her hand-over notice, what Robo chose is told already.
        int handOvers = 0;
        t.window.onReady = [&](const std::string& name) {
            if (name != "Lena") return;
            ++handOvers;
            ASSERT_FALSE(news.empty());
            EXPECT_EQ(news.back().who, "Robo");
            // Its choice, its giving up, or its rolled five of a kind: never a hold.
            EXPECT_NE(news.back().kind, ComputerNews::Kind::Holds);
            EXPECT_NE(news.back().kind, ComputerNews::Kind::Preparing);
        };
        const GameEnd end = playToTheEnd(t, seed, news);
        EXPECT_GT(handOvers, 0);
        Keepers keepers;
        const GameOutcome outcome = s.finish(end, std::chrono::sys_seconds{std::chrono::seconds{1'800'000'000}}, keepers);

        // The same players at the same dice through the engine alone.
        std::vector<std::unique_ptr<strategy::Player>> same;
        std::vector<strategy::Player*> bySeat;
        for (std::size_t i = 0; i < seats.size(); ++i) {
            same.push_back(playerFor(t.provider.wait(), i, seed));
            bySeat.push_back(same.back().get());
        }
        std::vector<strategy::GameRecord> records;
        const strategy::PlayedTable engine = strategy::playTable(bySeat, seed, &records);

        ASSERT_EQ(keepers.kept.size(), 1u);
        const FinishedGame& kept = keepers.kept.front();
        ASSERT_EQ(kept.seats.size(), seats.size());
        ASSERT_EQ(s.lastGame().size(), seats.size());
        int personDecisions = 0;
        for (std::size_t i = 0; i < seats.size(); ++i) {
            SCOPED_TRACE(seats[i].name);
            const SeatResult& row = kept.seats[i];
            EXPECT_EQ(row.name, seats[i].name);
            EXPECT_EQ(row.kind, seats[i].kind);
            EXPECT_EQ(row.finalScore, engine.seats[i].score);
            for (const CategoryInfo& c : categories)
                EXPECT_EQ(row.card[index(c.category)], engine.seats[i].card[index(c.category)]);
            ASSERT_TRUE(row.record.has_value());
            EXPECT_EQ(*row.record, strategy::toText(records[i]));
            const strategy::GameReview review = strategy::review(t.provider.wait(), records[i]);
            EXPECT_EQ(row.givenAway, static_cast<int>(std::lround(review.givenAway)));
            EXPECT_EQ(row.luck, review.luck);
            EXPECT_EQ(s.lastGame()[i].name, seats[i].name);
            EXPECT_EQ(strategy::toText(s.lastGame()[i].record), *row.record);
            if (!isComputer(seats[i].kind))
                for (const strategy::RecordedDecision& d : records[i].decisions)
                    personDecisions += d.choice.kind != strategy::Choice::Kind::FiveOfAKind;
        }
        // Places from the standings, best first there and by seat here.
        ASSERT_EQ(outcome.standings.size(), seats.size());
        for (const Placing& p : outcome.standings) EXPECT_EQ(kept.seats[p.seat].place, p.place);
        ASSERT_EQ(engine.end.standings.size(), seats.size());
        for (std::size_t i = 0; i < seats.size(); ++i) {
            EXPECT_EQ(outcome.standings[i].seat, engine.end.standings[i].seat);
            EXPECT_EQ(outcome.standings[i].score, engine.end.standings[i].score);
            EXPECT_EQ(outcome.standings[i].place, engine.end.standings[i].place);
        }
        // Only the people's scores go to the top ten, in seat order.
        const std::vector<std::pair<std::string, int>> offered = {{"Ann", kept.seats[0].finalScore},
                                                                  {"Lena", kept.seats[2].finalScore},
                                                                  {"Zoë", kept.seats[4].finalScore}};
        EXPECT_EQ(keepers.offered, offered);
        // The coach spoke after every keep and choice of a person, never a computer's.
        EXPECT_EQ(verdicts, personDecisions);
        // The computer was never asked through the front end: its answers are its own.
        for (int seat : t.window.askedSeats) EXPECT_FALSE(isComputer(seats[static_cast<std::size_t>(seat)].kind));
        // Each of the computers' turns ended in one piece of news: the box it
        // chose, or the five of a kind its roll scored at once, with the points.
        int choices = 0, rolled = 0;
        for (const ComputerNews& n : news) {
            if (n.kind == ComputerNews::Kind::Chooses || n.kind == ComputerNews::Kind::GivesUp) ++choices;
            if (n.kind == ComputerNews::Kind::RollsQuorbel) {
                ++rolled;
                EXPECT_TRUE(n.points == 50 || n.points == 100) << n.points;
            }
            if (n.kind != ComputerNews::Kind::Holds && n.kind != ComputerNews::Kind::Preparing) {
                EXPECT_TRUE(n.who == "Robo" || n.who == "Max" || n.who == "Kit") << n.who;
            }
        }
        EXPECT_EQ(choices, engine.seats[1].commits + engine.seats[3].commits + engine.seats[5].commits);
        EXPECT_EQ(choices + rolled, 3 * 13);
        EXPECT_EQ(t.window.notices, 0) << "no command was refused";
    }
}

TEST(Session, AHintMarksTheBestMoveUntilTheTableChanges) {
    Table t(5);
    Session& s = t.session;
    s.setSeats({Seat{"Ann"}, Seat{"Robo", PlayerKind::Perfect}});
    EXPECT_EQ(s.hint().kind, HintAnswer::Kind::RollFirst) << "no game yet";
    s.startNewGame();
    EXPECT_EQ(s.hint().kind, HintAnswer::Kind::RollFirst);
    s.roll();
    EXPECT_EQ(s.hint().kind, HintAnswer::Kind::Rolling);
    while (s.game().dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (s.game().dice.die(n).timer.running) s.tick(n);

    const HintAnswer hint = s.hint();
    ASSERT_EQ(hint.kind, HintAnswer::Kind::Best);
    ASSERT_FALSE(hint.best.options.empty());
    const strategy::TurnPlan plan = t.provider.wait().plan(strategy::turnStateOf(s.game()));
    EXPECT_EQ(hint.best.options.front().value, plan.options(strategy::facesOf(s.game()), 2).front().value);
    EXPECT_EQ(s.hintMarks(), hint.best.marks);
    EXPECT_TRUE(s.hintHolds());
    // A hold changes the table: the hint no longer holds.
    s.hold(1);
    EXPECT_FALSE(s.hintHolds());
    s.dropHint();
    EXPECT_EQ(s.hintMarks(), HintMarks{});
    // On the computer's turn there is no hint to give.
    s.choose(ScoreCategory::Chance);
    ASSERT_TRUE(s.computerOnTurn());
    EXPECT_EQ(s.hint().kind, HintAnswer::Kind::ComputersTurn);
}

TEST(Session, NoHintIsGivenOnTheTurnOfAPersonAtAnotherComputer) {
    Table t(9);
    Session& s = t.session;
    s.setSeats({Seat{"Ann"}, Seat{"Bo"}});
    s.playFromElsewhere(1);
    s.startNewGame();
    s.roll();
    while (s.game().dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n)
            if (s.game().dice.die(n).timer.running) s.tick(n);
    EXPECT_EQ(s.hint().kind, HintAnswer::Kind::Best) << "Ann's turn, here";
    s.choose(ScoreCategory::Chance);
    ASSERT_EQ(s.game().playerSlot(), 1);
    EXPECT_EQ(s.hint().kind, HintAnswer::Kind::OthersTurn) << "Bo's turn, played elsewhere";
}

TEST(Session, TheComputerHurriedIsSilentAndNothingIsDueMeanwhile) {
    Table t(8);
    Session& s = t.session;
    s.setSeats({Seat{"Robo", PlayerKind::Strong}, Seat{"Ann"}});
    s.startNewGame();
    ASSERT_TRUE(s.computerOnTurn());
    s.setPace(ComputerSeats::Pace::Fast);
    EXPECT_EQ(s.computerDue(), ComputerSeats::pauseOf(ComputerSeats::Pace::Fast));
    s.setHurrying(true);
    EXPECT_EQ(s.computerDue(), std::nullopt);
    const int heard = t.window.sounds;
    for (int guard = 0; guard < 100 && s.computerOnTurn(); ++guard) {
        while (s.game().dice.anyTimerRunning())
            for (int n = 1; n <= 5; ++n)
                if (s.game().dice.die(n).timer.running) s.tick(n);
        s.computerStep();
    }
    s.setHurrying(false);
    EXPECT_EQ(s.game().playerSlot(), 1) << "the computer's turn is over";
    EXPECT_EQ(t.window.sounds, heard);
    // A seat played from elsewhere is never the computer's to play.
    s.playFromElsewhere(0);
    EXPECT_EQ(s.driver(0), SeatDriver::Elsewhere);
    EXPECT_EQ(s.driver(1), SeatDriver::Here);
}

} // namespace
} // namespace quorbel
