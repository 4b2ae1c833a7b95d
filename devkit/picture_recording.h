#pragma once

// A recording of many pictures received back to back, made with the engine's own transmitter:
// what a station hears on a busy evening. Written picture by picture, so that hours of audio never
// sit in memory at once.

#include "devkit/radio_channel.h"
#include "halvexcore/audio/file_device.h"
#include "halvexcore/modes.h"
#include "halvexcore/tx/transmitter.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace devkit {

struct RecordedPictures {
    int pictures = 0;
    double seconds = 0.0;
};

// A different soft picture for each number, so that no two received pictures are alike.
inline halvex::tx::Picture numberedPicture(int width, int height, int number)
{
    halvex::tx::Picture p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto r = static_cast<std::uint32_t>((x * 255 / width + number * 37) % 256);
            const auto g = static_cast<std::uint32_t>(y * 255 / height);
            const auto b = static_cast<std::uint32_t>((number * 91) % 256);
            p.pixels[static_cast<std::size_t>(y) * width + x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    return p;
}

// pictures transmissions into a WAV file at rate, their modes taken from modes in turn, each
// after half a second of silence; a second of silence ends the file. A sender whose sound card
// runs ppm slow takes ppm longer over each picture.
inline RecordedPictures writePictureRecording(const std::string& path, const std::vector<int>& modes, int pictures,
                                              int rate, double ppm = 0.0)
{
    halvex::audio::FileDevice out("", path, rate);
    const std::vector<float> gap(static_cast<std::size_t>(rate / 2), 0.0f);
    RecordedPictures made;
    for (int n = 0; n < pictures; ++n) {
        const int mode = modes[static_cast<std::size_t>(n) % modes.size()];
        const halvex::Mode& m = *halvex::findMode(mode);
        std::vector<float> signal = halvex::tx::renderTransmission(mode, numberedPicture(m.width, m.height, n), rate);
        clockError(signal, ppm);
        out.play(gap);
        out.play(signal);
        made.seconds += static_cast<double>(gap.size() + signal.size()) / rate;
        ++made.pictures;
    }
    out.play(gap);
    out.play(gap);
    made.seconds += 1.0;
    if (!out.failure().empty())
        throw std::runtime_error(out.failure());
    return made;
}

} // namespace devkit
