#pragma once

// The acquisition control of a form: chooses a scanner or camera among SANE's devices and scans
// one picture onto the clipboard, after showing the device's settings. It is invisible at run
// time; its layout row gives it its name. SANE reads its configuration as usual (SANE_CONFIG_DIR
// and the system's sane.d), at every call, so devices plugged in while the program runs are found.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace twain {

class TwainControl : public forms::Control {
public:
    TwainControl(forms::Control* container, const forms::ControlDef& def);
    ~TwainControl() override;

    // Lists the devices in a list choice titled "Select Source"; the one chosen is used by every
    // later AcquireToClipboard. Cancel keeps the choice as it was; without any device a message box
    // says so and the choice is kept.
    void SelectSource();

    // Shows the settings the source chosen (the first device listed while none was chosen) offers,
    // "Scanner Settings", then scans one picture with the settings accepted while a progress box
    // offers Cancel, and puts it on the clipboard as a bitmap. The settings accepted are offered
    // again at the next scan of that device. Throws forms::Error (68 when no device can be used,
    // after a message box saying so when none is found; 481 for a picture the device cannot
    // deliver whole; 32755 when the operator cancels) and then leaves the clipboard as it was. A
    // cancel always returns, whatever the device's backend does.
    void AcquireToClipboard();

    // The SANE name of the source chosen ("test:0"); "" while none was chosen.
    const std::string& SourceName() const;

    // The file the source chosen and the settings accepted are kept in from one start to the next:
    // read now, written at each choice. Without one they last as long as the control.
    void keepSettingsIn(const std::string& path);
};

} // namespace twain
