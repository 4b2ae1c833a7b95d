#include "halvexcore/settings/settings_dialog.h"

#include "halvexcore/instance.h"

namespace halvex {

bool showSettingsDialog(Engine&) { return false; }

} // namespace halvex
