// Fitting a picture to the 320 x 256 box: the rules and the two fits of the library (the file
// thumbnails' preview and the saved-thumbnail slots' desktop drop).

#include "picture/aspect_fitting.h"

#include <vector>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "platform/picbuf/picbuf_control.h"

namespace pictavo {
namespace {

// In floating point: the rules divide by it.
constexpr double kBoxWidth = kCanvasWidth;
constexpr double kBoxHeight = kCanvasHeight;

} // namespace

// Scales to one side of the box and centres the other. Under Correct, 240 x 320 becomes 192 x 256
// at x 64. Under Spread Fill, 640 x 400 becomes 409.6 x 256 at x -44.8, and the negative start is
// what cuts both sides equally.
Placement FitPlacement(FitRule rule, double width, double height)
{
    // Narrow means below 320 / 256 = 1.25. At exactly 1.25 both branches would give the full box.
    const bool narrow = width / height < kBoxWidth / kBoxHeight;
    switch (rule) {
    case FitRule::Correct:
        if (narrow) {
            const double w = kBoxHeight * width / height;
            return {(kBoxWidth - w) / 2, 0, w, kBoxHeight};
        } else {
            // 256 * 5 / 4 is the box width of 320, so this is 320 * height / width: 640 x 400
            // gives height 200 at y 28.
            const double h = kBoxHeight * height / width * 5 / 4;
            return {0, (kBoxHeight - h) / 2, kBoxWidth, h};
        }
    case FitRule::SpreadFill:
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

std::optional<Placement> FourToThreePlacement(double width, double height)
{
    // 640 x 480 gives 1.333 and passes; both limits are exclusive. FitPlacement would centre the
    // same picture at y 8 instead of 16.
    const double ratio = width / height;
    if (ratio > 1.33 && ratio < 1.375)
        return Placement{0, 16, kBoxWidth, kBoxHeight - 16};
    return std::nullopt;
}

// The rules whose labels carry the chosen colour, in fixed order; the list can be empty. Callers
// paint them in turn, so a later rule lies over an earlier one, and olepicturesize relies on
// Correct coming first.
std::vector<FitRule> TransmitPicture::chosenFitRules() const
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

void TransmitPicture::paintPlaced(forms::PictureBox& box, const forms::Picture& source, const Placement& at)
{
    box.PaintPicture(source, static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                     static_cast<float>(at.height));
}

// Fits the picture held in Picture13 into Picture2; with no picture there, Picture2 stays as it
// is.
void TransmitPicture::imagecorrectaspect()
{
    const forms::Picture source = c_.Picture13.Picture();
    if (!source)
        return;
    const double width = source.pixelWidth();
    const double height = source.pixelHeight();
    // The colour near the source's corner fills the box first, so the bars beside a Correct fit
    // blend with the picture. A negative reading is no colour and becomes black.
    const long corner = c_.Picture13.Point(1, 1);
    c_.Picture2.Line(0, 0, 320, 256, corner < 0 ? 0 : static_cast<forms::Colour>(corner), forms::LineBox::BF);
    for (FitRule rule : chosenFitRules())
        paintPlaced(c_.Picture2, source, FitPlacement(rule, width, height));
}

// Takes the dropped file's picture from the buffer into Picture13 and fits it on black. Each step
// is guarded by itself, so a failure does not stop the later ones; without a source the box is
// just cleared to black.
void TransmitPicture::olepicturesize()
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
        const bool correct = !rules.empty() && rules.front() == FitRule::Correct;
        const std::optional<Placement> fourToThree = FourToThreePlacement(width, height);
        // The band placement replaces the normal fits altogether, and only when Correct is chosen;
        // Spread Fill and Stretch Fill treat a 4:3 source like any other.
        if (correct && fourToThree) {
            skipOnError([&] { paintPlaced(c_.Picture2, source, *fourToThree); });
        } else {
            for (FitRule rule : rules)
                skipOnError([&] { paintPlaced(c_.Picture2, source, FitPlacement(rule, width, height)); });
        }
    }
    // Runs while AutoRedraw is still on, after the last painting, so the fitted picture is what
    // becomes permanent.
    skipOnError([&] { canvas_ops::makePermanent(c_.Picture2); });
    skipOnError([&] { c_.Picture2.setAutoRedraw(false); });
}

} // namespace pictavo
