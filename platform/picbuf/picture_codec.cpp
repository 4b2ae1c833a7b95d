#include "platform/picbuf/picture_codec.h"

#include "platform/picbuf/magick_pixels.h"
#include "platform/picbuf/picbuf.h"

#include <mutex>

namespace picbuf::detail {
namespace {

// A second fence behind the check after the ping: the codec library itself refuses larger pictures.
void capDecoderResources()
{
    static std::once_flag capped;
    std::call_once(capped, [] {
        Magick::ResourceLimits::width(kMaxPictureSide);
        Magick::ResourceLimits::height(kMaxPictureSide);
        Magick::ResourceLimits::area(static_cast<MagickCore::MagickSizeType>(kMaxPicturePixels));
    });
}

Magick::Image imageFor(const std::string& decoder)
{
    Magick::Image image;
    // Only the first picture of a file with several (animation, icon sizes, pages).
    image.subImage(0);
    image.subRange(1);
    image.magick(decoder);
    return image;
}

void checkSize(size_t width, size_t height, const std::string& path)
{
    const bool tooLarge = width > static_cast<size_t>(kMaxPictureSide) ||
                          height > static_cast<size_t>(kMaxPictureSide) ||
                          static_cast<long long>(width) * static_cast<long long>(height) > kMaxPicturePixels;
    if (width == 0 || height == 0) {
        throw Error(forms::errInvalidPicture, "Cannot read picture " + path + ": it holds no pixels");
    }
    if (tooLarge) {
        throw Error(forms::errInvalidPicture, "Picture too large: " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels in " + path + " (at most " + std::to_string(kMaxPictureSide) + " pixels a side and " +
                    std::to_string(kMaxPicturePixels) + " pixels in all)");
    }
}

template <typename Step>
void runDecoder(Step step)
{
    try {
        step();
    } catch (const Magick::WarningCorruptImage&) {
        throw;   // a damaged or cut-off file is refused, not shown half decoded
    } catch (const Magick::Warning&) {
        // Harmless remarks of a decoder (unknown tags, odd profiles) leave a whole picture.
    }
}

Magick::Image readChecked(const Magick::Blob& blob, const std::string& decoder, const std::string& path)
{
    // The ping reads only the header, so the size is checked before any pixel is decoded.
    Magick::Image probe = imageFor(decoder);
    runDecoder([&] { probe.ping(blob); });
    checkSize(probe.columns(), probe.rows(), path);

    Magick::Image image = imageFor(decoder);
    runDecoder([&] { image.read(blob); });
    checkSize(image.columns(), image.rows(), path);
    return image;
}

} // namespace

Pixels decodePicture(std::span<const unsigned char> bytes, const std::string& decoder, const std::string& path,
                     std::vector<std::uint8_t>* alpha)
{
    ensureMagickStarted();
    capDecoderResources();
    try {
        const Magick::Blob blob(bytes.data(), bytes.size());
        return fromMagick(readChecked(blob, decoder, path), alpha);
    } catch (const Magick::ErrorResourceLimit&) {
        throw Error(forms::errInvalidPicture, "Picture too large to load: " + path);
    } catch (const Magick::Exception& failure) {
        throw Error(forms::errInvalidPicture, "Cannot read picture " + path + ": " + failure.what());
    }
}

std::vector<unsigned char> encodePicture(const Pixels& pixels, const StoreFormat& format, int jpegQuality)
{
    try {
        Magick::Image image = toMagick(pixels);
        image.magick(format.magick);
        if (format.jpeg) {
            image.quality(static_cast<size_t>(jpegQuality));
        }
        Magick::Blob blob;
        image.write(&blob);
        const auto* data = static_cast<const unsigned char*>(blob.data());
        return {data, data + blob.length()};
    } catch (const Magick::Exception& failure) {
        throw Error(forms::errInvalidPicture, std::string("Cannot encode picture as ") + format.magick + ": " + failure.what());
    }
}

} // namespace picbuf::detail
