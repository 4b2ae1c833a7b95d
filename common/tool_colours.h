#pragma once

// The colours that hold the state of tools and buttons: handlers set them and read them back, so
// each state has one name.

#include "platform/forms/types.h"

namespace pictavo {

// Tool toggles and labels (Fix Col, PatFil, With Crop, Vert, the shadow effect ...) and SET.
inline constexpr forms::Colour ColourToolOn = 255; // red: on, or SET with an item waiting
inline constexpr forms::Colour ColourToolOff = 0xC0C0;
inline constexpr forms::Colour ColourSetOff = forms::vbButtonFace; // SET with nothing waiting

// The engine's buttons, and the panel buttons at rest.
inline constexpr forms::Colour ColourIdle = 0x8080;
inline constexpr forms::Colour ColourTxOn = 255;    // red: a picture or the tone is being sent
inline constexpr forms::Colour ColourRxOn = 0xFF00; // green: a picture is being received, or reception forced

// Green marks: the chosen file type and fit of the library, the RX strip's switch while the strip
// shows received pictures.
inline constexpr forms::Colour ColourChosen = 0xFF00;
// The saved-font button whose slot is in use.
inline constexpr forms::Colour ColourFontSlotChosen = 0xC000;

// OOPS keeps its state in its background colour.
inline constexpr forms::Colour OopsUnarmed = 0x808080;
inline constexpr forms::Colour OopsShowingAfter = 0xFFFFFF;
inline constexpr forms::Colour OopsShowingBefore = 0;

// The text box while it lists the results of a wild-card search of the call log.
inline constexpr forms::Colour ColourWildCard = 0xC0FFFF;

// The text style label keeps the style in its background colour.
inline constexpr forms::Colour StyleNormalText = 0xC0C0;
inline constexpr forms::Colour StyleGradText = 255;
inline constexpr forms::Colour StyleStripedText = 0xFFFF00;

} // namespace pictavo
