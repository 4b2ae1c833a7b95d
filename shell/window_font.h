#pragma once

// Every control of Pictavo's windows is drawn in Arial 8 unless its row sets its own font: the
// classic default face is not installed here, and its stand-ins are too wide for the captions.

#include "platform/forms/layout.h"

namespace pictavo {

void useWindowFont(forms::FormLayout& layout);

} // namespace pictavo
