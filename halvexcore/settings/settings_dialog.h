#pragma once

namespace halvex {

class Engine;

// The engine's settings dialog: devices or files, sample rate, clock corrections, CW tone and
// speed, under the title line set by hvxSetOptionTitle. Returns true when the operator accepted;
// the settings are then applied and saved.
bool showSettingsDialog(Engine& engine);

} // namespace halvex
