// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/NetworkTable.h"

#include <QDateTime>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <set>
#include <utility>

#include "main/ComputerPacer.h"
#include "main/Main.h"
#include "main/PlayersSide.h"
#include "network/AwayBar.h"
#include "network/PacedCarrier.h"
#include "network/RollShow.h"
#include "play/ComputerWords.h"
#include "play/PlayersPanel.h"
#include "Message.h"
#include "PressAccessible.h"

namespace quorbel {

namespace {

// Milliseconds since the epoch, the clock that awaySince_ records and that renderAway compares
// against offerDelay_.
qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

// Each person's score goes to the top ten of their own computer: here only
// the seats this player played; the history keeps the whole game.
class OwnScores final : public GameKeepers {
public:
    // `own` holds the seat names this player played. `base` is held by reference, so it must
    // outlive this wrapper.
    OwnScores(GameKeepers& base, std::set<std::string> own) : base_(base), own_(std::move(own)) {}
    void keepInHistory(const FinishedGame& game) override { base_.keepInHistory(game); }
    HighScoreResult offerTopTen(const std::string& name, std::uint16_t score) override {
        // A name from another computer gets a default HighScoreResult, and the base top ten is
        // never asked about it; history still receives every game through keepInHistory.
        if (!own_.contains(name)) return {};
        return base_.offerTopTen(name, score);
    }

private:
    GameKeepers& base_;
    std::set<std::string> own_;
};

} // namespace

// Parented to the window, so Qt deletes it with the window. The offer timer and the bar's
// callbacks are set up before attach(), because the game's presence callback calls renderAway,
// which uses bar_.
NetworkTable::NetworkTable(TfrmMain& window, net::NetworkGame& game, PacedCarrier& carrier)
    : QObject(&window), w_(window), game_(game), carrier_(carrier) {
    setObjectName(QStringLiteral("networkTable"));
    offerTimer_ = new QTimer(this);
    offerTimer_->setSingleShot(true);
    // The timer fires when the earliest pending away participant reaches the offer delay.
    // renderAway then offers the choices and re-arms the timer for anyone still pending.
    connect(offerTimer_, &QTimer::timeout, this, [this] { renderAway(); });
    bar_ = new AwayBar();
    bar_->letComputerPlay = [this](PlayerKind strength) {
        // The callback is ignored while a modal dialog is up; otherwise it runs through the
        // window's event handling.
        if (underModal(&w_)) return;
        w_.handleEvent([this, strength] {
            // Each away participant who is not yet in handed_ is handed over once, and is recorded
            // first so a second click does not send again. Each handover is sent through command,
            // so replies wait until it is out.
            for (const auto& [participant, since] : awaySince_)
                if (!handed_.contains(participant)) {
                    handed_.insert(participant);
                    command([&] { game_.letComputerPlay(participant, strength); });
                }
            renderAway();
        });
    };
    bar_->endGame = [this] {
        if (underModal(&w_)) return;
        w_.handleEvent([this] {
            // The buttons default to No and escape to No, so Enter or Esc never ends the game for
            // everyone.
            QMessageBox box(QMessageBox::Question, QStringLiteral("Quorbel"),
                            tr("End the game for everyone with the scores so far?"),
                            QMessageBox::Yes | QMessageBox::No, &w_);
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            if (box.exec() == QMessageBox::Yes) command([this] { game_.endGame(); });
        });
    };
    attach();
}

NetworkTable::~NetworkTable() {
    // These are given back only while still attached; leave() already undid them otherwise. The
    // footer is cleared in either case so the panel no longer refers to the bar deleted next.
    if (attached_) {
        carrier_.delivering = nullptr;
        carrier_.delivered = nullptr;
        w_.driveFrom(nullptr);
        w_.session().computerSaid = computerSaid_;
    }
    if (auto* panel = w_.playersPanel()) panel->setFooter(nullptr, nullptr);
    delete bar_;
}

void NetworkTable::attach() {
    attached_ = true;
    show_ = new RollShow(this, w_.port());
    // If the player opens the New Game dialog mid-game, the table leaves first and the next game
    // is a local one.
    show_->beforeNewGame = [this] { leave(); };
    w_.driveFrom(this);
    // A game played from several places is kept by its own journal, and
    // tells what others did through the game (the session's own news go
    // quiet meanwhile).
    w_.session().keepIn(nullptr);
    // The session's callback is saved so leave() or the destructor can restore it.
    computerSaid_ = w_.session().computerSaid;
    ComputerPacer& pacer = w_.pacer();
    // takeStep declines (false) while a roll is still showing, so a computer step never overtakes
    // what is on screen.
    pacer.onTurn = [this] { return attached_ && game_.computerDue().has_value(); };
    pacer.due = [this] { return attached_ ? game_.computerDue() : std::nullopt; };
    pacer.takeStep = [this] {
        if (show_->playing()) return false;
        w_.handleEvent([this] { command([this] { game_.computerStep(); }); });
        return true;
    };
    // Recording starts before the first arrival of a run, so everything it changes is kept;
    // delivered() then plays it back.
    carrier_.delivering = [this] { show_->record(true); };
    carrier_.delivered = [this] { delivered(); };
    game_.changed = [this](const Committed& committed) {
        // Only a game end is remembered here; settle() acts on it after the show.
        if (committed.gameEnd) ended_ = committed;
    };
    game_.said = [this](const ComputerNews& news) { w_.playersSide().announce(computerNewsText(news)); };
    game_.refused = [this](const std::string& from, const std::string& why) {
        w_.playersSide().announce(
            tr("A message from %1 did not count: %2").arg(nameOf(from), QString::fromStdString(why)));
    };
    game_.presence = [this](const std::string& participant, bool present) {
        // This player's own presence is ignored. Coming back clears the away time and any
        // handover. Going away keeps the first timestamp, so repeated reports do not restart the
        // offer delay.
        if (participant == game_.self()) return;
        if (present) {
            awaySince_.erase(participant);
            handed_.erase(participant);
        } else if (!awaySince_.contains(participant)) {
            awaySince_[participant] = now();
        }
        renderAway();
    };
    game_.endedEarly = [this](const std::string& by) {
        w_.playersSide().announce(tr("%1 ended the game.").arg(nameOf(by)));
    };
    game_.otherVersion = [this](const std::string& participant, int version) {
        w_.playersSide().announce(tr("%1 plays another version of Quorbel's network game (%2, this one %3).")
                                      .arg(nameOf(participant))
                                      .arg(version)
                                      .arg(net::protocolVersion));
    };
}

// quietSetUp around start() suppresses the New Game dialog the game may ask for while the host's
// table is set up.
void NetworkTable::start() {
    w_.buildWindow();
    w_.playersSide().forgetStandings();
    show_->quietSetUp = true;
    command([this] { game_.start(); });
    show_->quietSetUp = false;
    settle();
}

bool NetworkTable::resume(const net::NetworkJournal& journal, std::string& why) {
    w_.buildWindow();
    w_.playersSide().forgetStandings();
    show_->quietSetUp = true;
    // Nothing of the game so far is heard or shown again; what arrives
    // meanwhile counts after it.
    carrier_.hold();
    show_->record(true);
    const bool ok = game_.resume(journal, why);
    show_->record(false);
    show_->discard();
    show_->quietSetUp = false;
    carrier_.release();
    // A game end met during the replay is dropped, so EndGame is not run for it. On failure `why`
    // is whatever game_.resume filled in.
    ended_.reset();
    if (!ok) return false;
    // The table as it stands: the dice's faces and the roll picture.
    const Game& g = w_.game();
    // Dice 1 to 5 whose face is above 0 get their picture, shown at once because recording is off.
    // For example, n = 3 with face 4 loads target Dice1+2 from ImagePath + "/Images/Dice4.jpg".
    for (int n = 1; n <= 5; ++n)
        if (const int face = g.dice.die(n).face; face > 0)
            show_->loadPicture(static_cast<ImageTarget>(static_cast<int>(ImageTarget::Dice1) + n - 1),
                               g.ImagePath + "/Images/Dice" + std::to_string(face) + ".jpg");
    settle();
    return true;
}

void NetworkTable::leave() {
    // Repeated calls do nothing once detached.
    if (!attached_) return;
    attached_ = false;
    offerTimer_->stop();
    // The others are told this player has left (the game stays kept, to
    // come back to); nothing more reaches it: the session is the next game's.
    if (!game_.over()) game_.leave();
    // The hold is never released here, so nothing queued reaches this table again.
    carrier_.hold();
    carrier_.delivering = nullptr;
    carrier_.delivered = nullptr;
    game_.changed = nullptr;
    game_.said = nullptr;
    game_.refused = nullptr;
    game_.presence = nullptr;
    game_.endedEarly = nullptr;
    game_.otherVersion = nullptr;
    bar_->showAway({}, false, false);
    if (auto* panel = w_.playersPanel()) panel->setFooter(nullptr, nullptr);
    bar_->setParent(nullptr);
    // The seats as they were, each played here again (the remote ones by
    // people at this computer) should the next game keep them.
    Session& session = w_.session();
    // The players are copied into the session's seats, so every seat becomes local.
    session.setSeats(std::vector<Seat>(session.game().players));
    show_->beforeNewGame = nullptr;
    w_.port().divert(nullptr);
    w_.driveFrom(nullptr);
    session.computerSaid = computerSaid_;
    // Called last, after everything is unhooked, so the owner may let the game go from inside it.
    if (left) left();
}

void NetworkTable::setOfferDelay(int ms) {
    offerDelay_ = ms;
    // Re-rendering makes the new delay apply to people who are already away.
    renderAway();
}

template <typename F> void NetworkTable::command(F&& send) {
    // What the command sends and what comes back meanwhile counts after it.
    CarrierHold hold(carrier_);
    send();
}

// Commands are open only while attached, on this player's turn, and with no show running.
bool NetworkTable::open() const { return attached_ && game_.myTurn() && !show_->playing(); }
void NetworkTable::roll() { command([this] { game_.roll(); }); }
void NetworkTable::hold(int n) { command([this, n] { game_.hold(n); }); }
void NetworkTable::clickDie(int n) { command([this, n] { game_.clickDie(n); }); }
void NetworkTable::clearHolds() { command([this] { game_.clearHolds(); }); }

Committed NetworkTable::choose(ScoreCategory category) {
    // The rules' questions in the window's boxes, before the choice goes out.
    command([this, category] {
        game_.choose(category, [this](Question question, std::optional<ScoreCategory> box) {
            return w_.askYesNo(question, box);
        });
    });
    // The empty Committed means nothing is applied locally; the choice takes effect when it
    // arrives back through the carrier.
    return {}; // it counts when it comes back
}

bool NetworkTable::key(int key) { return bar_->key(key); }

bool NetworkTable::showing() const { return show_->playing(); }

GameKeepers& NetworkTable::keepers(GameKeepers& base) {
    std::set<std::string> own;
    for (const auto& seat : game_.setup().seats)
        if (seat.owner == game_.self()) own.insert(seat.name);
    // This replaces any previous wrapper, so the returned reference stays valid only until the
    // next keepers() call or destruction.
    ownScores_ = std::make_unique<OwnScores>(base, std::move(own));
    return *ownScores_;
}

void NetworkTable::delivered() {
    show_->record(false);
    // Nothing more counts until what counted has shown.
    carrier_.hold();
    show_->play([this] {
        settle();
        carrier_.release();
    });
}

void NetworkTable::settle() {
    w_.handleEvent([this] {
        // The exchange empties ended_ first, so the end runs at most once even if settle is
        // re-entered.
        if (auto end = std::exchange(ended_, std::nullopt); end && end->gameEnd) {
            offerTimer_->stop();
            bar_->showAway({}, false, false);
            CarrierHold hold(carrier_); // the results are read before anything else counts
            w_.EndGame(*end->gameEnd);
        }
    });
    renderAway();
}

void NetworkTable::connectionLost(bool lost) {
    bar_->setOffline(lost);
    // backAgain is sent only on reconnecting; losing the connection only updates the bar.
    if (!lost) command([this] { game_.backAgain(); });
    renderAway();
}

void NetworkTable::renderAway() {
    if (!attached_) return;
    // The bar is moved into the panel footer if it is not already there, for example after the
    // panel was rebuilt.
    if (auto* panel = w_.playersPanel(); panel && bar_->parentWidget() != panel) panel->setFooter(bar_, bar_);
    const Game& g = w_.game();
    QStringList names;
    bool letComputer = false, end = false;
    qint64 nextOffer = -1;
    for (const auto& [participant, since] : awaySince_) {
        names << nameOf(participant);
        // Once the game is over, names are still listed but no choices are offered.
        if (game_.over() || g.gameOver()) continue;
        // For example, away since 1000 with a delay of 30000 and now 21000 gives due = 10000, so
        // the timer is armed for the smallest such wait.
        const qint64 due = since + offerDelay_ - now();
        if (due > 0) {
            nextOffer = nextOffer < 0 ? due : std::min(nextOffer, due);
            continue;
        }
        end = true;
        // End is offered once anyone's delay has passed. Letting the computer play is offered only
        // if some overdue participant is not handed yet.
        letComputer = letComputer || !handed_.contains(participant);
    }
    bar_->showAway(names, letComputer, end);
    if (auto* panel = w_.playersPanel()) panel->relayOut();
    if (nextOffer >= 0) offerTimer_->start(static_cast<int>(nextOffer));
}

QString NetworkTable::nameOf(const std::string& participant) const {
    for (const auto& seat : game_.setup().seats)
        if (seat.owner == participant && !isComputer(seat.kind)) return QString::fromStdString(seat.name);
    return QString::fromStdString(participant);
}

} // namespace quorbel
