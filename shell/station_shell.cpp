/*
 * Ties the shell to the objects it is handed and routes the main window's life-cycle events, keys
 * and three menu entries to its own handlers.
 */
#include "shell/station_shell.h"

#include "platform/forms/screen.h"
#include "windows/form2.h"
#include "windows/form_main.h"

namespace pictavo {

// banner_ takes its counter from options_, since the parameter has been moved from by then;
// options_ must therefore stay declared before banner_ in the class.
StationShell::StationShell(Windows windows, AppState& state, Engine& hvx, Subsystems subsystems, Options options)
    : w_(windows),
      f_(windows.main),
      s_(state),
      hvx_(hvx),
      sub_(subsystems),
      options_(std::move(options)),
      banner_(
          windows.loading, [&form = windows.main] { return form.Image1.Picture(); }, options_.ticks),
      toolTips_(windows.main, state.shell)
{
    if (!options_.twipsPerPixel)
        options_.twipsPerPixel = [] { return forms::Screen().TwipsPerPixelX(); };
    wireEvents();
}

StationShell::~StationShell() = default;

void StationShell::wireEvents()
{
    // cancel and the key codes pass by reference, so that a handler's change reaches the window.
    f_.Load = [this] { Form_Load(); };
    f_.QueryUnload = [this](int& cancel, int unloadMode) { Form_QueryUnload(cancel, unloadMode); };
    f_.Unload = [this](int& cancel) { Form_Unload(cancel); };
    f_.KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    f_.KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    f_.about.Click = [this] { about_Click(); };
    f_.helpp.Click = [this] { helpp_Click(); };
    f_.exits.Click = [this] { exits_Click(); };
}

} // namespace pictavo
