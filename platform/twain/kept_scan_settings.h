#pragma once

// The scanner chosen and the settings last accepted for a scan, kept in a file from one start to
// the next: NAME=VALUE lines, numbers written and read without regard to the locale. Pure rules, no
// SANE call.

#include <optional>
#include <string>

#include "platform/forms/dialog_service.h"

namespace twain::detail {

struct KeptScanSettings {
    std::string source; // the Select Source choice; "" while none was made
    std::string device; // the device the settings belong to
    std::optional<forms::ScanSettingsChoice> choice;
    bool operator==(const KeptScanSettings&) const = default;
};

std::string KeptSettingsText(const KeptScanSettings& kept);
// Unknown lines and values that are no numbers are passed over.
KeptScanSettings ParseKeptSettings(const std::string& text);

// The request offering the kept values in place of the device's own where the device takes them.
forms::ScanSettingsRequest WithKeptChoice(forms::ScanSettingsRequest request, const forms::ScanSettingsChoice& kept);

} // namespace twain::detail
