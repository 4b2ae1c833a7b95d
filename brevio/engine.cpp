#include "brevio/engine.h"

namespace brevio {

namespace {
using I = std::int32_t;
}

Engine::Engine(const std::string& programFolder) : binding_(programFolder) {}

template <typename Fn, typename... Args>
auto Engine::call(const char* name, Args... args)
{
    auto result = binding_.call<Fn>(name, args...);
    if (!result) {
        if (binding_.libraryMissing()) {
            throw EngineFailure("Halvexcore.DLL missing. Please install in Application Directory.", true);
        }
        throw EngineFailure(std::string("Halvexcore.DLL has no function ") + name +
                                ". Please install a matching version in Application Directory.",
                            false);
    }
    if constexpr (std::is_same_v<decltype(result), bool>) {
        return;
    } else {
        return *result;
    }
}

void Engine::hvxCreate(I window, I flags) { call<I (*)(I, I)>("hvxCreate", window, flags); }
void Engine::hvxStart() { call<I (*)()>("hvxStart"); }
void Engine::hvxDelete() { call<I (*)()>("hvxDelete"); }
const char* Engine::hvxGetVersion() { return call<const char* (*)()>("hvxGetVersion"); }
I Engine::hvxStrCopy(char* buffer, I size, const char* text)
{
    return call<I (*)(char*, I, const char*)>("hvxStrCopy", buffer, size, text);
}
const char* Engine::hvxGetModeName(I mode) { return call<const char* (*)(I)>("hvxGetModeName", mode); }
I Engine::hvxGetMode(I which) { return call<I (*)(I)>("hvxGetMode", which); }
I Engine::hvxGetImageSize(I mode) { return call<I (*)(I)>("hvxGetImageSize", mode); }
I Engine::hvxGetModeSize(I mode) { return call<I (*)(I)>("hvxGetModeSize", mode); }
I Engine::hvxGetModeLength(I mode) { return call<I (*)(I)>("hvxGetModeLength", mode); }
void Engine::hvxSetSpecRange(I lowHz, I spanHz) { call<I (*)(I, I)>("hvxSetSpecRange", lowHz, spanHz); }
I Engine::hvxSetRxControl(I word) { return call<I (*)(I)>("hvxSetRxControl", word); }
I Engine::hvxSetTxControl(I word) { return call<I (*)(I)>("hvxSetTxControl", word); }
I Engine::hvxSetTuneControl(I word) { return call<I (*)(I)>("hvxSetTuneControl", word); }
void Engine::hvxSetBitmap(I rx, I sync, I tx) { call<I (*)(I, I, I)>("hvxSetBitmap", rx, sync, tx); }
void Engine::hvxSetTuneBitmap(I spectrum, I waterfall, I level)
{
    call<I (*)(I, I, I)>("hvxSetTuneBitmap", spectrum, waterfall, level);
}
I Engine::hvxCreateDIB(I width, I height) { return call<I (*)(I, I)>("hvxCreateDIB", width, height); }
void Engine::hvxDeleteDIB(I dib) { call<I (*)(I)>("hvxDeleteDIB", dib); }
void Engine::hvxFillDIB(I dib, I colour) { call<I (*)(I, I)>("hvxFillDIB", dib, colour); }
I Engine::hvxGetClearColor() { return call<I (*)()>("hvxGetClearColor"); }
void Engine::hvxDrawDIBdc(I dc, gdi::RECT* target, I dib, gdi::RECT* source, I how)
{
    call<I (*)(I, gdi::RECT*, I, gdi::RECT*, I)>("hvxDrawDIBdc", dc, target, dib, source, how);
}
void Engine::hvxDrawDIBbmp(I dib, gdi::RECT* target, I source, gdi::RECT* sourceRect, I how)
{
    call<I (*)(I, gdi::RECT*, I, gdi::RECT*, I)>("hvxDrawDIBbmp", dib, target, source, sourceRect, how);
}
void Engine::hvxDrawTransDIBbmp(I dib, I x, I y, I source, I transparent)
{
    call<I (*)(I, I, I, I, I)>("hvxDrawTransDIBbmp", dib, x, y, source, transparent);
}
I Engine::hvxGetDIBSize(gdi::RECT* size, I dib) { return call<I (*)(gdi::RECT*, I)>("hvxGetDIBSize", size, dib); }
void Engine::hvxCopyDIB(I dib) { call<I (*)(I)>("hvxCopyDIB", dib); }
I Engine::hvxPasteDIB() { return call<I (*)()>("hvxPasteDIB"); }
void Engine::hvxSendPic(I mode) { call<I (*)(I)>("hvxSendPic", mode); }
void Engine::hvxSendTone(I hz) { call<I (*)(I)>("hvxSendTone", hz); }
void Engine::hvxSendStop() { call<I (*)()>("hvxSendStop"); }
void Engine::hvxStartScan(I mode) { call<I (*)(I)>("hvxStartScan", mode); }
void Engine::hvxStopScan(I how) { call<I (*)(I)>("hvxStopScan", how); }
void Engine::hvxReSync() { call<I (*)()>("hvxReSync"); }
void Engine::hvxCorrectSlant() { call<I (*)()>("hvxCorrectSlant"); }
I Engine::hvxDoJob(I what) { return call<I (*)(I)>("hvxDoJob", what); }
I Engine::hvxGetPos(I which) { return call<I (*)(I)>("hvxGetPos", which); }
const char* Engine::hvxGetFSKID() { return call<const char* (*)()>("hvxGetFSKID"); }
I Engine::hvxSetNotch(I hz) { return call<I (*)(I)>("hvxSetNotch", hz); }
I Engine::hvxGetSampleFreq(I which) { return call<I (*)(I)>("hvxGetSampleFreq", which); }
I Engine::hvxOption() { return call<I (*)()>("hvxOption"); }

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
