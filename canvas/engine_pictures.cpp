#include "canvas/engine_pictures.h"

namespace pictavo::engine_pictures {

using I = std::int32_t;

void hvxDrawDIBbmp(common::HvxBinding& hvx, I dib, const gdi::RECT* dst, I source, const gdi::RECT* src, I mode)
{
    hvx.call<I (*)(I, const gdi::RECT*, I, const gdi::RECT*, I)>("hvxDrawDIBbmp", dib, dst, source, src, mode);
}

void hvxDrawDIBdc(common::HvxBinding& hvx, I dc, const gdi::RECT* dst, I source, const gdi::RECT* src, I mode)
{
    hvx.call<I (*)(I, const gdi::RECT*, I, const gdi::RECT*, I)>("hvxDrawDIBdc", dc, dst, source, src, mode);
}

void hvxDrawTransDIBdc(common::HvxBinding& hvx, I dc, I x, I y, I source, std::uint32_t transparent)
{
    // The colour goes as a plain RGB value; -1 would ask the engine to pick one itself.
    hvx.call<I (*)(I, I, I, I, I)>("hvxDrawTransDIBdc", dc, x, y, source, static_cast<I>(transparent & 0xFFFFFF));
}

std::optional<gdi::SIZE> dibSize(common::HvxBinding& hvx, I dib)
{
    gdi::RECT rect;
    const auto ok = hvx.call<I (*)(gdi::RECT*, I)>("hvxGetDIBSize", &rect, dib);
    if (!ok || *ok == 0 || rect.right <= rect.left || rect.bottom <= rect.top)
        return std::nullopt;
    return gdi::SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace pictavo::engine_pictures
