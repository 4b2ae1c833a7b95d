// The canvas drop: the one place that states the order in which the drop rules are tried.

#include "canvas/canvas.h"

#include "common/step_guard.h"
#include "picture/canvas_model.h"
#include "windows/form_main.h"

namespace pictavo {

void Canvas::Picture1_DragDrop(float x, float y)
{
    // Text drops and the canvas's own preview come first: they ignore the mode, the tools and a
    // strip left in flight.
    if (s_.gDragKind == DragCallSign)
        return dropCallSign(x, y);
    if (s_.gDragKind == DragFskId)
        return dropFskId(x, y);
    if (s_.gDragKind == DragMainPicture)
        return showEnlargedPreview();

    s_.gRotateSteps = 0;
    s_.gActionCode = ActionNone;
    if (s_.gDragStrip > StripNone)
        return skipOnError([&] { dropHeaderStrip(x, y); });

    keepPictureBeforeDrop();
    const bool textMode = c_.Option1.Value();
    if (textMode && main_.colFillOn())
        return skipOnError([&] { dropColourFill(x, y); });
    if (textMode && main_.patFilOn())
        return skipOnError([&] { dropPatternFill(x, y); });

    setPasteSizeForDrop();
    if (c_.Option7.Value() || c_.Option6.Value())
        return skipOnError([&] { dropItemPlacement(x, y); });
    skipOnError([&] { dropInPlainMode(x, y); });
}

// The OOPS "before" slot takes the picture as it was, and any item still waiting for SET goes.
void Canvas::keepPictureBeforeDrop()
{
    if (!main_.headerMakerOpen())
        skipOnError([&] { canvas_ops::hold(c_.Image13, c_.Picture1.Picture()); });
    skipOnError([&] { picture_.Command12_Click(); });
    skipOnError([&] { c_.Command31.setBackColor(0xFFFFFF); });
}

void Canvas::setPasteSizeForDrop() { s_.gPasteSize = pasteSizeUnderHeaderMaker(120); }

} // namespace pictavo
