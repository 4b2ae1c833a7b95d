// The fonts of the text box and of the canvas, kept in step: "Change Font" sets both from the font
// dialog, and the saved-font buttons F1 to F4 store them in a slot or bring a slot's back.

#include <string>

#include "common/number_text.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "platform/forms/dialog_service.h"
#include "platform/forms/text_file.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Screen and printer fonts, with the effects; no size, which Bigger and Smaller set and the dialog
// would only seem to.
constexpr int kFontDialogFlags = forms::cdlCFBoth | forms::cdlCFEffects | forms::cdlCFNoSizeSel;

std::string trueOrFalse(bool value) { return value ? "True" : "False"; }

std::size_t firstEntryOf(int slot) { return static_cast<std::size_t>(7 * slot + 1); }

// A font name that cannot be applied (the control refuses it) leaves the font as it was.
void applyFont(forms::Control& control, const forms::CommonDialog& dialog)
{
    skipOnError([&] { control.setFontName(dialog.FontName()); });
    skipOnError([&] { control.setFontBold(dialog.FontBold()); });
    skipOnError([&] { control.setFontItalic(dialog.FontItalic()); });
    skipOnError([&] { control.setFontUnderline(dialog.FontUnderline()); });
    skipOnError([&] { control.setFontStrikethru(dialog.FontStrikethru()); });
}

} // namespace

void TextTools::changefont_Click() { chooseFont(); }

bool TextTools::chooseFont()
{
    skipOnError([&] { f_.Frame8.setVisible(false); });
    forms::CommonDialog& dialog = f_.CommonDialog1;
    dialog.setCancelError(false);
    dialog.setFlags(kFontDialogFlags);
    dialog.setFontName(f_.Text1.FontName());
    if (const std::optional<double> size = NumberInText(t_.gTextSettings[9], BlankText::NoNumber))
        dialog.setFontSize(static_cast<float>(*size));
    dialog.setFontBold(f_.Text1.FontBold());
    dialog.setFontItalic(f_.Text1.FontItalic());
    dialog.setFontUnderline(f_.Text1.FontUnderline());
    dialog.setFontStrikethru(f_.Text1.FontStrikethru());
    dialog.ShowFont();
    // Cancel changes no font (and so stores none).
    if (dialog.Cancelled())
        return false;
    // The size stays: Bigger and Smaller set the canvas font size.
    applyFont(f_.Text1, dialog);
    applyFont(f_.Picture1, dialog);
    return true;
}

void TextTools::savefontandcolor_Click() { focusTextBox(); }

forms::CommandButton& TextTools::savedFontButton(int slot)
{
    forms::CommandButton* buttons[] = {&f_.Command21, &f_.Command25, &f_.Command23, &f_.Command24};
    return *buttons[slot];
}

void TextTools::fontbutton()
{
    for (int slot = 0; slot < 4; ++slot)
        savedFontButton(slot).setBackColor(ColourIdle);
}

void TextTools::savedFont_MouseDown(int slot, int button)
{
    if (f_.Option8.Value()) {
        focusTextBox();
        return;
    }
    t_.mSavedFontSlot = slot;
    fontbutton();
    savedFontButton(slot).setBackColor(ColourFontSlotChosen);
    const std::size_t first = firstEntryOf(slot);
    // Only the names come back: style, size and colour stay as they are.
    skipOnError([&] { f_.Text1.setFontName(t_.gSavedFonts[first]); });
    skipOnError([&] { f_.Picture1.setFontName(t_.gSavedFontProps[first]); });
    focusTextBox();
    canvas_ops::clear(f_.Picture1);
    f_.Picture1.setCurrentX(c_.gTextX);
    f_.Picture1.setCurrentY(c_.gTextY);
    if (button == forms::vbLeftButton && t_.gTryState == 1) {
        Label36_Click();
        return;
    }
    fullRedraw();
    if (button == forms::vbRightButton && chooseFont())
        SaveFontSlot(slot);
}

void TextTools::SaveFontSlot(int slot)
{
    const std::size_t first = firstEntryOf(slot);
    const forms::TextBox& box = f_.Text1;
    const forms::PictureBox& canvas = f_.Picture1;
    const std::string boxFont[] = {box.FontName(),
                                   t_.gTextSettings[9],
                                   trueOrFalse(box.FontBold()),
                                   trueOrFalse(box.FontItalic()),
                                   trueOrFalse(box.FontUnderline()),
                                   trueOrFalse(box.FontStrikethru()),
                                   t_.gTextSettings[7]};
    const std::string canvasFont[] = {canvas.FontName(),
                                      forms::FormatNumber(canvas.FontSize()),
                                      trueOrFalse(canvas.FontBold()),
                                      trueOrFalse(canvas.FontItalic()),
                                      trueOrFalse(canvas.FontUnderline()),
                                      trueOrFalse(canvas.FontStrikethru()),
                                      std::to_string(canvas.ForeColor())};
    for (std::size_t offset = 0; offset < 7; ++offset) {
        t_.gSavedFonts[first + offset] = boxFont[offset];
        t_.gSavedFontProps[first + offset] = canvasFont[offset];
    }
    // The button shows its caption in the stored font.
    skipOnError([&] { savedFontButton(slot).setFontName(t_.gSavedFonts[first]); });
    focusTextBox();
}

} // namespace pictavo
