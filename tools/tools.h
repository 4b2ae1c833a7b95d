#pragma once

// Text and drawing tools: the routines the canvas runs.

namespace pictavo {

class Tools {
public:
    virtual ~Tools() = default;

    // The pending text at the text position in the canvas font and pen colour.
    virtual void DrawTextBlock() = 0;
    virtual void Check17_Click() = 0;    // Shadow
    virtual void Check15_Click() = 0;    // Outline
    virtual void RenderStyledText() = 0; // "Grad Text" and "Striped Text"
    virtual void Label36_Click() = 0;    // Try of the text style
    virtual void Option1_Click() = 0;    // "Text" mode
    virtual void Label32_Click() = 0;    // PatFil
    virtual void Label38_Click() = 0;    // ColFill
    // Every canvas pixel of the current colour takes Picture2's pixel there, or the dragged colour.
    virtual void FillPickedColour() = 0;
    // One step of the rotate buttons: the pending text by 10 degrees, else the picture by an eighth
    // of a half turn.
    virtual void rotateclockwise() = 0;
    virtual void rotateanticlockwise() = 0;
    virtual void Command38_Click() = 0; // Accept of the processing panel
    virtual void Combo1_Click() = 0;    // the chosen Things entry
    // The chosen Ellipse, Circle or Box drawn afresh at the text position as the pending item.
    virtual void previewShape() = 0;
};

} // namespace pictavo
