// The twelve colour buttons and the Save Color frame.

#include <array>
#include <string>

#include "common/number_text.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr int kColourDialogFlags = 0x103;

// The palette pens lie a little off the pure colours, so a fill by the pure colour never catches
// what was drawn with the pen.
constexpr std::array<forms::Colour, 12> kPenOffsets = {0,      0x101011, 0x11, 0x11, 0x1000, 0x1000,
                                                       0x1000, 0x11,     0,    0,    0,      0};

} // namespace

forms::Colour PenColourOf(int buttonIndex, forms::Colour buttonColour)
{
    return buttonColour - kPenOffsets.at(static_cast<std::size_t>(buttonIndex));
}

forms::Label& TextTools::colourButton(int index)
{
    forms::Label* buttons[] = {&f_.Label1, &f_.Label2, &f_.Label3, &f_.Label4,  &f_.Label5,  &f_.Label6,
                               &f_.Label7, &f_.Label8, &f_.Label9, &f_.Label10, &f_.Label11, &f_.Label12};
    return *buttons[index];
}

void TextTools::wireColourEvents()
{
    for (int index = 0; index < 12; ++index) {
        colourButton(index).MouseDown = [this, index](int button, int shift, float, float) {
            skipOnError([&] { colourButton_MouseDown(index, button, shift); });
        };
    }
    f_.savecolor.Click = [this] { savecolor_Click(); };
    forms::CheckBox* boxes[] = {&f_.Check20, &f_.Check21, &f_.Check22, &f_.Check23};
    for (int slot = 0; slot < 4; ++slot)
        boxes[slot]->Click = [this, slot] { skipOnError([&] { saveColourBox_Click(slot); }); };
    f_.Check24.Click = [this] { skipOnError([&] { Check24_Click(); }); };
}

void TextTools::colourButton_MouseDown(int index, int button, int shift)
{
    forms::Label& source = colourButton(index);
    const forms::Colour colour = source.BackColor();
    const forms::Colour pen = PenColourOf(index, colour);

    if (f_.Option1.Value() && (f_.colFillOn() || f_.patFilOn())) {
        if (button == forms::vbLeftButton) {
            t_.gPickedColour = static_cast<std::int32_t>(colour);
            // The button carries a colour, not a picture or a strip: a kind or strip left by an
            // earlier drag must not decide this drop.
            picture_.dragEnds();
            picture_.stripDragEnds();
            source.setDragIcon(f_.Drive1.DragIcon());
            source.Drag(forms::vbBeginDrag);
            t_.gToolState = ToolColourDrag;
        }
        if (f_.patFilOn())
            return;
    }

    if (button == forms::vbRightButton) {
        if (f_.headerMakerOpen() && shift == forms::vbCtrlMask)
            return;
        f_.Picture1.setBackColor(colour);
        canvas_ops::clear(f_.Picture1);
        f_.Label45.setBackColor(colour);
        t_.gShadowColour = static_cast<std::int32_t>(colour);
        if (t_.gTryState == 1) {
            Label36_Click();
            return;
        }
        DrawTextBlock();
        focusTextBox();
        if (!f_.Option8.Value() && f_.Check17.Value() == forms::vbChecked)
            Check17_Click();
        else
            Check15_Click();
        return;
    }

    t_.gTextSettings[7] = std::to_string(pen);
    // In the header maker Ctrl gives the header its back colour; the pen keeps its colour.
    if (f_.headerMakerOpen() && shift == forms::vbCtrlMask) {
        if (headerColourChosen)
            headerColourChosen();
        return;
    }
    f_.Label25.setBackColor(colour);
    f_.Picture1.setForeColor(pen);
    if (f_.thingsShapeChosen()) {
        Combo1_Click();
        return;
    }
    if (t_.gTryState == 1) {
        Label36_Click();
        return;
    }
    f_.Picture1.setCurrentX(c_.gTextX);
    f_.Picture1.setCurrentY(c_.gTextY);
    if (!f_.Option8.Value())
        DrawTextBlock();
    if (f_.Check17.Value() == forms::vbChecked)
        Check17_Click();
    if (f_.Check15.Value() == forms::vbChecked)
        Check15_Click();
}

void TextTools::savecolor_Click()
{
    const forms::Colour pen = f_.Picture1.ForeColor();
    skipOnError([&] {
        f_.CommonDialog1.setFlags(kColourDialogFlags);
        f_.CommonDialog1.setColor(pen);
        f_.CommonDialog1.ShowColor();
    });
    const forms::Colour chosen = f_.CommonDialog1.Color();
    if (chosen == pen)
        return;
    // The message list closes as its own button closes it, so that button opens it again next.
    if (f_.messageListOpen() && f_.Command8.Click)
        skipOnError([&] { f_.Command8.Click(); });
    // The chosen colour waits in the current colour for a Save Color box.
    t_.gTextSettings[7] = std::to_string(chosen);
    skipOnError([&] { f_.Text2.setVisible(false); });
    skipOnError([&] { f_.Command8.setFontBold(false); });
    skipOnError([&] { f_.Frame8.setVisible(true); });
    focusTextBox();
}

void TextTools::saveColourBox_Click(int slot)
{
    forms::CheckBox* boxes[] = {&f_.Check20, &f_.Check21, &f_.Check22, &f_.Check23};
    // No colour yet (a first start without a state file) leaves the slot as it is.
    if (const std::optional<forms::Colour> colour = t_.currentColour())
        colourButton(8 + slot).setBackColor(*colour);
    boxes[slot]->setValue(forms::vbUnchecked);
    focusTextBox();
    f_.Frame8.setVisible(false);
}

void TextTools::Check24_Click()
{
    f_.Check24.setValue(forms::vbUnchecked);
    f_.Frame8.setVisible(false);
    focusTextBox();
}

} // namespace pictavo
