#pragma once

// The station's module-level state that start-up writes first: the call log and message list,
// the carriers of the state file, the picture table kept beside the program, the tool-tip copies
// and the editor's start values.

#include <array>
#include <cstdint>
#include <string>

#include "common/variant.h"
#include "platform/forms/picture.h"

namespace pictavo {

struct StationState {
    // Call log and message list.
    std::string gLogText;
    std::string gLogTextUpper;
    double gLogSearchPos = 0;
    std::string gMessagesText;

    // State-file carriers. Arrays are indexed as the file numbers their entries (0 unused).
    std::array<std::string, 29> gSavedFonts;
    std::array<std::string, 29> gSavedFontProps;
    std::array<std::string, 5> gSavedColours;
    Variant gRestoreFlag5;
    Variant gToolTipsState;             // 1: tool tips hidden
    std::array<std::string, 6> gSettings;   // 2 call sign, 3 band, 4 report, 5 "UTC" or "LCL"
    std::array<std::string, 19> gSavedDirs;
    std::array<Variant, 9> gDirListIndex;
    Variant gOutlineWeight;
    Variant gShadowDepth;
    Variant gDirButton;
    Variant gUtcOffset;
    std::array<Variant, 5> gRestoreValues;   // 1 to 3: Shadow, Outline, BkGnd; 4: shadow direction
    std::array<std::int32_t, 11> mRestoreLongs{};   // 1 to 6: fields 27, 28, 29, 30, 32, 33
    Variant gAutoSaveMax;
    float gFormGeomA = 0;   // window width, twips
    float gFormGeomB = 0;   // window height
    Variant gFormGeomC;     // window top
    Variant gFormGeomD;     // window left
    Variant gTxMode;
    Variant gToneHz;
    Variant gAutoSaveQuality;
    std::string gAutoSaveDir;
    Variant mSavedFontSlot;
    std::int16_t mFontStyleCode = 0;   // 1 bold + 10 italic + 100 underline
    Variant gUseHeaderAlways;
    Variant gHeaderIndex;
    Variant gFileTypeLabel;
    std::string gFtpDir;

    // Fields that start-up only tests: the bars' positions, the style and effect colours and the
    // shadow direction as read.
    std::int16_t outlineColourIndex = 0;   // HScroll4
    std::int16_t shadowLength = 0;         // VScroll1
    std::int16_t shadowEffectValue = 0;    // HScroll5
    std::int32_t textStyleColour = 0;      // Label34's back colour
    std::int32_t shadowEffectSwitch = 0;   // Text13's back colour
    std::string shadowDirection;

    // Text effects derived at start-up.
    std::string gTextFontSize;
    Variant gShadowEffect;
    std::int32_t gShadowEffectColour = 0;
    std::int32_t gShadowColour = 0;

    // Pictures kept beside the program: entry n is "JustText<n>.bmp".
    std::array<forms::Picture, 55> gSavedThumbs;

    // The controls' own tool tips, copied once at start-up.
    std::array<std::string, 96> gToolTipText;

    // Scratch holders of an engine result and a text.
    std::int32_t gEngineResult = 0;
    std::string gWorkText;

    // Engine values of the run.
    std::int32_t gNotchHz = 0;
    Variant gRxMode;
    int gLargeRxView = 0;
    int gProcessSource = 0;

    // Start values of the header maker, the shapes, the blend and the call-log search.
    std::int32_t gHeaderBackColour = 0xFFFFFF;
    Variant gShapeRadius;
    Variant gEllipseAspect;
    Variant gShapePrevSize;
    Variant gBlendPercent1;
    Variant gBlendPercent2;
};

} // namespace pictavo
