// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/PacedCarrier.h"

#include <utility>

namespace quorbel {

PacedCarrier::PacedCarrier(net::Carrier& inner) : inner_(inner) {
    // The inner carrier's callbacks are replaced so every arrival goes through the queue. The
    // destructor clears them so the inner carrier never calls into a destroyed object.
    inner_.arrived = [this](const std::string& from, std::string_view line) {
        arrive(Line{from, std::string(line)});
    };
    inner_.presence = [this](const std::string& participant, bool present) {
        arrive(Presence{participant, present});
    };
}

PacedCarrier::~PacedCarrier() {
    inner_.arrived = nullptr;
    inner_.presence = nullptr;
}

void PacedCarrier::send(const std::vector<std::string>& lines) {
    // A carrier that delivers at once (to its sender too) delivers into the
    // queue: the game that sends is not entered again from inside.
    hold();
    inner_.send(lines);
    release();
}

void PacedCarrier::arrive(std::variant<Line, Presence> item) {
    queue_.push_back(std::move(item));
    deliver();
}

void PacedCarrier::release() {
    // The hold count never drops below zero.
    if (holds_ > 0) --holds_;
    deliver();
}

void PacedCarrier::deliver() {
    // delivering_ blocks re-entry from a callback. holds_ is checked per item, so a callback that
    // holds stops the run and the rest waits for release; delivering and delivered still bracket
    // the shortened run.
    if (holds_ > 0 || delivering_ || queue_.empty()) return;
    delivering_ = true;
    if (delivering) delivering();
    while (holds_ == 0 && !queue_.empty()) {
        const std::variant<Line, Presence> item = std::move(queue_.front());
        queue_.pop_front();
        if (const Line* line = std::get_if<Line>(&item)) {
            if (arrived) arrived(line->from, line->text);
        } else if (const Presence* p = std::get_if<Presence>(&item)) {
            if (presence) presence(p->participant, p->present);
        }
    }
    delivering_ = false;
    if (delivered) delivered();
}

} // namespace quorbel
