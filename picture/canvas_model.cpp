/*
 * Thin steps over the forms boxes by which the canvas's layers are cleared, committed, copied and
 * drawn, plus the limit on a paste size. The steps keep no state of their own, so the layer a
 * drawing lands in depends on the persistence the box was last given.
 */
#include "picture/canvas_model.h"

#include <algorithm>
#include <cmath>

namespace pictavo {

float clampedPasteSize(float size)
{
    constexpr float kSmallest = 1;
    constexpr float kLargest = 3 * kCanvasWidth;
    // std::clamp would pass NaN through, so sizes that are not finite are caught first and become
    // 1. Of the finite ones, 2000 becomes 960 and 0 becomes 1.
    return std::isfinite(size) ? std::clamp(size, kSmallest, kLargest) : kSmallest;
}

} // namespace pictavo

namespace pictavo::canvas_ops {

bool ticked(const forms::CheckBox& box) { return box.Value() == forms::vbChecked; }

void persistenceOn(forms::PictureBox& box) { box.setAutoRedraw(true); }

void persistenceOff(forms::PictureBox& box) { box.setAutoRedraw(false); }

void clear(forms::PictureBox& box) { box.Cls(); }

void setPictureFrom(forms::PictureBox& box, const forms::Picture& picture) { box.setPicture(picture.copy()); }

forms::Picture image(const forms::PictureBox& box) { return box.Image().copy(); }

// The image is copied before the assignment, which drops the layers it was made from.
void makePermanent(forms::PictureBox& box) { box.setPicture(box.Image().copy()); }

void hold(forms::ImageBox& holder, const forms::Picture& picture) { holder.setPicture(picture.copy()); }

void hold(forms::PictureBox& holder, const forms::Picture& picture) { holder.setPicture(picture.copy()); }

void paintPicture(forms::PictureBox& box, const forms::Picture& picture, float x, float y, float width, float height)
{
    if (!picture)
        return;
    box.PaintPicture(picture, x, y, width, height);
}

} // namespace pictavo::canvas_ops
