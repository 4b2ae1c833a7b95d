// The nine header-strip slots Picture4 to Picture12: in the header editor each stores the canvas's
// bottom band dragged onto it, outside it each is dragged onto the canvas as its strip.

#include "common/step_guard.h"
#include "logbook/logbook.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

using namespace canvas_ops;

int stripHeight(int slot) { return slot <= 6 ? 32 : 16; }

} // namespace

forms::PictureBox& Logbook::headerSlot(int slot) { return *HeaderStripSlot(form_, slot); }

void Logbook::commitCanvas() { makePermanent(form_.Picture1); }

void Logbook::wireHeaderSlots()
{
    for (int slot = 4; slot <= 12; ++slot) {
        forms::PictureBox& box = headerSlot(slot);
        box.MouseDown = [this, slot](int, int, float, float) { skipOnError([&] { headerSlot_MouseDown(slot); }); };
        box.DragOver = [this, slot](forms::Control&, float, float, int state) {
            skipOnError([&] { headerSlot_DragOver(slot, state); });
        };
        box.DragDrop = [this, slot](forms::Control&, float, float) { skipOnError([&] { headerSlot_DragDrop(slot); }); };
        // Released anywhere, the strip is no longer in flight: a later drop of another source must
        // not be taken for it.
        box.DragEnd = [this] { picture_.stripDragEnds(); };
    }
}

void Logbook::headerSlot_MouseDown(int slot)
{
    picture_.stripDragBegins(slot);
    if (form_.headerMakerOpen())
        return;
    forms::PictureBox& box = headerSlot(slot);
    box.setDragIcon(form_.Drive1.DragIcon());
    // A strip records no kind; one left by an earlier drop must not decide what this drop does.
    picture_.dragEnds();
    box.Drag(forms::vbBeginDrag);
}

void Logbook::headerSlot_DragOver(int, int state)
{
    if (!form_.headerMakerOpen()) {
        skipOnError([&] { form_.Text1.SetFocus(); });
        return;
    }
    if (state_.canvas.gDragKind != DragMainPicture)
        return;
    if (state == forms::vbEnter)
        form_.Picture1.setDragIcon(form_.Dir1.DragIcon());
    else if (state == forms::vbLeave)
        form_.Picture1.setDragIcon(form_.Drive1.DragIcon());
}

void Logbook::headerSlot_DragDrop(int slot)
{
    if (!form_.headerMakerOpen()) {
        picture_.stripDragEnds();
        skipOnError([&] { form_.Text1.SetFocus(); });
        return;
    }
    if (state_.canvas.gDragStrip > StripNone || state_.canvas.gDragKind != DragMainPicture)
        return;
    commitCanvas();
    forms::PictureBox& box = headerSlot(slot);
    const float height = static_cast<float>(stripHeight(slot));
    persistenceOn(box);
    box.PaintPicture(form_.Picture1.Picture(), 0, 0, kCanvasWidth, height, 0, kCanvasHeight - height, kCanvasWidth,
                     height);
    persistenceOff(box);
    makePermanent(box);
}

} // namespace pictavo
