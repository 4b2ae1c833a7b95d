// The engine's settings file.

#include "halvexcore/settings/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace halvex;

namespace {

// Writes settings files and reads them back, covering a full round trip, a missing file, a damaged
// one and repeated saves. Loading returns usable settings in each case: what cannot be read takes
// its default, and most numbers out of range move to the nearest limit. Saving reports failure
// through its result. Tests in one process share this path, so those that write to it remove it at
// the end.
std::filesystem::path tempFile()
{
    return std::filesystem::temp_directory_path() / ("halvexcore-settings-" + std::to_string(::getpid()) + ".ini");
}

} // namespace

TEST(Settings, SavedAndLoadedBack)
{
    Settings s;
    // The space here, and the colon, comma and brackets in the output name, must come through the
    // file unchanged.
    s.input = "file:/tmp/rec ording.wav";
    s.output = "USB Audio Device: Line (hw:1,0)";
    s.sampleRate = 44100;
    // This and 0.5 are exact in binary, so writing them as text need not cost any precision.
    s.rxCorrectionHz = -1.25;
    s.txCorrectionHz = 0.5;
    s.cwToneHz = 700;
    s.cwWpm = 18;
    s.rxControl = 0x2100043;
    s.txControl = 0x10003;
    s.lmsMode = 2;
    s.tuneControl = 0x25;
    s.fskCall = "DL1ABC";
    s.keying = {keying::Method::Cat, "/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00", 1035, 38400, 250, 40};
    const auto path = tempFile();
    ASSERT_TRUE(saveSettings(path, s));
    const Settings back = loadSettings(path);
    EXPECT_EQ(back.input, s.input);
    EXPECT_EQ(back.output, s.output);
    EXPECT_EQ(back.sampleRate, 44100);
    EXPECT_DOUBLE_EQ(back.rxCorrectionHz, -1.25);
    EXPECT_DOUBLE_EQ(back.txCorrectionHz, 0.5);
    EXPECT_DOUBLE_EQ(back.cwToneHz, 700);
    EXPECT_EQ(back.cwWpm, 18);
    EXPECT_EQ(back.rxControl, 0x2100043);
    EXPECT_EQ(back.txControl, 0x10003);
    EXPECT_EQ(back.lmsMode, 2);
    EXPECT_EQ(back.tuneControl, 0x25);
    EXPECT_EQ(back.fskCall, "DL1ABC");
    EXPECT_EQ(back.keying, s.keying);
    // Cat has already made the round trip above, so the loop covers the five other methods,
    // overwriting the same file each time.
    for (keying::Method m : {keying::Method::None, keying::Method::Rts, keying::Method::Dtr, keying::Method::RtsDtr,
                             keying::Method::Rigctld}) {
        s.keying.method = m;
        ASSERT_TRUE(saveSettings(path, s));
        EXPECT_EQ(loadSettings(path).keying.method, m) << keying::methodName(m);
    }
    std::filesystem::remove(path);
}

TEST(Settings, MissingFileGivesDefaults)
{
    // The folder is missing as well as the file, and loading must still return settings.
    const Settings s = loadSettings("/nonexistent/folder/halvexcore.ini");
    EXPECT_EQ(s.sampleRate, 11025);
    EXPECT_EQ(s.input, "");
    EXPECT_DOUBLE_EQ(s.cwToneHz, 800);
    EXPECT_EQ(s.cwWpm, 12);
    EXPECT_EQ(s.keying.method, keying::Method::None) << "the radio's VOX until keying is chosen";
}

// A hand-edited file: values out of range are brought back, garbage is ignored.
TEST(Settings, OutOfRangeAndGarbageValues)
{
    const auto path = tempFile();
    {
        // The inner block closes the stream, so that the whole text is on disk before it is
        // loaded.
        std::ofstream out(path);
        out << "sample_rate=96000\nrx_correction_hz=9999\ncw_wpm=abc\ncw_tone_hz=10\nlms_mode=7\n"
               "no equals sign\nrx_control=-5\ntx_correction_hz=nan\n"
            << "fsk_call=" << std::string(kMaxFskCallLength + 30, 'K') << '\n'
            << "ptt=morse\nptt_lead_ms=99999\nptt_tail_ms=-4\nptt_rig_speed=1234\nptt_rig_model=0\n";
    }
    const Settings s = loadSettings(path);
    EXPECT_EQ(s.sampleRate, kMaxSampleRate);
    EXPECT_DOUBLE_EQ(s.rxCorrectionHz, kMaxCorrectionHz);
    // Text that is no number gives the default of 12, whereas the tone of 10 below is a number and
    // moves up to the lowest allowed.
    EXPECT_EQ(s.cwWpm, 12);
    EXPECT_DOUBLE_EQ(s.cwToneHz, kMinCwToneHz);
    EXPECT_EQ(s.lmsMode, 2);
    // A negative control word is replaced by the default instead of being raised to a limit.
    EXPECT_EQ(s.rxControl, kDefaultRxControl);
    EXPECT_DOUBLE_EQ(s.txCorrectionHz, 0.0);
    EXPECT_EQ(s.fskCall, std::string(kMaxFskCallLength, 'K'));
    EXPECT_EQ(s.keying.method, keying::Method::None) << "an unknown way of keying keys nothing";
    EXPECT_EQ(s.keying.leadMs, keying::kMaxKeyingDelayMs);
    EXPECT_EQ(s.keying.tailMs, 0);
    // 1234 falls back to 9600 and is not rounded to a nearby speed.
    EXPECT_EQ(s.keying.rigSpeed, 9600);
    EXPECT_EQ(s.keying.rigModel, 1);
    std::filesystem::remove(path);
}

TEST(Settings, WrittenWholeWithNoTemporaryFileLeft)
{
    // With no folder to write into, saving must return false.
    EXPECT_FALSE(saveSettings("/nonexistent/folder/halvexcore.ini", Settings{}));
    const auto folder = std::filesystem::temp_directory_path() / ("halvexcore-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Settings s;
    s.fskCall = "OLD";
    ASSERT_TRUE(saveSettings(folder / "halvexcore.ini", s));
    // The second save meets an existing file and has to replace it, not fail or add to it.
    s.fskCall = "NEW";
    ASSERT_TRUE(saveSettings(folder / "halvexcore.ini", s));
    EXPECT_EQ(loadSettings(folder / "halvexcore.ini").fskCall, "NEW");
    // Counts the folder's entries: one means the settings file alone, so a leftover from either
    // save would make it two or more.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}
