#pragma once

// Headers, QSL and call log: the routines the canvas and the colour buttons run, virtual so a
// stand-in can take their place.

namespace pictavo {

class Headers {
public:
    virtual ~Headers() = default;

    // Paints the chosen header strip over the committed canvas when "Use Header Always" is on.
    virtual void ShowHeaders() = 0;
    // The header maker's back colour from the current drawing colour, over the whole canvas.
    virtual void headercolor() = 0;
};

} // namespace pictavo
