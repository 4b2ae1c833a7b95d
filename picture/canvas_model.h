#pragma once

// The canvas's layers and holders. The base picture is the box's Picture, the persistent layer
// is what is drawn into its Image while AutoRedraw (drawing persistence) is on, the transient
// layer what is drawn while it is off. A picture assigned to a holder is always a copy, so
// holders never share one.

#include <optional>

#include "common/tool_colours.h"
#include "platform/forms/buttons.h"
#include "platform/forms/imagebox.h"
#include "platform/forms/picture.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/types.h"
#include "platform/gdi/gdi.h"

namespace pictavo {

// The canvas in pixels.
constexpr int kCanvasWidth = 320;
constexpr int kCanvasHeight = 256;

// A pasted picture's width kept between one pixel and three canvas widths.
float clampedPasteSize(float size);

namespace canvas_ops {

bool ticked(const forms::CheckBox& box);

void persistenceOn(forms::PictureBox& box);
void persistenceOff(forms::PictureBox& box);

// Drops the transient layer; with persistence on the persistent layer as well.
void clear(forms::PictureBox& box);

// Base picture := a copy of picture; both drawing layers are dropped.
void setPictureFrom(forms::PictureBox& box, const forms::Picture& picture);

// The base picture with the persistent layer on it, as a picture of its own.
forms::Picture image(const forms::PictureBox& box);

// The persistent layer becomes part of the base picture.
void makePermanent(forms::PictureBox& box);

void hold(forms::ImageBox& holder, const forms::Picture& picture);
void hold(forms::PictureBox& holder, const forms::Picture& picture);

// Draws picture stretched into the rectangle of the box's drawing layer, clipped to the box.
// An empty picture draws nothing.
void paintPicture(forms::PictureBox& box, const forms::Picture& picture, float x, float y, float width, float height);

// Draws source unscaled at (x, y) into the box's drawing layer, leaving the box unchanged where
// the source has the key colour; with persistence off it is a preview the next clear drops.
void drawKeyed(forms::PictureBox& box, const forms::Picture& source, int x, int y, gdi::COLORREF key);

} // namespace canvas_ops
} // namespace pictavo
