/*
 * Wraps two engine calls made by name: drawing discards its result, while the size query reports
 * failure as an empty optional.
 */
#include "canvas/engine_pictures.h"

namespace pictavo::engine_pictures {

using I = std::int32_t;

void hvxDrawDIBbmp(common::HvxBinding& hvx, I dib, const gdi::RECT* dst, I source, const gdi::RECT* src, I mode)
{
    hvx.call<I (*)(I, const gdi::RECT*, I, const gdi::RECT*, I)>("hvxDrawDIBbmp", dib, dst, source, src, mode);
}

std::optional<gdi::SIZE> dibSize(common::HvxBinding& hvx, I dib)
{
    gdi::RECT rect;
    const auto ok = hvx.call<I (*)(gdi::RECT*, I)>("hvxGetDIBSize", &rect, dib);
    // An empty or inverted rectangle also counts as failure, so a returned size is positive.
    if (!ok || *ok == 0 || rect.right <= rect.left || rect.bottom <= rect.top)
        return std::nullopt;
    return gdi::SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace pictavo::engine_pictures
