#include "platform/picbuf/picture_filters.h"

#include "platform/picbuf/magick_pixels.h"
#include "platform/picbuf/picbuf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace picbuf::detail {
namespace {

constexpr double kNeutralGamma = 5.0;

template <typename Operation>
Pixels apply(const Pixels& picture, Operation operation)
{
    if (picture.empty()) {
        throw Error(forms::errInvalidProcedureCall, "No picture to process");
    }
    try {
        Magick::Image image = toMagick(picture);
        operation(image);
        return fromMagick(std::move(image));
    } catch (const Magick::Exception& failure) {
        throw Error(forms::errInvalidProcedureCall, std::string("Picture operation failed: ") + failure.what());
    }
}

} // namespace

Pixels greyOf(const Pixels& picture)
{
    return apply(picture, [](Magick::Image& image) { image.grayscale(MagickCore::Rec601LumaPixelIntensityMethod); });
}

Pixels negativeOf(const Pixels& picture)
{
    return apply(picture, [](Magick::Image& image) { image.negate(); });
}

Pixels sharpened(const Pixels& picture)
{
    return apply(picture, [](Magick::Image& image) { image.sharpen(0.0, 1.0); });
}

Pixels softened(const Pixels& picture)
{
    return apply(picture, [](Magick::Image& image) { image.blur(0.0, 1.0); });
}

Pixels noiseFiltered(const Pixels& picture)
{
    // A 3 x 3 median removes single-pixel specks and keeps edges.
    return apply(picture, [](Magick::Image& image) { image.medianFilter(3.0); });
}

Pixels contrastBrightnessOf(const Pixels& picture, double contrast, double brightness)
{
    // 0.5 maps to no change. Contrast stops short of +-100 %, where the curve's slope is infinite.
    const double contrastPercent = std::clamp((contrast - 0.5) * 180.0, -90.0, 90.0);
    const double brightnessPercent = std::clamp((brightness - 0.5) * 100.0, -50.0, 50.0);
    return apply(picture, [&](Magick::Image& image) { image.brightnessContrast(brightnessPercent, contrastPercent); });
}

Pixels gammaOf(const Pixels& picture, double gamma)
{
    if (!(gamma > 0.0) || !std::isfinite(gamma)) {
        throw Error(forms::errInvalidProcedureCall, "Invalid gamma " + std::to_string(gamma));
    }
    return apply(picture, [&](Magick::Image& image) { image.gamma(gamma / kNeutralGamma); });
}

} // namespace picbuf::detail
