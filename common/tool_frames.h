#pragma once

// The frames round the text, drawing and picture tools: the chosen tool's frame is marked, so
// every mode switch draws them alike.

#include "platform/forms/shapes.h"

namespace pictavo {

// Marked: a dashed border in the inverting pen; plain: a solid border in the copy pen.
inline void MarkToolFrame(forms::Shape& frame, bool marked)
{
    constexpr int kPlainBorder = 1;
    constexpr int kMarkedBorder = 2;
    frame.setDrawMode(marked ? forms::vbMergePenNot : forms::vbCopyPen);
    frame.setBorderStyle(marked ? kMarkedBorder : kPlainBorder);
}

} // namespace pictavo
