// Undo discards the pending item.

#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

void TransmitPicture::Command12_Click()
{
    c_.Picture1.setMousePointer(forms::vbDefault);
    s_.gSelText.clear();

    if (s_.gDragKind == DragThing) {
        s_.gDragKind = DragNone;
        c_.VScroll4.setVisible(false);
        clear(c_.Picture1);
        setOff();
        c_.Combo1.setText(kThingsCaption);
        focusBack();
        return;
    }

    s_.gRepeatHeld = 0;
    c_.Timer2.setEnabled(false);
    endCallSignDrag();
    if (c_.Option1.Value() && app_.tools.gTryState == 1)
        setPictureFrom(c_.Picture1, c_.Image6.Picture()); // the picture before the trial rendering
    s_.resetDirtyBox();

    const bool noiseRepairPending = form_.noiseToolOn() && form_.setArmed();
    if (noiseRepairPending) {
        setPictureFrom(c_.Picture1, c_.Picture3.Picture()); // the picture before the repair
        c_.Picture1.setMousePointer(forms::vbDefault);
        setOff();
        return;
    }

    clear(c_.Picture1);
    setOff();
    s_.gPendingText = c_.Text1.Text();
    if (c_.Check18.Value() == forms::vbChecked && c_.Option7.Value())
        setPictureFrom(c_.Picture1, c_.Picture2.Picture()); // the canvas before the Follow Mouse trail
}

} // namespace pictavo
