#pragma once

// Inside the platform library only: the scanner's settings box and the progress box, in Qt.

#include <memory>
#include <optional>

#include "platform/forms/dialog_service.h"

namespace forms {

std::optional<ScanSettingsChoice> ShowQtScanSettings(const ScanSettingsRequest& request);
std::unique_ptr<ProgressBox> OpenQtProgressBox(const ProgressRequest& request);

} // namespace forms
