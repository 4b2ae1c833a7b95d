// Audio plumbing: the lock-free ring, the virtual clock, device selection, sound files.

#include "halvexcore/audio/clock.h"
#include "halvexcore/audio/file_device.h"
#include "halvexcore/audio/loopback_device.h"
#include "halvexcore/audio/ring_buffer.h"
#include "halvexcore/audio/selection.h"
#include "halvexcore/audio/stream_buffers.h"
#include "signal_probe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <numbers>
#include <thread>

using namespace halvex::audio;

namespace {

std::filesystem::path tempPath(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("halvexcore-audio-" + std::to_string(::getpid()) + "-" + name);
}

void writeTone(const std::filesystem::path& path, int rate, int channels, double hz, double seconds)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    const auto frames = static_cast<std::size_t>(rate * seconds);
    std::vector<float> data(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[i * channels + c] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    sf_writef_float(f, data.data(), static_cast<sf_count_t>(frames));
    sf_close(f);
}

} // namespace

// A producer thread writes a counting sequence while this thread reads: nothing lost, nothing
// duplicated, nothing read out of order, with a ring much smaller than the stream.
TEST(RingBuffer, ProducerAndConsumerOnTwoThreads)
{
    RingBuffer ring(1000);
    constexpr int kTotal = 200000;
    std::thread producer([&] {
        int next = 0;
        float chunk[97];
        while (next < kTotal) {
            int n = 0;
            while (n < 97 && next + n < kTotal) {
                chunk[n] = static_cast<float>(next + n);
                ++n;
            }
            const std::size_t written = ring.write({chunk, static_cast<std::size_t>(n)});
            next += static_cast<int>(written);
        }
    });
    int expected = 0;
    float out[61];
    while (expected < kTotal) {
        const std::size_t got = ring.read(out);
        for (std::size_t i = 0; i < got; ++i)
            ASSERT_EQ(out[i], static_cast<float>(expected++));
    }
    producer.join();
    EXPECT_EQ(ring.readable(), 0u);
}

TEST(RingBuffer, FullAndEmpty)
{
    RingBuffer ring(4);
    const float five[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(ring.write(five), 4u);
    EXPECT_EQ(ring.writable(), 0u);
    float out[8];
    EXPECT_EQ(ring.read(out), 4u);
    EXPECT_EQ(out[3], 4.0f);
    EXPECT_EQ(ring.read(out), 0u);
}

// A sound card or server at its own rate, the engine at 11025 Hz, samples moved in the pieces the
// two sides happen to use: the tone, its level and the time it lasts come through both ways.
TEST(StreamBuffers, CarrySoundBetweenTheDevicesRateAndTheEngines)
{
    constexpr double kEngine = 11025.0;
    auto tone = [](double rate, double seconds) {
        std::vector<float> t(static_cast<std::size_t>(rate * seconds));
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 1900.0 * static_cast<double>(i) / rate));
        return t;
    };
    for (const double device : {11025.0, 48000.0, 44100.0, 8000.0}) {
        SCOPED_TRACE(std::to_string(device) + " Hz");
        const std::size_t callback = 256;

        InputBuffer input(kEngine, device);
        const std::vector<float> recorded = tone(device, 2.0);
        std::vector<float> heard;
        for (std::size_t i = 0; i < recorded.size(); i += callback) {
            input.write(std::span(recorded).subspan(i, std::min(callback, recorded.size() - i)));
            if (i % (callback * 8) == 0) {
                std::vector<float> job(input.framesDue());
                input.read(job);
                heard.insert(heard.end(), job.begin(), job.end());
            }
        }
        std::vector<float> rest(input.framesDue());
        input.read(rest);
        heard.insert(heard.end(), rest.begin(), rest.end());
        EXPECT_NEAR(static_cast<double>(heard.size()), 2.0 * kEngine, 64.0);
        const auto middle = std::span<const float>(heard).subspan(2000, 15000);
        EXPECT_NEAR(probe::zeroCrossingHz(middle, kEngine), 1900.0, 0.5);
        EXPECT_NEAR(*std::max_element(middle.begin(), middle.end()), 0.5f, 0.02f);

        OutputBuffer output(kEngine, device);
        const std::vector<float> sent = tone(kEngine, 2.0);
        for (std::size_t i = 0; i < sent.size(); i += 2205)
            output.play(std::span(sent).subspan(i, std::min<std::size_t>(2205, sent.size() - i)));
        EXPECT_NEAR(static_cast<double>(output.latency()), 2.3 * kEngine, 64.0) << "a cushion of 0.3 s first";
        std::vector<float> played;
        std::vector<float> piece(callback);
        while (output.latency() > 0) {
            output.fill(piece);
            played.insert(played.end(), piece.begin(), piece.end());
        }
        const auto start = static_cast<std::size_t>(0.5 * device);
        const auto air = std::span<const float>(played).subspan(start, static_cast<std::size_t>(device));
        EXPECT_NEAR(probe::zeroCrossingHz(air, device), 1900.0, 0.5);
        EXPECT_NEAR(static_cast<double>(played.size()), 2.3 * device, 2.0 * callback);
    }
}

TEST(Clock, VirtualStepParsing)
{
    struct Case {
        const char* text;
        std::optional<double> step;
    };
    const Case cases[] = {
        {"virtual:200", 200.0},      {"virtual:0.5", 0.5},         {"virtual:", std::nullopt},
        {"virtual:0", std::nullopt}, {"virtual:-5", std::nullopt}, {"virtual:12x", std::nullopt},
        {"real", std::nullopt},      {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clock::parseVirtualStep(c.text), c.step) << c.text;
}

// Fractions of a frame carry over, so many small steps add up to the exact time.
TEST(Clock, VirtualFramesAddUpWithoutDrift)
{
    Clock clock(7.0);
    std::size_t total = 0;
    for (int i = 0; i < 1000; ++i)
        total += clock.framesDue(11025.0);
    EXPECT_EQ(total, static_cast<std::size_t>(7.0 * 1000 * 11.025));
}

TEST(Selection, EnvironmentValues)
{
    struct Case {
        const char* text;
        Choice::Kind kind;
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"loopback", Choice::Kind::Loopback, "", ""},
        {"file:in.wav", Choice::Kind::Files, "in.wav", ""},
        {"file:,out.wav", Choice::Kind::Files, "", "out.wav"},
        {"file:in.wav,out.wav", Choice::Kind::Files, "in.wav", "out.wav"},
        {"USB Audio", Choice::Kind::SoundCard, "USB Audio", "USB Audio"},
    };
    for (const Case& c : cases) {
        const Choice choice = parseChoice(c.text);
        EXPECT_EQ(choice.kind, c.kind) << c.text;
        EXPECT_EQ(choice.input, c.input) << c.text;
        EXPECT_EQ(choice.output, c.output) << c.text;
    }
    EXPECT_EQ(choiceFromSettings("file:rec.wav", "").kind, Choice::Kind::Files);
    EXPECT_EQ(choiceFromSettings("", "loopback").kind, Choice::Kind::Loopback);
    EXPECT_EQ(choiceFromSettings("", "").kind, Choice::Kind::SoundCard);
}

TEST(Selection, AMissingSoundCardFallsBackToLoopback)
{
    const Opened opened =
        openDevice({Choice::Kind::SoundCard, "no such card anywhere", "no such card anywhere"}, 11025);
    ASSERT_NE(opened.device, nullptr);
    EXPECT_FALSE(opened.problem.empty());
    EXPECT_EQ(opened.device->describe(), "loopback");
}

TEST(LoopbackDevice, HearsWhatWasSentInTheSameJob)
{
    LoopbackDevice device;
    const float sent[3] = {0.1f, 0.2f, 0.3f};
    device.play(sent);
    float heard[5] = {9, 9, 9, 9, 9};
    device.capture(heard);
    EXPECT_EQ(heard[2], 0.3f);
    EXPECT_EQ(heard[3], 0.0f) << "silence after the transmission";
}

// Recordings of any rate and channel count arrive mixed to mono at the engine's rate.
TEST(FileDevice, ReceivesARecordingResampled)
{
    struct Case {
        int rate, channels;
    };
    for (const Case c : {Case{11025, 1}, Case{44100, 2}, Case{8000, 1}, Case{48000, 1}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        const auto path = tempPath("in.wav");
        writeTone(path, c.rate, c.channels, 1900.0, 2.0);
        FileDevice device(path.string(), "", 11025.0);
        EXPECT_EQ(device.failure(), "");
        std::vector<float> heard(static_cast<std::size_t>(11025 * 2.5));
        device.capture(heard);
        const auto middle = std::span(heard).subspan(2000, 15000);
        EXPECT_NEAR(probe::zeroCrossingHz(middle, 11025.0), 1900.0, 0.5);
        EXPECT_NEAR(*std::max_element(middle.begin(), middle.end()), 0.5f, 0.02f);
        EXPECT_EQ(heard.back(), 0.0f) << "silence after the end";
        EXPECT_TRUE(device.inputFinished());
        std::filesystem::remove(path);
    }
}

TEST(FileDevice, WritesWhatIsSent)
{
    const auto path = tempPath("out.wav");
    {
        FileDevice device("", path.string(), 11025.0);
        std::vector<float> sent(5000, 0.25f);
        device.play(sent);
        device.play(sent);
        std::vector<float> heard(10, 1.0f);
        device.capture(heard);
        EXPECT_EQ(heard[0], 0.0f);
    }
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(info.samplerate, 11025);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.frames, 10000);
    sf_close(f);
    std::filesystem::remove(path);
}

// A header that claims a rate no SSTV recording has is refused: at 7 Hz a file of a few megabytes
// would be days of audio for the receiver. The lowest rate taken is resampled in small steps, so
// that a read stays in bounded memory (here under a cap on the address space).
TEST(FileDevice, RecordingRatesThatSstvCannotHaveAreRefused)
{
    const auto path = tempPath("rate.wav");
    for (const int rate : {1, 7, 3999, 384001}) {
        writeTone(path, rate, 1, rate / 10.0, 8192.0 / rate);
        const std::string failure = FileDevice(path.string(), "", 11025.0).failure();
        EXPECT_NE(failure.find("claims " + std::to_string(rate) + " Hz"), std::string::npos) << failure;
    }
    writeTone(path, 4000, 1, 1000.0, 4.0);
    FileDevice device(path.string(), "", 48000.0);
    ASSERT_EQ(device.failure(), "");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
    long long usedKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:"))
            usedKb = std::stoll(line.substr(7));
    ASSERT_GT(usedKb, 0);
    rlimit capped = before;
    capped.rlim_cur = static_cast<rlim_t>(usedKb + 150 * 1024) * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &capped), 0);
    bool allocated = true;
    std::vector<float> heard(4000);
    try {
        device.capture(heard);
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    setrlimit(RLIMIT_AS, &before);
    std::filesystem::remove(path);
    EXPECT_TRUE(allocated);
    EXPECT_NEAR(probe::zeroCrossingHz(std::span(heard).subspan(1000), 48000.0), 1000.0, 2.0);
}

// A disk that fills up while sending (here a cap on file sizes): the device reports it, so the
// engine falls back to the loopback device and says why.
TEST(FileDevice, AWriteThatFailsIsReported)
{
    const auto path = tempPath("capped.wav");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = before;
    capped.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
    std::string failure;
    {
        FileDevice device("", path.string(), 11025.0);
        const std::string opened = device.failure();
        const std::vector<float> sent(20000, 0.25f);
        device.play(sent);
        failure = device.failure();
        EXPECT_EQ(opened, "");
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    std::filesystem::remove(path);
    EXPECT_NE(failure, "");
}

// Opens a device on another thread. A FIFO's open that waits for its other end is let go by opening
// that end, so that a hang fails the test instead of stalling it; false then.
bool opensWithoutWaiting(const std::function<void()>& open, const std::filesystem::path& fifo)
{
    auto opened = std::async(std::launch::async, open);
    if (opened.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer); // the waiting reader then sees the end of the data
    opened.wait();
    if (reader >= 0)
        ::close(reader);
    return false;
}

// Only regular files are opened: a FIFO or a folder as the recording or the output is refused at
// once with the reason, and the engine falls back to the loopback device instead of hanging.
TEST(FileDevice, ARecordingOrOutputThatIsNotARegularFileIsRefused)
{
    const auto fifo = tempPath("fifo.wav");
    const auto folder = tempPath("folder.wav");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_directory(folder);
    const struct {
        const char* name;
        std::filesystem::path input, output;
        const char* reason;
    } cases[] = {
        {"FIFO recording", fifo, "", "is not a regular file"},
        {"folder recording", folder, "", "is a folder"},
        {"FIFO output", "", fifo, "is not a regular file"},
    };
    for (const auto& c : cases) {
        std::string failure;
        EXPECT_TRUE(opensWithoutWaiting(
            [&] { failure = FileDevice(c.input.string(), c.output.string(), 11025.0).failure(); }, fifo))
            << c.name;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << c.name << ": " << failure;
    }
    Opened opened;
    EXPECT_TRUE(opensWithoutWaiting(
        [&] {
            opened = openDevice({Choice::Kind::Files, fifo.string(), ""}, 11025);
        },
        fifo));
    ASSERT_NE(opened.device, nullptr);
    EXPECT_EQ(opened.device->describe(), "loopback");
    EXPECT_NE(opened.problem.find("is not a regular file"), std::string::npos) << opened.problem;
    std::filesystem::remove(fifo);
    std::filesystem::remove(folder);
}

TEST(FileDevice, AnUnreadableRecordingIsReportedAndGivesSilence)
{
    FileDevice device(tempPath("missing.wav").string(), "", 11025.0);
    EXPECT_NE(device.failure(), "");
    std::vector<float> heard(100, 1.0f);
    device.capture(heard);
    EXPECT_EQ(heard[50], 0.0f);
}
