#pragma once

// The crop window's layout: the 640 x 512 picture area and its eight buttons.

#include "platform/forms/layout.h"

namespace pictavo {

// Inside sizes in pixels.
constexpr int kCropWindowWidth = 756;
constexpr int kCropWindowHeight = 534;
constexpr int kCropAreaWidth = 640;
constexpr int kCropAreaHeight = 512;

const forms::FormLayout& formCropLayout();

} // namespace pictavo
