#pragma once

// The engine library as the programs use it: copied into a fresh program folder and opened by
// name there, each hvx function looked up by name. The copy keeps the settings file of a test
// away from the build's program folder.

#include "devkit/program_folder.h"
#include "halvexcore/halvexcore.h"
#include "support/devkit_names.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class EngineLibrary {
public:
    // audio and clock go into HALVEXCORE_AUDIO and HALVEXCORE_CLOCK (empty: unset).
    explicit EngineLibrary(const std::string& audio = "loopback", const std::string& clock = "virtual:200")
    {
        setOrUnset("HALVEXCORE_AUDIO", audio);
        setOrUnset("HALVEXCORE_CLOCK", clock);
        folder_ = std::filesystem::temp_directory_path() /
                  ("halvexcore-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(builtLibrary(), folder_ / "libhalvexcore.so");
        handle_ = dlopen((folder_ / "libhalvexcore.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            ADD_FAILURE() << dlerror();
    }
    ~EngineLibrary()
    {
        if (handle_)
            dlclose(handle_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    EngineLibrary(const EngineLibrary&) = delete;
    EngineLibrary& operator=(const EngineLibrary&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    template <typename Fn>
    Fn fn(const char* name) const
    {
        void* address = handle_ ? dlsym(handle_, name) : nullptr;
        if (!address)
            ADD_FAILURE() << "missing " << name;
        return reinterpret_cast<Fn>(address);
    }

private:
    static std::filesystem::path builtLibrary() { return test_support::builtProgramFolder() / "libhalvexcore.so"; }
    static int& counter()
    {
        static int n = 0;
        return n;
    }
    static void setOrUnset(const char* name, const std::string& value)
    {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }

    std::filesystem::path folder_;
    void* handle_ = nullptr;
};

// Every hvx function of the library, bound by name.
struct Hvx {
    explicit Hvx(const EngineLibrary& lib) : lib_(lib) {}
// NOLINTNEXTLINE(bugprone-macro-parentheses): name is the member declared, which cannot be parenthesised
#define HVX_BIND(name) decltype(&::name) name = lib_.fn<decltype(&::name)>(#name)
    const EngineLibrary& lib_;
    HVX_BIND(hvxCreate);
    HVX_BIND(hvxStart);
    HVX_BIND(hvxDelete);
    HVX_BIND(hvxStrCopy);
    HVX_BIND(hvxGetVersion);
    HVX_BIND(hvxGetModeName);
    HVX_BIND(hvxGetMode);
    HVX_BIND(hvxGetImageSize);
    HVX_BIND(hvxGetModeSize);
    HVX_BIND(hvxGetModeLength);
    HVX_BIND(hvxSetRxControl);
    HVX_BIND(hvxSetTxControl);
    HVX_BIND(hvxSetLMS);
    HVX_BIND(hvxSetTuneControl);
    HVX_BIND(hvxSetNotch);
    HVX_BIND(hvxSetSpecRange);
    HVX_BIND(hvxSetBitmap);
    HVX_BIND(hvxSetTuneBitmap);
    HVX_BIND(hvxCreateDIB);
    HVX_BIND(hvxDeleteDIB);
    HVX_BIND(hvxFillDIB);
    HVX_BIND(hvxGetClearColor);
    HVX_BIND(hvxGetDIBSize);
    HVX_BIND(hvxCopyDIB);
    HVX_BIND(hvxPasteDIB);
    HVX_BIND(hvxDrawDIBbmp);
    HVX_BIND(hvxDrawDIBdc);
    HVX_BIND(hvxDrawDIBwnd);
    HVX_BIND(hvxDrawTransDIBdc);
    HVX_BIND(hvxDrawTransDIBbmp);
    HVX_BIND(hvxSendPic);
    HVX_BIND(hvxSendTone);
    HVX_BIND(hvxSendStop);
    HVX_BIND(hvxStartScan);
    HVX_BIND(hvxStopScan);
    HVX_BIND(hvxReSync);
    HVX_BIND(hvxCorrectSlant);
    HVX_BIND(hvxDoJob);
    HVX_BIND(hvxGetPos);
    HVX_BIND(hvxGetFSKID);
    HVX_BIND(hvxSetFSKID);
    HVX_BIND(hvxGetSampleFreq);
    HVX_BIND(hvxGetSoundProblem);
    HVX_BIND(hvxGetReport);
    HVX_BIND(hvxOption);
    HVX_BIND(hvxSetOptionTitle);
#undef HVX_BIND
};
