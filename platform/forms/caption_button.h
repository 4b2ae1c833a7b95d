#pragma once

// Inside the forms layer: what check boxes and option buttons share.

#include <QPalette>
#include <QWidget>

#include "platform/forms/control_impl.h"

namespace forms::detail {

// BackColor fills the whole control, caption too; the indicator keeps the style's own colours.
inline void applyCaptionButtonColours(QWidget& w, Colour back, Colour fore)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, toQColor(back));
    p.setColor(QPalette::Button, toQColor(back));
    setTextColour(p, QPalette::WindowText, fore);
    setTextColour(p, QPalette::ButtonText, fore);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

// Alignment 1 puts the caption left of the indicator.
inline void applyCaptionButtonAlignment(QWidget& w, int alignment)
{
    w.setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace forms::detail
