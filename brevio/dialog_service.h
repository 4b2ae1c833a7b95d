#pragma once

// Brevio's two kinds of dialog, kept apart from the window's headers.

#include <optional>
#include <string>

namespace brevio {

// A critical message titled "Brevio".
void showFailure(const std::string& message);

// The open-file dialog; the chosen file, or nothing when the operator cancels.
std::optional<std::string> chooseFileToOpen(const std::string& title, const std::string& filter,
                                            const std::string& fileName);

} // namespace brevio
