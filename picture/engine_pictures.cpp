#include "picture/engine_pictures.h"

#include "common/hvx_calls.h"

namespace pictavo::engine_pictures {

using I = std::int32_t;

void hvxDrawDIBbmp(common::HvxBinding& hvx, I dib, const gdi::RECT* dst, I source, const gdi::RECT* src, I mode)
{
    hvx.call<common::hvx::DrawDIBbmp>(dib, common::hvx::rect(dst), source, common::hvx::rect(src), mode);
}

std::optional<gdi::SIZE> dibSize(common::HvxBinding& hvx, I dib)
{
    gdi::RECT rect;
    const auto ok = hvx.call<common::hvx::GetDIBSize>(common::hvx::rect(&rect), dib);
    if (!ok || *ok == 0 || rect.right <= rect.left || rect.bottom <= rect.top)
        return std::nullopt;
    return gdi::SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace pictavo::engine_pictures
