#pragma once

// Picture objects: a gdi bitmap shared by every box that shows it. Assigning a picture shares
// it; a box's drawn image (PictureBox::Image) is live, and a box that takes it as its picture
// takes a copy of it as it is at that moment.

#include <memory>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/picbuf/picture_file.h"

namespace forms {

namespace detail {
struct PictureData;
}

class Picture {
public:
    Picture(); // no picture: Handle() is 0

    gdi::HBITMAP Handle() const;
    explicit operator bool() const { return Handle() != 0; }
    int pixelWidth() const;
    int pixelHeight() const;

    // Takes ownership of bitmap: it is deleted with the last picture that shares it.
    static Picture adoptBitmap(gdi::HBITMAP bitmap);
    // A new picture holding a copy of bitmap's pixels (0 gives no picture).
    static Picture copyOfBitmap(gdi::HBITMAP bitmap);
    // A new picture of the given size filled with colour.
    static Picture create(int width, int height, gdi::COLORREF colour);

    // A picture with its own copy of the pixels (no picture stays no picture).
    Picture copy() const;
    // A copy whose pixels of that colour are left out where it is shown as an icon, a drag icon, a
    // mouse pointer or in an image box (drawing and blits still see every pixel).
    Picture withTransparentColour(gdi::COLORREF colour) const;

    bool sameAs(const Picture& other) const { return data_ == other.data_; }

    explicit Picture(std::shared_ptr<detail::PictureData> data);
    const std::shared_ptr<detail::PictureData>& data() const { return data_; }

private:
    std::shared_ptr<detail::PictureData> data_;
};

// The system picture loader: reads a picture file as the picture buffer reads it (its formats and
// size caps, BMP, DIB, RLE, JPEG, GIF, PNG, ICO, CUR, WMF ...; EMF refused with its message),
// keeping transparent parts, no larger than needed (picbuf::NeededSize: 0 x 0 the whole picture).
// An empty path gives no picture. Throws Error 53 when the file is missing and 481 when it is not
// a picture this platform reads.
Picture LoadPicture(const std::string& path, picbuf::NeededSize needed = {});

// Writes picture as a 24-bit BMP, replacing the file whole. Throws Error on failure.
void SavePicture(const Picture& picture, const std::string& path);

} // namespace forms
