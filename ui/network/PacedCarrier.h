// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The carrier as the main window's game sees it: what arrives waits while
// the window is not ready for it (its own command is under way, a roll is
// still being shown, the game is busy with what came before), then comes
// in the order it arrived, each arrival whole before the next. So the game
// is never entered again from inside itself (a question or a celebration
// runs the event loop), and a remote turn shows one action at a time.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Carrier.h"

namespace quorbel {

class PacedCarrier final : public net::Carrier {
public:
    // `inner` carries the lines; it outlives this carrier.
    explicit PacedCarrier(net::Carrier& inner);
    ~PacedCarrier() override;

    void send(const std::vector<std::string>& lines) override;

    // Arrivals wait from hold() until the matching release(); release
    // delivers what waited once nothing holds them any more.
    void hold() { ++holds_; }
    void release();
    std::size_t waiting() const { return queue_.size(); }

    // Around every run of deliveries: before the first and after the last.
    std::function<void()> delivering, delivered;

private:
    struct Line {
        std::string from, text;
    };
    struct Presence {
        std::string participant;
        bool present = false;
    };
    void arrive(std::variant<Line, Presence> item);
    void deliver();

    net::Carrier& inner_;
    std::deque<std::variant<Line, Presence>> queue_;
    int holds_ = 0;
    bool delivering_ = false;
};

// Holds a carrier's arrivals for a scope.
class CarrierHold {
public:
    explicit CarrierHold(PacedCarrier& carrier) : carrier_(carrier) { carrier_.hold(); }
    ~CarrierHold() { carrier_.release(); }
    CarrierHold(const CarrierHold&) = delete;
    CarrierHold& operator=(const CarrierHold&) = delete;

private:
    PacedCarrier& carrier_;
};

} // namespace quorbel
