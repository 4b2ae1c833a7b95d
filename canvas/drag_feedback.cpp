// While a drag passes over the canvas its source's drag icon tells what a drop will do: the fill
// pointer for the fill tools, the text look for the call sign and FSK ID, the drop look on entry
// and the carry look on leaving.

#include "canvas/canvas.h"
#include "library/library.h"
#include "windows/form_main.h"

namespace pictavo {

void Canvas::Picture1_DragOver(int state)
{
    if (c_.Option1.Value())
        showFillPointers();
    if (s_.gDragKind == DragCallSign)
        c_.Text3.setDragIcon(main_.Text4.DragIcon());
    if (s_.gDragKind == DragFskId)
        c_.Label56.setDragIcon(main_.Text4.DragIcon());
    if (s_.gDragKind == DragMainPicture)
        c_.Picture1.setDragIcon(c_.Drive1.DragIcon());

    const bool stripDrag = s_.gDragStrip != StripNone;
    if (state == forms::vbEnter) {
        if (stripDrag)
            headers_.headericonon();
        else
            library_.iconon();
    } else if (state == forms::vbLeave) {
        if (stripDrag)
            headers_.headericonoff();
        else
            library_.iconoff();
    }
}

void Canvas::showFillPointers()
{
    const forms::Picture pointer = c_.Picture1.MouseIcon();
    const bool patFil = main_.patFilOn();
    if (patFil) {
        for (forms::ImageBox* thumbnail : {&main_.Image2, &main_.Image3, &main_.Image4, &main_.Image5, &main_.Image8,
                                           &main_.Image9, &main_.Image10, &main_.Image11})
            thumbnail->setDragIcon(pointer);
    }
    if (patFil || main_.colFillOn()) {
        for (forms::Label* colour :
             {&main_.Label1, &main_.Label2, &main_.Label3, &main_.Label4, &main_.Label5, &main_.Label6, &main_.Label7,
              &main_.Label8, &main_.Label9, &main_.Label10, &main_.Label11, &main_.Label12})
            colour->setDragIcon(pointer);
    }
}

} // namespace pictavo
