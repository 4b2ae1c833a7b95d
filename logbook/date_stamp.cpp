// The date stamp: the own call, the time and the date on a thin band across the bottom of the
// transmit picture, committed at once.

#include "logbook/logbook.h"

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "logbook/stamp_text.h"
#include "picture/transmit_picture.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// The band covers columns 25 to 295 and rows 240 to 256, the lowest 16 rows of the canvas. The
// text starts one row higher, at 239.
constexpr float kBandLeft = 25;
constexpr float kBandTop = 240;
constexpr float kBandWidth = 270;
constexpr float kBandHeight = 16;
constexpr float kCallLeft = 33;
constexpr float kTimeLeft = 110;
constexpr float kTextTop = 239;

} // namespace

void Logbook::wireDateStamp()
{
    // The button lights on the press; Label53_Click turns it off again as it ends.
    form_.Label53.MouseDown = [this](int, int, float, float) { form_.Label53.setBackColor(ColourToolOn); };
    form_.Label53.Click = [this] { Label53_Click(); };
}

// The call is stored uncut and read at the next stamp; one already drawn does not change.
void Logbook::ownCallTyped(const std::string& call) { state_.logbook.gSettings[2] = call; }

void Logbook::clockChosen(const std::string& kind) { state_.logbook.gSettings[5] = kind; }

void Logbook::utcOffsetTyped(double hours) { state_.logbook.gUtcOffset = hours; }

// Backs up the picture, paints the band, prints call and time on it through the canvas's pending
// text, commits, and then gives the canvas its former font and colour back.
void Logbook::Label53_Click()
{
    LogbookState& book = state_.logbook;
    const CanvasState& placement = state_.canvas;
    forms::PictureBox& canvas = form_.Picture1;
    tools_.Option1_Click();
    skipOnError([&] { form_.Check16.setValue(0); });
    picture_.Command12_Click();
    // The copy must be taken before the band is painted, or the backup would already hold the
    // stamp.
    skipOnError([&] { form_.Image13.setPicture(canvas.Picture().copy()); });

    // The stamp borrows the canvas's own font and colour, so they are read before the first change
    // and restored after the commit.
    const float fontSize = canvas.FontSize();
    const std::string fontName = canvas.FontName();
    const forms::Colour foreColour = canvas.ForeColor();
    const bool wasBold = canvas.FontBold();

    canvas.setAutoRedraw(true);
    canvas.setFontBold(true);
    skipOnError([&] { canvas.setFontName("arial"); });
    canvas.setFontSize(12);
    canvas.setForeColor(0);
    tools_.beginStampText();
    skipOnError([&] { canvas.PaintPicture(form_.Picture14.Picture(), kBandLeft, kBandTop, kBandWidth, kBandHeight); });

    // The printed call is cut; the setting keeps the full call.
    const std::string call = DateStampCallSign(book.gSettings[2]);
    const StampTime time = StampTimeFor(clock(), book.gSettings[5], book.gUtcOffset.NumberOr0());
    // placement refers to the live canvas state, so printAt gets the position and text set just
    // before it. Each text must be printed before the next is pended.
    picture_.placeAt(kCallLeft, kTextTop);
    picture_.pend(call);
    printAt(placement.gTextX, placement.gTextY, placement.gPendingText);
    // Only the column is new; the row is the one the call was placed on, which keeps both texts on
    // one line.
    picture_.placeAt(kTimeLeft, placement.gTextY);
    picture_.pend(DateStampText(time, book.gSettings[5]));
    printAt(placement.gTextX, placement.gTextY, placement.gPendingText);

    canvas.setAutoRedraw(false);
    skipOnError([&] { picture_.commitCanvasImage(); });
    canvas.setFontSize(fontSize);
    skipOnError([&] { canvas.setFontName(fontName); });
    canvas.setForeColor(foreColour);
    canvas.setFontBold(wasBold);
    form_.Label53.setBackColor(ColourToolOff);
    tools_.endStampText();
}

} // namespace pictavo
