#pragma once

// A whole transmission as a 16-bit mono WAV file, written through the platform's atomic writer:
// the path gets the whole file or keeps what it had, and only a regular file is ever replaced.

#include <span>
#include <string>

namespace halvex::audio {

// False, with the reason in error, when the file could not be written.
bool writeWavFile(const std::string& path, std::span<const float> samples, int rate, std::string& error);

} // namespace halvex::audio
