#pragma once

// Settings that start-up reads from the state file and shutdown writes back.

#include <array>
#include <string>

namespace pictavo {

struct ShellState {
    // Entries 1 to 19 as the state file numbers them (0 is unused); entry 7 is the current
    // drawing and text colour as decimal text.
    std::array<std::string, 20> gTextSettings;
};

} // namespace pictavo
