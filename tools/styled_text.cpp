// The text styles: "Normal Text", "Striped Text" and "Grad Text". A styled text is the normal text
// (with shadow and outline) whose pixels of exactly the text colour take a pattern: colour stripes
// or a gradient band per line. Try shows it while the text is pending; Timer2 renders it again once
// a held button has been let go.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "common/number_text.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "picture/mask_bitmap.h"
#include "picture/operator_messages.h"
#include "picture/transmit_picture.h"
#include "platform/forms/screen.h"
#include "tools/gradient.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

using namespace canvas_ops;

struct Components {
    int red;
    int green;
    int blue;
};

Components componentsOf(forms::Colour colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

} // namespace

void TextTools::Label34_Click()
{
    const bool textTool =
        f_.Option1.Value() && f_.Check18.Value() == forms::vbUnchecked && f_.Check19.Value() == forms::vbUnchecked;
    if (!textTool) {
        focusTextBox();
        return;
    }
    if (f_.colFillOn())
        Label38_Click();
    picture_.Command12_Click();
    f_.Label36.setBackColor(ColourToolOn);
    const std::string style = f_.Label34.Caption();
    const std::string textColour = std::to_string(f_.Picture1.ForeColor());
    if (style == kNormalTextCaption) {
        f_.Label34.setCaption(kStripedTextCaption);
        t_.gTextSettings[7] = textColour;
        f_.Label34.setBackColor(StyleStripedText);
        armSet();
        Label36_Click();
    } else if (style == kStripedTextCaption) {
        f_.Label34.setCaption(kGradTextCaption);
        // Gradient text is never turned.
        t_.gTextAngleSaved = t_.gTextAngle;
        t_.gTextAngle = 0;
        t_.gTextSettings[7] = textColour;
        clear(f_.Picture1);
        f_.Label34.setBackColor(StyleGradText);
        armSet();
        Label36_Click();
    } else if (style == kGradTextCaption) {
        f_.Label34.setCaption(kNormalTextCaption);
        t_.gTextAngle = t_.gTextAngleSaved;
        t_.gTextSettings[7] = textColour;
        f_.Label34.setBackColor(StyleNormalText);
        t_.gTryState = 0;
        armSet();
        fullRedraw();
    }
    focusTextBox();
}

void TextTools::Label36_Click()
{
    if (f_.Label34.BackColor() == StyleGradText && t_.gTextAngle != 0) {
        operator_messages::rotatedGradTextRefused();
        focusTextBox();
        return;
    }
    if (f_.Label34.Caption() == kNormalTextCaption)
        return;
    if (t_.gTryState == 0)
        hold(f_.Image6, f_.Picture1.Image()); // the picture the trials start from
    t_.gTryState = 1;
    RenderStyledText();
}

void TextTools::RenderStyledText()
{
    if (!f_.Option1.Value()) {
        focusTextBox();
        return;
    }
    if (!f_.setArmed())
        return;
    if (f_.Label34.Caption() == kNormalTextCaption) {
        focusTextBox();
        return;
    }
    f_.setMousePointer(forms::vbHourglass);
    forms::PictureBox& canvas = f_.Picture1;
    hold(f_.Image13, canvas.Image());
    // The text goes into the persistent image, which the merge below reads; a trial starts again
    // from the picture before the first trial.
    persistenceOn(canvas);
    if (t_.gTryState == 1)
        setPictureFrom(canvas, f_.Image6.Picture());
    canvas.setDrawWidth(1);
    fullRedraw();

    persistenceOn(f_.Picture2);
    const Components text = componentsOf(canvas.ForeColor());
    const Components back = componentsOf(canvas.BackColor());
    if (f_.Label34.Caption() == kGradTextCaption)
        drawGradBands(text.red, text.green, text.blue, back.red, back.green, back.blue);
    else
        drawStripes(text.red, text.green, text.blue, back.red, back.green, back.blue);

    // Every canvas pixel of exactly the text colour takes the pattern.
    const gdi::COLORREF key = t_.currentColour().value_or(forms::vbBlack);
    MakeMaskBitmap(f_.Picture2.hDC(), f_.Picture2.hDC(), canvas.hDC(), gdi::RECT{0, 0, 320, 256}, 0, 0, key);
    canvas.setPicture(f_.Picture2.Image());
    persistenceOff(canvas);
    persistenceOff(f_.Picture2);
    canvas.setPicture(canvas.Image());
    if (t_.gTryState == 0) {
        // Rendered for good: the styled text is part of the picture now.
        hold(f_.Image6, canvas.Image());
        setIdle();
    }
    f_.setMousePointer(forms::vbDefault);
}

int TextTools::randomStep()
{
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return static_cast<int>(5 * uniform(random_)) + 1;
}

void TextTools::drawGradBands(int red, int green, int blue, int backRed, int backGreen, int backBlue)
{
    forms::PictureBox& gradient = f_.Picture3;
    persistenceOn(gradient);
    f_.Picture1.setDrawWidth(1);
    int r = std::abs(red + randomStep());
    int g = std::abs(green + randomStep());
    int b = std::abs(blue + randomStep());
    DrawGradient(gradient, f_.Picture1.BackColor(), r, g, b, true);
    gradient.setPicture(gradient.Image());
    persistenceOff(gradient);

    const double size = canvasFontSize();
    const auto bandHeight = static_cast<float>(1.2 * size);
    auto band = [&](float top) {
        f_.Picture2.PaintPicture(gradient.Picture(), 0, top, 320, bandHeight);
        const auto below = static_cast<float>(top + 1.2 * size - 1.2 * size / 16 - 2);
        f_.Picture2.Line(0, below, 320, static_cast<float>(below + size),
                         clampedColour(backRed + randomStep(), backGreen + randomStep(), backBlue + randomStep()),
                         forms::LineBox::BF);
    };
    band(c_.gTextY);
    for (std::size_t line = 2; line <= 20; ++line)
        if (t_.gTextLineTops[line] > 0)
            band(t_.gTextLineTops[line]);
}

void TextTools::drawStripes(int red, int green, int blue, int backRed, int backGreen, int backBlue)
{
    forms::PictureBox& pattern = f_.Picture2;
    pattern.setDrawWidth(1);
    // Nine rows a period: five of the text colour, four of the back colour, each a little lighter.
    for (int y = 0; y <= 255; y += 9)
        pattern.Line(0, static_cast<float>(y), 320, static_cast<float>(y + 4),
                     clampedColour(red + randomStep(), green + randomStep(), blue + randomStep()), forms::LineBox::BF);
    for (int y = 5; y <= 255; y += 9)
        pattern.Line(0, static_cast<float>(y), 320, static_cast<float>(y + 3),
                     clampedColour(backRed + randomStep(), backGreen + randomStep(), backBlue + randomStep()),
                     forms::LineBox::BF);
}

void TextTools::Timer2_Timer()
{
    // A monotonic wait, so that it ends whatever the time of day.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    while (std::chrono::steady_clock::now() < end) {
        forms::DoEvents();
        if (c_.gRepeatHeld == 1)
            return; // pressed again: the timer stays on and waits for the next release
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (f_.styledText())
        RenderStyledText();
    else
        shadowAndOutlineAgain();
    f_.Timer2.setEnabled(false);
}

} // namespace pictavo
