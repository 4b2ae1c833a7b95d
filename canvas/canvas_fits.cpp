// The two fits onto the canvas: a dropped thumbnail, and a file dropped from the desktop.

#include "canvas/canvas.h"
#include "library/library.h"
#include "picture/canvas_model.h"

namespace pictavo {
namespace {

// In floating point: the rules divide by it.
constexpr double kBoxWidth = kCanvasWidth;
constexpr double kBoxHeight = kCanvasHeight;

} // namespace

void Canvas::picturecorrectaspect()
{
    canvas_ops::persistenceOn(c_.Picture1);
    if (isThumbnailKind(s_.gDragKind))
        canvas_ops::hold(c_.Picture13, library_.draggedPicture(s_.gDragKind));
    const forms::Picture source = c_.Picture13.Picture();
    if (source) {
        const double width = source.pixelWidth();
        const double height = source.pixelHeight();
        const bool narrow = width / height < kBoxWidth / kBoxHeight;
        if (narrow)
            c_.Picture1.Line(0, 0, 320, 256, 0, forms::LineBox::BF);
        picture_.paintPlaced(c_.Picture1, source,
                             FitPlacement(narrow ? FitRule::Correct : FitRule::StretchFill, width, height));
    }
    canvas_ops::makePermanent(c_.Picture1);
    canvas_ops::persistenceOff(c_.Picture1);
}

void Canvas::placeFileFitted(const forms::Picture& picture)
{
    canvas_ops::hold(c_.Picture13, picture);
    canvas_ops::persistenceOn(c_.Picture1);
    const forms::Picture source = c_.Picture13.Picture();
    const double width = source.pixelWidth();
    const double height = source.pixelHeight();
    c_.Picture1.Line(0, 0, 340, 256, 0, forms::LineBox::BF);
    for (FitRule rule : picture_.chosenFitRules()) {
        picture_.paintPlaced(c_.Picture1, source, FitPlacement(rule, width, height));
        const std::optional<Placement> fourToThree = FourToThreePlacement(width, height);
        if (rule == FitRule::Correct && fourToThree) {
            // Below a band of the canvas's own back colour, nothing of the fit above left.
            canvas_ops::setPictureFrom(c_.Picture1, forms::Picture());
            picture_.paintPlaced(c_.Picture1, source, *fourToThree);
        }
    }
    canvas_ops::makePermanent(c_.Picture1);
    canvas_ops::persistenceOff(c_.Picture1);
    headers_.ShowHeaders();
    picture_.copyCanvasToTx();
    canvas_ops::hold(c_.Image6, c_.Picture1.Image());
}

} // namespace pictavo
