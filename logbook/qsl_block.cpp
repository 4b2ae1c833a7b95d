// The QSL block: the quick-set panel and the confirmation label laid onto the transmit picture at
// the top or the bottom, committed at once.

#include "logbook/logbook.h"

#include "common/number_text.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "logbook/stamp_text.h"
#include "picture/transmit_picture.h"
#include "platform/forms/screen.h"
#include "platform/forms/text_file.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

struct QslPlace {
    float labelTop;
    float callTop;
    float linesTop;
};
constexpr QslPlace kQslTop{16, 18, 49};
constexpr QslPlace kQslBottom{143, 145, 176};
constexpr float kLabelLeft = 34;
constexpr float kLabelWidth = 250;
constexpr float kLabelHeight = 96;
constexpr float kCallLeft = 100;
constexpr float kLinesLeft = 50;
// At the block's font size of 12 the lines are 1.6 * 12 = 19.2 units apart.
constexpr float kLineStepPerPoint = 1.6f;

// Reads back a number that was saved as text; text that yields no number counts as 0.
double savedNumber(const std::string& text) { return NumberInText(text, BlankText::Zero).value_or(0); }

} // namespace

void Logbook::wireQslBlock()
{
    form_.Label54.Click = [this] { Label54_Click(); };
    form_.Command4.Click = [this] { Command4_Click(); };
    form_.Command32.Click = [this] { Command32_Click(); };
    form_.Command33.Click = [this] { Command33_Click(); };
    // A click empties the band box, and the next line does the same for the report box, so that a
    // new value is typed without deleting the old one.
    form_.Text9.Click = [this] { skipOnError([&] { form_.Text9.setText(""); }); };
    form_.Text10.Click = [this] { skipOnError([&] { form_.Text10.setText(""); }); };
}

// Opens the panel with the call box's text as the recipient. Text mode is switched on even when a
// wild-card search then keeps the panel closed.
void Logbook::Label54_Click()
{
    tools_.Option1_Click();
    skipOnError([&] { form_.Check16.setValue(0); });
    if (form_.wildCardOn())
        return;
    picture_.Command12_Click();
    // Copied after the Undo call, so the holder gets the canvas picture as that call leaves it.
    skipOnError([&] { form_.Image13.setPicture(form_.Picture1.Picture().copy()); });
    skipOnError([&] { form_.Text15.setText(form_.Text3.Text()); });
    form_.Frame5.setVisible(true);
    skipOnError([&] { form_.Text15.SetFocus(); });
}

// Shares the whole routine with the bottom button: the flag makes Command32_Click choose kQslTop.
// Once the block is laid the flag is 0 again, so a later press of the other button uses the
// bottom.
void Logbook::Command4_Click()
{
    state_.logbook.gQslAtTop = 1;
    Command32_Click();
}

void Logbook::Command33_Click() { form_.Frame5.setVisible(false); }

// One guard covers all three steps, so text whose position cannot be set is not printed at a stale
// one.
void Logbook::printAt(float x, float y, const std::string& text)
{
    forms::PictureBox& canvas = form_.Picture1;
    skipOnError([&] {
        canvas.setCurrentX(x);
        canvas.setCurrentY(y);
        canvas.Print(text);
    });
}

// Lays the block in a fixed order: keep a copy of the canvas, paint the label, save the font and
// the check boxes, print the own call and the three lines over the label, put the saved look back,
// commit. The label has to come first, since it would cover the text.
void Logbook::Command32_Click()
{
    LogbookState& book = state_.logbook;
    forms::PictureBox& canvas = form_.Picture1;
    form_.Frame5.setVisible(false);
    if (form_.wildCardOn())
        return;
    forms::DoEvents();
    book.gSettings[6] = form_.Text1.Text();

    const QslPlace& place = book.gQslAtTop == 1 ? kQslTop : kQslBottom;
    skipOnError([&] { form_.Image13.setPicture(canvas.Picture().copy()); });
    // Paired with endStampText at the end; the wild-card return lies before it, so that exit
    // leaves no stamp begun.
    tools_.beginStampText();
    canvas.setAutoRedraw(true);
    skipOnError(
        [&] { canvas.PaintPicture(form_.Picture14.Picture(), kLabelLeft, place.labelTop, kLabelWidth, kLabelHeight); });
    canvas.setAutoRedraw(false);
    // The block's lines are laid out horizontally, so vertical text is switched over before
    // anything is printed.
    if (form_.textVertical())
        tools_.Label31_Click();

    // The slots are fixed by number and read back under the same numbers below: 3 size, 7 font
    // name, 8 colour, 4 Check16, 6 Check15. They must be filled before the two boxes are changed.
    // Bold, italic and underline are kept in locals instead.
    auto& saved = book.gStampFontSave;
    saved[3] = forms::FormatNumber(static_cast<double>(canvas.FontSize()));
    saved[7] = canvas.FontName();
    saved[8] = forms::FormatNumber(static_cast<double>(canvas.ForeColor()));
    saved[4] = forms::FormatNumber(static_cast<double>(form_.Check16.Value()));
    saved[6] = forms::FormatNumber(static_cast<double>(form_.Check15.Value()));
    skipOnError([&] { form_.Check16.setValue(0); });
    skipOnError([&] { form_.Check15.setValue(1); });
    forms::DoEvents();
    skipOnError([&] { form_.Text1.SetFocus(); });

    // The report box holds three characters: a shorter report is padded with blanks.
    skipOnError([&] { form_.Text10.setText(form_.Text10.Text() + "   "); });
    // Read after the padding, so a report of "59" is stored and printed with its trailing blank.
    book.gSettings[3] = form_.Text9.Text();
    book.gSettings[4] = form_.Text10.Text();
    const std::string& label = book.gSettings[5];
    const StampTime time = StampTimeFor(clock(), label, book.gUtcOffset.NumberOr0());

    // The large own call, never italic or underlined; the setting keeps the full call.
    const bool wasBold = canvas.FontBold();
    const bool wasItalic = canvas.FontItalic();
    const bool wasUnderlined = canvas.FontUnderline();
    canvas.setFontUnderline(false);
    canvas.setFontItalic(false);
    // A reference to the live state, not a copy: the coordinates and the pending text used below
    // are the current ones at each print.
    const CanvasState& placement = state_.canvas;
    picture_.placeAt(kCallLeft, place.callTop);
    picture_.pend(QslCallSign(book.gSettings[2]));
    canvas.setAutoRedraw(true);
    // Font name, bold and colour 0 set here also serve the three lines; only the size and the
    // underline change for them.
    skipOnError([&] { canvas.setFontName("arial"); });
    canvas.setFontBold(true);
    canvas.setFontSize(24);
    canvas.setForeColor(0);
    printAt(placement.gTextX, placement.gTextY, placement.gPendingText);
    canvas.setAutoRedraw(false);

    canvas.setFontBold(true);
    canvas.setFontSize(12);
    picture_.placeAt(kLinesLeft, place.linesTop);
    const QslLines lines = QslLinesFor(form_.Text15.Text(), book.gSettings[4], book.gSettings[3], time, label);
    // The loop below takes the lines from the tool state by index 1 to 3, not from 0.
    tools_.takeTextLines({lines.confirms, lines.report, lines.when});
    const auto& textLines = state_.tools.gTextLines;
    // Underline was off for the large call only. Turning it on here also restores it, which is why
    // the restore steps below do not mention it.
    if (wasUnderlined)
        canvas.setFontUnderline(true);
    // With the block at the top, the lines start at 49 + 2 = 51 and follow at 70.2 and 89.4.
    picture_.placeAt(placement.gTextX, placement.gTextY + 2);
    canvas.setAutoRedraw(true);
    const float step = kLineStepPerPoint * canvas.FontSize();
    for (int line = 1; line <= 3; ++line)
        printAt(placement.gTextX, placement.gTextY + static_cast<float>(line - 1) * step, textLines[line]);
    forms::DoEvents();

    skipOnError([&] { canvas.setFontSize(static_cast<float>(savedNumber(saved[3]))); });
    skipOnError([&] { canvas.setFontName(saved[7]); });
    canvas.setForeColor(static_cast<forms::Colour>(savedNumber(saved[8])));
    // Italic is off and bold is on by now, so each needs putting back in one direction only.
    if (wasItalic)
        canvas.setFontItalic(true);
    skipOnError([&] { form_.Check16.setValue(static_cast<int>(savedNumber(saved[4]))); });
    skipOnError([&] { form_.Check15.setValue(static_cast<int>(savedNumber(saved[6]))); });
    if (!wasBold)
        canvas.setFontBold(false);

    canvas.setAutoRedraw(false);
    skipOnError([&] { picture_.commitCanvasImage(); });
    book.gQslAtTop = 0;
    tools_.endStampText();
}

} // namespace pictavo
