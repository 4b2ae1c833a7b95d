#include "brevio/engine.h"

namespace brevio {

namespace {
using I = std::int32_t;
}

Engine::Engine(const std::string& programFolder) : binding_(programFolder) {}

template <typename Fn, typename... Args>
auto Engine::call(const char* name, Args... args)
{
    // After one failure the engine is not called again: the program is ending.
    if (failure_) {
        throw *failure_;
    }
    auto result = binding_.call<Fn>(name, args...);
    if (!result) {
        if (binding_.libraryMissing()) {
            failure_.emplace("Halvexcore.DLL missing. Please install in Application Directory.", true);
        } else {
            failure_.emplace(std::string("Halvexcore.DLL has no function ") + name +
                                 ". Please install a matching version in Application Directory.",
                             false);
        }
        throw *failure_;
    }
    if constexpr (std::is_same_v<decltype(result), bool>) {
        return;
    } else {
        return *result;
    }
}

void Engine::hvxCreate(I window, I flags) { call<decltype(&::hvxCreate)>("hvxCreate", window, flags); }
void Engine::hvxStart() { call<decltype(&::hvxStart)>("hvxStart"); }
void Engine::hvxDelete() { call<decltype(&::hvxDelete)>("hvxDelete"); }
const char* Engine::hvxGetVersion() { return call<decltype(&::hvxGetVersion)>("hvxGetVersion"); }
I Engine::hvxStrCopy(char* buffer, I size, const char* text)
{
    return call<decltype(&::hvxStrCopy)>("hvxStrCopy", buffer, size, text);
}
const char* Engine::hvxGetModeName(I mode) { return call<decltype(&::hvxGetModeName)>("hvxGetModeName", mode); }
I Engine::hvxGetMode(I which) { return call<decltype(&::hvxGetMode)>("hvxGetMode", which); }
I Engine::hvxGetImageSize(I mode) { return call<decltype(&::hvxGetImageSize)>("hvxGetImageSize", mode); }
I Engine::hvxGetModeSize(I mode) { return call<decltype(&::hvxGetModeSize)>("hvxGetModeSize", mode); }
I Engine::hvxGetModeLength(I mode) { return call<decltype(&::hvxGetModeLength)>("hvxGetModeLength", mode); }
void Engine::hvxSetSpecRange(I lowHz, I spanHz) { call<decltype(&::hvxSetSpecRange)>("hvxSetSpecRange", lowHz, spanHz); }
I Engine::hvxSetRxControl(I word) { return call<decltype(&::hvxSetRxControl)>("hvxSetRxControl", word); }
I Engine::hvxSetTxControl(I word) { return call<decltype(&::hvxSetTxControl)>("hvxSetTxControl", word); }
I Engine::hvxSetTuneControl(I word) { return call<decltype(&::hvxSetTuneControl)>("hvxSetTuneControl", word); }
void Engine::hvxSetBitmap(I rx, I sync, I tx) { call<decltype(&::hvxSetBitmap)>("hvxSetBitmap", rx, sync, tx); }
void Engine::hvxSetTuneBitmap(I spectrum, I waterfall, I level)
{
    call<decltype(&::hvxSetTuneBitmap)>("hvxSetTuneBitmap", spectrum, waterfall, level);
}
I Engine::hvxCreateDIB(I width, I height) { return call<decltype(&::hvxCreateDIB)>("hvxCreateDIB", width, height); }
void Engine::hvxDeleteDIB(I dib) { call<decltype(&::hvxDeleteDIB)>("hvxDeleteDIB", dib); }
void Engine::hvxFillDIB(I dib, I colour) { call<decltype(&::hvxFillDIB)>("hvxFillDIB", dib, colour); }
I Engine::hvxGetClearColor() { return call<decltype(&::hvxGetClearColor)>("hvxGetClearColor"); }
void Engine::hvxDrawDIBdc(I dc, const HvxRect* target, I dib, const HvxRect* source, I how)
{
    call<decltype(&::hvxDrawDIBdc)>("hvxDrawDIBdc", dc, target, dib, source, how);
}
void Engine::hvxDrawDIBbmp(I dib, const HvxRect* target, I source, const HvxRect* sourceRect, I how)
{
    call<decltype(&::hvxDrawDIBbmp)>("hvxDrawDIBbmp", dib, target, source, sourceRect, how);
}
void Engine::hvxDrawTransDIBbmp(I dib, I x, I y, I source, I transparent)
{
    call<decltype(&::hvxDrawTransDIBbmp)>("hvxDrawTransDIBbmp", dib, x, y, source, transparent);
}
I Engine::hvxGetDIBSize(HvxRect* size, I dib) { return call<decltype(&::hvxGetDIBSize)>("hvxGetDIBSize", size, dib); }
void Engine::hvxCopyDIB(I dib) { call<decltype(&::hvxCopyDIB)>("hvxCopyDIB", dib); }
I Engine::hvxPasteDIB() { return call<decltype(&::hvxPasteDIB)>("hvxPasteDIB"); }
void Engine::hvxSendPic(I mode) { call<decltype(&::hvxSendPic)>("hvxSendPic", mode); }
void Engine::hvxSendTone(I hz) { call<decltype(&::hvxSendTone)>("hvxSendTone", hz); }
void Engine::hvxSendStop() { call<decltype(&::hvxSendStop)>("hvxSendStop"); }
void Engine::hvxStartScan(I mode) { call<decltype(&::hvxStartScan)>("hvxStartScan", mode); }
void Engine::hvxStopScan(I how) { call<decltype(&::hvxStopScan)>("hvxStopScan", how); }
void Engine::hvxReSync() { call<decltype(&::hvxReSync)>("hvxReSync"); }
void Engine::hvxCorrectSlant() { call<decltype(&::hvxCorrectSlant)>("hvxCorrectSlant"); }
I Engine::hvxDoJob(I what) { return call<decltype(&::hvxDoJob)>("hvxDoJob", what); }
I Engine::hvxGetPos(I which) { return call<decltype(&::hvxGetPos)>("hvxGetPos", which); }
const char* Engine::hvxGetFSKID() { return call<decltype(&::hvxGetFSKID)>("hvxGetFSKID"); }
I Engine::hvxSetNotch(I hz) { return call<decltype(&::hvxSetNotch)>("hvxSetNotch", hz); }
I Engine::hvxGetSampleFreq(I which) { return call<decltype(&::hvxGetSampleFreq)>("hvxGetSampleFreq", which); }
I Engine::hvxOption() { return call<decltype(&::hvxOption)>("hvxOption"); }

void Engine::releaseAfterFailure(const std::vector<std::int32_t>& dibs)
{
    if (!binding_.libraryMissing()) {
        binding_.call<decltype(&::hvxDelete)>("hvxDelete");
        for (I dib : dibs) {
            binding_.call<decltype(&::hvxDeleteDIB)>("hvxDeleteDIB", dib);
        }
    }
    // The handler that was running when the program ended stops at its next engine call.
    if (!failure_) {
        failure_.emplace("The engine was shut down.", false);
    }
}

std::string Engine::BrevioEngineString(const char* address)
{
    char buffer[256] = {};
    const I n = hvxStrCopy(buffer, 256, address);
    if (n <= 0) {
        return {};
    }
    return std::string(buffer, static_cast<std::size_t>(n < 256 ? n : 255));
}

} // namespace brevio
