/*
 * Carries the window's engine requests to the library through one HvxBinding and turns a call that
 * cannot be made into an EngineFailure. The template call does this for the one-line wrappers and
 * stores the first failure in failure_, which it throws again on later calls instead of reaching
 * the library. hvxGetSoundProblem and hvxGetReport ask the binding directly, because an absent
 * function is no failure there, and releaseAfterFailure does so because it must work after a
 * failure. Engine texts arrive as addresses and become strings in BrevioEngineString.
 */
#include "brevio/engine.h"

#include "common/hvx_calls.h"
#include "common/library_file.h"

namespace brevio {

namespace {
using I = std::int32_t;
namespace hvx = pictavo::hvx;
} // namespace

Engine::Engine(const std::string& programFolder) : binding_(programFolder) {}

template <typename Entry, typename... Args>
auto Engine::call(Args... args)
{
    // After one failure the engine is not called again: the program is ending.
    if (failure_) {
        throw EngineFailure(*failure_);
    }
    // For an entry without a return value the binding answers with a plain bool, for the others
    // with an optional; both test false when the call could not be made.
    auto result = binding_.call<Entry>(args...);
    if (!result) {
        if (binding_.libraryDamaged()) {
            // True marks a library that cannot be used as a whole, damaged or absent; a library
            // that lacks one function gets false.
            failure_.emplace(pictavo::DamagedEngineMessage(binding_.failure()), true);
        } else if (binding_.libraryMissing()) {
            failure_.emplace("Halvexcore.DLL missing. Please install in Application Directory.", true);
        } else {
            failure_.emplace(std::string("Halvexcore.DLL has no function ") + Entry::name +
                                 ". Please install a matching version in Application Directory.",
                             false);
        }
        throw EngineFailure(*failure_);
    }
    if constexpr (std::is_same_v<decltype(result), bool>) {
        return;
    } else {
        return *result;
    }
}

void Engine::hvxCreate(I window, I flags) { call<hvx::Create>(window, flags); }
void Engine::hvxStart() { call<hvx::Start>(); }
void Engine::hvxDelete() { call<hvx::Delete>(); }
const char* Engine::hvxGetVersion() { return call<hvx::GetVersion>(); }
I Engine::hvxStrCopy(char* buffer, I size, const char* text) { return call<hvx::StrCopy>(buffer, size, text); }
const char* Engine::hvxGetModeName(I mode) { return call<hvx::GetModeName>(mode); }
I Engine::hvxGetMode(I which) { return call<hvx::GetMode>(which); }
I Engine::hvxGetImageSize(I mode) { return call<hvx::GetImageSize>(mode); }
I Engine::hvxGetModeSize(I mode) { return call<hvx::GetModeSize>(mode); }
I Engine::hvxGetModeLength(I mode) { return call<hvx::GetModeLength>(mode); }
void Engine::hvxSetSpecRange(I lowHz, I spanHz) { call<hvx::SetSpecRange>(lowHz, spanHz); }
I Engine::hvxSetRxControl(I word) { return call<hvx::SetRxControl>(word); }
I Engine::hvxSetTxControl(I word) { return call<hvx::SetTxControl>(word); }
I Engine::hvxSetTuneControl(I word) { return call<hvx::SetTuneControl>(word); }
void Engine::hvxSetBitmap(I rx, I sync, I tx) { call<hvx::SetBitmap>(rx, sync, tx); }
void Engine::hvxSetTuneBitmap(I spectrum, I waterfall, I level)
{
    call<hvx::SetTuneBitmap>(spectrum, waterfall, level);
}
I Engine::hvxCreateDIB(I width, I height) { return call<hvx::CreateDIB>(width, height); }
void Engine::hvxDeleteDIB(I dib) { call<hvx::DeleteDIB>(dib); }
void Engine::hvxFillDIB(I dib, I colour) { call<hvx::FillDIB>(dib, colour); }
I Engine::hvxGetClearColor() { return call<hvx::GetClearColor>(); }
void Engine::hvxDrawDIBdc(I dc, const HvxRect* target, I dib, const HvxRect* source, I how)
{
    call<hvx::DrawDIBdc>(dc, target, dib, source, how);
}
void Engine::hvxDrawDIBbmp(I dib, const HvxRect* target, I source, const HvxRect* sourceRect, I how)
{
    call<hvx::DrawDIBbmp>(dib, target, source, sourceRect, how);
}
void Engine::hvxDrawTransDIBbmp(I dib, I x, I y, I source, I transparent)
{
    call<hvx::DrawTransDIBbmp>(dib, x, y, source, transparent);
}
I Engine::hvxGetDIBSize(HvxRect* size, I dib) { return call<hvx::GetDIBSize>(size, dib); }
void Engine::hvxCopyDIB(I dib) { call<hvx::CopyDIB>(dib); }
I Engine::hvxPasteDIB() { return call<hvx::PasteDIB>(); }
void Engine::hvxSendPic(I mode) { call<hvx::SendPic>(mode); }
void Engine::hvxSendTone(I hz) { call<hvx::SendTone>(hz); }
void Engine::hvxSendStop() { call<hvx::SendStop>(); }
void Engine::hvxStartScan(I mode) { call<hvx::StartScan>(mode); }
void Engine::hvxStopScan(I how) { call<hvx::StopScan>(how); }
void Engine::hvxReSync() { call<hvx::ReSync>(); }
void Engine::hvxCorrectSlant() { call<hvx::CorrectSlant>(); }
I Engine::hvxDoJob(I what) { return call<hvx::DoJob>(what); }
I Engine::hvxGetPos(I which) { return call<hvx::GetPos>(which); }
const char* Engine::hvxGetFSKID() { return call<hvx::GetFSKID>(); }
I Engine::hvxSetNotch(I hz) { return call<hvx::SetNotch>(hz); }
I Engine::hvxGetSampleFreq(I which) { return call<hvx::GetSampleFreq>(which); }
I Engine::hvxOption() { return call<hvx::Option>(); }

void Engine::releaseAfterFailure(const std::vector<std::int32_t>& dibs)
{
    // The binding is used directly, as call would throw the stored failure, and the results are
    // ignored: a function the library lacks is skipped. The engine goes before the pictures, since
    // hvxSetBitmap and hvxSetTuneBitmap gave it their handles.
    if (!binding_.libraryMissing()) {
        binding_.call<hvx::Delete>();
        for (I dib : dibs) {
            binding_.call<hvx::DeleteDIB>(dib);
        }
    }
    // The handler that was running when the program ended stops at its next engine call.
    if (!failure_) {
        // An earlier failure keeps its own message.
        failure_.emplace("The engine was shut down.", false);
    }
}

std::string Engine::hvxGetSoundProblem()
{
    if (failure_) {
        throw EngineFailure(*failure_);
    }
    const std::optional<const char*> problem = binding_.call<hvx::GetSoundProblem>();
    // Only the query itself is optional. The copying goes through hvxStrCopy and so through call,
    // which still throws if that function is absent.
    return problem ? BrevioEngineString(*problem) : std::string();
}

std::string Engine::hvxGetReport()
{
    if (failure_) {
        throw EngineFailure(*failure_);
    }
    // tellReports repeats this until the text is empty, so an absent function ends its loop at
    // once.
    const std::optional<const char*> report = binding_.call<hvx::GetReport>();
    return report ? BrevioEngineString(*report) : std::string();
}

std::string Engine::BrevioEngineString(const char* address)
{
    char buffer[256] = {};
    const I n = hvxStrCopy(buffer, 256, address);
    // A count of 0 or less gives an empty string. A count of 256 or more is cut to 255, leaving
    // room for the closing zero: 300 gives 255 characters.
    if (n <= 0) {
        return {};
    }
    return std::string(buffer, static_cast<std::size_t>(n < 256 ? n : 255));
}

} // namespace brevio
