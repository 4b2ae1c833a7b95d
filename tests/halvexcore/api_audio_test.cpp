// The engine on sound files and on the real-time loopback device.

#include "devkit/sound_file.h"
#include "engine_library.h"
#include "halvexcore/instance.h"
#include "halvexcore/tx/transmitter.h"
#include "signal_probe.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using devkit::readWav;

constexpr int kRobot36 = 5;

std::filesystem::path tempPath(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("halvexcore-api-" + std::to_string(::getpid()) + "-" + name);
}

} // namespace

// What is sent goes into the output file; the picture is the one the TX picture held when the
// send started, even though it is painted over at once.
TEST(EngineOnFiles, WritesTheTransmissionOfThePictureAsItWasAtTheStart)
{
    const auto out = tempPath("sent.wav");
    {
        EngineLibrary lib("file:," + out.string(), "virtual:1000");
        Hvx hvx(lib);
        hvx.hvxCreate(0, 0);
        const int32_t tx = hvx.hvxCreateDIB(800, 616);
        hvx.hvxSetBitmap(0, 0, tx);
        hvx.hvxStart();
        ASSERT_EQ(hvx.hvxSendPic(kRobot36), 1);
        hvx.hvxFillDIB(tx, 0xFFFFFF);
        int jobs = 0;
        while ((hvx.hvxDoJob(1) & 0x08) && jobs < 100)
            ++jobs;
        hvx.hvxDelete();
    }
    int rate = 0;
    const auto samples = readWav(out, rate);
    std::filesystem::remove(out);
    ASSERT_EQ(rate, 11025);
    EXPECT_NEAR(samples.size() / 11025.0, 0.91 + 36.0, 0.001);
    // The luma scan of the first line: black (studio Y 16, 1550 Hz), not white.
    const auto from = static_cast<std::size_t>((910 + 9 + 3 + 10) * 11.025);
    const auto to = static_cast<std::size_t>((910 + 9 + 3 + 80) * 11.025);
    EXPECT_NEAR(probe::zeroCrossingHz(std::span(samples).subspan(from, to - from), 11025.0), 1550.0, 5.0);
}

// The TX clock correction from the settings file in the program folder: a sound card that plays
// 11 Hz fast gets 11 more samples per second, so the picture still takes its time in the air.
TEST(EngineOnFiles, TxClockCorrectionFromTheSettingsFile)
{
    const auto out = tempPath("corrected.wav");
    {
        EngineLibrary lib("file:," + out.string(), "virtual:1000");
        {
            std::ofstream ini(lib.folder() / "halvexcore.ini");
            ini << "tx_correction_hz=11\n";
        }
        Hvx hvx(lib);
        hvx.hvxCreate(0, 0);
        hvx.hvxSetBitmap(0, 0, hvx.hvxCreateDIB(800, 616));
        hvx.hvxStart();
        EXPECT_EQ(hvx.hvxGetSampleFreq(1), 1100);
        ASSERT_EQ(hvx.hvxSendPic(kRobot36), 1);
        for (int jobs = 0; (hvx.hvxDoJob(1) & 0x08) && jobs < 100; ++jobs) {
        }
        hvx.hvxDelete();
    }
    int rate = 0;
    const auto samples = readWav(out, rate);
    std::filesystem::remove(out);
    EXPECT_EQ(rate, 11025);
    EXPECT_NEAR(static_cast<double>(samples.size()), 36.91 * 11036, 1.0);
}

// A recording that cannot be read is reported, and the engine goes on on the loopback device.
TEST(EngineOnFiles, AnUnreadableRecordingFallsBackToTheLoopbackDevice)
{
    setenv("HALVEXCORE_AUDIO", ("file:" + tempPath("missing.wav").string()).c_str(), 1);
    setenv("HALVEXCORE_CLOCK", "virtual:200", 1);
    halvex::Engine engine{halvex::Settings{}};
    engine.create();
    ASSERT_TRUE(engine.start());
    EXPECT_EQ(engine.audioDescription(), "loopback");
    EXPECT_NE(engine.audioProblem().find("missing.wav"), std::string::npos) << engine.audioProblem();
    EXPECT_EQ(engine.doJob(), 0x20);
}

// A recording at another rate, received through the engine: the reception starts in its mode.
TEST(EngineOnFiles, ReceivesARecording)
{
    const auto in = tempPath("recording.wav");
    {
        const halvex::Mode& robot36 = *halvex::findMode(kRobot36);
        halvex::tx::Picture grey{robot36.width, robot36.height, std::vector<std::uint32_t>(320 * 240, 0xFF808080u)};
        const auto samples = halvex::tx::renderTransmission(kRobot36, grey, 44100.0);
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open(in.c_str(), SFM_WRITE, &info);
        ASSERT_NE(f, nullptr);
        sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
        sf_close(f);
    }
    EngineLibrary lib("file:" + in.string(), "virtual:500");
    Hvx hvx(lib);
    hvx.hvxCreate(0, 0);
    hvx.hvxSetBitmap(hvx.hvxCreateDIB(800, 616), 0, 0);
    hvx.hvxStart();
    bool started = false;
    int lines = 0;
    for (int job = 0; job < 90; ++job) {
        const int32_t status = hvx.hvxDoJob(1);
        started = started || (status & 0x04);
        lines = std::max(lines, hvx.hvxGetPos(0));
    }
    EXPECT_TRUE(started);
    EXPECT_EQ(hvx.hvxGetMode(0), kRobot36);
    EXPECT_GT(lines, 120);
    hvx.hvxDelete();
    std::filesystem::remove(in);
}

// The operator is told when the engine listens to its loopback device instead of the device
// chosen for it; a machine without any sound device and without a choice is no such case.
TEST(EngineSoundProblem, IsToldWhenTheChosenDeviceIsNotInUse)
{
    struct Case {
        const char* name;
        const char* environment; // nullptr: unset
        const char* setting;
        const char* told; // a part of the problem told; "" for none
    };
    const std::string missing = "file:" + tempPath("missing.wav").string();
    const Case cases[] = {
        {"nothing chosen", nullptr, "", ""},
        {"loopback chosen", "loopback", "", ""},
        {"a card named in the settings", nullptr, "no such card anywhere",
         "No sound device named no such card anywhere"},
        {"a card named by HALVEXCORE_AUDIO", "no such card anywhere", "",
         "No sound device named no such card anywhere"},
        {"a recording that cannot be read", missing.c_str(), "", "missing.wav"},
    };
    setenv("HALVEXCORE_CLOCK", "virtual:200", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.environment)
            setenv("HALVEXCORE_AUDIO", c.environment, 1);
        else
            unsetenv("HALVEXCORE_AUDIO");
        halvex::Settings settings;
        settings.input = settings.output = c.setting;
        halvex::Engine engine{settings};
        engine.create();
        EXPECT_EQ(engine.soundProblem(), "") << "nothing to tell before the start";
        ASSERT_TRUE(engine.start());
        if (std::string(c.name) == "nothing chosen" && engine.audioDescription() != "loopback")
            continue; // this machine has a sound card
        if (*c.told == '\0') {
            EXPECT_EQ(engine.soundProblem(), "");
        } else {
            EXPECT_NE(engine.soundProblem().find(c.told), std::string::npos) << engine.soundProblem();
            EXPECT_EQ(engine.soundProblem(), engine.audioProblem());
        }
    }
}

// Without a sound card and without a setting, the engine runs on the loopback device in real
// time: a person can try the program anywhere.
TEST(EngineInRealTime, FallsBackToTheLoopbackDevice)
{
    unsetenv("HALVEXCORE_AUDIO");
    unsetenv("HALVEXCORE_CLOCK");
    halvex::Engine engine{halvex::Settings{}};
    engine.create();
    ASSERT_TRUE(engine.start());
    if (engine.audioDescription() != "loopback")
        GTEST_SKIP() << "this machine has a sound card: " << engine.audioDescription();
    EXPECT_NE(engine.audioProblem().find("No sound card"), std::string::npos) << engine.audioProblem();
    ASSERT_TRUE(engine.sendTone(1750));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(engine.doJob() & 0x08, 0x08);
    engine.sendStop();
    EXPECT_EQ(engine.doJob(), 0x20);
}
