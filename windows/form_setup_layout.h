#pragma once

// The setup window's layout: station settings, auto-save settings and the engine's options.

#include "platform/forms/layout.h"

namespace pictavo {

const forms::FormLayout& formSetupLayout();

} // namespace pictavo
