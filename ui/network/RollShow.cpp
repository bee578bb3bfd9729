// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/RollShow.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "main/MainPort.h"

namespace quorbel {

namespace {

// The port shows what it is given itself while this runs.
class Undiverted {
public:
    // The current diversion is saved and cleared so the port shows directly, then restored when
    // the scope ends.
    Undiverted(MainPort& port) : port_(port), to_(port.diverted()) { port_.divert(nullptr); }
    ~Undiverted() { port_.divert(to_); }
    Undiverted(const Undiverted&) = delete;
    Undiverted& operator=(const Undiverted&) = delete;

private:
    MainPort& port_;
    GameWindow* to_;
};

// Every target except the roll picture counts as a die.
bool isDie(ImageTarget target) { return target != ImageTarget::DiceRoll; }

} // namespace

RollShow::RollShow(QObject* owner, MainPort& port) : QObject(owner), port_(port) {
    setObjectName(QStringLiteral("rollShow"));
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] { next(); });
    port_.divert(this);
}

RollShow::~RollShow() {
    // The port is undiverted only if it still points here.
    if (port_.diverted() == this) port_.divert(nullptr);
}

// As a die's timer runs: 20 ms apart, then 40 ms from its 8th tick, 80 ms
// from its 15th.
int RollShow::tickTime(int k) {
    // Gaps are 20 ms for j 0 to 7, 40 for 8 to 14, and 80 after that. For example, k = 7 gives
    // 160, k = 8 gives 200, k = 14 gives 440, and k = 15 gives 520.
    int at = 0;
    for (int j = 0; j <= k; ++j) at += j <= 7 ? 20 : j <= 14 ? 40 : 80;
    return at;
}

void RollShow::play(std::function<void()> done) {
    // Each roll in what was kept starts at the rolling picture; its dice's
    // faces follow at their ticks' times, anything else with what came before.
    schedule_.clear();
    std::array<int, 5> ticks{};
    int base = 0, latest = 0;
    for (Shown& shown : kept_) {
        int at = latest;
        if (const Picture* p = std::get_if<Picture>(&shown)) {
            // The roll picture starts a new roll at the latest time so far and resets every die's
            // tick count.
            if (!isDie(p->target) && std::string_view(p->path).ends_with("/Images/DiceRoll2.jpg")) {
                base = latest;
                ticks = {};
                at = base;
            } else if (isDie(p->target)) {
                auto& k = ticks[static_cast<std::size_t>(static_cast<int>(p->target) - static_cast<int>(ImageTarget::Dice1))];
                // For example, a die's first three faces after a roll picture at 0 land at 20, 40
                // and 60. A sound kept after them is placed at 60.
                at = base + tickTime(k++);
            }
        }
        latest = std::max(latest, at);
        schedule_.push_back({at, std::move(shown)});
    }
    kept_.clear();
    // stable_sort keeps the kept order among items with equal times.
    std::stable_sort(schedule_.begin(), schedule_.end(), [](const Timed& a, const Timed& b) { return a.at < b.at; });
    at_ = 0;
    done_ = std::move(done);
    playing_ = true;
    started_ = QDateTime::currentMSecsSinceEpoch();
    next();
}

void RollShow::next() {
    // Everything due by now is shown; a sound that holds the thread makes
    // the faces after it catch up, as a tumble's ticks do.
    while (at_ < schedule_.size()) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch() - started_;
        if (schedule_[at_].at > now) {
            // The timer waits for the next item, and next() resumes from at_.
            timer_->start(static_cast<int>(schedule_[at_].at - now));
            return;
        }
        show(schedule_[at_++].shown);
    }
    schedule_.clear();
    playing_ = false;
    // done is moved out before it is called, so it runs once and may safely start another play.
    if (auto done = std::exchange(done_, nullptr)) done();
}

void RollShow::keep(Shown shown) { kept_.push_back(std::move(shown)); }

void RollShow::show(const Shown& shown) {
    // The port is undiverted for this call, so the item really reaches the window instead of
    // coming back here.
    Undiverted direct(port_);
    if (const Sound* s = std::get_if<Sound>(&shown)) port_.playSound(*s);
    else if (const Control* c = std::get_if<Control>(&shown)) port_.repaint(*c);
    else if (const Picture* p = std::get_if<Picture>(&shown)) port_.loadPicture(p->target, p->path);
    else if (std::holds_alternative<Celebration>(shown)) port_.showCelebration();
    else if (const Notice* n = std::get_if<Notice>(&shown)) port_.showNotice(*n);
}

bool RollShow::askYesNo(Question question, std::optional<ScoreCategory> category) {
    // Questions are never recorded; they are always asked at once.
    Undiverted direct(port_);
    return port_.askYesNo(question, category);
}

void RollShow::showNotice(Notice notice) {
    if (recording_) keep(notice);
    else show(notice);
}

// The hand-over notice is dropped.
void RollShow::showReadyNotice(const std::string&) {}

void RollShow::showCelebration() {
    if (recording_) keep(Celebration{});
    else show(Celebration{});
}

void RollShow::showNewGameDialog() {
    // Suppressed during quiet setup; otherwise the owner is told first, which makes NetworkTable
    // leave.
    if (quietSetUp) return;
    if (beforeNewGame) beforeNewGame();
    Undiverted direct(port_);
    port_.showNewGameDialog();
}

void RollShow::playSound(Sound sound) {
    if (recording_) keep(sound);
    else show(sound);
}

void RollShow::repaint(Control control) {
    if (recording_) keep(control);
    else show(control);
}

void RollShow::loadPicture(ImageTarget target, const std::string& path) {
    if (recording_) keep(Picture{target, path});
    else show(Picture{target, path});
}

} // namespace quorbel
