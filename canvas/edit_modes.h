#pragma once

// The canvas's edit-mode switches that the keyboard shortcuts run. Not built yet: each does nothing
// here, and is virtual so that the canvas (or a stand-in) can take its place.

namespace pictavo {

class EditModes {
public:
    virtual ~EditModes() = default;

    virtual void Option6_Click() {}   // "Overlays"
    virtual void Option7_Click() {}   // "Pic in Pic"
    virtual void Check19_Click() {}   // "4 pics in 1"
};

} // namespace pictavo
