// The shell's own menu commands and the keyboard shortcuts.

#include <cstdint>

#include "canvas/canvas.h"
#include "engine/engine_control.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "shell/station_shell.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr const char* kAboutCredits =
    "Pictavo composes, sends and receives pictures by slow-scan television through the Halvex engine. "
    "Thanks to every operator who tried it on the air and reported what went wrong.";
constexpr const char* kAboutClosing = "73, and good pictures.";

constexpr int vbKeyF5 = 116;
constexpr int vbKeyF6 = 117;
constexpr int vbKeyF9 = 120;
// Ctrl with a letter arrives in KeyPress as the letter's place in the alphabet: C is 3, X is 24.
constexpr int kCtrlC = 3;
constexpr int kCtrlF = 6;
constexpr int kCtrlO = 15;
constexpr int kCtrlP = 16;
constexpr int kCtrlT = 20;
constexpr int kCtrlX = 24;

// Copy and cut belong to a text box while it has the focus.
bool focusInTextBox(const FormMain& form)
{
    // No focused control at all counts as not editing, so the shortcuts then act on the picture
    // side.
    const forms::Control* focused = form.ActiveControl();
    return focused != nullptr && focused->kind() == forms::Kind::TextBox;
}

} // namespace

void StationShell::about_Click()
{
    EngineControl& engine = sub_.engine;
    // Once the engine is gone, the version read at start-up stands in for it.
    std::string version = engine.versionText();
    if (std::optional<const char*> pointer = hvx_.call<hvx::GetVersion>())
        version = engine.EngineString(*pointer);
    forms::MsgBox(std::string(kAboutCredits) + "\r" + kAboutClosing, forms::vbOKOnly, kAboutTitle + version);
}

void StationShell::helpp_Click()
{
    forms::ChDrive(forms::App::Path());
    forms::ChDir(forms::App::Path());
    // The full path finds the help file whatever the current folder is.
    f_.CommonDialog1.setHelpFile(forms::App::Path() + "/" + kHelpFileName);
    f_.CommonDialog1.setHelpCommand(3);
    f_.CommonDialog1.ShowHelp();
}

// Unloading asks Form_QueryUnload first, which can refuse: while Picture20 is visible, this only
// leaves that view.
void StationShell::exits_Click() { forms::Unload(f_); }

// Function keys produce no character, so they are handled here and not in Form_KeyPress. The shift
// state is ignored: Shift+F5 does the same as F5.
void StationShell::Form_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == vbKeyF5)
        sub_.engine.Command3_Click();
    if (keyCode == vbKeyF6)
        sub_.engine.Command7_Click();
    if (keyCode == vbKeyF9)
        sub_.engine.Command1_Click();
}

void StationShell::Form_KeyPress(int& keyAscii)
{
    // Read once before any command runs, since a command may move the focus. Only Ctrl+C and
    // Ctrl+X depend on it; the other shortcuts also act while a text box is being edited.
    const bool editing = focusInTextBox(f_);
    if (keyAscii == kCtrlT)
        sub_.tools.Option1_Click();
    if (keyAscii == kCtrlO)
        sub_.canvas.Option6_Click();
    if (keyAscii == kCtrlF)
        sub_.tools.Label32_Click();
    if (keyAscii == kCtrlC && !editing)
        sub_.tools.Label38_Click();
    if (keyAscii == kCtrlP)
        sub_.canvas.Option7_Click();
    if (keyAscii == kCtrlX && !editing) {
        // The handler runs while Check19 still has its earlier value; the box is set to 1
        // afterwards.
        sub_.canvas.Check19_Click();
        f_.Check19.setValue(1);
    }
}

} // namespace pictavo
