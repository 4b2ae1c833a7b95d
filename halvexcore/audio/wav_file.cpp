// The WAV header and 16-bit samples of a stream written block by block.

#include "halvexcore/audio/wav_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace halvex::audio {
namespace {

constexpr std::size_t kBlock = 32768; // samples converted and handed on at a time

void putLittle(std::string& to, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// As libsndfile writes a float: scaled by 0x7FFF and rounded to the nearest, ties to even (what
// lrintf gives), clipped to the 16 bits. Adding and taking away 1.5 x 2^23 rounds the same way
// without a call, so the loop runs on vectors.
std::int16_t toPcm16(float sample)
{
    constexpr float kRound = 12582912.0f;
    const float scaled = std::clamp(sample * static_cast<float>(0x7FFF), -32768.0f, 32767.0f);
    return static_cast<std::int16_t>((scaled + kRound) - kRound);
}

std::string header(std::uint64_t frames, int rate)
{
    const auto dataBytes = static_cast<std::uint32_t>(frames * 2);
    std::string h = "RIFF";
    putLittle(h, 36 + dataBytes, 4);
    h += "WAVEfmt ";
    putLittle(h, 16, 4);                                   // the format chunk's size
    putLittle(h, 1, 2);                                    // PCM
    putLittle(h, 1, 2);                                    // mono
    putLittle(h, static_cast<std::uint32_t>(rate), 4);     // frames a second
    putLittle(h, static_cast<std::uint32_t>(rate) * 2, 4); // bytes a second
    putLittle(h, 2, 2);                                    // bytes a frame
    putLittle(h, 16, 2);                                   // bits a sample
    h += "data";
    putLittle(h, dataBytes, 4);
    return h;
}

} // namespace

WavWriter::WavWriter(Sink sink, std::uint64_t frames, int rate) : sink_(std::move(sink)), frames_(frames)
{
    if (frames_ > kMaxFrames || rate <= 0) {
        ok_ = false;
        tooMany_ = true;
        return;
    }
    put(header(frames_, rate));
}

bool WavWriter::put(std::string_view bytes)
{
    ok_ = ok_ && sink_(bytes);
    return ok_;
}

bool WavWriter::write(std::span<const float> samples)
{
    if (!ok_)
        return false;
    if (samples.size() > frames_ - written_) {
        ok_ = false;
        tooMany_ = true;
        return false;
    }
    // A WAV file's samples are little-endian, as they lie in this machine's memory.
    static_assert(std::endian::native == std::endian::little);
    pcm_.resize(kBlock);
    while (!samples.empty()) {
        const std::size_t n = std::min(kBlock, samples.size());
        for (std::size_t i = 0; i < n; ++i)
            pcm_[i] = toPcm16(samples[i]);
        if (!put(std::string_view(reinterpret_cast<const char*>(pcm_.data()), 2 * n)))
            return false;
        written_ += n;
        samples = samples.subspan(n);
    }
    return true;
}

bool WavWriter::writeSilence(std::uint64_t frames)
{
    static const std::array<float, kBlock> silence{};
    while (frames > 0 && ok_) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(frames, kBlock));
        write(std::span(silence).first(n));
        frames -= n;
    }
    return ok_;
}

std::string WavWriter::problem() const
{
    if (tooMany_)
        return "a WAV file cannot hold " + std::to_string(std::max(frames_, written_)) + " samples";
    if (!ok_)
        return "the WAV file could not be written";
    if (written_ != frames_)
        return "the WAV file ended after " + std::to_string(written_) + " of " + std::to_string(frames_) + " samples";
    return {};
}

} // namespace halvex::audio
