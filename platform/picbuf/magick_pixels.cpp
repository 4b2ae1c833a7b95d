/*
 * Carries pixels to and from the Magick++ image type. Going in, the words are read as they lie in
 * memory; coming out, the image is brought to a known colour space, its alpha is saved if wanted,
 * it is flattened over black and then exported as opaque words.
 */
#include "platform/picbuf/magick_pixels.h"

#include <mutex>

namespace picbuf::detail {

void ensureMagickStarted()
{
    // InitializeMagick runs once per process, even when several threads convert their first
    // picture together.
    static std::once_flag started;
    std::call_once(started, [] { Magick::InitializeMagick(nullptr); });
}

Magick::Image toMagick(const Pixels& pixels)
{
    ensureMagickStarted();
    // Words 0xFFRRGGBB lie in memory as B, G, R, pad on this little-endian platform.
    Magick::Image image(static_cast<size_t>(pixels.width), static_cast<size_t>(pixels.height), "BGRP",
                        Magick::CharPixel, pixels.words.data());
    image.depth(8);
    return image;
}

Pixels fromMagick(Magick::Image&& image, std::vector<std::uint8_t>* alpha)
{
    if (image.colorSpace() != Magick::sRGBColorspace && image.colorSpace() != Magick::RGBColorspace &&
        image.colorSpace() != Magick::GRAYColorspace) {
        image.colorSpace(Magick::sRGBColorspace);
    }
    // The alpha has to be exported before the flattening below, which replaces the image with an
    // opaque one.
    if (alpha != nullptr) {
        alpha->clear();
        if (image.matte()) {
            alpha->resize(image.columns() * image.rows());
            image.write(0, 0, image.columns(), image.rows(), "A", Magick::CharPixel, alpha->data());
        }
    }
    if (image.matte()) {
        Magick::Image backdrop(image.size(), Magick::Color(0, 0, 0));
        backdrop.composite(image, 0, 0, Magick::OverCompositeOp);
        image = backdrop;
    }
    Pixels pixels;
    pixels.width = static_cast<int>(image.columns());
    pixels.height = static_cast<int>(image.rows());
    pixels.words.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
    image.write(0, 0, image.columns(), image.rows(), "BGRA", Magick::CharPixel, pixels.words.data());
    for (std::uint32_t& word : pixels.words) {
        // Forces the top byte to 0xFF, so the words are opaque whatever the export put there.
        word |= 0xFF000000u;
    }
    return pixels;
}

} // namespace picbuf::detail
