#include "platform/picbuf/picture_codec.h"

#include "platform/picbuf/magick_pixels.h"
#include "platform/picbuf/picbuf.h"
#include "platform/picbuf/picture_header.h"

#include <malloc.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace picbuf::detail {
namespace {

// No format read here packs more pixels into a byte of its file: deflate gives at most about a
// thousand bytes for one, and a pixel takes at least one bit. A file that claims more cannot hold
// its pixels, whatever its decoder would allocate for them first.
constexpr unsigned long long kMaxPixelsPerFileByte = 16384;

// The decoder's own memory: pixels beyond kDecoderMemory go to a temporary disk cache instead of
// memory or a memory map; a picture at the size cap fits in kDecoderDisk.
constexpr MagickCore::MagickSizeType kDecoderMemory = 256ull * 1024 * 1024;
constexpr MagickCore::MagickSizeType kDecoderDisk = 1024ull * 1024 * 1024;

// A decode of at least this many pixels leaves enough freed memory to be worth handing back.
constexpr unsigned long long kLargePicturePixels = 4'000'000;

// A second fence behind the check after the ping: the codec library itself refuses larger pictures.
void capDecoderResources()
{
    static std::once_flag capped;
    std::call_once(capped, [] {
        Magick::ResourceLimits::width(kMaxPictureSide);
        Magick::ResourceLimits::height(kMaxPictureSide);
        Magick::ResourceLimits::area(static_cast<MagickCore::MagickSizeType>(kMaxPicturePixels));
        Magick::ResourceLimits::memory(kDecoderMemory);
        Magick::ResourceLimits::map(0);
        Magick::ResourceLimits::disk(kDecoderDisk);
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

[[noreturn]] void refuse(const std::string& path, const std::string& reason) { refusePicture(path, reason); }

} // namespace

void refusePicture(const std::string& path, const std::string& reason)
{
    throw Error(forms::errInvalidPicture, "Cannot read picture " + path + ": " + reason);
}

void checkSize(unsigned long long width, unsigned long long height, const std::string& path)
{
    const bool tooLarge = width > static_cast<unsigned long long>(kMaxPictureSide) ||
                          height > static_cast<unsigned long long>(kMaxPictureSide) ||
                          width * height > static_cast<unsigned long long>(kMaxPicturePixels);
    if (width == 0 || height == 0) {
        refuse(path, "it holds no pixels");
    }
    if (tooLarge) {
        throw Error(forms::errInvalidPicture, "Picture too large: " + std::to_string(width) + " x " +
                                                  std::to_string(height) + " pixels in " + path + " (at most " +
                                                  std::to_string(kMaxPictureSide) + " pixels a side and " +
                                                  std::to_string(kMaxPicturePixels) + " pixels in all)");
    }
}

void checkDataHoldsPixels(std::size_t fileBytes, unsigned long long width, unsigned long long height,
                          const std::string& path)
{
    if (width * height > fileBytes * kMaxPixelsPerFileByte) {
        refuse(path, "its " + std::to_string(fileBytes) + " bytes cannot hold " + std::to_string(width) + " x " +
                         std::to_string(height) + " pixels");
    }
}

namespace {

// The reason in our own words: the library's texts name its source files and the program.
[[noreturn]] void refuseFor(const Magick::Exception& failure, const std::string& path)
{
    if (dynamic_cast<const Magick::ErrorResourceLimit*>(&failure) ||
        dynamic_cast<const Magick::ErrorCache*>(&failure)) {
        throw Error(forms::errInvalidPicture, "Picture too large to load: " + path);
    }
    if (dynamic_cast<const Magick::ErrorMissingDelegate*>(&failure)) {
        refuse(path, "no decoder for its kind of picture is installed");
    }
    refuse(path, "it is damaged or cut off");
}

template <typename Step>
void runDecoder(Step step)
{
    try {
        step();
    } catch (const Magick::WarningCorruptImage&) {
        throw; // a damaged or cut-off file is refused, not shown half decoded
    } catch (const Magick::Warning&) {
        // Harmless remarks of a decoder (unknown tags, odd profiles) leave a whole picture; one
        // that gave up leaves no picture, which the caller sees.
    }
}

void checkSizeInHeader(std::span<const unsigned char> bytes, const std::string& decoder, const std::string& path)
{
    if (const std::optional<ClaimedSize> header = sizeInHeader(bytes, decoder))
        checkSize(header->width, header->height, path);
}

// The size the file claims, before any pixel is decoded: from the ping, or where the decoder gives
// up without one (over its limits, or cut off in the header), from the header itself.
ClaimedSize claimedSize(const Magick::Blob& blob, std::span<const unsigned char> bytes, const std::string& decoder,
                        const std::string& path)
{
    Magick::Image probe = imageFor(decoder);
    try {
        runDecoder([&] { probe.ping(blob); });
    } catch (const Magick::Exception& failure) {
        checkSizeInHeader(bytes, decoder, path);
        refuseFor(failure, path);
    }
    if (probe.columns() == 0 || probe.rows() == 0) {
        checkSizeInHeader(bytes, decoder, path);
        refuse(path, "it is damaged or cut off");
    }
    return {probe.columns(), probe.rows()};
}

// The size a picture of the given size is read at when it is needed at least that large.
std::optional<ClaimedSize> reducedSize(unsigned long long width, unsigned long long height, NeededSize needed)
{
    if (needed.width <= 0 || needed.height <= 0)
        return std::nullopt;
    const unsigned long long factor = std::min(width / static_cast<unsigned long long>(needed.width),
                                               height / static_cast<unsigned long long>(needed.height));
    if (factor < 2)
        return std::nullopt;
    return ClaimedSize{width / factor, height / factor};
}

// Area averaging: every pixel of the file counts, none is skipped.
void reduceTo(Magick::Image& image, const ClaimedSize& size)
{
    if (image.columns() <= size.width && image.rows() <= size.height)
        return;
    Magick::Geometry exact(size.width, size.height);
    exact.aspect(true);
    image.scale(exact);
}

// The picture read no larger than needed, and the size the file claimed for it.
struct Decoded {
    Magick::Image image;
    ClaimedSize claimed;
};

Decoded readChecked(std::span<const unsigned char> bytes, const std::string& decoder, const std::string& path,
                    NeededSize needed)
{
    const Magick::Blob blob(bytes.data(), bytes.size());
    const ClaimedSize claimed = claimedSize(blob, bytes, decoder, path);
    checkSize(claimed.width, claimed.height, path);
    checkDataHoldsPixels(bytes.size(), claimed.width, claimed.height, path);

    Magick::Image image = imageFor(decoder);
    // The JPEG decoder scales as it decodes, to no less than the size asked for.
    const std::optional<ClaimedSize> jpegSize =
        decoder == "JPEG" ? reducedSize(claimed.width, claimed.height, needed) : std::nullopt;
    if (jpegSize)
        image.defineValue("jpeg", "size", std::to_string(jpegSize->width) + "x" + std::to_string(jpegSize->height));
    try {
        runDecoder([&] { image.read(blob); });
    } catch (const Magick::Exception& failure) {
        refuseFor(failure, path);
    }
    if (image.columns() == 0 || image.rows() == 0) {
        refuse(path, "it is damaged or cut off");
    }
    checkSize(image.columns(), image.rows(), path);
    if (const std::optional<ClaimedSize> reduced =
            jpegSize ? jpegSize : reducedSize(image.columns(), image.rows(), needed))
        reduceTo(image, *reduced);
    return {image, claimed};
}

// The allocator keeps much of what a large decode freed for itself; the station needs it back.
void handBackMemory(const ClaimedSize& decoded)
{
    if (decoded.width * decoded.height >= kLargePicturePixels)
        malloc_trim(0);
}

} // namespace

Pixels decodePicture(std::span<const unsigned char> bytes, const std::string& decoder, const std::string& path,
                     std::vector<std::uint8_t>* alpha, NeededSize needed)
{
    ensureMagickStarted();
    capDecoderResources();
    try {
        Pixels pixels;
        ClaimedSize claimed;
        {
            Decoded decoded = readChecked(bytes, decoder, path, needed);
            claimed = decoded.claimed;
            pixels = fromMagick(std::move(decoded.image), alpha);
        }
        handBackMemory(claimed);
        return pixels;
    } catch (const Magick::Exception& failure) {
        refuseFor(failure, path);
    }
}

std::vector<unsigned char> encodePicture(const Pixels& pixels, const StoreFormat& format, int jpegQuality, int pngLevel)
{
    try {
        Magick::Image image = toMagick(pixels);
        image.magick(format.magick);
        if (format.jpeg) {
            image.quality(static_cast<size_t>(jpegQuality));
        }
        // The codec reads a PNG quality as the deflate level in its tens and the row filter in
        // its ones, 5 choosing the filter row by row.
        if (format.magick == "PNG" && pngLevel >= 1 && pngLevel <= 9) {
            image.quality(static_cast<size_t>(pngLevel * 10 + 5));
        }
        Magick::Blob blob;
        image.write(&blob);
        const auto* data = static_cast<const unsigned char*>(blob.data());
        return {data, data + blob.length()};
    } catch (const Magick::Exception& failure) {
        throw Error(forms::errInvalidPicture,
                    std::string("Cannot encode picture as ") + format.magick + ": " + failure.what());
    }
}

} // namespace picbuf::detail
