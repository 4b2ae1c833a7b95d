#pragma once

// Phase-continuous FM synthesis of a Program. The block boundaries are kept on the exact time
// grid of the program, not rounded to samples, so line periods do not drift over a picture.

#include "halvexcore/tx/program.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace halvex::tx {

constexpr float kLevel = 0.5f; // peak amplitude of the transmitted signal

class Modulator {
public:
    explicit Modulator(double sampleRate);
    ~Modulator();
    Modulator(const Modulator&) = delete;
    Modulator& operator=(const Modulator&) = delete;

    // The rate the samples are played at; block timing follows it.
    void setSampleRate(double hz);
    double sampleRate() const { return rate_; }

    void start(Program program);
    void stop();
    bool busy() const { return busy_; }

    // Fills out with the program's next samples and silence after its end. Returns how many
    // samples carried the program.
    std::size_t render(std::span<float> out);

    // How many samples render() gives for the whole of a program at a rate, before it is rendered:
    // a writer that cannot go back (a pipe) puts the length in front. 0 for an endless program.
    static std::uint64_t samplesOf(const Program& program, double sampleRate);

    int linesDone() const { return linesDone_; }
    // Picture lines complete within the first `samples` samples of the program.
    int linesDoneWithin(std::uint64_t samples) const;
    std::uint64_t samplesRendered() const { return sample_; }
    // Of the program, still to be rendered; infinite for an endless tone, 0 when idle.
    double remainingMs() const { return busy_ ? std::max(0.0, totalMs_ - sample_ * 1000.0 / rate_) : 0.0; }

private:
    // The tone at offsetMs into block b: well inside the pixel found last, the one the division
    // would find.
    double frequencyAt(const Block& b, double offsetMs)
    {
        if (b.scanCount == 0)
            return b.hz;
        if (&b != pixelBlock_ || !(offsetMs >= pixelFrom_ && offsetMs < pixelTo_))
            findPixel(b, offsetMs);
        return pixelHz_;
    }
    void findPixel(const Block& b, double offsetMs);
    double amplitudeAt(const Block& b, double offsetMs) const;
    float stepFor(double cycles, double msPerSample); // the oscillator's step, radians per sample
    // Fills amplitudes and steps from index run on while the samples stay inside one block;
    // returns where it stopped.
    std::size_t steadyRun(double* amplitudes, float* steps, std::size_t run, std::size_t n, double msPerSample);
    void finishBlock();
    static double videoHzOf(std::uint8_t value);

    struct StepCache {
        std::uint64_t cycles = 0;
        float step = 0.0f;
        bool valid = false;
    };

    struct Nco;
    std::unique_ptr<Nco> nco_;
    double rate_;
    Program program_;
    double totalMs_ = 0.0;
    bool busy_ = false;
    std::size_t block_ = 0;
    double blockStartMs_ = 0.0;
    // The scan pixel found last, and the part of its block where it holds for certain.
    const Block* pixelBlock_ = nullptr;
    std::uint32_t pixel_ = 0;
    double pixelFrom_ = 0.0, pixelTo_ = 0.0, pixelHz_ = 0.0;
    std::array<StepCache, 1024> steps_{};
    std::uint64_t sample_ = 0;
    int linesDone_ = 0;
    std::vector<std::pair<std::uint64_t, int>> lineEnds_; // (sample of completion, lines)
};

} // namespace halvex::tx
