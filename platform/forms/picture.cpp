/*
 * Implements pictures as shared handles to a gdi bitmap plus an optional transparency mask.
 * Copying a Picture shares its PictureData; new pixels come only from copyOfBitmap, create and the
 * functions built on them, and nearly all go through adoptBitmap, which wraps the handle. The mask
 * stays beside the bitmap and never alters its pixels: displayImage merges the two for showing,
 * while saving uses the bitmap alone.
 */
#include "platform/forms/picture.h"

#include <QBuffer>
#include <QImageWriter>

#include "platform/forms/atomic_file.h"
#include "platform/forms/picture_data.h"
#include "platform/forms/types.h"
#include "platform/gdi/gdi_qt.h"
#include "platform/picbuf/picture_file.h"

#include <cstring>

namespace forms {

namespace detail {
PictureData::~PictureData()
{
    // Runs when the last sharing Picture lets go. With owns false the bitmap belongs to someone
    // else and is left alone.
    if (owns && bitmap != 0)
        gdi::DeleteObject(bitmap);
}

QImage* pictureImage(const Picture& picture)
{
    // The pointer leads to the bitmap's own image, not to a copy, so writing through it changes
    // every picture that shares the bitmap.
    return picture.Handle() ? gdi::qt::bitmapImage(picture.Handle()) : nullptr;
}

QImage displayImage(const Picture& picture)
{
    QImage* image = pictureImage(picture);
    if (!image)
        return {};
    const QImage& mask = picture.data()->mask;
    // A mask of another size cannot be matched to the pixels, so the picture is then shown whole.
    if (mask.isNull() || mask.size() != image->size())
        return *image;
    // The conversion yields a separate image with an alpha channel; the shared bitmap keeps its
    // pixels.
    QImage shown = image->convertToFormat(QImage::Format_ARGB32);
    shown.setAlphaChannel(mask);
    return shown;
}
} // namespace detail

Picture::Picture() = default;
Picture::Picture(std::shared_ptr<detail::PictureData> data) : data_(std::move(data)) {}

gdi::HBITMAP Picture::Handle() const { return data_ ? data_->bitmap : 0; }

int Picture::pixelWidth() const { return gdi::GetBitmapSize(Handle()).cx; }
int Picture::pixelHeight() const { return gdi::GetBitmapSize(Handle()).cy; }

Picture Picture::adoptBitmap(gdi::HBITMAP bitmap)
{
    if (bitmap == 0)
        return {};
    auto data = std::make_shared<detail::PictureData>();
    data->bitmap = bitmap;
    return Picture(data);
}

Picture Picture::copyOfBitmap(gdi::HBITMAP bitmap)
{
    QImage* image = bitmap ? gdi::qt::bitmapImage(bitmap) : nullptr;
    if (!image)
        return {};
    // The monochrome property is passed on, so that a one-bit bitmap does not turn into a colour
    // one.
    return adoptBitmap(gdi::qt::adoptImage(*image, gdi::qt::isMonochrome(bitmap)));
}

Picture Picture::create(int width, int height, gdi::COLORREF colour)
{
    return adoptBitmap(gdi::qt::createColourBitmap(width, height, colour));
}

Picture Picture::copy() const
{
    Picture c = copyOfBitmap(Handle());
    // A non-empty copy means Handle() was not 0, so data_ is set and can be read here. The copy's
    // live flag stays false, which is what keepable relies on.
    if (c)
        c.data_->mask = data_->mask;
    return c;
}

Picture Picture::withTransparentColour(gdi::COLORREF colour) const
{
    Picture c = copyOfBitmap(Handle());
    QImage* image = detail::pictureImage(c);
    if (!image)
        return c;
    QImage mask(image->size(), QImage::Format_Alpha8);
    // The top byte is masked off on both sides, so pixels 0xFF00FF00 and 0x0000FF00 both match a
    // key of 0x00FF00. Matches get 0 (left out), the rest 255.
    const QRgb key = gdi::ColourToPixel(colour) & 0xFFFFFFu;
    for (int y = 0; y < image->height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < image->width(); ++x)
            out[x] = (in[x] & 0xFFFFFFu) == key ? 0 : 255;
    }
    c.data_->mask = mask;
    return c;
}

Picture LoadPicture(const std::string& path, picbuf::NeededSize needed)
{
    if (path.empty())
        return {};
    const picbuf::FilePicture file = picbuf::ReadPictureFile(path, needed);
    QImage image(file.width, file.height, QImage::Format_RGB32);
    // Rows lie in words without gaps: in a picture 10 wide, row 2 starts at word 20. The cast to
    // size_t comes before the multiplication so that a large picture does not overflow int.
    for (int y = 0; y < file.height; ++y)
        std::memcpy(image.scanLine(y), file.words.data() + static_cast<std::size_t>(y) * file.width,
                    static_cast<std::size_t>(file.width) * sizeof(std::uint32_t));
    Picture picture = Picture::adoptBitmap(gdi::qt::adoptImage(image));
    if (picture && file.transparent) {
        QImage mask(file.width, file.height, QImage::Format_Alpha8);
        for (int y = 0; y < file.height; ++y) {
            // The top byte of each word is its opacity: 0x80FF0000 gives 0x80, or 128, half
            // transparent.
            const std::uint32_t* in = file.words.data() + static_cast<std::size_t>(y) * file.width;
            uchar* out = mask.scanLine(y);
            for (int x = 0; x < file.width; ++x)
                out[x] = static_cast<uchar>(in[x] >> 24);
        }
        picture.data()->mask = mask;
    }
    return picture;
}

void SavePicture(const Picture& picture, const std::string& path)
{
    QImage* image = detail::pictureImage(picture);
    if (!image)
        throw Error(errInvalidPicture, "Invalid picture");
    // Encoded in memory first, so a failed encoding never touches the file on disk. RGB888 is what
    // makes the BMP 24-bit.
    QByteArray bytes;
    QBuffer encoded(&bytes);
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "bmp");
    if (!writer.write(image->convertToFormat(QImage::Format_RGB888)))
        throw Error(errPathFileAccess, "cannot encode " + path + ": " + writer.errorString().toStdString());
    // Through the writer every kept file uses: on any failure (a full disk too) the old file stays
    // whole, and only a regular file is ever replaced.
    std::string reason;
    if (!WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             &reason))
        throw Error(errPathFileAccess, reason);
}

} // namespace forms
