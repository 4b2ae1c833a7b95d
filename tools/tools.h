#pragma once

// Text and drawing tools: the routines the canvas runs. Not built yet: each does nothing here,
// and is virtual so a stand-in renderer can take its place.

namespace pictavo {

class Tools {
public:
    virtual ~Tools() = default;

    virtual void DrawTextBlock() {}
    virtual void Check17_Click() {}      // Shadow
    virtual void Check15_Click() {}      // Outline
    virtual void RenderStyledText() {}   // "Grad Text" and "Striped Text"
    virtual void Combo1_Click() {}       // the chosen Things entry
};

} // namespace pictavo
