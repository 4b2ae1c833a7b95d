#pragma once

// Text and drawing tools: the routines the canvas runs.

#include <cstdint>
#include <string>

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

    // What the canvas changes of the tools' state, each through the tools' own step.
    // The current colour, as decimal text.
    virtual void takeCurrentColour(const std::string& text) = 0;
    // A colour picked on the canvas is carried by the drag that begins; a drop or another drag
    // ends the colour's drag.
    virtual void colourPicked(std::int32_t colour) = 0;
    virtual void endColourDrag() = 0;
    // A trial rendering on the canvas is taken off and Try ends.
    virtual void endTrial() = 0;
    // The next text starts level.
    virtual void levelText() = 0;
    // Bigger and Smaller: the shape's size by a tenth, the text block's line step and the font
    // size kept for the state file.
    virtual void growShape(bool bigger) = 0;
    virtual void stretchLines(double by) = 0;
    virtual void stepKeptFontSize(bool bigger) = 0;
    // The Things size bar moved to value: the ellipse's aspect follows it and the shape is drawn again.
    virtual void shapeSizeBarMoved(int value) = 0;
};

} // namespace pictavo
