// The steps through which the canvas and the logbook change the tools' state: the current colour,
// the colour a drag carries, Try, the text's turn, the stamps' text, Bigger and Smaller and the
// Things size bar.

#include <string>

#include "common/number_text.h"
#include "picture/canvas_model.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {

// Entry 7 keeps the colour as text; Label34_Click writes it there as a decimal number.
void TextTools::takeCurrentColour(const std::string& text) { t_.gTextSettings[7] = text; }

void TextTools::colourPicked(std::int32_t colour)
{
    t_.gPickedColour = colour;
    t_.gToolState = ToolColourDrag;
}

void TextTools::endColourDrag() { t_.endColourDrag(); }

// Image6 holds the picture from before the first trial. State 0 makes the next Label36_Click hold
// a new one.
void TextTools::endTrial()
{
    if (t_.gTryState == 1)
        canvas_ops::setPictureFrom(f_.Picture1, f_.Image6.Picture());
    t_.gTryState = 0;
}

void TextTools::levelText() { t_.gTextAngle = 0; }

// In this state drawTextBlockAt prints even when setArmed() is false.
void TextTools::beginStampText() { t_.gToolState = ToolStampText; }

void TextTools::endStampText() { t_.gToolState = ToolIdle; }

// Lines count from 1, so lines[0] goes to entry 1. Lines beyond the array are dropped; entries not
// reached keep their text.
void TextTools::takeTextLines(const std::vector<std::string>& lines)
{
    for (std::size_t n = 0; n < lines.size() && n + 1 < t_.gTextLines.size(); ++n)
        t_.gTextLines[n + 1] = lines[n];
}

void TextTools::startShapeValues()
{
    t_.gShapeRadius = 100.0;
    t_.gEllipseAspect = 0.5;
    t_.gShapePrevSize = 9;
}

// The factors are inverse: 100 grows to 111.1 and shrinks back to 100. A radius of 0 stays 0.
void TextTools::growShape(bool bigger)
{
    const double r = t_.gShapeRadius.NumberOr0();
    t_.gShapeRadius = bigger ? r * 10 / 9 : r * 9 / 10;
}

void TextTools::stretchLines(double by) { t_.gTextStretch += by; }

// The step grows with the size: 20 changes by 1.5, to 21.5 or 18.5. Unreadable text counts as 0.
void TextTools::stepKeptFontSize(bool bigger)
{
    const double x = NumberInText(t_.gTextSettings[9], BlankText::Zero).value_or(0);
    const double change = 1 + x / 40;
    t_.gTextSettings[9] = std::to_string(bigger ? x + change : x - change);
}

// Only the direction counts: from 9 to 10 or to 12, an aspect of 0.5 becomes 0.556 either way.
void TextTools::shapeSizeBarMoved(int value)
{
    const double aspect = t_.gEllipseAspect.NumberOr0();
    const double previous = t_.gShapePrevSize.NumberOr0();
    if (value > previous)
        t_.gEllipseAspect = aspect * 10 / 9;
    else if (value < previous)
        t_.gEllipseAspect = aspect * 9 / 10;
    const std::string shape = f_.Combo1.Text();
    if (shape == "Ellipse" || shape == "Box")
        previewShape();
    t_.gShapePrevSize = static_cast<double>(value);
}

} // namespace pictavo
