#include "halvexcore/instance.h"

#include "halvexcore/audio/device_closing.h"
#include "halvexcore/audio/selection.h"
#include "halvexcore/audio/sound_system.h"
#include "halvexcore/dibs.h"
#include "halvexcore/halvexcore.h"
#include "halvexcore/modes.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>

namespace halvex {
namespace {

gdi::PixelView viewOf(std::int32_t dib) { return dibs::isColourBitmap(dib) ? gdi::LockBitmap(dib) : gdi::PixelView{}; }

bool acceptablePicture(std::int32_t handle) { return handle == 0 || dibs::isColourBitmap(handle); }

using PttClock = keying::Ptt::Clock;

// A guard that sees no job for the rest of a transmission and this long beyond releases the
// transmitter: the program that should run the jobs has hung or stopped.
constexpr double kGuardMarginMs = 3000.0;
constexpr std::size_t kMostReports = 16;
// How often the engine looks for a lost sound card while the loopback device stands in for it.
constexpr double kLookForDeviceMs = 3000.0;
constexpr auto kTestKeying = std::chrono::seconds(1);

PttClock::time_point inMs(double ms)
{
    return PttClock::now() + std::chrono::microseconds(static_cast<std::int64_t>(std::max(0.0, ms) * 1000.0));
}

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

struct Engine::Running {
    Running(double rate, double txRate, double rxRate) : transmitter(txRate), receiver(rate), displays(rate), rate(rate)
    {
        receiver.setRxClock(rxRate);
    }
    ~Running()
    {
        audio::closeDevice(std::move(device));
        audio::closeDevice(std::move(candidate));
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    tx::Transmitter transmitter;
    rx::Receiver receiver;
    displays::Displays displays;
    double rate;
    std::unique_ptr<audio::Device> device;
    std::unique_ptr<audio::Clock> clock;
    std::vector<float> sent, heard, silence;
    std::uint64_t frames = 0;                 // moved by the jobs so far
    std::size_t leadLeft = 0;                 // silence still to be sent before the first tone
    std::uint64_t lastToneHeard = 0;          // the frame at which the last sound sent is heard
    std::optional<std::uint64_t> releaseAt;   // the frame of the release, once the last tone is sent
    audio::Choice choice;                     // the sound device chosen
    bool standingIn = false;                  // the loopback device stands in for the sound card chosen
    std::uint64_t nextLook = 0;               // the frame at which to look for it again
    std::unique_ptr<audio::Device> candidate; // the card chosen opened again, not yet delivering
};

Engine::Engine(Settings settings, std::filesystem::path settingsFile)
    : settings_(clampSettings(std::move(settings))),
      settingsFile_(std::move(settingsFile)),
      ptt_(std::make_unique<keying::Ptt>(settings_.keying))
{}

Engine::~Engine() = default;

void Engine::report(std::string text)
{
    if (reports_.size() == kMostReports)
        reports_.pop_front();
    reports_.push_back(std::move(text));
    reportsNew_ = true;
}

const std::string& Engine::nextReport()
{
    report_.clear();
    if (!reports_.empty()) {
        report_ = std::move(reports_.front());
        reports_.pop_front();
    }
    return report_;
}

double Engine::txRate() const { return settings_.sampleRate + settings_.txCorrectionHz; }
double Engine::rxRate() const { return settings_.sampleRate + settings_.rxCorrectionHz; }

void Engine::create()
{
    releaseTransmitter();
    running_ = std::make_unique<Running>(settings_.sampleRate, txRate(), rxRate());
    forwardOptions();
}

void Engine::forwardOptions()
{
    if (!running_)
        return;
    running_->receiver.setRxControl(static_cast<std::uint32_t>(settings_.rxControl));
    running_->receiver.setLmsMode(settings_.lmsMode);
    running_->receiver.setNotch(notchHz_);
    running_->receiver.setClearColour(0);
    running_->displays.setTuneControl(static_cast<std::uint32_t>(settings_.tuneControl));
    running_->displays.setSpecRange(specLow_, specSpan_);
    running_->displays.setNotch(notchHz_);
}

bool Engine::started() const { return running_ && running_->device; }

void Engine::openAudio()
{
    const double rate = running_->rate;
    const char* chosen = environment("HALVEXCORE_AUDIO");
    const audio::Choice choice =
        chosen ? audio::parseChoice(chosen) : audio::choiceFromSettings(settings_.input, settings_.output);
    audio::Opened opened = audio::openDevice(choice, rate);
    audioProblem_ = opened.problem;
    const bool named = chosen || !settings_.input.empty() || !settings_.output.empty();
    // A machine without a sound card and without a setting simply runs on the loopback device.
    if (!named && !audioProblem_.empty())
        audioProblem_ = "No sound card: " + audioProblem_;
    problemForOperator_ = !audioProblem_.empty() && (named || !opened.noSoundDevice);
    running_->device = std::move(opened.device);
    running_->choice = choice;
    running_->standingIn = problemForOperator_ && choice.kind == audio::Choice::Kind::SoundCard;
    openClock();
}

void Engine::openClock()
{
    const char* clock = environment("HALVEXCORE_CLOCK");
    running_->clock = std::make_unique<audio::Clock>(audio::Clock::parseVirtualStep(clock ? clock : ""));
}

bool Engine::start()
{
    if (!running_)
        return false;
    if (!running_->device)
        openAudio();
    running_->clock->restart();
    return true;
}

bool Engine::start(std::unique_ptr<audio::Device> device)
{
    if (!running_ || !device)
        return false;
    audio::closeDevice(std::exchange(running_->device, std::move(device)));
    audioProblem_.clear();
    openClock();
    running_->clock->restart();
    return true;
}

void Engine::shutdown()
{
    releaseTransmitter();
    running_.reset();
    saveSettings();
}

void Engine::saveSettings() const
{
    if (!settingsFile_.empty())
        halvex::saveSettings(settingsFile_, settings_);
}

const std::string& Engine::soundProblem()
{
    soundProblem_ = started() && problemForOperator_ ? audioProblem_ : std::string();
    return soundProblem_;
}

std::string Engine::audioDescription() const { return started() ? running_->device->describe() : std::string(); }

std::int32_t Engine::doJob()
{
    if (!started())
        return 0;
    Running& r = *running_;
    // The guard released a transmitter whose jobs had stopped coming: what is left is not sent.
    // Otherwise it waits for this job, which sends only while the transmitter is keyed.
    if (ptt_->jobCame(inMs(kGuardMarginMs)) && r.transmitter.busy()) {
        stopTransmission();
        report("The transmitter was released: the engine was not run for too long, and the transmission stopped");
    }
    // A sound card that failed is replaced by the loopback device; the dialog tells why. What was
    // being sent can no longer reach the radio.
    if (std::string failure = r.device->failure(); !failure.empty()) {
        audio::closeDevice(std::move(r.device));
        audio::Opened loopback = audio::loopbackInstead(failure);
        audioProblem_ = loopback.problem;
        problemForOperator_ = true;
        r.device = std::move(loopback.device);
        r.standingIn = r.choice.kind == audio::Choice::Kind::SoundCard;
        r.nextLook = r.frames;
        const bool sending = r.transmitter.busy() || ptt_->keyed();
        if (sending)
            stopTransmission();
        report(sending ? "The transmission stopped: " + audioProblem_ : audioProblem_);
    }
    if (r.standingIn && r.frames >= r.nextLook)
        lookForSoundDevice();
    // Virtual time rules when asked for; otherwise a sound card's own clock, else the wall clock.
    const std::optional<std::size_t> due = r.clock->isVirtual() ? std::nullopt : r.device->framesDue();
    const std::size_t n = due ? *due : r.clock->framesDue(r.rate);

    const bool wasSending = r.transmitter.busy() || ptt_->keyed();
    r.sent.assign(n, 0.0f);
    // The radio, once keyed, is given its delay before the first tone: silence on the air.
    const std::size_t lead = std::min(r.leadLeft, n);
    r.leadLeft -= lead;
    const std::size_t carried = lead + (lead < n ? r.transmitter.render(std::span(r.sent).subspan(lead)) : 0);
    r.device->play(std::span(r.sent).first(carried));
    const std::uint64_t jobStart = r.frames;
    r.frames += n;
    // A sound card plays what it holds after what it has played; a device without a queue has
    // the sound out as it is made.
    if (carried > 0) {
        const std::size_t latency = r.device->outputLatency();
        r.lastToneHeard = latency > 0 ? r.frames + latency : jobStart + carried;
    }
    followKeying();
    r.heard.resize(n);
    r.device->capture(r.heard);

    // Internal loopback hears the transmission itself; without external loopback the receiver
    // is deaf while sending.
    const bool sending = wasSending || r.transmitter.busy();
    std::span<const float> input = r.heard;
    if (sending && (settings_.txControl & HVX_TX_LOOPBACK_INTERNAL)) {
        input = r.sent;
    } else if (sending && !(settings_.txControl & HVX_TX_LOOPBACK_EXTERNAL)) {
        r.silence.assign(n, 0.0f);
        input = r.silence;
    }

    const rx::JobResult rx = r.receiver.process(input, viewOf(rxDib_), viewOf(syncDib_));
    const bool tuned = r.displays.process(input, viewOf(spectrumDib_), viewOf(waterfallDib_), viewOf(levelDib_));

    std::int32_t status = 0;
    if (rx.redrawn)
        status |= HVX_STATUS_RX_REDRAWN;
    if (rx.receiving)
        status |= HVX_STATUS_RECEIVING;
    if (rx.started)
        status |= HVX_STATUS_RX_STARTED;
    if (rx.ended)
        status |= HVX_STATUS_RX_ENDED;
    if (r.transmitter.busy() || ptt_->keyed())
        status |= HVX_STATUS_SENDING;
    if (rx.fskReceived)
        status |= HVX_STATUS_FSKID;
    if (tuned)
        status |= HVX_STATUS_TUNING;
    if (std::exchange(reportsNew_, false))
        status |= HVX_STATUS_REPORT;
    return status;
}

// The sound card chosen, lost or never opened, is opened again once it is back: plugged in again,
// perhaps as another card, or let go of by the program that held it.
void Engine::lookForSoundDevice()
{
    Running& r = *running_;
    r.nextLook = r.frames + static_cast<std::uint64_t>(kLookForDeviceMs * r.rate / 1000.0);
    if (!r.candidate) {
        if (audio::devicesStillClosing())
            return;
        if (!audio::soundDevicesPresent(r.choice.input, r.choice.output))
            return;
        audio::Opened opened = audio::openDevice(r.choice, r.rate);
        if (!opened.problem.empty())
            return; // still held by another program: looked for again later
        r.candidate = std::move(opened.device);
    }
    // A sound system still on its way back opens streams that stay silent: not back yet.
    if (!r.candidate->failure().empty()) {
        audio::closeDevice(std::move(r.candidate));
        return;
    }
    if (!r.candidate->delivering())
        return;
    audio::closeDevice(std::exchange(r.device, std::move(r.candidate)));
    r.standingIn = false;
    audioProblem_.clear();
    problemForOperator_ = false;
    report("The sound device is back: " + r.device->describe());
}

// While keyed: the guard is moved on past the rest of the transmission; once the last tone has
// been handed to the sound card, the transmitter is released when the card has played it and the
// tail has passed.
void Engine::followKeying()
{
    Running& r = *running_;
    if (!ptt_->keyed())
        return;
    const double msPerFrame = 1000.0 / r.rate;
    const double tailMs = ptt_->settings().tailMs;
    if (r.transmitter.busy() || r.leadLeft > 0) {
        r.releaseAt.reset();
        const double remaining = std::isfinite(r.transmitter.remainingMs()) ? r.transmitter.remainingMs() : 0.0;
        const double queued = static_cast<double>(r.lastToneHeard > r.frames ? r.lastToneHeard - r.frames : 0);
        ptt_->guardUntil(
            inMs((static_cast<double>(r.leadLeft) + queued) * msPerFrame + remaining + tailMs + kGuardMarginMs));
        return;
    }
    if (!r.releaseAt)
        r.releaseAt = r.lastToneHeard + static_cast<std::uint64_t>(std::lround(tailMs / msPerFrame));
    if (r.frames >= *r.releaseAt) {
        releaseTransmitter();
        return;
    }
    const double leftMs = static_cast<double>(*r.releaseAt - r.frames) * msPerFrame;
    // On the wall clock the guard releases on time, between two jobs; virtual time is the jobs' alone.
    ptt_->guardUntil(inMs(r.clock->isVirtual() ? leftMs + kGuardMarginMs : leftMs));
}

bool Engine::keyForTransmission()
{
    if (!ptt_->used() || ptt_->keyed())
        return true; // a new send replaces the one on the air, keyed as it is
    const keying::KeyingSettings& k = ptt_->settings();
    if (std::string problem = ptt_->key(inMs(k.leadMs + kGuardMarginMs)); !problem.empty()) {
        report("Cannot key the transmitter: " + problem);
        return false;
    }
    running_->leadLeft = static_cast<std::size_t>(std::lround(k.leadMs * running_->rate / 1000.0));
    return true;
}

void Engine::startedTransmission()
{
    Running& r = *running_;
    r.releaseAt.reset();
    if (ptt_->keyed()) {
        const double remaining = std::isfinite(r.transmitter.remainingMs()) ? r.transmitter.remainingMs() : 0.0;
        ptt_->guardUntil(inMs(r.leadLeft * 1000.0 / r.rate + remaining + kGuardMarginMs));
    }
}

void Engine::stopTransmission()
{
    Running& r = *running_;
    r.transmitter.stop();
    if (r.device)
        r.device->discardOutput();
    r.leadLeft = 0;
    r.releaseAt.reset();
    releaseTransmitter();
}

void Engine::releaseTransmitter()
{
    if (std::string problem = ptt_->release(); !problem.empty())
        report("Cannot release the transmitter, switch the radio to receive: " + problem);
}

std::string Engine::testKeying(const keying::KeyingSettings& keying)
{
    if (ptt_->keyed() || (running_ && running_->transmitter.busy()))
        return "The transmitter is not tested while the engine is sending";
    // The port or rig in use is let go of: the test may want the same one.
    ptt_.reset();
    std::string result;
    {
        keying::Ptt test(keying);
        if (!test.used()) {
            result = "Nothing to key: the radio's VOX keys it";
        } else if (std::string problem = test.key(inMs(kGuardMarginMs)); !problem.empty()) {
            result = "Cannot key the transmitter: " + problem;
        } else {
            std::this_thread::sleep_for(kTestKeying);
            problem = test.release();
            result = problem.empty() ? "The transmitter was keyed for a second: " + test.describe()
                                     : "Cannot release the transmitter, switch the radio to receive: " + problem;
        }
    }
    ptt_ = std::make_unique<keying::Ptt>(settings_.keying);
    return result;
}

std::int32_t Engine::rxControl(std::int32_t word)
{
    if (word >= 0) {
        settings_.rxControl = word;
        forwardOptions();
    }
    return settings_.rxControl;
}

std::int32_t Engine::txControl(std::int32_t word)
{
    if (word >= 0)
        settings_.txControl = word;
    return settings_.txControl;
}

std::int32_t Engine::lmsMode(std::int32_t mode)
{
    if (mode >= 0 && mode <= 2) {
        settings_.lmsMode = mode;
        forwardOptions();
    }
    return settings_.lmsMode;
}

std::int32_t Engine::tuneControl(std::int32_t word)
{
    if (word >= 0) {
        settings_.tuneControl = word;
        forwardOptions();
    }
    return settings_.tuneControl;
}

std::int32_t Engine::notch(std::int32_t hz)
{
    if (hz >= 0 && hz < 4000) {
        notchHz_ = hz;
        forwardOptions();
    }
    return notchHz_;
}

bool Engine::specRange(std::int32_t lowHz, std::int32_t spanHz)
{
    if (lowHz < 0 || spanHz <= 0 || lowHz + spanHz > settings_.sampleRate / 2)
        return false;
    specLow_ = lowHz;
    specSpan_ = spanHz;
    forwardOptions();
    return true;
}

bool Engine::setBitmaps(std::int32_t rx, std::int32_t sync, std::int32_t tx)
{
    if (!acceptablePicture(rx) || !acceptablePicture(sync) || !acceptablePicture(tx))
        return false;
    rxDib_ = rx;
    syncDib_ = sync;
    txDib_ = tx;
    return true;
}

bool Engine::setTuneBitmaps(std::int32_t spectrum, std::int32_t waterfall, std::int32_t level)
{
    if (!acceptablePicture(spectrum) || !acceptablePicture(waterfall) || !acceptablePicture(level))
        return false;
    spectrumDib_ = spectrum;
    waterfallDib_ = waterfall;
    levelDib_ = level;
    return true;
}

void Engine::forgetPicture(std::int32_t handle)
{
    for (std::int32_t* dib : {&rxDib_, &syncDib_, &txDib_, &spectrumDib_, &waterfallDib_, &levelDib_})
        if (*dib == handle)
            *dib = 0;
}

bool Engine::sendPicture(int mode)
{
    const Mode* m = findMode(mode);
    if (!running_ || !m || !dibs::isColourBitmap(txDib_))
        return false;
    // Read once, now: drawing into the TX picture later does not tear the transmission.
    const tx::Picture picture = tx::snapshot(gdi::LockBitmap(txDib_), m->width, m->height);
    tx::Ids ids;
    ids.fsk = settings_.txControl & HVX_TX_FSKID;
    ids.cw = settings_.txControl & HVX_TX_CWID;
    ids.call = settings_.fskCall;
    ids.cwHz = settings_.cwToneHz;
    ids.cwWpm = settings_.cwWpm;
    // Nothing goes on the air unkeyed.
    if (!keyForTransmission())
        return false;
    if (!(settings_.txControl & HVX_TX_LOOPBACK_EXTERNAL))
        running_->receiver.stopScan();
    running_->transmitter.sendPicture(*m, picture, ids);
    startedTransmission();
    return true;
}

bool Engine::sendTone(int hz)
{
    if (!running_ || hz < 1 || hz > 2700 || !keyForTransmission())
        return false;
    running_->transmitter.sendTone(hz);
    startedTransmission();
    return true;
}

void Engine::sendStop()
{
    if (running_)
        stopTransmission();
    else
        releaseTransmitter();
}

bool Engine::startScan(int mode) { return running_ && findMode(mode) && running_->receiver.startScan(mode); }

void Engine::stopScan()
{
    if (running_)
        running_->receiver.stopScan();
}

bool Engine::reSync()
{
    if (!running_)
        return false;
    running_->receiver.reSync();
    return true;
}

bool Engine::correctSlant() { return running_ && running_->receiver.correctSlant(); }

int Engine::rxMode() const { return running_ ? running_->receiver.mode() : 0; }

int Engine::position(int which) const
{
    if (!running_)
        return 0;
    switch (which) {
    case 0: return running_->receiver.linesReceived();
    case 1: return running_->transmitter.linesSent();
    case 2: return running_->transmitter.linesPlayed(running_->device ? running_->device->outputLatency() : 0);
    default: return 0;
    }
}

const std::string& Engine::receivedFskId()
{
    receivedFskId_ = running_ ? running_->receiver.fskId() : std::string();
    return receivedFskId_;
}

void Engine::setFskCall(const std::string& call) { settings_.fskCall = call.substr(0, kMaxFskCallLength); }

std::int32_t Engine::sampleFreq(int which) const
{
    switch (which) {
    case 0: return static_cast<std::int32_t>(settings_.sampleRate * 100);
    case 1: return static_cast<std::int32_t>(std::lround(settings_.txCorrectionHz * 100));
    case 2: return static_cast<std::int32_t>(std::lround((running_ ? running_->receiver.rxClock() : rxRate()) * 100));
    default: return 0;
    }
}

void Engine::applySettings(const Settings& settings)
{
    const Settings next = clampSettings(settings);
    // The chosen device is tried again when the loopback device stands in for it: the operator
    // who has plugged the card in or started the sound server again only has to press OK.
    const bool reopen = next.input != settings_.input || next.output != settings_.output ||
                        next.sampleRate != settings_.sampleRate || !soundProblem().empty();
    const bool wasStarted = started();
    // A transmission keyed by the old way is not carried on unkeyed by the new one.
    if (next.keying != settings_.keying) {
        if (running_)
            stopTransmission();
        ptt_ = std::make_unique<keying::Ptt>(next.keying);
    }
    settings_ = next;
    if (!running_)
        return;
    if (reopen) {
        create();
        if (wasStarted)
            start();
    } else {
        running_->transmitter.setSampleRate(txRate());
        running_->receiver.setRxClock(rxRate());
    }
}

} // namespace halvex
