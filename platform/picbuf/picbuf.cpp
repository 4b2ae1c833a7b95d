/*
 * Implements the picture buffer on top of the codec, filter and file helpers. The picture is held
 * as opaque 32-bit words; bitmaps are copied on the way in and on the way out, so the buffer
 * shares no pixels with a handle. Each changing call builds its new picture first, assigns it and
 * raises PictureChanged last. If the building throws, the old picture stays and no event is
 * raised.
 */
#include "platform/picbuf/picbuf.h"

#include "platform/picbuf/file_io.h"
#include "platform/picbuf/picture_codec.h"
#include "platform/picbuf/picture_file.h"
#include "platform/picbuf/picture_filters.h"
#include "platform/picbuf/picture_format.h"
#include "platform/picbuf/pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace picbuf {

using detail::Pixels;

namespace {

// Classic numbers this layer raises besides those of the forms layer.
constexpr int errOutOfMemory = 7;
constexpr int errBadFileName = 52;

Pixels pixelsOfBitmap(gdi::HBITMAP bitmap)
{
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    if (!view) {
        throw Error(forms::errInvalidPicture, "Invalid picture");
    }
    Pixels pixels;
    pixels.width = view.width;
    pixels.height = view.height;
    pixels.words.resize(static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height));
    for (int y = 0; y < view.height; ++y) {
        // The stride counts 32-bit words, not bytes, and may differ from the width, so rows are
        // copied one at a time into the tightly packed buffer.
        const std::uint32_t* row = view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride;
        std::uint32_t* target = pixels.words.data() + static_cast<std::ptrdiff_t>(y) * view.width;
        for (int x = 0; x < view.width; ++x) {
            // The top byte of a bitmap word is overwritten, so a bitmap's alpha does not enter the
            // buffer.
            target[x] = row[x] | 0xFF000000u;
        }
    }
    return pixels;
}

gdi::HBITMAP bitmapOfPixels(const Pixels& pixels)
{
    const gdi::HBITMAP bitmap = gdi::CreateBitmap(pixels.width, pixels.height, 1, 32, nullptr);
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    if (!view) {
        // The handle has no other owner yet, so it is released before the throw.
        gdi::DeleteObject(bitmap);
        throw Error(errOutOfMemory, "Out of memory for a picture of " + std::to_string(pixels.width) + " x " +
                                        std::to_string(pixels.height));
    }
    for (int y = 0; y < pixels.height; ++y) {
        std::memcpy(view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride,
                    pixels.words.data() + static_cast<std::ptrdiff_t>(y) * pixels.width,
                    static_cast<std::size_t>(pixels.width) * sizeof(std::uint32_t));
    }
    // Ownership passes to the caller.
    return bitmap;
}

// Raises the event from a copy, so a handler that replaces it does not destroy what runs.
void raise(const std::function<void()>& event)
{
    if (event) {
        const std::function<void()> handler = event;
        handler();
    }
}

// Turns the property as set into the quality handed to the encoder: 0 gives the default, 150 gives
// 99 and -3 gives 1.
int storedJpegQuality(int writeCompression)
{
    if (writeCompression == 0) {
        return kDefaultJpegQuality;
    }
    return std::clamp(writeCompression, 1, 99);
}

} // namespace

struct PictureBuffer::Impl {
    Pixels picture;
    std::string filename;
    int imageFormat = ImageFormatByExtension;
    int writeCompression = 0;
};

PictureBuffer::PictureBuffer() : impl_(std::make_unique<Impl>()) {}
PictureBuffer::~PictureBuffer() = default;

gdi::HBITMAP PictureBuffer::Picture() const
{
    if (impl_->picture.empty()) {
        return 0;
    }
    return bitmapOfPixels(impl_->picture);
}

void PictureBuffer::setPicture(gdi::HBITMAP bitmap)
{
    // pixelsOfBitmap throws for a handle that cannot be locked, before the assignment, so the
    // buffer keeps its picture.
    impl_->picture = bitmap == 0 ? Pixels{} : pixelsOfBitmap(bitmap);
    changed();
}

void PictureBuffer::setPicture(const PictureBuffer& source)
{
    // Putting a buffer into itself skips the copy but still raises the event.
    if (&source != this) {
        impl_->picture = source.impl_->picture;
    }
    changed();
}

// Called as the last step of each change, because the handler may read or change this buffer
// again.
void PictureBuffer::changed() { raise(PictureChanged); }

bool PictureBuffer::HasPicture() const { return !impl_->picture.empty(); }
int PictureBuffer::Width() const { return impl_->picture.width; }
int PictureBuffer::Height() const { return impl_->picture.height; }

int PictureBuffer::ColourType() const
{
    const Pixels& picture = impl_->picture;
    // all_of is true for an empty range, so without this check an empty buffer would read as grey.
    if (picture.empty())
        return 0;
    // Looks at the pixels on each call and stops at the first one that is not grey; a grey picture
    // is scanned to its end.
    const bool grey = std::all_of(picture.words.begin(), picture.words.end(), [](std::uint32_t word) {
        const std::uint32_t red = word >> 16 & 0xFF, green = word >> 8 & 0xFF, blue = word & 0xFF;
        return red == green && green == blue;
    });
    return grey ? 2 : 1;
}

const std::string& PictureBuffer::Filename() const { return impl_->filename; }
void PictureBuffer::setFilename(const std::string& path) { impl_->filename = path; }

int PictureBuffer::ImageFormat() const { return impl_->imageFormat; }
void PictureBuffer::setImageFormat(int code)
{
    // Checked before the assignment, so a refused code leaves the earlier format in place.
    if (!detail::isKnownImageFormatCode(code)) {
        throw Error(forms::errInvalidPropertyValue, "Invalid property value: image format " + std::to_string(code));
    }
    impl_->imageFormat = code;
}

int PictureBuffer::WriteCompression() const { return impl_->writeCompression; }
// Kept unclamped so that it reads back as set; storedJpegQuality limits it when a file is stored.
void PictureBuffer::setWriteCompression(int quality) { impl_->writeCompression = quality; }

void PictureBuffer::Load(NeededSize needed)
{
    const std::string& path = impl_->filename;
    if (path.empty()) {
        throw Error(errBadFileName, "No file name to load from");
    }
    // Reads into a local, so a failed load leaves the buffer untouched.
    FilePicture file = ReadPictureFile(path, needed);
    // The buffer holds opaque pictures: transparency stays laid over black.
    for (std::uint32_t& word : file.words) {
        word |= 0xFF000000u;
    }
    impl_->picture = Pixels{file.width, file.height, std::move(file.words)};
    changed();
}

void PictureBuffer::Store()
{
    const std::string& path = impl_->filename;
    if (path.empty()) {
        throw Error(errBadFileName, "No file name to store to");
    }
    if (impl_->picture.empty()) {
        throw Error(forms::errInvalidProcedureCall, "No picture to store in " + path);
    }
    // A format of 0 is resolved from the path. The encoding then runs wholly in memory, so a
    // picture that cannot be encoded throws before the file on disk is touched.
    const detail::StoreFormat format = detail::storeFormatFor(impl_->imageFormat, path);
    const std::vector<unsigned char> bytes =
        detail::encodePicture(impl_->picture, format, storedJpegQuality(impl_->writeCompression));
    detail::replaceFile(path, bytes);
}

void PictureBuffer::Grey()
{
    // Like the operations below, computes a complete new picture from the old one before replacing
    // it.
    impl_->picture = detail::greyOf(impl_->picture);
    changed();
}

void PictureBuffer::Negative()
{
    impl_->picture = detail::negativeOf(impl_->picture);
    changed();
}

void PictureBuffer::Sharpen()
{
    impl_->picture = detail::sharpened(impl_->picture);
    changed();
}

void PictureBuffer::Soften()
{
    impl_->picture = detail::softened(impl_->picture);
    changed();
}

void PictureBuffer::NoiseFilter()
{
    impl_->picture = detail::noiseFiltered(impl_->picture);
    changed();
}

void PictureBuffer::ContrastBrightness(double contrast, double brightness)
{
    impl_->picture = detail::contrastBrightnessOf(impl_->picture, contrast, brightness);
    changed();
}

void PictureBuffer::Gamma(double gamma)
{
    impl_->picture = detail::gammaOf(impl_->picture, gamma);
    changed();
}

} // namespace picbuf
