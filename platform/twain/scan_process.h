#pragma once

// One scan run in the helper process pictavo-scan, read frame by frame while a progress box
// shows it. A cancel, or any failure, ends the helper and always returns: a backend that hangs
// in its own cancel is ended with it. Only platform/twain includes this.

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/dialog_service.h"
#include "platform/twain/scan_frames.h"

namespace twain::detail {

// option name and value, set in this order before the scan ("mode", "Color").
using OptionValues = std::vector<std::pair<std::string, std::string>>;

// Throws forms::Error: errInvalidPicture for a picture the device cannot deliver whole,
// errDeviceUnavailable when it cannot scan, kScanCancelled when the operator cancelled.
ScannedPicture ScanInHelper(const std::string& device, const OptionValues& options, forms::ProgressBox& progress);

// The error number of a scan the operator cancelled.
constexpr int kScanCancelled = 32755;

} // namespace twain::detail
