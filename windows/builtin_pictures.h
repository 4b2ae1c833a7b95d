#pragma once

// The pictures the windows carry from the start: the test card, the QSL label, the drag icons
// and the delete target. Each call makes a new picture.

#include "platform/forms/picture.h"

namespace pictavo {

// 320 x 256 colour test card: grey rings, radial wedges, colour bars and a grey ramp.
forms::Picture TestCardPicture();

// 250 x 96 QSL label: orange shading to white at the centre, a dark blue frame and a dark red
// rounded line just inside it.
forms::Picture QslLabelPicture();

// 32 x 32 drag looks in 16 colours: a hand holding a sheet (no drop here) and a hand letting
// it go (the target takes it).
forms::Picture DragIconCarry();
forms::Picture DragIconRelease();

// 32 x 32 look of a text being dragged (the call sign, the FSK identification).
forms::Picture DragIconText();

// 32 x 32 pointer of the fill tools: a paint can pouring.
forms::Picture FillPointerIcon();

// 24 x 24 delete target of the library and the RX strip: a waste bin.
forms::Picture DeleteTargetPicture();

} // namespace pictavo
