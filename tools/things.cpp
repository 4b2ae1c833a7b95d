// The Things list: the Ellipse, Circle and Box previews, the Globe, X-Hatch, the colour fills and
// the test card.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "platform/forms/screen.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

using namespace canvas_ops;

constexpr int kShapePenWidth = 3;
// The Globe's outline colour; the top byte of the classic value is dropped, as a box stores RGB only.
constexpr forms::Colour kGlobeMarker = 0x001C30;

struct Fill {
    const char* name;
    forms::Colour colour;
};
// Colours are written blue, green, red from the high byte down, so 0x0000FF is red and 0xFF0000 is
// blue. The names must match the list entries letter for letter.
constexpr std::array<Fill, 5> kFills = {
    {{"Red", 0x0000FF}, {"White", 0xFFFFFF}, {"Black", 0x000000}, {"Green", 0x00FF00}, {"Blue", 0xFF0000}}};

} // namespace

void TextTools::wireThingsEvents()
{
    f_.Combo1.Click = [this] { skipOnError([&] { Combo1_Click(); }); };
    f_.Combo1.GotFocus = [this] { skipOnError([&] { Combo1_GotFocus(); }); };
    f_.Combo1.LostFocus = [this] { skipOnError([&] { Combo1_LostFocus(); }); };
}

// Puts away whatever was pending, then branches on the entry's text. Ellipse, Circle and Box
// become a pending shape that can still be moved; Globe and the other entries go into the picture
// at once.
void TextTools::Combo1_Click()
{
    if (f_.makeheader.Checked())
        return;
    // Command13_Click both opens and closes the panel, so it is called only when the panel is
    // open.
    skipOnError([&] {
        if (f_.processingPanelOpen())
            Command13_Click();
    });
    skipOnError([&] { f_.VScroll4.setVisible(false); });
    picture_.turnFromHere();
    picture_.pend("");
    skipOnError([&] { clear(f_.Picture1); });
    skipOnError([&] { setIdle(); });
    skipOnError([&] { hold(f_.Image13, f_.Picture1.Image()); });
    // A shape already being dragged keeps its place when another entry is chosen. Otherwise the
    // start point is (160, 128), the middle of a 320 by 256 picture.
    if (c_.gDragKind != DragThing) {
        picture_.placeAt(160, 128);
    }
    skipOnError([&] { f_.Picture1.setDrawWidth(kShapePenWidth); });

    const std::string thing = f_.Combo1.Text();
    if (thing == "Globe")
        drawGlobe();
    else if (thing == "Ellipse" || thing == "Circle" || thing == "Box")
        drawShape(thing);
    else
        drawCommittedThing(thing);
}

// Callers must have a shape chosen in the list: drawShape takes any name other than Ellipse and
// Circle as a box.
void TextTools::previewShape()
{
    clear(f_.Picture1);
    drawShape(f_.Combo1.Text());
}

void TextTools::drawShape(const std::string& shape)
{
    f_.Picture1.setFillStyle(forms::vbFSTransparent);
    const float r = static_cast<float>(t_.gShapeRadius.NumberOr0());
    const float x = c_.gTextX;
    const float y = c_.gTextY;
    if (shape == "Ellipse") {
        f_.VScroll4.setVisible(true);
        const float aspect = static_cast<float>(t_.gEllipseAspect.NumberOr0());
        f_.Picture1.Circle(x, y, r, t_.currentColour().value_or(forms::vbBlack), {}, {}, aspect);
    } else if (shape == "Circle") {
        f_.Picture1.Circle(x, y, r, t_.currentColour().value_or(forms::vbBlack));
    } else {
        // The width is r and the height is r times the bar's value over 9, so 9 gives a square.
        // With r = 60 and the bar at 3 the height is 20, from y - 30 to y - 10: the top edge stays
        // put and the bottom edge moves.
        const float height = r * static_cast<float>(f_.VScroll4.Value()) / 9;
        f_.Picture1.Line(x - r / 2, y - r / 2, x + r / 2, y - r / 2 + height, f_.Picture1.ForeColor(),
                         forms::LineBox::B);
    }
    // The shape is left pending: SET is armed and the drag kind recorded, but nothing is copied to
    // the transmit picture yet.
    armSet();
    picture_.dragBegins(DragThing);
    focusTextBox();
}

void TextTools::drawCommittedThing(const std::string& thing)
{
    skipOnError([&] { persistenceOn(f_.Picture1); });
    // One guard holds all the drawing, so a cancelled colour dialog skips the fill while the steps
    // below still run, among them turning persistence off again.
    skipOnError([&] {
        if (thing == "X-Hatch") {
            f_.Picture1.setFillStyle(forms::vbCross);
            f_.Picture1.Line(0, 0, kCanvasWidth, kCanvasHeight, 0, forms::LineBox::B);
        } else if (thing == "User Color") {
            f_.CommonDialog1.setCancelError(true);
            f_.CommonDialog1.ShowColor(); // Cancel raises: nothing is drawn
            f_.Picture1.Line(0, 0, kCanvasWidth, kCanvasHeight, f_.CommonDialog1.Color(), forms::LineBox::BF);
        } else if (thing == "Test Patern") {
            f_.Picture1.PaintPicture(f_.Image1.Picture(), 0, 0, kCanvasWidth, kCanvasHeight);
        } else {
            for (const Fill& fill : kFills)
                if (thing == fill.name)
                    f_.Picture1.Line(0, 0, kCanvasWidth, kCanvasHeight, fill.colour, forms::LineBox::BF);
        }
    });
    skipOnError([&] { makePermanent(f_.Picture1); });
    // Picture2 takes its copy after makePermanent, so it holds the canvas with the new drawing in
    // it.
    skipOnError([&] { hold(f_.Picture2, f_.Picture1.Image()); });
    skipOnError([&] { persistenceOff(f_.Picture1); });
    skipOnError([&] { picture_.copyCanvasToTx(); });
    skipOnError([&] { hold(f_.Image14, f_.Picture1.Image()); });
    skipOnError([&] { hold(f_.Image6, f_.Picture1.Image()); });
    skipOnError([&] { f_.setMousePointer(forms::vbDefault); });
    focusTextBox();
}

// Finds the circle in each row by walking from the middle column to the left and then to the right
// until a pixel has the marker colour. With marks at 100 and 220 the chord is left 100, width 120,
// so the right mark itself is not counted. A mark on the middle column gives width 0, and a row
// without marks gives the full width. The first matching pixel ends a walk, whether it belongs to
// the circle or to the picture.
std::vector<GlobeChord> TextTools::globeChords(forms::Colour marker) const
{
    // Rows below the canvas hold no picture; they are left out.
    const int width = static_cast<int>(f_.Picture1.ScaleWidth());
    const int height = std::min(static_cast<int>(f_.Picture1.ScaleHeight()), kCanvasHeight);
    const int cx = width / 2;
    const long target = static_cast<long>(marker);
    std::vector<GlobeChord> chords;
    for (int y = 0; y < height; ++y) {
        auto at = [&](int x) { return f_.Picture1.Point(static_cast<float>(x), static_cast<float>(y)); };
        int x = cx;
        while (at(x) != target && x > 0)
            --x;
        const int left = x;
        x = cx;
        while (at(x) != target && x < width)
            ++x;
        chords.push_back({left, y, x - left});
    }
    return chords;
}

// Squeezes each row of the picture into the circle's chord at that height, which makes the flat
// picture look wrapped around a ball. Picture2 holds the source, Picture3 takes the result on a
// plain ground, and Picture1 carries the circle that is measured.
void TextTools::drawGlobe()
{
    skipOnError([&] { hold(f_.Picture13, f_.Picture1.Image()); });
    skipOnError([&] { f_.setMousePointer(forms::vbHourglass); });
    skipOnError([&] {
        persistenceOn(f_.Picture2);
        persistenceOn(f_.Picture3);
    });
    skipOnError([&] { f_.Picture3.Line(0, 0, kCanvasWidth, kCanvasHeight, kGlobeMarker, forms::LineBox::BF); });
    // The colour is read back from the box, so the scan compares with the value Point reports and
    // not with the one asked for.
    const forms::Colour marker = static_cast<forms::Colour>(f_.Picture3.Point(0, 0));
    // The source is taken before the circle is drawn, which keeps the outline out of the copied
    // rows.
    skipOnError([&] { hold(f_.Picture2, f_.Picture1.Picture()); });
    skipOnError([&] { f_.Picture2.setVisible(false); });

    const float radius = f_.Picture2.ScaleHeight() / 2;
    skipOnError([&] {
        f_.Picture1.setDrawWidth(2);
        f_.Picture1.setFillStyle(forms::vbFSTransparent);
        f_.Picture1.Circle(f_.Picture1.ScaleWidth() / 2, f_.Picture1.ScaleHeight() / 2, radius, marker);
    });
    forms::DoEvents();

    const int sourceWidth = static_cast<int>(f_.Picture2.ScaleWidth());
    const int rows = static_cast<int>(f_.Picture2.ScaleHeight());
    for (const GlobeChord& chord : globeChords(marker)) {
        // The last row has no row below it to copy.
        const int strip = std::min(2, rows - chord.y);
        // The full source width is shrunk to the chord while the height stays one to one. Strips
        // are two rows deep: the one at y = 10 also covers row 11, which the next chord then
        // paints over with its own width.
        if (chord.width > 0 && strip > 0)
            gdi::StretchBlt(f_.Picture3.hDC(), chord.left, chord.y, chord.width, strip, f_.Picture2.hDC(), 0, chord.y,
                            sourceWidth, strip, gdi::SRCCOPY);
    }
    forms::DoEvents();
    skipOnError([&] {
        persistenceOff(f_.Picture2);
        persistenceOff(f_.Picture3);
    });
    skipOnError([&] {
        setPictureFrom(f_.Picture1, f_.Picture3.Image());
        setPictureFrom(f_.Picture1, f_.Picture1.Image());
    });
    skipOnError([&] { picture_.copyCanvasToTx(); });
    skipOnError([&] { hold(f_.Image6, f_.Picture1.Image()); });
    skipOnError([&] { hold(f_.Image14, f_.Picture1.Image()); });
    skipOnError([&] { f_.setMousePointer(forms::vbDefault); });
    focusTextBox();
}

// Coming back to the list drops a pending shape and restores the start values. 9 on the bar is the
// value at which drawShape makes a square box.
void TextTools::Combo1_GotFocus()
{
    f_.Combo1.setText(kThingsCaption);
    clear(f_.Picture1);
    setIdle();
    startShapeValues();
    f_.VScroll4.setValue(9);
    picture_.placeAt(160, 128);
}

void TextTools::Combo1_LostFocus()
{
    // A chosen shape's name must stay in the box, because previewShape reads it from there each
    // time it draws the shape again.
    if (!f_.thingsShapeChosen())
        f_.Combo1.setText(kThingsCaption);
}

} // namespace pictavo
