// SPDX-License-Identifier: GPL-3.0-or-later
#include "NetworkGame.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <algorithm>
#include <set>

#include "Entropy.h"

namespace quorbel::net {

namespace {

using K = Message::Kind;

// What a carrier takes at once (one group-chat payload).
constexpr std::size_t linesPerPayload = 64;
// flush cuts the outgoing lines into sends of at most this many lines and bytes, counting one byte
// per line for its separator.
constexpr std::size_t bytesPerPayload = 16 * 1024;

// The end of this participant's hash chain: from its secret, so a
// participant that restarts reveals the links it joined with.
Bytes32 chainEnd(const Bytes32& secret) {
    // An HMAC-SHA256 of a fixed text keyed by the secret: the same secret gives the same end every
    // time, and resume takes the secret from the journal, so the rebuilt chain is the one joined
    // with.
    const QByteArray message("quorbel chain end");
    const QByteArray key(reinterpret_cast<const char*>(secret.data()), static_cast<qsizetype>(secret.size()));
    const QByteArray mac = QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
    Bytes32 out{};
    std::copy_n(mac.constData(), out.size(), reinterpret_cast<char*>(out.data()));
    return out;
}

// 0 for a line that does not decode, so such a line never moves loggedSeq and flush never logs it.
std::uint64_t seqOf(const std::string& line) {
    const Decoded d = decode(line);
    return d.message ? d.message->seq : 0;
}

} // namespace

struct NetworkGame::State {
    State(TableSetup s, std::string me, Session& sess, Carrier& c, NetworkLog* l)
        : setup(std::move(s)), self(std::move(me)), session(sess), carrier(c), log(l) {}
    TableSetup setup;
    std::string self;
    Session& session;
    Carrier& carrier;
    NetworkLog* log;
    Bytes32 secret{};
    std::unique_ptr<Participant> participant;
    // Who is at the table as far as this side knows; it starts as this participant alone and
    // changes only through onPresence.
    std::set<std::string> present;
    // Senders already told of a version mismatch, so each is reported at most once.
    std::set<std::string> toldVersion;
    // The highest seq written to the log: flush logs only lines above it, so lines taken again for
    // resending are not logged twice.
    std::uint64_t loggedSeq = 0;
    bool done = false; // the game ended (over or ended early) and was told
    // The table as the last counted message left it, for the news of the next.
    struct Snapshot {
        std::size_t seat = 0;
        int turn = 0;
        RollPhase phase = RollPhase::BeforeFirstRoll;
        std::vector<int> totals;
        std::uint64_t steps = 0;
    } before;
};

NetworkGame::NetworkGame(TableSetup setup, std::string self, Session& session, Carrier& carrier, NetworkLog* log)
    : state_(std::make_unique<State>(std::move(setup), std::move(self), session, carrier, log)) {}

NetworkGame::~NetworkGame() {
    // Unhooks the callbacks that capture this, so the carrier cannot call into a destroyed game.
    if (state_->carrier.arrived) state_->carrier.arrived = nullptr;
    state_->carrier.presence = nullptr;
}

const TableSetup& NetworkGame::setup() const { return state_->setup; }
const std::string& NetworkGame::self() const { return state_->self; }
const Participant& NetworkGame::participant() const { return *state_->participant; }

bool NetworkGame::over() const {
    const Game& g = state_->session.game();
    // True as well before prepare, when there is no participant yet; the commands test over()
    // first, which keeps them from reaching a null participant.
    return !state_->participant || state_->participant->endedBy() || !g.hasGame() || g.gameOver();
}

// The session set up as the table says, the participant that counts for it,
// and the carrier's news routed to them.
void NetworkGame::prepare() {
    State& s = *state_;
    std::vector<Seat> seats;
    std::vector<std::string> owners;
    for (const TableSetup::SeatPlan& p : s.setup.seats) {
        seats.push_back(Seat{p.name, p.kind, emptyCard()});
        owners.push_back(p.owner);
    }
    s.session.computerSaid = nullptr;
    s.session.startSetUp(std::move(seats));
    for (std::size_t i = 0; i < owners.size(); ++i)
        if (owners[i] != s.self) s.session.playFromElsewhere(i);
    // The chain comes from the secret, so start and resume set the secret before calling prepare.
    s.participant = std::make_unique<Participant>(s.self, s.setup.participants(), owners, s.session,
                                                  HashChain(s.self, chainEnd(s.secret)));
    s.participant->refused = [this](const std::string& from, const std::string& why) {
        if (refused) refused(from, why);
    };
    s.participant->counted = [this](const Message& m, const std::string& line) { onCounted(m, line); };
    s.present = {s.self};
    s.carrier.arrived = [this](const std::string& from, std::string_view line) { onArrived(from, line); };
    s.carrier.presence = [this](const std::string& who, bool here) { onPresence(who, here); };
    snapshot();
}

void NetworkGame::start() {
    State& s = *state_;
    s.secret = freshContribution();
    prepare();
    // The secret is logged before the join leaves, so a crash after joining can still rebuild the
    // chain whose head the others hold.
    if (s.log) s.log->began(s.setup, s.self, s.secret);
    s.participant->join();
    flush();
}

bool NetworkGame::resume(const NetworkJournal& journal, std::string& why) {
    State& s = *state_;
    if (!(journal.setup == s.setup) || journal.self != s.self) {
        why = "the journal of another game";
        return false;
    }
    s.secret = journal.secret;
    prepare();
    // Every kept message goes through the rules again; the first one refused aborts the resume
    // with its reason.
    s.participant->replaying(true);
    for (const auto& [from, line] : journal.counted) {
        const Verdict v = s.participant->receive(from, line);
        if (!v.ok()) {
            s.participant->replaying(false);
            why = "a message kept as counted that does not count again (" + v.why + ")";
            return false;
        }
    }
    // Lines already in the journal are not logged again when flush meets them.
    for (const std::string& line : journal.sent) s.loggedSeq = std::max(s.loggedSeq, seqOf(line));
    s.participant->resumed(journal.sent);
    snapshot();
    s.participant->join();
    flush();
    if (s.participant->endedBy() || s.session.game().gameOver()) s.done = true;
    return true;
}

void NetworkGame::flush() {
    State& s = *state_;
    std::vector<std::string> lines = s.participant->take();
    if (lines.empty()) return;
    // Written before it leaves: a message this participant has sent is one it keeps.
    for (const std::string& line : lines)
        if (const std::uint64_t seq = seqOf(line); seq > s.loggedSeq) {
            if (s.log) s.log->sent(line);
            s.loggedSeq = seq;
        }
    std::vector<std::string> payload;
    std::size_t bytes = 0;
    for (std::string& line : lines) {
        // A batch goes out before a line is added when it holds 64 lines or the line plus its
        // separator would pass 16 KiB: 70 short lines go as 64, then 6. The test needs a non-empty
        // batch, so no send is empty.
        if (!payload.empty() && (payload.size() == linesPerPayload || bytes + line.size() + 1 > bytesPerPayload)) {
            s.carrier.send(payload);
            payload.clear();
            bytes = 0;
        }
        bytes += line.size() + 1;
        payload.push_back(std::move(line));
    }
    s.carrier.send(payload);
}

void NetworkGame::onArrived(const std::string& from, std::string_view line) {
    State& s = *state_;
    if (!s.participant) return;
    const Verdict v = s.participant->receive(from, line);
    // Only fresh refusals are reported: a NotYet waits, and a resend seen before is not news.
    if (!v.ok() && v.kind == Verdict::Kind::Refused && !v.seen) {
        // Decoded again only to tell another version from other refusals; a line too long is not
        // decoded, and its empty Decoded has no version.
        const Decoded d = line.size() <= maxMessageBytes ? decode(line) : Decoded{};
        if (d.otherVersion) {
            if (s.toldVersion.insert(from).second && otherVersion) otherVersion(from, static_cast<int>(*d.otherVersion));
        } else if (refused) {
            refused(from, v.why);
        }
    }
    // Flushed after every arrival, so whatever the participant queued in answer leaves at once.
    flush();
}

void NetworkGame::onPresence(const std::string& who, bool here) {
    State& s = *state_;
    if (who == s.self) return;
    // Only a change is news: a join from someone present or a leave from someone absent says
    // nothing, so carrier presence and counted join and leave messages are each told once.
    const bool news = here ? s.present.insert(who).second : s.present.erase(who) > 0;
    if (news && presence) presence(who, here);
}

void NetworkGame::snapshot() {
    State& s = *state_;
    const Game& g = s.session.game();
    s.before.seat = static_cast<std::size_t>(g.playerSlot());
    s.before.turn = g.TurnNumber;
    s.before.phase = g.rollPhase;
    s.before.totals.clear();
    for (std::size_t i = 0; i < g.players.size(); ++i) s.before.totals.push_back(g.totals(i).grandTotal);
    s.before.steps = s.participant ? s.participant->steps() : 0;
}

void NetworkGame::onCounted(const Message& m, const std::string& line) {
    State& s = *state_;
    if (s.log) s.log->counted(m.sender, line);
    if (m.kind == K::Join || m.kind == K::Leave) {
        onPresence(m.sender, m.kind == K::Join);
        return;
    }
    const Game& g = s.session.game();
    const State::Snapshot before = s.before;
    snapshot();
    // A Roll line may still wait for reveals, so a roll counts as made only when a Roll or Reveal
    // moved the participant's step count; a Reveal that completes nothing tells nothing.
    const bool made = (m.kind == K::Roll || m.kind == K::Reveal) && s.participant->steps() != before.steps; // a roll
    if (m.kind == K::Reveal && !made) return;
    // The news of a seat not played here by a person, as the computer's.
    const std::size_t seat = before.seat;
    // News is told for every seat but one owned here and played by a person.
    const bool told = seat < g.players.size() &&
                      !(s.participant->seatOwners()[seat] == s.self && !isComputer(g.players[seat].kind));
    // snapshot has already moved s.before, so seat holds the seat that acted and s.before.seat the
    // one now on turn.
    const bool turnEnded = g.gameOver() || g.TurnNumber != before.turn || s.before.seat != seat;
    const std::string who = seat < g.players.size() ? g.players[seat].name : std::string();
    // The grand total the acting seat gained: 120 before and 145 after gives 25.
    const int points = seat < before.totals.size() ? g.totals(seat).grandTotal - before.totals[seat] : 0;
    if (told && said) {
        if (m.kind == K::Roll && before.phase != RollPhase::BeforeFirstRoll) {
            ComputerNews holds{ComputerNews::Kind::Holds, who, {}, {}, 0, 0};
            for (int n = 1; n <= 5; ++n)
                if (g.dice.die(n).held) holds.faces.push_back(g.dice.die(n).face);
            said(holds);
        }
        if (m.kind == K::Choose) {
            const auto category = static_cast<ScoreCategory>(m.value);
            const bool givenUp = category == ScoreCategory::Quorbel && points == 0;
            said(ComputerNews{givenUp ? ComputerNews::Kind::GivesUp : ComputerNews::Kind::Chooses, who, {}, category,
                              points, 0});
        } else if (made && turnEnded) {
            said(ComputerNews{ComputerNews::Kind::RollsQuorbel, who, {}, ScoreCategory::Quorbel, points, 0});
        }
    }
    Committed committed;
    // Only a choice or a roll that ends a turn takes lastCommitted; otherwise the front end gets a
    // default Committed.
    if (m.kind == K::Choose || (made && turnEnded)) committed = s.participant->lastCommitted();
    if (made && rolled) rolled();
    if (changed) changed(committed);
    if (s.done) return;
    if (m.kind == K::End) {
        s.done = true;
        if (s.session.abandonedGame)
            if (const auto soFar = s.session.gameSoFar()) s.session.abandonedGame(*soFar);
        if (s.log) s.log->finished();
        if (endedEarly) endedEarly(m.sender);
    } else if (g.gameOver()) {
        s.done = true;
        if (s.log) s.log->finished();
    }
}

// ---- Commands. ----

bool NetworkGame::myTurn() const {
    const State& s = *state_;
    // Besides over, refused while a roll is under way, while participant reports a command
    // pending, or until every head is in; then the on-turn participant must be this one and its
    // seat not a computer's.
    if (over() || s.participant->rolling() || s.participant->commandPending() || !s.participant->headsIn()) return false;
    const Game& g = s.session.game();
    return s.participant->onTurn() == s.self && !isComputer(g.players[static_cast<std::size_t>(g.playerSlot())].kind);
}

void NetworkGame::roll() {
    // Sent only when rollTaken says the session's game would take a roll now.
    if (!myTurn() || !rollTaken(state_->session.game())) return;
    state_->participant->askRoll();
    flush();
}

namespace {
// Tries the click on a copy of the dice, so a click that would change nothing sends nothing and
// the session's dice stay as they are until the message counts.
template <typename Click>
bool changes(const Game& g, Click click) {
    DiceArea copy = g.dice;
    click(copy);
    return !(copy == g.dice);
}
} // namespace

void NetworkGame::hold(int n) {
    if (!myTurn() || !changes(state_->session.game(), [n](DiceArea& d) { d.holdButtonClick(n, unseen(), true); })) return;
    state_->participant->hold(n);
    flush();
}

void NetworkGame::clickDie(int n) {
    if (!myTurn() || !changes(state_->session.game(), [n](DiceArea& d) { d.imgDiceClick(n, unseen(), true); })) return;
    state_->participant->clickDie(n);
    flush();
}

void NetworkGame::clearHolds() {
    if (!myTurn() || !changes(state_->session.game(), [](DiceArea& d) { d.btnClearHoldsClick(unseen(), true); })) return;
    state_->participant->clearHolds();
    flush();
}

void NetworkGame::choose(ScoreCategory category, const Ask& ask) {
    if (!myTurn()) return;
    const ProbedChoice probed = probeChoice(state_->session.game(), category, ask);
    if (!probed.taken) return;
    state_->participant->choose(category, probed.answers);
    flush();
}

std::optional<int> NetworkGame::computerDue() const {
    const State& s = *state_;
    // The same gates as myTurn, then this participant must be the one on turn with the session's
    // computer on turn; hurrying makes the next step due at once (0 ms).
    if (over() || s.participant->rolling() || s.participant->commandPending() || !s.participant->headsIn())
        return std::nullopt;
    if (s.participant->onTurn() != s.self || !s.session.computerOnTurn()) return std::nullopt;
    if (s.session.hurrying()) return 0;
    return s.session.computerDue();
}

void NetworkGame::computerStep() {
    State& s = *state_;
    // Tests computerDue again, so a call that comes early or late does nothing.
    if (!computerDue()) return;
    const ComputerAction action = s.session.computerNext();
    // Only the Preparing news is passed on here; the rest is told by onCounted once the action
    // counts.
    if (action.news && action.news->kind == ComputerNews::Kind::Preparing && said) said(*action.news);
    switch (action.kind) {
    case ComputerAction::Kind::None: return;
    case ComputerAction::Kind::Roll: s.participant->askRoll(); break;
    case ComputerAction::Kind::Toggle: s.participant->hold(action.die); break;
    case ComputerAction::Kind::Choose: s.participant->choose(action.category, {}); break;
    }
    flush();
}

// ---- Someone away. ----

std::vector<std::string> NetworkGame::away() const {
    std::vector<std::string> out;
    for (const std::string& p : state_->setup.participants())
        if (!state_->present.contains(p)) out.push_back(p);
    return out;
}

void NetworkGame::letComputerPlay(const std::string& participant, PlayerKind strength) {
    State& s = *state_;
    // Ignored once over, for this participant's own seats, and for a strength that is not a
    // computer's; each seat the participant owns gets its own message.
    if (over() || participant == s.self || !isComputer(strength)) return;
    const std::vector<std::string> owners = s.participant->seatOwners();
    for (std::size_t seat = 0; seat < owners.size(); ++seat)
        if (owners[seat] == participant) s.participant->letComputerPlay(seat, strength);
    flush();
}

void NetworkGame::leave() {
    if (!state_->participant) return;
    state_->participant->leave();
    flush();
}

void NetworkGame::backAgain() {
    if (!state_->participant) return;
    state_->participant->backAgain();
    flush();
}

void NetworkGame::endGame() {
    if (over()) return;
    state_->participant->endGame();
    flush();
}

} // namespace quorbel::net
