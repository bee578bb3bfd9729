#pragma once
// Everything the game asks of its windows. The main window implements it; the
// tests use a scripted double that answers the questions and records, in
// order, what was asked, played, shown and repainted.

#include <string>

#include "DicePort.h"

namespace quorbel {

class GameWindow : public DicePort {
public:
    // A modal Yes/No confirmation; true when Yes was chosen.
    virtual bool askYesNo(const std::string& text) = 0;

    // A message box with an OK button whose top-left corner is placed at
    // (dx, dy) from the main window's top-left corner.
    virtual void showMessageAt(const std::string& text, int dx, int dy) = 0;

    // The celebration window for five of a kind, modal: returns once it closed.
    virtual void showCelebration() = 0;

    // The New Game dialog, modal. It may set the game's player names.
    virtual void showNewGameDialog() = 0;
};

} // namespace quorbel
