#pragma once

// The text and drawing tools' state: the text fonts and current colour, the saved fonts and
// colours, the outline and shadow of the text, the Things shapes and the processing panel's source.

#include <array>
#include <cstdint>
#include <string>

#include "common/variant.h"

namespace pictavo {

struct ToolsState {
    // Entries 1 to 19 as the state file numbers them (0 is unused); entry 7 is the current
    // drawing and text colour as decimal text.
    std::array<std::string, 20> gTextSettings;

    // Saved fonts and colours, indexed as the state file numbers them, and the font slot in use.
    std::array<std::string, 29> gSavedFonts;
    std::array<std::string, 29> gSavedFontProps;
    std::array<std::string, 5> gSavedColours;
    Variant mSavedFontSlot;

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

    // What the image-processing panel works on: 0 the canvas, 1 the received picture.
    int gProcessSource = 0;
};

} // namespace pictavo
