#pragma once

// A transmission as a 16-bit mono WAV file, written as a stream: the length is known before the
// first sample, so the header is right from the start and a pipe, which cannot be sought back
// into, takes the file as well as a disk does. Only a block of samples is held at a time.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::audio {

class WavWriter {
public:
    // Takes the bytes in order; false when they could not be written.
    using Sink = std::function<bool(std::string_view bytes)>;

    // Writes the header of a file of `frames` samples at `rate`.
    WavWriter(Sink sink, std::uint64_t frames, int rate);

    // The next samples, -1 to 1, rounded to 16 bits as libsndfile rounds them. False once the
    // sink has failed or when more samples come than the header announced.
    bool write(std::span<const float> samples);
    bool writeSilence(std::uint64_t frames);

    // Every announced sample was written and the sink took all of them.
    bool complete() const { return ok_ && written_ == frames_; }
    // Why the file is not complete.
    std::string problem() const;

    // The largest length a WAV header can state.
    static constexpr std::uint64_t kMaxFrames = (0xFFFFFFFFull - 36) / 2;

private:
    bool put(std::string_view bytes);

    Sink sink_;
    std::vector<std::int16_t> pcm_;
    std::uint64_t frames_;
    std::uint64_t written_ = 0;
    bool ok_ = true;
    bool tooMany_ = false;
};

} // namespace halvex::audio
