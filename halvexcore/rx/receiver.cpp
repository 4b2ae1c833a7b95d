#include "halvexcore/rx/receiver.h"

namespace halvex::rx {

struct Receiver::Impl {
    double sampleRate = 11025.0;
    double rxClock = 11025.0;
    std::uint32_t rxControl = 0;
    int lmsMode = 0;
    double notchHz = 0.0;
    gdi::COLORREF clearColour = 0;
    bool receiving = false;
    int mode = 0;
    int lines = 0;
    std::string fskId;
};

Receiver::Receiver(double sampleRate) : impl_(std::make_unique<Impl>())
{
    impl_->sampleRate = sampleRate;
    impl_->rxClock = sampleRate;
}

Receiver::~Receiver() = default;

void Receiver::setRxControl(std::uint32_t word) { impl_->rxControl = word; }
void Receiver::setLmsMode(int mode) { impl_->lmsMode = mode; }
void Receiver::setNotch(double hz) { impl_->notchHz = hz; }
void Receiver::setClearColour(gdi::COLORREF colour) { impl_->clearColour = colour; }
void Receiver::setRxClock(double hz) { impl_->rxClock = hz; }

bool Receiver::startScan(int mode)
{
    impl_->mode = mode;
    impl_->receiving = true;
    impl_->lines = 0;
    return true;
}

void Receiver::stopScan() { impl_->receiving = false; }
void Receiver::reSync() {}
bool Receiver::correctSlant() { return false; }

JobResult Receiver::process(std::span<const float>, const gdi::PixelView&, const gdi::PixelView&)
{
    JobResult result;
    result.receiving = impl_->receiving;
    return result;
}

bool Receiver::receiving() const { return impl_->receiving; }
int Receiver::mode() const { return impl_->mode; }
int Receiver::linesReceived() const { return impl_->lines; }
const std::string& Receiver::fskId() const { return impl_->fskId; }
double Receiver::rxClock() const { return impl_->rxClock; }
double Receiver::tuningOffset() const { return 0.0; }

} // namespace halvex::rx
