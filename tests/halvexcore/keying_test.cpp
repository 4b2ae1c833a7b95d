// Keying the transmitter against real parts: Hamlib's dummy rig through the library and through a
// rigctld of the test's own, and the RTS and DTR lines of a serial port. The engine runs on the
// virtual clock with a sound device that keeps what it is given to play.

#include "modem_lines.h"
#include "rigctld_server.h"

#include "halvexcore/audio/device.h"
#include "halvexcore/dibs.h"
#include "halvexcore/instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <hamlib/riglist.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

using namespace halvex;
using keying::Method;
using test_support::ModemLines;
using test_support::RigctldServer;

namespace {

constexpr int kRobot8 = 7; // 8 s of picture after 0.9 s of header
constexpr double kRate = 11025.0;
constexpr double kJobMs = 200.0;
constexpr int kLeadMs = 100;
constexpr int kTailMs = 300;

// What reaches the radio's audio input.
struct Air {
    std::vector<float> played;
    std::string failure; // set to pull the sound card out
};

class AirDevice : public audio::Device {
public:
    explicit AirDevice(std::shared_ptr<Air> air) : air_(std::move(air)) {}
    void play(std::span<const float> samples) override
    {
        air_->played.insert(air_->played.end(), samples.begin(), samples.end());
    }
    void capture(std::span<float> out) override { std::fill(out.begin(), out.end(), 0.0f); }
    std::string failure() const override { return air_->failure; }
    std::string describe() const override { return "the radio"; }

private:
    std::shared_ptr<Air> air_;
};

// The engine as the programs set it up, its jobs on the virtual clock.
struct Station {
    explicit Station(const keying::KeyingSettings& keying)
    {
        ::setenv("HALVEXCORE_CLOCK", "virtual:200", 1);
        Settings s;
        s.keying = keying;
        engine = std::make_unique<Engine>(s);
        engine->create();
        engine->setBitmaps(rx, 0, tx);
        engine->start(std::make_unique<AirDevice>(air));
    }
    ~Station()
    {
        engine.reset();
        dibs::destroy(rx);
        dibs::destroy(tx);
    }

    std::shared_ptr<Air> air = std::make_shared<Air>();
    gdi::HBITMAP rx = dibs::create(800, 616);
    gdi::HBITMAP tx = dibs::create(800, 616);
    std::unique_ptr<Engine> engine;
};

// A way of keying, with the radio that tells whether it is keyed.
struct Radio {
    keying::KeyingSettings keying;
    std::function<std::optional<bool>()> keyed;
};

struct Way {
    const char* name;
    Method method;
};
const Way kWays[] = {
    {"Hamlib's dummy rig through the library", Method::Cat},
    {"Hamlib's dummy rig through rigctld", Method::Rigctld},
    {"the RTS line", Method::Rts},
    {"the DTR line", Method::Dtr},
    {"RTS and DTR", Method::RtsDtr},
};

int linesOf(Method method)
{
    switch (method) {
    case Method::Rts: return TIOCM_RTS;
    case Method::Dtr: return TIOCM_DTR;
    default: return TIOCM_RTS | TIOCM_DTR;
    }
}

// Runs body with the radio of a way: the engine and its threads in the modem lines' thread, so
// that the lines a serial keyer sets are seen.
void withRadio(const Way& way, const std::function<void(Station&, const Radio&)>& body)
{
    SCOPED_TRACE(way.name);
    keying::KeyingSettings k;
    k.method = way.method;
    k.leadMs = kLeadMs;
    k.tailMs = kTailMs;
    if (way.method == Method::Cat) {
        k.rigModel = RIG_MODEL_DUMMY;
        Station station(k);
        body(station, {k, [&] { return station.engine->keyedAsTheRadioSays(); }});
    } else if (way.method == Method::Rigctld) {
        RigctldServer rigctld;
        ASSERT_TRUE(rigctld.running()) << rigctld.whyNot();
        k.port = rigctld.address();
        auto station = std::make_unique<Station>(k);
        body(*station, {k, [&] { return rigctld.ptt(); }});
    } else {
        ModemLines lines;
        ASSERT_EQ(lines.whyNot(), "");
        k.port = lines.path();
        const int mine = linesOf(way.method);
        // Keyed: exactly the lines chosen are up; the other one never keys the radio.
        // Read once: the guard's thread may set them between two readings.
        const auto keyed = [&lines, mine]() -> std::optional<bool> {
            const int now = lines.lines();
            if (now == mine)
                return true;
            if (now == 0)
                return false;
            return std::nullopt;
        };
        lines.run([&] {
            Station station(k);
            body(station, {k, keyed});
        });
        ASSERT_EQ(lines.whyNot(), "");
    }
}

bool silent(const std::vector<float>& s, std::size_t from, std::size_t to)
{
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(to),
                       [](float x) { return x == 0.0f; });
}

double loudest(const std::vector<float>& s, std::size_t from, std::size_t to)
{
    double peak = 0.0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(static_cast<double>(s[i])));
    return peak;
}

// The program's numeric locale set to name while it lives, put back after.
class NumericLocale {
public:
    explicit NumericLocale(const char* name) : previous_(now()) { std::setlocale(LC_NUMERIC, name); }
    ~NumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    static std::string now()
    {
        const char* name = std::setlocale(LC_NUMERIC, nullptr);
        return name ? name : "";
    }

private:
    std::string previous_;
};

} // namespace

// The radio is keyed before the first tone and stays keyed while anything is sent; the tones
// begin after the delay, and the release comes after the last tone and the tail.
TEST(Keying, KeyedForExactlyTheTransmission)
{
    for (const Way& way : kWays)
        withRadio(way, [](Station& station, const Radio& radio) {
            Engine& e = *station.engine;
            EXPECT_FALSE(e.keyed());
            ASSERT_TRUE(e.sendPicture(kRobot8));
            EXPECT_EQ(radio.keyed(), true) << "keyed before the first job";
            int jobs = 0;
            bool keyedThroughout = true;
            std::int32_t status = 0;
            while (((status = e.doJob()) & HVX_STATUS_SENDING) && jobs < 100) {
                ++jobs;
                keyedThroughout = keyedThroughout && radio.keyed() == std::optional<bool>(true);
            }
            EXPECT_TRUE(keyedThroughout);
            EXPECT_EQ(radio.keyed(), false) << "released in the job that no longer reports sending";
            EXPECT_FALSE(e.keyed());

            const std::vector<float>& played = station.air->played;
            const auto lead = static_cast<std::size_t>(kLeadMs * kRate / 1000.0);
            ASSERT_GT(played.size(), lead + 100);
            EXPECT_TRUE(silent(played, 0, lead)) << "silence while the radio's relay settles";
            EXPECT_GT(loudest(played, lead, lead + 100), 0.3) << "the header's first tone right after the delay";
            // Keyed from the send to the end of the tail, released by the first job after it.
            const double sentMs = static_cast<double>(played.size()) * 1000.0 / kRate;
            EXPECT_GE((jobs + 1) * kJobMs, sentMs + kTailMs);
            EXPECT_LT((jobs + 1) * kJobMs, sentMs + kTailMs + kJobMs);
        });
}

// Stopped, broken by a sound card that is pulled out, or with the engine closed or made again:
// released at once.
TEST(Keying, ReleasedOnStopErrorAndClose)
{
    struct Case {
        const char* name;
        std::function<void(Station&)> end;
    };
    const Case cases[] = {
        {"stop", [](Station& s) { s.engine->sendStop(); }},
        {"the sound card lost",
         [](Station& s) {
             s.air->failure = "the sound card stopped";
             s.engine->doJob();
         }},
        {"engine deleted", [](Station& s) { s.engine->shutdown(); }},
        {"engine made again", [](Station& s) { s.engine->create(); }},
    };
    for (const Way& way : kWays)
        for (const Case& c : cases)
            withRadio(way, [&c, &way](Station& station, const Radio& radio) {
                SCOPED_TRACE(c.name);
                Engine& e = *station.engine;
                ASSERT_TRUE(e.sendTone(1750));
                for (int i = 0; i < 3; ++i)
                    EXPECT_TRUE(e.doJob() & HVX_STATUS_SENDING);
                EXPECT_EQ(radio.keyed(), true);
                const std::size_t played = station.air->played.size();
                c.end(station);
                EXPECT_FALSE(e.keyed());
                if (way.method != Method::Cat) { // the library's dummy rig goes with the engine
                    EXPECT_EQ(radio.keyed(), false);
                }
                EXPECT_FALSE(e.doJob() & HVX_STATUS_SENDING);
                EXPECT_EQ(station.air->played.size(), played) << "nothing sent after the end";
            });
}

// An engine that goes away keyed (the program ends or unloads it) takes the key with it.
TEST(Keying, ReleasedWhenTheEngineGoes)
{
    for (const Way& way : kWays) {
        if (way.method == Method::Cat)
            continue; // the dummy rig inside the library goes with it: nothing left to ask
        withRadio(way, [](Station& station, const Radio& radio) {
            ASSERT_TRUE(station.engine->sendPicture(kRobot8));
            station.engine->doJob();
            EXPECT_EQ(radio.keyed(), true);
            station.engine.reset();
            EXPECT_EQ(radio.keyed(), false);
        });
    }
}

// Hamlib sets the process's numeric locale to "C" while it reads a rig's answers. A program
// started in another locale (whose name the C library keeps on the heap, unlike "C") has its own
// back once the radio was keyed and released.
TEST(Keying, TheProgramsNumericLocaleIsLeftAsItWas)
{
    for (const Way& way : {kWays[0], kWays[1]})
        withRadio(way, [](Station& station, const Radio& radio) {
            const NumericLocale programs("C.UTF-8");
            ASSERT_EQ(NumericLocale::now(), "C.UTF-8");
            Engine& e = *station.engine;
            ASSERT_TRUE(e.sendTone(1750));
            e.doJob();
            EXPECT_EQ(radio.keyed(), true);
            e.sendStop();
            EXPECT_FALSE(e.keyed());
            EXPECT_EQ(NumericLocale::now(), "C.UTF-8");
        });
}

// Jobs that stop coming (a program that hangs or has stopped its pump): the guard releases the
// transmitter when what was handed to the sound card, the tail and a margin have passed, and the
// transmission does not go on if the jobs come back.
TEST(Keying, TheGuardReleasesWhenNoJobComes)
{
    for (const Way& way : {kWays[1], kWays[2]})
        withRadio(way, [](Station& station, const Radio& radio) {
            Engine& e = *station.engine;
            ASSERT_TRUE(e.sendTone(1750));
            // Timed from before the job that sets the guard: a slow answer from the radio cannot
            // make the guard look early.
            const auto from = std::chrono::steady_clock::now();
            e.doJob();
            EXPECT_EQ(radio.keyed(), true);
            // The engine says released once the port or rig has been told, and the radio is asked then.
            while (e.keyed() && std::chrono::steady_clock::now() - from < std::chrono::seconds(60))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
            ASSERT_FALSE(e.keyed());
            EXPECT_EQ(radio.keyed(), false);
            EXPECT_GE(waited, 3.0);
            EXPECT_LT(waited, 6.0);
            const std::size_t played = station.air->played.size();
            const std::int32_t status = e.doJob();
            EXPECT_FALSE(status & HVX_STATUS_SENDING);
            EXPECT_TRUE(status & HVX_STATUS_REPORT);
            EXPECT_EQ(e.nextReport(),
                      "The transmitter was released: the engine was not run for too long, and the transmission "
                      "stopped");
            EXPECT_EQ(station.air->played.size(), played);
        });
}

// A port that is missing, busy or not a serial port, a rig or rigctld that does not answer: the
// transmission does not start, nothing is sent, and the engine says why, once.
TEST(Keying, APortOrRigThatCannotKeyStartsNoTransmission)
{
    ModemLines port;
    ASSERT_EQ(port.whyNot(), "");
    const int busy = ::open(port.path().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0) << "another program holds the port";
    ModemLines quiet; // a rig on it that never answers
    test_support::SilentServer hung;
    const std::string refused = "127.0.0.1:" + std::to_string(test_support::freeLocalPort());

    struct Case {
        const char* name;
        keying::KeyingSettings keying;
        std::string report; // the whole report, or its start
    };
    const std::string cannot = "Cannot key the transmitter: ";
    const Case cases[] = {
        {"missing port",
         {Method::Rts, "/dev/ttyUSB-halvex-missing"},
         cannot + "/dev/ttyUSB-halvex-missing does not exist"},
        {"busy port", {Method::Dtr, port.path()}, cannot + port.path() + " is busy"},
        {"not a serial port", {Method::RtsDtr, "/dev/null"}, cannot + "/dev/null is not a serial port"},
        {"no port chosen", {Method::Rts, ""}, cannot + "no serial port is chosen"},
        {"rig on a missing port",
         {Method::Cat, "/dev/ttyUSB-halvex-missing", RIG_MODEL_FT991},
         cannot + "/dev/ttyUSB-halvex-missing does not exist"},
        {"rig on a busy port", {Method::Cat, port.path(), RIG_MODEL_FT991}, cannot + port.path() + " is busy"},
        {"rig that does not answer",
         {Method::Cat, quiet.path(), RIG_MODEL_FT991},
         cannot + "rig Yaesu FT-991 on " + quiet.path() + " does not answer ("},
        {"no rigctld there", {Method::Rigctld, refused}, cannot + "rigctld at " + refused + " does not answer ("},
        {"rigctld that does not answer",
         {Method::Rigctld, hung.address()},
         cannot + "rigctld at " + hung.address() + " does not answer ("},
    };
    for (const Case& c : cases) {
        quiet.run([&] {
            SCOPED_TRACE(c.name); // in the thread the case runs in
            Station station(c.keying);
            Engine& e = *station.engine;
            EXPECT_FALSE(e.sendPicture(kRobot8));
            EXPECT_FALSE(e.sendTone(1750));
            const std::int32_t first = e.doJob();
            EXPECT_TRUE(first & HVX_STATUS_REPORT);
            EXPECT_FALSE(first & HVX_STATUS_SENDING);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(e.doJob() & (HVX_STATUS_SENDING | HVX_STATUS_REPORT), 0);
            EXPECT_TRUE(station.air->played.empty()) << "nothing sent while the radio is not keyed";
            const std::string picture = e.nextReport(), tone = e.nextReport();
            EXPECT_TRUE(picture.starts_with(c.report)) << picture;
            EXPECT_EQ(tone, picture) << "the tone was refused the same way";
            EXPECT_EQ(e.nextReport(), "") << "said once";
        });
    }
    ::close(busy);
}

// A rig that took the keying and whose answer was lost (its rigctld connection cut off): the
// transmission does not start, the engine says why, and the rig is told to release all the same.
TEST(Keying, ARigThatKeyedButWasCutOffIsReleased)
{
    RigctldServer rigctld;
    ASSERT_TRUE(rigctld.running()) << rigctld.whyNot();
    test_support::CutAfterKeying cutting(rigctld.port());
    keying::KeyingSettings k{Method::Rigctld, cutting.address()};
    Station station(k);
    Engine& e = *station.engine;
    EXPECT_FALSE(e.sendPicture(kRobot8));
    EXPECT_EQ(cutting.cuts(), 1);
    EXPECT_EQ(rigctld.ptt(), false) << "released through a connection of its own";
    EXPECT_FALSE(e.keyed());
    EXPECT_TRUE(e.doJob() & HVX_STATUS_REPORT);
    const std::string report = e.nextReport();
    EXPECT_TRUE(
        report.starts_with("Cannot key the transmitter: rigctld at " + cutting.address() + " does not answer ("))
        << report;
    EXPECT_TRUE(station.air->played.empty());
}
