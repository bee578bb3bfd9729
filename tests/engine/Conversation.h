// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seeded whole games on the scripted window, written down as one text: every
// question with its answer, every sound, picture, repaint, message and window
// the game asked for, the end of the game as the main window runs it (the
// top-ten merge into a scratch store, the result screen, New Game or Close),
// and after each player action the state a player sees. Comparing that text
// against a stored copy pins what a player sees and hears while the code
// underneath changes.
//
// Lines:
//   > roll | hold 3 | die 2 | clear | box Chance | box UTotalScore | tick
//                                         the player's action (tick: one round
//                                         of the five dice timers)
//   ask:..., sound:..., repaint:..., ...  the window's conversation (ScriptedWindow)
//   tick 4.2..                            faces the round loaded, dice 1 to 5
//                                         ('.': no picture)
//   = Roll 2 | Player 1 - Ada | ...       the state after the action, when it changed:
//       roll label | player label | dice | roll image | card | totals
//     dice, per die: face, then v (image shown) e (image enabled) H (held)
//     B (hold bar) E (hold button enabled) and the caption when not "Hold";
//     clear-holds button: C (enabled); roll image: V (shown) E (enabled) and
//     the picture (idle, rolling, none)
//     card: as GameFixture's card(), aqua boxes with ~ where their cursor is
//     not the hand, black boxes with ^ where it is
//   end: place N | result caption | new game / close / no place

#include <cstdint>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace quorbel::test {

enum class Answers { Random, MostlyNo, Yes };
enum class AfterEnd { NewGame, Close };

struct ConversationScript {
    std::uint64_t seed = 1;
    Answers answers = Answers::Random;
    AfterEnd afterEnd = AfterEnd::NewGame;
    bool secondPlayer = false;
    // Top-ten scores stored before the game (places 1..), to decide whether
    // the final score enters.
    std::vector<std::int32_t> storedScores;
    // Turns (counted from 1 over the whole game) whose first roll ends with
    // every die on this face: five of a kind on demand.
    std::vector<int> loadedTurns;
    int loadedFace = 6;
    int maxActions = 20000; // actions and tick rounds
};

// Plays the script and returns its conversation, one line per entry. The
// store lives in `scratch`, which must exist and be empty.
std::string playConversation(const ConversationScript& script,
                             const std::filesystem::path& scratch);

} // namespace quorbel::test
