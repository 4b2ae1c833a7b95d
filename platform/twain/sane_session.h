#pragma once

// SANE for one acquisition call: initialised on construction and closed on destruction, so that
// every call reads SANE's configuration afresh. Only platform/twain includes this.

#include <string>
#include <vector>

#include "platform/forms/dialog_service.h"

namespace twain::detail {

struct DeviceInfo {
    std::string name;        // what sane_open takes, "test:0"
    std::string description; // vendor, model and kind, for the operator
};

class SaneSession {
public:
    SaneSession(); // throws forms::Error 68 when SANE cannot start
    ~SaneSession();
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // Every device SANE's backends find, local and on the network, in SANE's order.
    std::vector<DeviceInfo> devices() const;

    // The colour modes, resolutions and area the device lets the operator set, each offered at
    // the device's present value; a setting the device lacks is not offered. Throws forms::Error
    // when the device cannot be opened.
    forms::ScanSettingsRequest offeredSettings(const std::string& deviceName) const;
};

} // namespace twain::detail
