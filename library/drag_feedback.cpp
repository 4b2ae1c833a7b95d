// The drag feedback every target of the main window shares: the source of the current drag shows
// the drop-allowed look (Dir1's drag icon) over a target that takes it and the no-drop look
// (Drive1's) otherwise.

#include "library/library.h"
#include "windows/form_main.h"

namespace pictavo {

void Library::iconon()
{
    if (forms::Control* source = dragSource(state_.canvas.gDragKind))
        source->setDragIcon(form_.Dir1.DragIcon());
}

void Library::iconoff()
{
    const int kind = state_.canvas.gDragKind;
    if (forms::Control* source = dragSource(kind))
        source->setDragIcon(form_.Drive1.DragIcon());
    // The call sign and the FSK identification drag their outline: Undo's button has no icon.
    if (kind == DragCallSign)
        form_.Text3.setDragIcon(form_.Command12.DragIcon());
    if (kind == DragFskId)
        form_.Label56.setDragIcon(form_.Command12.DragIcon());
    for (forms::Label* colour :
         {&form_.Label1, &form_.Label2, &form_.Label3, &form_.Label4, &form_.Label5, &form_.Label6, &form_.Label7,
          &form_.Label8, &form_.Label9, &form_.Label10, &form_.Label11, &form_.Label12})
        colour->setDragIcon(form_.Drive1.DragIcon());
}

} // namespace pictavo
