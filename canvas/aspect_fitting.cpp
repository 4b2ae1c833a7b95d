// Fitting a picture to the 320 x 256 box: the rules, the two fits of the library (the file
// thumbnails' preview and the saved-thumbnail slots' desktop drop) and the two fits onto the
// canvas (a dropped thumbnail, a file dropped from the desktop).

#include "canvas/aspect_fitting.h"

#include <vector>

#include "canvas/canvas.h"
#include "canvas/canvas_model.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "platform/picbuf/picbuf_control.h"

namespace pictavo {
namespace {

// In floating point: the rules divide by it.
constexpr double kBoxWidth = kCanvasWidth;
constexpr double kBoxHeight = kCanvasHeight;

} // namespace

// Both sides must be above zero, since each is a divisor in some rule. The result is in box pixels
// and may reach outside the box under SpreadFill. A picture of exactly 5 to 4 counts as not narrow
// and fills the box under each rule.
Placement FitPlacement(FitRule rule, double width, double height)
{
    const bool narrow = width / height < kBoxWidth / kBoxHeight;
    switch (rule) {
    case FitRule::Correct:
        // Keeps the whole picture visible. A 200 x 400 picture becomes 128 wide at x 96, full
        // height.
        if (narrow) {
            const double w = kBoxHeight * width / height;
            return {(kBoxWidth - w) / 2, 0, w, kBoxHeight};
        } else {
            // The factor 5 / 4 turns the box height into its width, so this is 320 * height /
            // width: 640 x 360 becomes 180 high at y 38.
            const double h = kBoxHeight * height / width * 5 / 4;
            return {0, (kBoxHeight - h) / 2, kBoxWidth, h};
        }
    case FitRule::SpreadFill:
        // Covers the box and lets the excess hang over evenly: 200 x 400 becomes 640 high at y
        // -192.
        if (narrow) {
            const double h = kBoxWidth * height / width;
            return {0, (kBoxHeight - h) / 2, kBoxWidth, h};
        } else {
            const double w = kBoxHeight * width / height;
            return {(kBoxWidth - w) / 2, 0, w, kBoxHeight};
        }
    case FitRule::StretchFill: break;
    }
    return {0, 0, kBoxWidth, kBoxHeight};
}

// Gives a picture of about 4 to 3 the full width and the lower 240 rows, leaving 16 rows free at
// the top. The Correct rule would centre 640 x 480 instead, with 8 rows above and 8 below. Both
// limits are exclusive, so 352 x 256, exactly 1.375, gets no placement.
std::optional<Placement> FourToThreePlacement(double width, double height)
{
    const double ratio = width / height;
    if (ratio > 1.33 && ratio < 1.375)
        return Placement{0, 16, kBoxWidth, kBoxHeight - 16};
    return std::nullopt;
}

// The chosen labels are read by their back colour, and the order of the list is the order of
// painting: with several chosen, the later fit lies on top. With none chosen the list is empty and
// the callers' loops paint nothing.
std::vector<FitRule> Canvas::chosenFitRules() const
{
    std::vector<FitRule> rules;
    if (c_.Label70.BackColor() == ColourChosen)
        rules.push_back(FitRule::Correct);
    if (c_.Label71.BackColor() == ColourChosen)
        rules.push_back(FitRule::SpreadFill);
    if (c_.Label72.BackColor() == ColourChosen)
        rules.push_back(FitRule::StretchFill);
    return rules;
}

void Canvas::paintPlaced(forms::PictureBox& box, const forms::Picture& source, const Placement& at)
{
    box.PaintPicture(source, static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                     static_cast<float>(at.height));
}

// Works on what Picture13 already holds and leaves Picture2 as it was when that is empty.
void Canvas::imagecorrectaspect()
{
    const forms::Picture source = c_.Picture13.Picture();
    if (!source)
        return;
    const double width = source.pixelWidth();
    const double height = source.pixelHeight();
    // The margins around the fit take the colour of the pixel at 1, 1. Point answers a negative
    // number when it has no pixel there, and black is used then.
    const long corner = c_.Picture13.Point(1, 1);
    c_.Picture2.Line(0, 0, 320, 256, corner < 0 ? 0 : static_cast<forms::Colour>(corner), forms::LineBox::BF);
    for (FitRule rule : chosenFitRules())
        paintPlaced(c_.Picture2, source, FitPlacement(rule, width, height));
}

// Each step has its own guard, so a failure in one still lets the later ones run, down to
// switching AutoRedraw off again. If the picture cannot be fetched, source stays empty and only
// the black fill is painted.
void Canvas::olepicturesize()
{
    forms::Picture source;
    skipOnError([&] {
        c_.Picture13.setPicture(c_.PicbufVisible.Picture());
        source = c_.Picture13.Picture();
    });
    skipOnError([&] { c_.Picture2.setAutoRedraw(true); });
    skipOnError([&] { c_.Picture2.Line(0, 0, 340, 256, 0, forms::LineBox::BF); });
    if (source) {
        const double width = source.pixelWidth();
        const double height = source.pixelHeight();
        const std::vector<FitRule> rules = chosenFitRules();
        // chosenFitRules puts Correct first whenever it is chosen, so looking at the front is
        // enough. A 4 to 3 picture then replaces the whole list of rules, and the other chosen
        // fits are not painted.
        const bool correct = !rules.empty() && rules.front() == FitRule::Correct;
        const std::optional<Placement> fourToThree = FourToThreePlacement(width, height);
        if (correct && fourToThree) {
            skipOnError([&] { paintPlaced(c_.Picture2, source, *fourToThree); });
        } else {
            for (FitRule rule : rules)
                skipOnError([&] { paintPlaced(c_.Picture2, source, FitPlacement(rule, width, height)); });
        }
    }
    skipOnError([&] { canvas_ops::makePermanent(c_.Picture2); });
    skipOnError([&] { c_.Picture2.setAutoRedraw(false); });
}

void Canvas::picturecorrectaspect()
{
    canvas_ops::persistenceOn(c_.Picture1);
    // For another kind of drag Picture13 keeps its content, and that is what gets placed.
    if (isThumbnailKind(s_.gDragKind))
        canvas_ops::hold(c_.Picture13, library_.draggedPicture(s_.gDragKind));
    const forms::Picture source = c_.Picture13.Picture();
    if (source) {
        const double width = source.pixelWidth();
        const double height = source.pixelHeight();
        // The same test as in FitPlacement. Only a narrow picture leaves side margins to blacken;
        // StretchFill covers the whole box.
        const bool narrow = width / height < kBoxWidth / kBoxHeight;
        if (narrow)
            c_.Picture1.Line(0, 0, 320, 256, 0, forms::LineBox::BF);
        paintPlaced(c_.Picture1, source, FitPlacement(narrow ? FitRule::Correct : FitRule::StretchFill, width, height));
    }
    // Outside the test, so persistence is switched off again even when there was no picture to
    // paint.
    canvas_ops::makePermanent(c_.Picture1);
    canvas_ops::persistenceOff(c_.Picture1);
}

// The picture must hold an image, as its sides are divided by one another. Picture13 is
// overwritten with it.
void Canvas::placeFileFitted(const forms::Picture& picture)
{
    canvas_ops::hold(c_.Picture13, picture);
    canvas_ops::persistenceOn(c_.Picture1);
    const forms::Picture source = c_.Picture13.Picture();
    const double width = source.pixelWidth();
    const double height = source.pixelHeight();
    c_.Picture1.Line(0, 0, 340, 256, 0, forms::LineBox::BF);
    for (FitRule rule : chosenFitRules()) {
        paintPlaced(c_.Picture1, source, FitPlacement(rule, width, height));
        const std::optional<Placement> fourToThree = FourToThreePlacement(width, height);
        // The 4 to 3 placement replaces only the Correct fit; rules after it in the list are still
        // painted on top, unlike in olepicturesize.
        if (rule == FitRule::Correct && fourToThree) {
            // Below a band of the canvas's own back colour, nothing of the fit above left.
            canvas_ops::setPictureFrom(c_.Picture1, forms::Picture());
            paintPlaced(c_.Picture1, source, *fourToThree);
        }
    }
    canvas_ops::makePermanent(c_.Picture1);
    canvas_ops::persistenceOff(c_.Picture1);
    // The TX copy and the copy in Image6 are both taken after the headers have been shown, so this
    // order matters.
    headers_.ShowHeaders();
    copyCanvasToTx();
    canvas_ops::hold(c_.Image6, c_.Picture1.Image());
}

} // namespace pictavo
