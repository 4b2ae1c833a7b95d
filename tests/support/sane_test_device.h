#pragma once

// SANE's own "test" backend as the only scanner, through a configuration folder of the test's own:
// dll.conf names the backend and test.conf sets the virtual devices, so no real scanner, network
// backend or system configuration takes part. SANE_CONFIG_DIR points there from the first use on.

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test_support {

class SaneTestDevices {
public:
    // options: lines of test.conf ("mode Color", "depth 16" ...); devices 0 leaves dll.conf empty,
    // so SANE finds no scanner at all.
    explicit SaneTestDevices(int devices = 1, const std::vector<std::string>& options = {})
    {
        // The backend takes what test.conf leaves out from its own minimums, so the picture's
        // resolution and frame are always given; a later line overrides an earlier one.
        std::string conf = "number_of_devices " + std::to_string(devices > 0 ? devices : 1) +
                           "\nresolution 50.0\ntl_x 0.0\ntl_y 0.0\nbr_x 80.0\nbr_y 100.0\n";
        for (const std::string& line : options)
            conf += line + "\n";
        folder().write("test.conf", conf);
        folder().write("dll.conf", devices > 0 ? "test\n" : "");
    }
    // Afterwards there is no scanner again.
    ~SaneTestDevices() { folder().write("dll.conf", ""); }
    SaneTestDevices(const SaneTestDevices&) = delete;
    SaneTestDevices& operator=(const SaneTestDevices&) = delete;

private:
    // One folder for the whole test program, since SANE reads SANE_CONFIG_DIR once a process.
    // Without a trailing ":" SANE looks in this folder only.
    static const TempFolder& folder()
    {
        static const TempFolder shared("sane-test");
        static const bool pointed = ::setenv("SANE_CONFIG_DIR", shared.path().c_str(), 1) == 0;
        static const bool kept = keepBackendLoaded();
        (void)pointed;
        (void)kept;
        return shared;
    }

    // The backend stays loaded for the whole test program instead of going with each sane_exit:
    // its reader thread, cancelled at the end of a scan, can leave its buffer behind, and a leak
    // check can say whose that is only while the backend is there to name it.
    static bool keepBackendLoaded()
    {
        void* sane = ::dlopen("libsane.so.1", RTLD_NOW | RTLD_NOLOAD);
        char folder[PATH_MAX] = {};
        if (sane == nullptr || ::dlinfo(sane, RTLD_DI_ORIGIN, folder) != 0)
            return false;
        return ::dlopen((std::string(folder) + "/sane/libsane-test.so.1").c_str(),
                        RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE) != nullptr;
    }
};

// The test backend's picture at its default 50 dpi over its default 80 x 100 mm.
constexpr int kSaneTestWidth = 157;
constexpr int kSaneTestHeight = 196;

} // namespace test_support
