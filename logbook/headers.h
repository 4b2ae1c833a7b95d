#pragma once

// Headers: the routines the canvas and engine control run, virtual so a stand-in can take their
// place, and where each header index puts its strip.

#include <optional>

namespace forms {
class PictureBox;
}

namespace pictavo {

class FormMain;

class Headers {
public:
    virtual ~Headers() = default;

    // Paints the chosen header strip over the committed canvas when "Use Header Always" is on.
    virtual void ShowHeaders() = 0;
    // The strip being dragged shows the drop look over the canvas, the carry look elsewhere.
    virtual void headericonon() = 0;
    virtual void headericonoff() = 0;
    // A strip dropped on the canvas makes its place the chosen header (gHeaderIndex).
    virtual void chooseHeader(int index) = 0;
};

// A header index's strip slot (4 to 12: Picture4 to Picture12), its height and its first canvas
// row: the slot's number on top, the number plus 9 at the bottom.
struct HeaderPlace {
    int slot;
    int height; // 32 or 16
    int top;
};
inline constexpr int kBottomHeaderOffset = 9;
std::optional<HeaderPlace> HeaderPlaceOf(long index);

// The strip slot Picture4 to Picture12 by its number; none outside 4 to 12.
forms::PictureBox* HeaderStripSlot(FormMain& form, int slot);

} // namespace pictavo
