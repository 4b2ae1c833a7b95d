#pragma once

// Headers, QSL and call log: the routine the canvas and the engine control run, an interface so
// that neither needs the logbook's header.

namespace pictavo {

class Headers {
public:
    virtual ~Headers() = default;

    // Paints the chosen header strip over the committed canvas when "Use Header Always" is on.
    virtual void ShowHeaders() = 0;
};

} // namespace pictavo
