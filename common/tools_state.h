#pragma once

// The text and drawing tools' state: the text fonts and current colour, the saved fonts and
// colours, the text block as last printed, the outline and shadow of the text, the Things shapes
// and the processing panel's source.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/variant.h"
#include "platform/forms/picture.h"
#include "platform/forms/types.h"

namespace pictavo {

// What the tools are busy with, where the other tools must know.
enum ToolState : int {
    ToolIdle = 0,
    ToolColourDrag = 201, // a colour button or a canvas colour is being dragged for a fill
    ToolPanelOpen = 255,  // the image-processing panel is open
    ToolStampText = 7270, // QSL or date text is laid out: the text renderers run without SET
};

// The picture the image-processing panel works on.
enum ProcessSource : int { SourceTxPicture = 0, SourceRxPicture = 1 };

enum OutlineWeight : int { OutlineFine = 0, OutlineThin = 1, OutlineBold = 2 };

// A drawing colour kept as decimal text (the current colour, and the copies of it or of the pen
// colour that tools put aside): an RGB value, red in the low byte, rounded to a whole number; none
// for a text that holds no number or one outside 0 to &HFFFFFF.
std::optional<forms::Colour> ColourInText(const std::string& text);

struct ToolsState {
    // Entries 1 to 19 as the state file numbers them (0 is unused); entry 7 is the current
    // drawing and text colour as decimal text.
    std::array<std::string, 20> gTextSettings;

    // The current colour that entry 7 holds (ColourInText).
    std::optional<forms::Colour> currentColour() const;

    // Saved fonts and colours, indexed as the state file numbers them, and the font slot in use.
    std::array<std::string, 29> gSavedFonts;
    std::array<std::string, 29> gSavedFontProps;
    std::array<std::string, 5> gSavedColours;
    Variant mSavedFontSlot;

    // The text block as last printed: lines 1 to 20, the top of each line (or of each character
    // row of vertical text), and the step between lines in canvas pixels.
    std::array<std::string, 21> gTextLines;
    std::array<float, 21> gTextLineTops{};
    double gTextStretch = 0;

    int gToolState = ToolIdle;
    // The current colour and the canvas's pen colour that Fix Col put aside, as decimal text.
    std::string gFixColSavedColour;
    std::string gFixColSavedPen;
    // The line last handed to the rotated-line printer.
    std::string gWorkText;
    // The pending text's turn in tenths of a degree, and the turn put aside while BkGnd or Grad
    // Text keep the text level.
    int gTextAngle = 0;
    int gTextAngleSaved = 0;
    // 1 while a trial rendering of Grad or Striped text lies on the canvas.
    int gTryState = 0;
    // The canvas picture the last picture rotation step placed: while the canvas still shows it,
    // the next step turns the same base further.
    forms::Picture gRotatedCanvas;

    // Outline, shadow and shadow effect of the text, and the canvas font size as text.
    Variant gOutlineWeight;
    Variant gShadowDepth;
    std::string gTextFontSize;
    Variant gShadowEffect;
    std::int32_t gShadowEffectColour = 0;
    std::int32_t gShadowColour = 0;

    // The Things shape's size, the ellipse's aspect and the size bar's last value.
    Variant gShapeRadius;
    Variant gEllipseAspect;
    Variant gShapePrevSize;

    // The colour a colour-button drag or a PatFil pick carries to the fill.
    std::int32_t gPickedColour = 0;
    // The pen colour ColFill put aside while it is on.
    std::int32_t gSavedForeColour = 0;

    int gProcessSource = SourceTxPicture;
    // The panel's slider values, and true between the slider's reset of the working copy and the
    // change notice that reset raises.
    double gProcContrast = 0.5;
    double gProcBrightness = 0.5;
    double gProcGamma = 5.0;
    bool gProcResetPending = false;

    // A colour carried by a drag belongs to that drag only: its drop, or the start of a picture's
    // drag, ends it.
    void endColourDrag()
    {
        if (gToolState == ToolColourDrag)
            gToolState = ToolIdle;
    }
};

} // namespace pictavo
