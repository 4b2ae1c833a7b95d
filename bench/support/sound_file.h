#pragma once

// The length of a sound file the engine or halvex-send wrote; 0 when it cannot be read.

#include <sndfile.h>

#include <filesystem>

namespace bench {

inline double wavSeconds(const std::filesystem::path& path)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        return 0.0;
    sf_close(f);
    return info.samplerate > 0 ? static_cast<double>(info.frames) / info.samplerate : 0.0;
}

} // namespace bench
