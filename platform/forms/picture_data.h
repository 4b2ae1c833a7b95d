#pragma once

// Inside the forms layer: what a Picture shares.

#include <QImage>

#include "platform/forms/picture.h"

namespace forms::detail {

struct PictureData {
    gdi::HBITMAP bitmap = 0;
    bool owns = true;
    bool live = false; // the drawn image of a surface, which keeps changing
    QImage mask;       // Format_Alpha8 where the picture has transparent parts, else null
    PictureData() = default;
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;
    ~PictureData();
};

// The pixels of a picture, or nullptr for no picture.
QImage* pictureImage(const Picture& picture);

// The picture as it is shown (transparent parts left out), or a null image for no picture.
QImage displayImage(const Picture& picture);

// A picture to keep: a live image is copied, anything else shared.
inline Picture keepable(const Picture& picture)
{
    return (picture.data() && picture.data()->live) ? picture.copy() : picture;
}

} // namespace forms::detail
