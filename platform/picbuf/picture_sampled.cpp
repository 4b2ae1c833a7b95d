// Pictures read straight to the size they are wanted at: PNG row by row, JPEG at the codec's
// scale, the other formats whole and then picked from.

#include "platform/picbuf/picture_sampled.h"

#include "platform/picbuf/picbuf.h"
#include "platform/picbuf/picture_codec.h"
#include "platform/picbuf/picture_format.h"
#include "platform/picbuf/png_rows.h"

namespace picbuf {
namespace {

detail::Pixels picked(const detail::Pixels& whole, int width, int height)
{
    detail::Pixels p;
    p.width = width;
    p.height = height;
    p.words.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from =
            whole.words.data() + detail::sampledOffset(y, whole.height, height) * static_cast<long long>(whole.width);
        for (int x = 0; x < width; ++x)
            p.words[static_cast<std::size_t>(y) * width + x] = from[detail::sampledOffset(x, whole.width, width)];
    }
    return p;
}

} // namespace

FilePicture ReadPictureSampled(std::span<const unsigned char> bytes, const std::string& name, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw Error(forms::errInvalidPropertyValue, "No size to read " + name + " at");
    const std::string decoder = detail::decoderFor(bytes, name);
    detail::Pixels pixels;
    if (decoder == "PNG") {
        pixels = detail::decodePngSampled(bytes, name, width, height);
    } else {
        // A JPEG decoder scales as it decodes; every other picture is decoded whole, so that
        // the pixels picked are those a stretch of the whole picture takes.
        const NeededSize needed = decoder == "JPEG" ? NeededSize{width, height} : NeededSize{};
        pixels = picked(detail::decodePicture(bytes, decoder, name, nullptr, needed), width, height);
    }
    FilePicture picture;
    picture.width = pixels.width;
    picture.height = pixels.height;
    picture.words = std::move(pixels.words);
    return picture;
}

} // namespace picbuf
