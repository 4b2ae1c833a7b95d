#include "windows/form_setup_layout.h"

#include <string>

#include "platform/forms/types.h"

namespace pictavo {
namespace {

using forms::Kind;

const char* const kSetup = "FormSetup";

// Captions of the separator above the receive options.
std::string optionsSeparator() { return "    " + std::string(103, '-') + "OPTIONS" + std::string(112, '-'); }

forms::ControlDef label(const char* name, float left, float top, float width, std::string caption)
{
    return {Kind::Label, name, -1, kSetup, left, top, width, 16, std::move(caption)};
}

forms::ControlDef textBox(const char* name, float left, float top, float width, const char* text = "")
{
    return {Kind::TextBox, name, -1, kSetup, left, top, width, 20, text};
}

forms::ControlDef option(const char* name, float left, float top, const char* caption)
{
    return {Kind::CheckBox, name, -1, kSetup, left, top, 150, 18, caption};
}

forms::FormLayout buildLayout()
{
    forms::FormLayout layout;
    layout.name = kSetup;
    layout.caption = "Setup Options";
    layout.props = {
        {"ClientWidth", 640 * 15}, {"ClientHeight", 436 * 15}, {"ScaleMode", forms::vbPixels},
        {"BorderStyle", 1},        {"FontName", "Arial"},      {"FontSize", 8},
    };
    // Station and auto-save settings in two columns, then the engine's options by group: the
    // eight flags, then one column per radio group, the TX options under them.
    const float c1 = 12, c2 = 170, c3 = 328, c4 = 486;
    const float rx = 176, step = 20;
    layout.controls = {
        label("Label1", c1, 10, 200, "Enter Your Callsign"),
        textBox("Text1", c1, 28, 200, "No Call"),
        label("Label2", 236, 10, 230, "Enter Offset +-hrs   30mins = 0.5"),
        textBox("Text2", 236, 28, 80),
        {Kind::OptionButton, "Option1", -1, kSetup, 330, 29, 52, 18, "LCL"},
        {Kind::OptionButton, "Option2", -1, kSetup, 386, 29, 52, 18, "UTC"},
        label("Label3", c1, 58, 300, "Enter Auto Save Directory"),
        textBox("Text3", c1, 76, 380),
        label("Label4", 412, 58, 216, "Enter Max Number Auto Save Files"),
        textBox("Text4", 412, 76, 90),
        label("Label7", c1, 104, 300, "Enter Auto Save JPG compression (1--99)"),
        textBox("Text5", c1, 122, 60),
        {Kind::Label, "Label6", -1, kSetup, c1, 154, 616, 16, optionsSeparator(), {{"FontSize", 6}}}, // one line

        option("Check1", c1, rx, "FSK ID RX"),
        option("Check2", c1, rx + step, "AFC"),
        option("Check3", c1, rx + 2 * step, "LMS Noise Smoothing"),
        option("Check4", c1, rx + 3 * step, "Auto-Restart"),
        option("Check5", c1, rx + 4 * step, "Auto-Stop"),
        option("Check6", c1, rx + 5 * step, "Auto-Resync"),
        option("Check7", c1, rx + 6 * step, "Auto-Slant"),
        option("Check8", c1, rx + 7 * step, "Auto-Clear"),
        option("Check9", c2, rx, "High Accuracy Sync OFF"),
        option("Check10", c2, rx + step, "Initial Sync Level 1"),
        option("Check11", c2, rx + 2 * step, "Initial Sync Level 2"),
        option("Check12", c2, rx + 4 * step, "RX Buffer OFF"),
        option("Check13", c2, rx + 5 * step, "RX Buffer RAM"),
        option("Check14", c2, rx + 6 * step, "RX Buffer File"),
        option("Check15", c3, rx, "Demod PLL"),
        option("Check16", c3, rx + step, "Demod Zero-Crossing"),
        option("Check17", c3, rx + 2 * step, "Demod Hilbert TF"),
        option("Check18", c3, rx + 4 * step, "DSP Filter OFF"),
        option("Check24", c3, rx + 5 * step, "DSP Filter BROAD"),
        option("Check25", c3, rx + 6 * step, "DSP Filter SHARP"),
        option("Check26", c3, rx + 7 * step, "DSP Filter VERY SHARP"),
        option("Check28", c4, rx, "LMS Auto-Notch (fast)"),
        option("Check29", c4, rx + step, "LMS Auto-Notch (slow)"),

        label("Label5", c1, rx + 9 * step, 300, "------TX Options----------"),
        option("Check19", c1, rx + 10 * step, "FSK ID TX"),
        option("Check20", c1, rx + 11 * step, "CW ID TX"),
        option("Check21", c2, rx + 10 * step, "Loopback OFF"),
        option("Check22", c2, rx + 11 * step, "Loopback Internal"),
        option("Check23", c2, rx + 12 * step, "Loopback External"),
        option("Check27", c3, rx + 10 * step, "Use Header Always"),

        {Kind::CommandButton, "Command3", -1, kSetup, 320, 398, 190, 28, "More Halvex Engine Setup"},
        {Kind::CommandButton, "Command1", -1, kSetup, 520, 398, 108, 28, "SET"},
    };
    return layout;
}

} // namespace

const forms::FormLayout& formSetupLayout()
{
    static const forms::FormLayout layout = buildLayout();
    return layout;
}

} // namespace pictavo
