#pragma once

// Brevio's calls into the engine library, typed, each bound by name at its first call. A call that
// cannot be bound throws EngineFailure; the window's event guard reports it and ends the program.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/hvx_binding.h"
#include "halvexcore/halvexcore.h"

namespace brevio {

class EngineFailure : public std::runtime_error {
public:
    EngineFailure(const std::string& message, bool libraryMissing)
        : std::runtime_error(message),
          libraryMissing_(libraryMissing)
    {}
    bool libraryMissing() const { return libraryMissing_; }

private:
    bool libraryMissing_;
};

class Engine {
public:
    explicit Engine(const std::string& programFolder);

    void hvxCreate(std::int32_t window, std::int32_t flags);
    void hvxStart();
    void hvxDelete();
    const char* hvxGetVersion();
    std::int32_t hvxStrCopy(char* buffer, std::int32_t size, const char* text);
    const char* hvxGetModeName(std::int32_t mode);
    std::int32_t hvxGetMode(std::int32_t which);
    std::int32_t hvxGetImageSize(std::int32_t mode);
    std::int32_t hvxGetModeSize(std::int32_t mode);
    std::int32_t hvxGetModeLength(std::int32_t mode);
    void hvxSetSpecRange(std::int32_t lowHz, std::int32_t spanHz);
    std::int32_t hvxSetRxControl(std::int32_t word);
    std::int32_t hvxSetTxControl(std::int32_t word);
    std::int32_t hvxSetTuneControl(std::int32_t word);
    void hvxSetBitmap(std::int32_t rx, std::int32_t sync, std::int32_t tx);
    void hvxSetTuneBitmap(std::int32_t spectrum, std::int32_t waterfall, std::int32_t level);
    std::int32_t hvxCreateDIB(std::int32_t width, std::int32_t height);
    void hvxDeleteDIB(std::int32_t dib);
    void hvxFillDIB(std::int32_t dib, std::int32_t colour);
    std::int32_t hvxGetClearColor();
    void hvxDrawDIBdc(std::int32_t dc, const HvxRect* target, std::int32_t dib, const HvxRect* source,
                      std::int32_t how);
    void hvxDrawDIBbmp(std::int32_t dib, const HvxRect* target, std::int32_t source, const HvxRect* sourceRect,
                       std::int32_t how);
    void hvxDrawTransDIBbmp(std::int32_t dib, std::int32_t x, std::int32_t y, std::int32_t source,
                            std::int32_t transparent);
    std::int32_t hvxGetDIBSize(HvxRect* size, std::int32_t dib);
    void hvxCopyDIB(std::int32_t dib);
    std::int32_t hvxPasteDIB();
    void hvxSendPic(std::int32_t mode);
    void hvxSendTone(std::int32_t hz);
    void hvxSendStop();
    void hvxStartScan(std::int32_t mode);
    void hvxStopScan(std::int32_t how);
    void hvxReSync();
    void hvxCorrectSlant();
    std::int32_t hvxDoJob(std::int32_t what);
    std::int32_t hvxGetPos(std::int32_t which);
    const char* hvxGetFSKID();
    std::int32_t hvxSetNotch(std::int32_t hz);
    std::int32_t hvxGetSampleFreq(std::int32_t which);
    std::int32_t hvxOption();
    // "" also from an engine without the function: it has nothing to report, which is no reason
    // to end the program.
    std::string hvxGetSoundProblem();
    // The next report the engine has for the operator; "" when none, also from an engine without
    // the function.
    std::string hvxGetReport();

    // After a failure: deletes the engine and the pictures with whatever functions the library
    // has, so that it stops and keeps its settings; every later call then fails.
    void releaseAfterFailure(const std::vector<std::int32_t>& dibs);

    // The engine text at address, at most 255 characters, copied by the engine itself.
    std::string BrevioEngineString(const char* address);

private:
    // Calls the engine's function an entry of the call table (common/hvx_calls.h) names.
    template <typename Entry, typename... Args>
    auto call(Args... args);

    pictavo::HvxBinding binding_;
    std::optional<EngineFailure> failure_;
};

} // namespace brevio
