#pragma once

#include "halvexcore/audio/device.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace halvex::audio {

// The rates a recording of SSTV can have: below 4000 Hz the tones do not fit, and a header that
// claims less would make the receiver work through hours of resampled nothing.
inline constexpr int kMinRecordingRate = 4000;
inline constexpr int kMaxRecordingRate = 384000;

// Sound files: receives from a recording (any rate and channel count: mixed to mono and
// resampled to the engine's rate) and writes what is sent into a 16-bit mono WAV file. Either
// path may be empty: no recording gives silence, no output file discards what is sent.
class FileDevice : public Device {
public:
    FileDevice(const std::string& inputPath, const std::string& outputPath, double rate);
    ~FileDevice() override;

    void play(std::span<const float> samples) override;
    void capture(std::span<float> out) override;
    std::string failure() const override { return failure_; }
    std::string describe() const override;

    bool inputFinished() const { return inputDone_ && pending_.empty(); }

private:
    bool readMore();

    struct Files;
    std::unique_ptr<Files> files_;
    std::string inputPath_, outputPath_;
    std::deque<float> pending_;
    std::vector<float> frames_;
    std::vector<float> resampled_;
    bool inputDone_ = true;
    std::string failure_;
};

} // namespace halvex::audio
