#pragma once

// Headers, QSL and call log: the routine the canvas runs, virtual so a stand-in can take its place.

namespace pictavo {

class Headers {
public:
    virtual ~Headers() = default;

    // Paints the chosen header strip over the committed canvas when "Use Header Always" is on.
    virtual void ShowHeaders() {}
};

} // namespace pictavo
