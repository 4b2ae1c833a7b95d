#pragma once

// The main window's layout: every control, its place and its start properties.

#include "platform/forms/layout.h"

namespace pictavo {

// One horizontal unit of the main window is 14.039 twips; one vertical unit is one pixel.
constexpr float kMainTwipsPerUnitX = 14.039f;
constexpr float kMainTwipsPerUnitY = 15.0f;

// The window's size as start-up sets it, in twips.
constexpr float kMainWindowWidth = 12075.0f;
constexpr float kMainWindowHeight = 8700.0f;

// The canvas: 346.177 units (324 pixels) wide outside, 320 drawing units across, 256 lines.
constexpr float kCanvasLeft = 395.0f;
constexpr float kCanvasWidth = 346.177f;
constexpr float kCanvasScaleWidth = 320.0f;

const forms::FormLayout& formMainLayout();

} // namespace pictavo
