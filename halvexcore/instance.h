#pragma once

// The one engine of the process: its settings and option words, its working pictures, and once
// created and started its audio device, clock, transmitter, receiver and displays. Every job
// runs on the caller's thread.

#include "halvexcore/audio/clock.h"
#include "halvexcore/audio/device.h"
#include "halvexcore/displays/displays.h"
#include "halvexcore/keying/ptt.h"
#include "halvexcore/rx/receiver.h"
#include "halvexcore/settings/settings.h"
#include "halvexcore/tx/transmitter.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace halvex {

class Engine {
public:
    explicit Engine(Settings settings, std::filesystem::path settingsFile = {});
    ~Engine();

    // hvxCreate: (re)builds transmitter, receiver and displays; hvxStart opens the audio device
    // and starts the clock; hvxDelete stops everything and saves the settings.
    void create();
    bool start();
    // Starts on the given device instead of the one the settings choose.
    bool start(std::unique_ptr<audio::Device> device);
    void shutdown();
    bool created() const { return running_ != nullptr; }
    bool started() const;

    std::int32_t doJob();

    // Option words: the value in force; -1 only reads; a value out of range changes nothing.
    std::int32_t rxControl(std::int32_t word);
    std::int32_t txControl(std::int32_t word);
    std::int32_t lmsMode(std::int32_t mode);
    std::int32_t tuneControl(std::int32_t word);
    std::int32_t notch(std::int32_t hz);
    bool specRange(std::int32_t lowHz, std::int32_t spanHz);

    bool setBitmaps(std::int32_t rx, std::int32_t sync, std::int32_t tx);
    bool setTuneBitmaps(std::int32_t spectrum, std::int32_t waterfall, std::int32_t level);
    void forgetPicture(std::int32_t handle); // a picture being deleted is no longer drawn into

    bool sendPicture(int mode);
    bool sendTone(int hz);
    void sendStop();
    bool startScan(int mode);
    void stopScan();
    bool reSync();
    bool correctSlant();

    int rxMode() const;
    int position(int which) const;
    const std::string& receivedFskId();
    const std::string& fskCall() const { return settings_.fskCall; }
    void setFskCall(const std::string& call);
    std::int32_t sampleFreq(int which) const; // 1/100 Hz

    const Settings& settings() const { return settings_; }
    // New settings from the dialog: a changed device or rate reopens the audio.
    void applySettings(const Settings& settings);
    const std::string& audioProblem() const { return audioProblem_; }
    // Why the engine is not on the sound device chosen for it (the settings' or HALVEXCORE_AUDIO's,
    // else the default card): for the operator, who must not take the loopback device for the
    // radio. Empty while it is, and when nothing was chosen and there is no sound device at all.
    const std::string& soundProblem();
    std::string audioDescription() const;
    // What the operator must be told once, in words, as it happens: a transmission that could not
    // be keyed, a sound device lost or back. "" when nothing is waiting.
    const std::string& nextReport();
    // Puts text among the reports, for the next job to announce.
    void report(std::string text);
    // Keys the transmitter for a second as the given settings would, for the settings dialog's Test
    // button; what happened, in words.
    std::string testKeying(const keying::KeyingSettings& keying);
    // Whether the engine holds the transmitter keyed, and what its port or rig says.
    bool keyed() const { return ptt_->keyed(); }
    std::optional<bool> keyedAsTheRadioSays() { return ptt_->readBack(); }
    const std::string& optionTitle() const { return optionTitle_; }
    void setOptionTitle(std::string title) { optionTitle_ = std::move(title); }
    void saveSettings() const;

private:
    struct Running;
    void openAudio();
    void openClock();
    void forwardOptions();
    bool keyForTransmission();
    void startedTransmission();
    void stopTransmission();
    void releaseTransmitter();
    void followKeying();
    void lookForSoundDevice();
    double txRate() const;
    double rxRate() const;

    Settings settings_;
    std::filesystem::path settingsFile_;
    std::int32_t notchHz_ = 0;
    int specLow_ = 700, specSpan_ = 2000;
    std::int32_t rxDib_ = 0, syncDib_ = 0, txDib_ = 0;
    std::int32_t spectrumDib_ = 0, waterfallDib_ = 0, levelDib_ = 0;
    std::string optionTitle_;
    std::string audioProblem_;
    bool problemForOperator_ = false;
    std::string soundProblem_;
    std::string receivedFskId_;
    std::unique_ptr<keying::Ptt> ptt_;
    std::deque<std::string> reports_;
    bool reportsNew_ = false;
    std::string report_;
    std::unique_ptr<Running> running_;
};

} // namespace halvex
