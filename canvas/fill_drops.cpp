// ColFill and PatFil act through a drop in Text mode: ColFill floods the area under the drop point
// with the current colour; PatFil replaces every pixel of the colour under it by the dragged
// thumbnail's pixel or the dragged colour. Both commit at once, and the working copy follows.

#include <cmath>
#include <string>

#include "canvas/canvas.h"
#include "common/step_guard.h"
#include "library/library.h"
#include "picture/canvas_model.h"
#include "platform/forms/units.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

void Canvas::dropColourFill(float x, float y)
{
    const ScopeExit endDrag([this] { tools_.endColourDrag(); });
    skipOnError([&] {
        c_.Picture1.setFillColor(currentDrawingColour());
        c_.Picture1.setFillStyle(forms::vbFSSolid);
    });
    skipOnError([&] {
        const auto area = static_cast<gdi::COLORREF>(c_.Picture1.Point(x, y));
        persistenceOn(c_.Picture1);
        gdi::ExtFloodFill(c_.Picture1.hDC(), forms::roundHalfEven(x), forms::roundHalfEven(y), area,
                          gdi::FLOODFILLSURFACE);
    });
    skipOnError([&] { persistenceOff(c_.Picture1); });
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] { picture_.copyCanvasToTx(); });
    // The working copy follows the filled canvas, so a later Try, turn or Undo starts from it.
    skipOnError([&] { hold(c_.Image6, c_.Picture1.Image()); });
    picture_.focusBack();
}

void Canvas::dropPatternFill(float x, float y)
{
    const ScopeExit endDrag([this] { tools_.endColourDrag(); });
    skipOnError([&] { hold(c_.Image13, c_.Picture1.Image()); });
    const std::string currentColour = app_.tools.gTextSettings[7];
    skipOnError([&] { main_.Label33.setCaption(""); });
    if (libraryDropWithCrop())
        return;
    fillColourUnder(x, y, currentColour);
    skipOnError([&] { makePermanent(c_.Picture1); });
    skipOnError([&] { headers_.ShowHeaders(); });
    skipOnError([&] { picture_.copyCanvasToTx(); });
    skipOnError([&] { hold(c_.Image6, c_.Picture1.Image()); });
}

void Canvas::fillColourUnder(float x, float y, const std::string& currentColour)
{
    long picked = -1;
    skipOnError([&] { picked = c_.Picture1.Point(x, y); });
    // Off the picture there is no colour to replace.
    if (picked < 0)
        return;
    // The scan replaces the current colour: for its run that is the colour under the drop point.
    const ScopeExit colourBack([&] { tools_.takeCurrentColour(currentColour); });
    tools_.takeCurrentColour(std::to_string(picked));
    skipOnError([&] { persistenceOn(c_.Picture2); });
    skipOnError([&] {
        if (const auto* thumbnail = dynamic_cast<const forms::ImageBox*>(library_.dragSource(s_.gDragKind)))
            paintPicture(c_.Picture2, thumbnail->Picture(), 0, 0, kCanvasWidth, kCanvasHeight);
    });
    skipOnError([&] { persistenceOff(c_.Picture2); });
    skipOnError([&] { tools_.FillPickedColour(); });
}

} // namespace pictavo
