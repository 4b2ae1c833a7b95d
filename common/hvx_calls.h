#pragma once

// The engine's call table: one entry per function of halvexcore.h, carrying the function's name
// for the binding and its type as the header declares it, so the compiler checks every call.
// Call through the binding with an entry: binding.call<hvx::DoJob>(1).

#include <cstddef>

#include "common/hvx_binding.h"
#include "halvexcore/halvexcore.h"
#include "platform/gdi/gdi.h"

namespace pictavo::hvx {

#define HVX_CALL_ENTRY(function)                             \
    struct function {                                        \
        using Type = decltype(&::hvx##function);             \
        static constexpr const char* name = "hvx" #function; \
    };

HVX_CALL_ENTRY(Create)
HVX_CALL_ENTRY(Start)
HVX_CALL_ENTRY(Delete)
HVX_CALL_ENTRY(StrCopy)
HVX_CALL_ENTRY(GetVersion)
HVX_CALL_ENTRY(GetModeName)
HVX_CALL_ENTRY(GetMode)
HVX_CALL_ENTRY(GetImageSize)
HVX_CALL_ENTRY(GetModeSize)
HVX_CALL_ENTRY(GetModeLength)
HVX_CALL_ENTRY(SetRxControl)
HVX_CALL_ENTRY(SetTxControl)
HVX_CALL_ENTRY(SetLMS)
HVX_CALL_ENTRY(SetTuneControl)
HVX_CALL_ENTRY(SetNotch)
HVX_CALL_ENTRY(SetSpecRange)
HVX_CALL_ENTRY(SetBitmap)
HVX_CALL_ENTRY(SetTuneBitmap)
HVX_CALL_ENTRY(CreateDIB)
HVX_CALL_ENTRY(DeleteDIB)
HVX_CALL_ENTRY(FillDIB)
HVX_CALL_ENTRY(GetClearColor)
HVX_CALL_ENTRY(GetDIBSize)
HVX_CALL_ENTRY(CopyDIB)
HVX_CALL_ENTRY(PasteDIB)
HVX_CALL_ENTRY(DrawDIBbmp)
HVX_CALL_ENTRY(DrawDIBdc)
HVX_CALL_ENTRY(DrawDIBwnd)
HVX_CALL_ENTRY(DrawTransDIBdc)
HVX_CALL_ENTRY(DrawTransDIBbmp)
HVX_CALL_ENTRY(SendPic)
HVX_CALL_ENTRY(SendTone)
HVX_CALL_ENTRY(SendStop)
HVX_CALL_ENTRY(StartScan)
HVX_CALL_ENTRY(StopScan)
HVX_CALL_ENTRY(ReSync)
HVX_CALL_ENTRY(CorrectSlant)
HVX_CALL_ENTRY(DoJob)
HVX_CALL_ENTRY(GetPos)
HVX_CALL_ENTRY(GetFSKID)
HVX_CALL_ENTRY(SetFSKID)
HVX_CALL_ENTRY(GetSampleFreq)
HVX_CALL_ENTRY(GetSoundProblem)
HVX_CALL_ENTRY(GetReport)
HVX_CALL_ENTRY(Option)
HVX_CALL_ENTRY(SetOptionTitle)

#undef HVX_CALL_ENTRY

// Pictavo keeps its rectangles as gdi::RECT, laid out as the engine's HvxRect: four 32-bit
// integers, left, top, right, bottom. The engine reads them in place.
static_assert(sizeof(gdi::RECT) == sizeof(HvxRect) && offsetof(gdi::RECT, left) == offsetof(HvxRect, left) &&
              offsetof(gdi::RECT, top) == offsetof(HvxRect, top) &&
              offsetof(gdi::RECT, right) == offsetof(HvxRect, right) &&
              offsetof(gdi::RECT, bottom) == offsetof(HvxRect, bottom));
inline const HvxRect* rect(const gdi::RECT* r) { return reinterpret_cast<const HvxRect*>(r); }
inline HvxRect* rect(gdi::RECT* r) { return reinterpret_cast<HvxRect*>(r); }

} // namespace pictavo::hvx
