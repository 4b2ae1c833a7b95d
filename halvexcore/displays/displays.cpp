#include "halvexcore/displays/displays.h"

namespace halvex::displays {

struct Displays::Impl {
    double sampleRate = 11025.0;
    int lowHz = 700;
    int spanHz = 2000;
    std::uint32_t tuneControl = TuneBits::SpectrumFft;
    double notchHz = 0.0;
};

Displays::Displays(double sampleRate) : impl_(std::make_unique<Impl>()) { impl_->sampleRate = sampleRate; }
Displays::~Displays() = default;

void Displays::setSpecRange(int lowHz, int spanHz)
{
    if (lowHz < 0 || spanHz <= 0)
        return;
    impl_->lowHz = lowHz;
    impl_->spanHz = spanHz;
}

void Displays::setTuneControl(std::uint32_t word) { impl_->tuneControl = word; }
void Displays::setNotch(double hz) { impl_->notchHz = hz; }

bool Displays::process(std::span<const float>, const gdi::PixelView&, const gdi::PixelView&, const gdi::PixelView&)
{
    return true;
}

} // namespace halvex::displays
