// The drag look of a header strip in flight: the canvas's drag feedback switches it.

#include "logbook/logbook.h"
#include "windows/form_main.h"

namespace pictavo {

void Logbook::headericonon()
{
    if (forms::PictureBox* slot = HeaderStripSlot(form_, state_.canvas.gDragStrip))
        slot->setDragIcon(form_.Dir1.DragIcon());
}

void Logbook::headericonoff()
{
    if (forms::PictureBox* slot = HeaderStripSlot(form_, state_.canvas.gDragStrip))
        slot->setDragIcon(form_.Drive1.DragIcon());
}

} // namespace pictavo
