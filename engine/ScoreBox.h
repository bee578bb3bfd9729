#pragma once
// A box of the scorecard. Its text, font colour and cursor carry the state of
// its category (open and empty, open with a preview, committed); the rules read
// them back exactly as they are set.

#include <string>

namespace quorbel {

enum class FontColour { Aqua, Black };
enum class Cursor { HandPoint, Default };

struct ScoreBox {
    std::string text;                    // empty, or a decimal number
    FontColour colour = FontColour::Aqua;
    Cursor cursor = Cursor::HandPoint;

    bool empty() const { return text.empty(); }
    bool black() const { return colour == FontColour::Black; }
    bool openCursor() const { return cursor == Cursor::HandPoint; }
};

// A total box: always black with the default cursor; only its text changes.
struct TotalBox {
    std::string name;
    std::string text;
    bool empty() const { return text.empty(); }
};

} // namespace quorbel
