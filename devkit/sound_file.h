#pragma once

// The samples of a sound file the engine or halvex-send wrote, and its rate; none when unreadable.
// (Its length alone: wavSeconds.)

#include <sndfile.h>

#include <filesystem>
#include <vector>

namespace devkit {

inline std::vector<float> readWav(const std::filesystem::path& path, int& rate)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        return {};
    std::vector<float> samples(static_cast<std::size_t>(info.frames));
    sf_readf_float(f, samples.data(), info.frames);
    sf_close(f);
    rate = info.samplerate;
    return samples;
}

inline double wavSeconds(const std::filesystem::path& path)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        return 0.0;
    sf_close(f);
    return info.samplerate > 0 ? static_cast<double>(info.frames) / info.samplerate : 0.0;
}

} // namespace devkit
