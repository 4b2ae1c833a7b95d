/*
 * Connects the logbook's controls to their handlers and keeps the chosen header strip on the
 * transmit picture. chooseHeader only records an index; ShowHeaders later paints that strip,
 * commits the canvas and copies it on for transmission. Check27_Click paints the header at once
 * when the box is ticked and takes it off when it is cleared. Both find the strip's rows through
 * HeaderPlaceOf.
 */
#include "logbook/logbook.h"

#include <optional>

#include "common/hvx_calls.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/transmit_picture.h"
#include "platform/forms/screen.h"
#include "tools/text_tools.h"
#include "windows/form_crop.h"
#include "windows/form_main.h"
#include "windows/form_setup.h"

namespace pictavo {

Logbook::Logbook(FormMain& form, FormSetup& setup, FormCrop& crop, AppState& state, Engine& hvx, Neighbours neighbours)
    : form_(form),
      setup_(setup),
      crop_(crop),
      state_(state),
      hvx_(hvx),
      picture_(neighbours.picture),
      tools_(neighbours.tools)
{
    wireCallLog();
    wireCallLogEdit();
    wireMessageList();
    wireQslBlock();
    wireDateStamp();
    wireHeaderMaker();
    wireHeaderSlots();
    setup_.Check27.Click = [this] { Check27_Click(); };
}

// The hook set in wireHeaderMaker captures this object, so it must be emptied before the object is
// gone.
Logbook::~Logbook() { tools_.headerColourChosen = nullptr; }

void Logbook::ShowHeaders()
{
    const long index = state_.logbook.gHeaderIndex.Whole();
    if (setup_.Check27.Value() == 0 || index < 4)
        return;
    form_.Picture1.setAutoRedraw(true);
    if (const std::optional<HeaderPlace> place = HeaderPlaceOf(index)) {
        skipOnError([&] {
            // HeaderPlaceOf yields slots 4 to 12 only, so headerSlot never dereferences a null
            // pointer here. An empty slot paints nothing.
            const forms::Picture picture = headerSlot(place->slot).Image();
            if (picture)
                form_.Picture1.PaintPicture(picture, 0, static_cast<float>(place->top), 320,
                                            static_cast<float>(place->height));
        });
    }
    form_.Picture1.setAutoRedraw(false);
    skipOnError([&] { picture_.commitCanvasImage(); });
    forms::DoEvents();
    // The copy comes after the commit, so that it takes the canvas with the header on it.
    skipOnError([&] { picture_.copyCanvasToTx(); });
}

void Logbook::chooseHeader(int index) { state_.logbook.gHeaderIndex = index; }

void Logbook::Check27_Click()
{
    LogbookState& book = state_.logbook;
    const int value = setup_.Check27.Value();
    if (value == 1) {
        book.gUseHeaderAlways = 1;
        ShowHeaders();
        return;
    }
    // A value other than 0 or 1 changes nothing.
    if (value != 0)
        return;
    book.gUseHeaderAlways = 0;
    // OOPS brings the picture back with its header.
    skipOnError([&] {
        form_.Image13.setPicture(form_.Picture1.Picture().copy());
        form_.Command31.setBackColor(OopsShowingAfter);
    });
    form_.Picture1.setAutoRedraw(true);
    if (const std::optional<HeaderPlace> place = HeaderPlaceOf(book.gHeaderIndex.Whole())) {
        skipOnError([&] {
            // Line takes corners, not a size: index 13 fills rows 224 to 256 with black. This
            // comes before the redraw below, so the band stays black when there is no picture to
            // draw.
            form_.Picture1.Line(0, static_cast<float>(place->top), 320, static_cast<float>(place->top + place->height),
                                0, forms::LineBox::BF);
        });
    }
    skipOnError([&] {
        // A crop window that never held a picture has nothing to redraw. It is drawn with the
        // rectangles every pump tick leaves behind.
        const gdi::RECT from = state_.engine.rxPictureArea();
        if (crop_.Picture1.Picture())
            hvx_.call<hvx::DrawDIBdc>(
                static_cast<std::int32_t>(form_.Picture1.hDC()), hvx::rect(&state_.engine.rxDisplayBox()),
                static_cast<std::int32_t>(crop_.Picture1.Picture().Handle()), hvx::rect(&from), HVX_DRAW_MODE);
    });
    skipOnError([&] { picture_.commitCanvasImage(); });
    form_.Picture1.setAutoRedraw(false);
}

} // namespace pictavo
