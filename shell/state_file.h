#pragma once

// The state file "restorePTVO": 47 fields on 141 lines, one item per line, in a fixed order.
// Writer and reader go through the same field list, so they always agree.

#include <string>

#include "common/app_state.h"

namespace pictavo {

inline constexpr const char* kStateFileName = "restorePTVO";
inline constexpr int kStateFileLines = 141;

// Writes the carriers as they are. The old file stays whole when the write fails.
bool WriteStateFile(const std::string& path, const AppState& state, std::string* error = nullptr);

// Reads the fields present into their carriers; a missing file or a field that is not there or
// does not convert leaves its carrier as it was.
void ReadStateFile(const std::string& path, AppState& state);
// The same from the file's content.
void ReadStateFileText(const std::string& content, AppState& state);

} // namespace pictavo
