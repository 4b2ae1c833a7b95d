// The text block: the pending text split into at most 20 lines and printed on the canvas's
// drawing layer, line by line in a font made for the text angle, or as columns of characters.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "common/tool_colours.h"
#include "picture/transmit_picture.h"
#include "platform/forms/screen.h"
#include "platform/forms/units.h"
#include "platform/gdi/gdi.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr int kMaxLines = 20;
constexpr std::size_t kMaxLineLength = 1501;

// The length of the UTF-8 sequence that starts with lead, so that a column never splits a letter.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

gdi::LOGFONTA lineFont(const FormMain& f, int angle)
{
    gdi::LOGFONTA font;
    const double size = f.Picture1.FontSize();
    font.lfHeight = -forms::roundHalfEven(size * 18 / forms::Screen().TwipsPerPixelY());
    font.lfWidth = 0;
    font.lfEscapement = angle;
    font.lfOrientation = 0;
    font.lfWeight = f.Check6.Value() == forms::vbChecked ? 2400 : 400;
    font.lfItalic = f.Check14.Value() == forms::vbChecked ? 255 : 0;
    font.lfUnderline = f.Check13.Value() == forms::vbChecked ? 255 : 0;
    font.lfStrikeOut = 0;
    font.lfCharSet = 1;
    font.lfOutPrecision = 0;
    font.lfClipPrecision = 0;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 0;
    // The field holds 31 characters and the closing zero; the rest stays blank.
    std::memset(font.lfFaceName, ' ', sizeof font.lfFaceName);
    const std::string& name = f.Picture1.FontName();
    const std::size_t length = std::min(name.size(), sizeof font.lfFaceName - 1);
    std::memcpy(font.lfFaceName, name.data(), length);
    font.lfFaceName[length] = '\0';
    return font;
}

// The font of one line, selected into the canvas while it prints; the canvas's own font comes back.
class LineFont {
public:
    LineFont(gdi::HDC dc, const gdi::LOGFONTA& record)
        : dc_(dc),
          font_(gdi::CreateFontIndirectA(&record)),
          kept_(gdi::SelectObject(dc, font_))
    {}
    ~LineFont()
    {
        gdi::SelectObject(dc_, kept_);
        gdi::DeleteObject(font_);
    }
    LineFont(const LineFont&) = delete;
    LineFont& operator=(const LineFont&) = delete;

private:
    gdi::HDC dc_;
    gdi::HFONT font_;
    gdi::HGDIOBJ kept_;
};

} // namespace

void TextTools::DrawTextBlock() { drawTextBlockAt(c_.gTextX, c_.gTextY); }

void TextTools::drawTextBlockAt(float x, float y)
{
    if (!f_.setArmed() && t_.gToolState != ToolStampText)
        return;
    if (f_.wildCardOn())
        return; // the text box lists a wild-card search, not text to print
    if (!f_.Option1.Value()) {
        picture_.Command12_Click();
        return;
    }
    if (!c_.gSelText.empty())
        picture_.pend(c_.gSelText);
    const int count = splitPendingText();
    if (f_.textVertical())
        printColumns(count, x, y);
    else
        printLines(count, x, y);
}

int TextTools::splitPendingText()
{
    const std::string& text = c_.gPendingText;
    for (int n = 1; n <= kMaxLines; ++n) {
        t_.gTextLineTops[static_cast<std::size_t>(n)] = 0;
        t_.gTextLines[static_cast<std::size_t>(n)].clear();
    }
    std::size_t p = 0;
    for (int n = 1; n <= kMaxLines; ++n) {
        std::string& line = t_.gTextLines[static_cast<std::size_t>(n)];
        std::size_t position = p;
        for (; position < p + kMaxLineLength; ++position) {
            if (position >= text.size())
                return n;
            if (text[position] == '\r')
                break;
            line += text[position];
        }
        // Past the CR and the LF behind it; a line cut at its length loses the next two characters.
        p = position + 2;
    }
    return kMaxLines;
}

void TextTools::printLines(int count, float x, float y)
{
    const float size = canvasFontSize();
    t_.gTextStretch = size * 1.9;
    t_.gWorkText = " " + t_.gTextLines[1];
    if (backgroundIsOn())
        t_.gWorkText += " ";
    textrotate(x, y);
    t_.gTextLineTops[1] = y;
    for (int n = 2; n <= count; ++n) {
        const double d = static_cast<double>(t_.gTextAngle) * size / 470;
        x = static_cast<float>(x + d);
        // A turned block steps sideways along the angle and down by less.
        if (t_.gTextAngle <= 0)
            y = static_cast<float>(y + t_.gTextStretch + d);
        else
            y = static_cast<float>(y + t_.gTextStretch - d);
        t_.gTextLineTops[static_cast<std::size_t>(n)] = y;
        t_.gWorkText = " " + t_.gTextLines[static_cast<std::size_t>(n)];
        textrotate(x, y);
    }
}

void TextTools::printColumns(int count, float x, float y)
{
    const bool background = backgroundIsOn();
    if (background)
        t_.gTextStretch = canvasFontSize() * 1.5;
    const float y0 = y;
    forms::PictureBox& canvas = f_.Picture1;
    for (int n = 1; n <= count; ++n) {
        const std::string& line = t_.gTextLines[static_cast<std::size_t>(n)];
        std::size_t row = 1;
        for (std::size_t at = 0; at < line.size(); ++row) {
            const std::size_t length = sequenceLength(static_cast<unsigned char>(line[at]));
            const std::string letter = line.substr(at, length);
            at += length;
            canvas.setCurrentX(x);
            canvas.setCurrentY(y);
            if (row <= kMaxLines)
                t_.gTextLineTops[row] = y;
            if (background) {
                canvas.Print("     "); // the background box of the row
                canvas.setCurrentX(x);
                canvas.setCurrentY(y);
                canvas.Print(" " + letter);
            } else {
                canvas.Print(letter);
            }
            y = static_cast<float>(y + t_.gTextStretch);
        }
        x = static_cast<float>(x + (background ? 1.3 : 2.0) * t_.gTextStretch);
        y = y0;
    }
}

void TextTools::textrotate(float x, float y)
{
    const LineFont font(f_.Picture1.hDC(), lineFont(f_, t_.gTextAngle));
    f_.Picture1.setCurrentX(x);
    f_.Picture1.setCurrentY(y);
    f_.Picture1.Print(t_.gWorkText);
}

} // namespace pictavo
