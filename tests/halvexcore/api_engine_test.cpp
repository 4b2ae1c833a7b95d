// The engine's C interface: modes, texts, option words, the status word, sending, loopback and
// positions, run on the loopback device in virtual time.

#include "engine_library.h"
#include "halvexcore/settings/settings.h"
#include "platform/gdi/gdi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

constexpr int kScottie1 = 0;
constexpr int kRobot36 = 5;

// An engine as the programs set it up: created, its pictures given, started.
class RunningEngine : public testing::Test {
protected:
    explicit RunningEngine(const std::string& audio = "loopback", const std::string& clock = "virtual:1000")
        : lib(audio, clock)
    {}
    void SetUp() override
    {
        ASSERT_EQ(hvx.hvxCreate(0, 0), 1);
        rx = hvx.hvxCreateDIB(800, 616);
        tx = hvx.hvxCreateDIB(800, 616);
        ASSERT_EQ(hvx.hvxSetBitmap(rx, 0, tx), 1);
        ASSERT_EQ(hvx.hvxSetTuneBitmap(hvx.hvxCreateDIB(308, 56), hvx.hvxCreateDIB(308, 33), hvx.hvxCreateDIB(18, 90)),
                  1);
        ASSERT_EQ(hvx.hvxStart(), 1);
    }
    void TearDown() override { hvx.hvxDelete(); }

    // Jobs until the status lacks a bit (or a limit); returns the jobs run.
    int runWhile(int32_t bit, int limit = 2000)
    {
        int jobs = 0;
        while (jobs < limit && (hvx.hvxDoJob(1) & bit))
            ++jobs;
        return jobs;
    }

    EngineLibrary lib;
    Hvx hvx{lib};
    int32_t rx = 0, tx = 0;
};

std::string copied(const Hvx& hvx, const char* text, int size)
{
    std::string buffer(static_cast<std::size_t>(size) + 4, '#');
    const int32_t n = hvx.hvxStrCopy(buffer.data(), size, text);
    EXPECT_EQ(buffer[static_cast<std::size_t>(n)], '\0');
    return buffer.substr(0, static_cast<std::size_t>(n));
}

} // namespace

TEST(Interface, ModesVersionAndTexts)
{
    EngineLibrary lib;
    Hvx hvx(lib);
    EXPECT_STRNE(hvx.hvxGetVersion(), "");
    EXPECT_STREQ(hvx.hvxGetModeName(0), "Scottie 1");
    int count = 0;
    while (*hvx.hvxGetModeName(count))
        ++count;
    EXPECT_GE(count, 23);
    for (int mode : {-1, count, 1000}) {
        EXPECT_STREQ(hvx.hvxGetModeName(mode), "") << mode;
        EXPECT_EQ(hvx.hvxGetImageSize(mode), 0) << mode;
        EXPECT_EQ(hvx.hvxGetModeSize(mode), 0) << mode;
        EXPECT_EQ(hvx.hvxGetModeLength(mode), 0) << mode;
    }
    int pd290 = -1, robot8 = -1;
    for (int m = 0; m < count; ++m) {
        if (std::string(hvx.hvxGetModeName(m)) == "PD290")
            pd290 = m;
        if (std::string(hvx.hvxGetModeName(m)) == "Robot 8 B/W")
            robot8 = m;
    }
    ASSERT_GE(pd290, 0);
    EXPECT_EQ(hvx.hvxGetImageSize(pd290), (616 << 16) | 800);
    EXPECT_EQ(hvx.hvxGetImageSize(kScottie1), (256 << 16) | 320);
    EXPECT_EQ(hvx.hvxGetModeSize(robot8), (240 << 16) | 320) << "shown at twice its 160 x 120";
    EXPECT_EQ(hvx.hvxGetModeLength(kScottie1), 109633); // 9 ms + 256 x 428.22 ms
    EXPECT_EQ(hvx.hvxGetModeLength(kRobot36), 36000);

    EXPECT_EQ(copied(hvx, "Scottie 1", 20), "Scottie 1");
    EXPECT_EQ(copied(hvx, "a text longer than the buffer", 20), "a text longer than ");
    EXPECT_EQ(copied(hvx, nullptr, 20), "");
    char untouched[2] = {'x', 'y'};
    EXPECT_EQ(hvx.hvxStrCopy(untouched, 0, "abc"), 0);
    EXPECT_EQ(untouched[0], 'x');
    EXPECT_EQ(hvx.hvxStrCopy(nullptr, 20, "abc"), 0);

    EXPECT_STREQ(hvx.hvxSetFSKID(nullptr), "");
    EXPECT_STREQ(hvx.hvxSetFSKID("DL1ABC"), "DL1ABC");
    EXPECT_STREQ(hvx.hvxSetFSKID(nullptr), "DL1ABC");
    EXPECT_STREQ(hvx.hvxGetFSKID(), "");
    EXPECT_EQ(hvx.hvxSetOptionTitle(nullptr), 0);
    EXPECT_EQ(hvx.hvxSetOptionTitle("Title"), 1);
}

// -1 reads the value in force without changing it; values out of range change nothing.
TEST(Interface, OptionWordsReadWithMinusOne)
{
    EngineLibrary lib;
    Hvx hvx(lib);
    using Setter = int32_t (*)(int32_t);
    struct Case {
        const char* name;
        Setter set;
        int32_t value;
        std::vector<int32_t> refused;
    };
    const Case cases[] = {
        {"rx control", hvx.hvxSetRxControl, 0x2100047, {-2, INT32_MIN}},
        {"tx control", hvx.hvxSetTxControl, 0x10003, {-2, INT32_MIN}},
        {"tune control", hvx.hvxSetTuneControl, 0x25, {-2, INT32_MIN}},
        {"LMS", hvx.hvxSetLMS, 2, {-2, 3, 100}},
        {"notch", hvx.hvxSetNotch, 1490, {-2, 4000, 100000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set(c.value), c.value);
        EXPECT_EQ(c.set(-1), c.value);
        EXPECT_EQ(c.set(-1), c.value);
        for (int32_t bad : c.refused)
            EXPECT_EQ(c.set(bad), c.value) << bad;
    }
    EXPECT_EQ(hvx.hvxSetNotch(0), 0) << "0 switches the notch off";
    EXPECT_EQ(hvx.hvxSetNotch(-1), 0);

    EXPECT_EQ(hvx.hvxSetSpecRange(700, 2000), 1);
    EXPECT_EQ(hvx.hvxSetSpecRange(0, 3000), 1);
    for (auto [low, span] : {std::pair{-1, 100}, {100, 0}, {100, -5}, {5000, 5000}})
        EXPECT_EQ(hvx.hvxSetSpecRange(low, span), 0) << low << " " << span;
}

TEST(Interface, AnEngineNotCreatedOrNotStartedDoesNothing)
{
    EngineLibrary lib;
    Hvx hvx(lib);
    EXPECT_EQ(hvx.hvxDoJob(1), 0);
    EXPECT_EQ(hvx.hvxSendPic(kScottie1), 0);
    EXPECT_EQ(hvx.hvxSendTone(1750), 0);
    EXPECT_EQ(hvx.hvxGetPos(0), 0);
    EXPECT_EQ(hvx.hvxSendStop(), 1);
    EXPECT_EQ(hvx.hvxStartScan(0), 0);
    EXPECT_EQ(hvx.hvxReSync(), 0);
    EXPECT_EQ(hvx.hvxCorrectSlant(), 0);
    EXPECT_EQ(hvx.hvxStart(), 0);
    EXPECT_EQ(hvx.hvxCreate(0, 0), 1);
    EXPECT_EQ(hvx.hvxDoJob(1), 0) << "created but not started";
    EXPECT_EQ(hvx.hvxStart(), 1);
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20);
    EXPECT_EQ(hvx.hvxDelete(), 1);
    EXPECT_EQ(hvx.hvxDoJob(1), 0);
}

TEST(Interface, PicturesGivenToTheEngineMustBeColourBitmaps)
{
    EngineLibrary lib;
    Hvx hvx(lib);
    const int32_t dib = hvx.hvxCreateDIB(800, 616);
    const gdi::HBITMAP mono = gdi::CreateBitmap(8, 8, 1, 1, nullptr);
    EXPECT_EQ(hvx.hvxSetBitmap(dib, 0, dib), 1);
    EXPECT_EQ(hvx.hvxSetBitmap(dib, 987654, dib), 0);
    EXPECT_EQ(hvx.hvxSetBitmap(dib, mono, dib), 0);
    EXPECT_EQ(hvx.hvxSetTuneBitmap(0, 0, 0), 1);
    EXPECT_EQ(hvx.hvxSetTuneBitmap(dib, 987654, 0), 0);
}

TEST_F(RunningEngine, IdleEngineReportsExactly0x20)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(hvx.hvxDoJob(1), 0x20);
}

TEST_F(RunningEngine, SendingAPictureReportsItsLinesAndEndsIdle)
{
    ASSERT_EQ(hvx.hvxSendPic(kRobot36), 1);
    int32_t status = hvx.hvxDoJob(1);
    EXPECT_TRUE(status & 0x08);
    EXPECT_NE(status, 0x20);
    int lastPos = 0;
    int jobs = 1;
    while ((status = hvx.hvxDoJob(1)) & 0x08) {
        EXPECT_GE(hvx.hvxGetPos(1), lastPos);
        EXPECT_LE(hvx.hvxGetPos(2), hvx.hvxGetPos(1));
        lastPos = hvx.hvxGetPos(1);
        ++jobs;
    }
    // 0.91 s of VIS and 36 s of picture in jobs of one virtual second: the 37th job, in which
    // the picture ends, already reports idle.
    EXPECT_EQ(jobs, 36);
    EXPECT_EQ(hvx.hvxGetPos(1), 240);
    EXPECT_EQ(hvx.hvxGetPos(2), 240);
    EXPECT_EQ(status, 0x20);
}

TEST_F(RunningEngine, SendStopEndsAPictureOrAToneAtOnce)
{
    ASSERT_EQ(hvx.hvxSendPic(kScottie1), 1);
    EXPECT_TRUE(hvx.hvxDoJob(1) & 0x08);
    hvx.hvxSendStop();
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20);

    for (int bad : {0, -1750, 2701})
        EXPECT_EQ(hvx.hvxSendTone(bad), 0) << bad;
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20);
    ASSERT_EQ(hvx.hvxSendTone(2700), 1);
    EXPECT_EQ(runWhile(0x08, 30), 30) << "a tone lasts until stopped";
    hvx.hvxSendStop();
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20);

    EXPECT_EQ(hvx.hvxSendPic(-1), 0);
    EXPECT_EQ(hvx.hvxSendPic(1000), 0);
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20);
}

// The virtual clock: each job is one step of audio, so the line count follows the mode's timing.
TEST_F(RunningEngine, VirtualClockAdvancesEachJobByItsStep)
{
    ASSERT_EQ(hvx.hvxSendPic(kScottie1), 1);
    for (int i = 0; i < 10; ++i)
        hvx.hvxDoJob(1);
    // 10 s: 0.91 s of VIS and the 9 ms starting sync, then whole lines of 428.22 ms.
    EXPECT_EQ(hvx.hvxGetPos(1), static_cast<int>((10000.0 - 910.0 - 9.0) / 428.22));
}

TEST_F(RunningEngine, SampleClocks)
{
    EXPECT_EQ(hvx.hvxGetSampleFreq(0), 1102500);
    EXPECT_EQ(hvx.hvxGetSampleFreq(1), 0);
    EXPECT_EQ(hvx.hvxGetSampleFreq(2), 1102500);
    EXPECT_EQ(hvx.hvxGetSampleFreq(3), 0);
}

TEST_F(RunningEngine, ScanCommandsCheckTheirMode)
{
    EXPECT_EQ(hvx.hvxStartScan(-1), 0);
    EXPECT_EQ(hvx.hvxStartScan(1000), 0);
    hvx.hvxSetRxControl(0x1); // no RX buffer: nothing to correct the slant of
    EXPECT_EQ(hvx.hvxStartScan(kRobot36), 1);
    EXPECT_TRUE(hvx.hvxDoJob(1) & 0x02);
    EXPECT_EQ(hvx.hvxGetMode(0), kRobot36);
    EXPECT_EQ(hvx.hvxReSync(), 1);
    EXPECT_EQ(hvx.hvxCorrectSlant(), 0);
    EXPECT_EQ(hvx.hvxStopScan(1), 1);
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20 | HVX_STATUS_RX_ENDED) << "the job after the stop reports the end";
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20);
}

// Whether the engine's own receiver hears the transmission, by the loopback bits of the TX
// control word, on the loopback device.
TEST_F(RunningEngine, LoopbackBitsDecideWhetherTheReceiverHearsTheTransmission)
{
    struct Case {
        const char* name;
        int32_t txControl;
        bool heard;
    };
    const Case cases[] = {
        {"loopback off: the receiver is deaf while sending", 0x0, false},
        {"loopback internal", 0x10000, true},
        {"loopback external: the device loops the sound back", 0x20000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hvx.hvxSetTxControl(c.txControl);
        ASSERT_EQ(hvx.hvxSendPic(kRobot36), 1);
        bool started = false;
        int32_t status = 0;
        for (int i = 0; i < 6; ++i) {
            status = hvx.hvxDoJob(1);
            started = started || (status & 0x04);
        }
        EXPECT_EQ(started, c.heard);
        if (c.heard) {
            EXPECT_EQ(hvx.hvxGetMode(0), kRobot36);
            EXPECT_TRUE(status & 0x02);
        }
        hvx.hvxSendStop();
        hvx.hvxStopScan(1);
        hvx.hvxDoJob(1);
    }
}

// Through internal loopback the engine's receiver decodes its own picture and FSK ID: every
// status bit shows up, the end of the reception too, and the FSK ID reads back as it was sent.
TEST_F(RunningEngine, OwnTransmissionReceivedWithItsFskId)
{
    constexpr int kRobot8 = 7;
    hvx.hvxSetRxControl(0x1);
    hvx.hvxSetTxControl(0x10000 | 0x1);
    hvx.hvxSetFSKID("DL1ABC");
    ASSERT_EQ(hvx.hvxSendPic(kRobot8), 1);
    int32_t seen = 0;
    for (int i = 0; i < 15; ++i)
        seen |= hvx.hvxDoJob(1);
    EXPECT_EQ(seen & 0x7F, 0x7F) << std::hex << seen;
    EXPECT_STREQ(hvx.hvxGetFSKID(), "DL1ABC");
    EXPECT_EQ(hvx.hvxGetMode(0), kRobot8);
    EXPECT_GT(hvx.hvxGetPos(0), 100);
}

TEST(Interface, SettingsAreKeptInTheProgramFolder)
{
    EngineLibrary lib;
    Hvx hvx(lib);
    hvx.hvxCreate(0, 0);
    hvx.hvxSetRxControl(0x100043);
    hvx.hvxSetTxControl(0x2);
    hvx.hvxSetFSKID("DL1ABC");
    hvx.hvxDelete();
    std::ifstream in(lib.folder() / "halvexcore.ini");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("rx_control=1048643"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("tx_control=2"), std::string::npos);
    EXPECT_NE(text.str().find("fsk_call=DL1ABC"), std::string::npos);
}

// A transmission that cannot be keyed is refused, and the engine says why once, through the
// interface the programs read.
TEST(Interface, AKeyingFailureIsReportedOnce)
{
    EngineLibrary lib("loopback", "virtual:200");
    {
        std::ofstream ini(lib.folder() / "halvexcore.ini");
        ini << "ptt=rts\nptt_port=/dev/ttyUSB-halvex-missing\n";
    }
    Hvx hvx(lib);
    ASSERT_EQ(hvx.hvxCreate(0, 0), 1);
    const int32_t tx = hvx.hvxCreateDIB(800, 616);
    ASSERT_EQ(hvx.hvxSetBitmap(hvx.hvxCreateDIB(800, 616), 0, tx), 1);
    ASSERT_EQ(hvx.hvxStart(), 1);
    EXPECT_STREQ(hvx.hvxGetReport(), "");
    EXPECT_EQ(hvx.hvxSendPic(kRobot36), 0);
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20 | HVX_STATUS_REPORT);
    EXPECT_EQ(hvx.hvxDoJob(1), 0x20);
    EXPECT_STREQ(hvx.hvxGetReport(), "Cannot key the transmitter: /dev/ttyUSB-halvex-missing does not exist");
    EXPECT_STREQ(hvx.hvxGetReport(), "");
    hvx.hvxDelete();
}

// A FIFO where the settings file should be is never opened to be read (the first call would wait
// for ever): the engine runs on its defaults, says why in its first report, and leaves the FIFO.
TEST(Interface, FifoStateFileOfTheEngineIsRefusedWithAReport)
{
    EngineLibrary lib("loopback", "virtual:200");
    const std::filesystem::path ini = lib.folder() / "halvexcore.ini";
    ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0);
    Hvx hvx(lib);
    ASSERT_EQ(hvx.hvxCreate(0, 0), 1);
    ASSERT_EQ(hvx.hvxStart(), 1);
    EXPECT_EQ(hvx.hvxSetRxControl(-1), halvex::kDefaultRxControl) << "the default settings";
    EXPECT_TRUE(hvx.hvxDoJob(1) & HVX_STATUS_REPORT);
    const std::string report = hvx.hvxGetReport();
    EXPECT_NE(report.find(ini.string() + ": it is not a regular file"), std::string::npos) << report;
    EXPECT_NE(report.find("default settings"), std::string::npos) << report;
    EXPECT_STREQ(hvx.hvxGetReport(), "");
    hvx.hvxDelete();
    EXPECT_TRUE(std::filesystem::is_fifo(ini)) << "still the FIFO";
}
