#pragma once

// The engine's call table: one entry per function of halvexcore.h, carrying the function's name
// for the binding and its type as the header declares it, so the compiler checks every call.
// Call through the binding with an entry: binding.call<hvx::DoJob>(1).

#include <cstddef>

#include "common/hvx_binding.h"
#include "halvexcore/halvexcore.h"
#include "platform/gdi/gdi.h"

namespace common::hvx {

#define COMMON_HVX_ENTRY(function)                           \
    struct function {                                        \
        using Type = decltype(&::hvx##function);             \
        static constexpr const char* name = "hvx" #function; \
    };

COMMON_HVX_ENTRY(Create)
COMMON_HVX_ENTRY(Start)
COMMON_HVX_ENTRY(Delete)
COMMON_HVX_ENTRY(StrCopy)
COMMON_HVX_ENTRY(GetVersion)
COMMON_HVX_ENTRY(GetModeName)
COMMON_HVX_ENTRY(GetMode)
COMMON_HVX_ENTRY(GetImageSize)
COMMON_HVX_ENTRY(GetModeSize)
COMMON_HVX_ENTRY(GetModeLength)
COMMON_HVX_ENTRY(SetRxControl)
COMMON_HVX_ENTRY(SetTxControl)
COMMON_HVX_ENTRY(SetLMS)
COMMON_HVX_ENTRY(SetTuneControl)
COMMON_HVX_ENTRY(SetNotch)
COMMON_HVX_ENTRY(SetSpecRange)
COMMON_HVX_ENTRY(SetBitmap)
COMMON_HVX_ENTRY(SetTuneBitmap)
COMMON_HVX_ENTRY(CreateDIB)
COMMON_HVX_ENTRY(DeleteDIB)
COMMON_HVX_ENTRY(FillDIB)
COMMON_HVX_ENTRY(GetClearColor)
COMMON_HVX_ENTRY(GetDIBSize)
COMMON_HVX_ENTRY(CopyDIB)
COMMON_HVX_ENTRY(PasteDIB)
COMMON_HVX_ENTRY(DrawDIBbmp)
COMMON_HVX_ENTRY(DrawDIBdc)
COMMON_HVX_ENTRY(DrawDIBwnd)
COMMON_HVX_ENTRY(DrawTransDIBdc)
COMMON_HVX_ENTRY(DrawTransDIBbmp)
COMMON_HVX_ENTRY(SendPic)
COMMON_HVX_ENTRY(SendTone)
COMMON_HVX_ENTRY(SendStop)
COMMON_HVX_ENTRY(StartScan)
COMMON_HVX_ENTRY(StopScan)
COMMON_HVX_ENTRY(ReSync)
COMMON_HVX_ENTRY(CorrectSlant)
COMMON_HVX_ENTRY(DoJob)
COMMON_HVX_ENTRY(GetPos)
COMMON_HVX_ENTRY(GetFSKID)
COMMON_HVX_ENTRY(SetFSKID)
COMMON_HVX_ENTRY(GetSampleFreq)
COMMON_HVX_ENTRY(GetSoundProblem)
COMMON_HVX_ENTRY(Option)
COMMON_HVX_ENTRY(SetOptionTitle)

#undef COMMON_HVX_ENTRY

// Pictavo keeps its rectangles as gdi::RECT, laid out as the engine's HvxRect: four 32-bit
// integers, left, top, right, bottom. The engine reads them in place.
static_assert(sizeof(gdi::RECT) == sizeof(HvxRect) && offsetof(gdi::RECT, left) == offsetof(HvxRect, left) &&
              offsetof(gdi::RECT, top) == offsetof(HvxRect, top) &&
              offsetof(gdi::RECT, right) == offsetof(HvxRect, right) &&
              offsetof(gdi::RECT, bottom) == offsetof(HvxRect, bottom));
inline const HvxRect* rect(const gdi::RECT* r) { return reinterpret_cast<const HvxRect*>(r); }
inline HvxRect* rect(gdi::RECT* r) { return reinterpret_cast<HvxRect*>(r); }

} // namespace common::hvx
