// halvex-receive, run as people run it, after halvex-send: picture file to WAV and back.

#include "platform/picbuf/picbuf.h"
#include "support/special_files.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

using test_support::ToolRun;

// Works the sending and receiving programs through their command lines and judges them by exit
// code, printed text and the files they leave. The fixture gives each test a folder with
// source.png in it; most tests then have halvex-send turn that into a WAV which halvex-receive
// reads back. The exit codes checked are 0 for a picture received, 1 for a file that cannot be
// used, 2 for a wrong command line and 3 for a picture cut short. A recording must be made before
// the receiver runs on it, so a failed send ends the test at once.
ToolRun run(const std::string& program, const std::vector<std::string>& args)
{
    return test_support::runTool(program, args);
}

class HalvexReceive : public testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running at the same time apart. Tests within one
        // process get the same name, so TearDown has to empty the folder away before the next
        // SetUp.
        folder = std::filesystem::temp_directory_path() / ("halvex-receive-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Soft gradients: what every mode carries without losing detail.
        const gdi::HBITMAP source = gdi::CreateBitmap(320, 256, 1, 32, nullptr);
        const gdi::PixelView v = gdi::LockBitmap(source);
        // Red grows with x and green with y, while blue stays at 128. Integer division keeps the
        // top value at 254: x = 319 gives 319 * 255 / 320 = 254. Rows are found by stride, not by
        // width.
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                v.pixels[y * v.stride + x] = gdi::ColourToPixel(gdi::RGB(x * 255 / 320, y * 255 / 256, 128));
        picbuf::PictureBuffer buffer;
        buffer.setPicture(source);
        // The name and the format have to be set before Store, which writes the file the tests
        // send.
        buffer.setFilename(path("source.png"));
        buffer.setImageFormat(picbuf::ImageFormatPng);
        buffer.Store();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string path(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

// Likeness of two picture files in decibels over the three colour bytes; higher is closer.
// Pictures of different size give 0, which fails any positive limit, and identical ones give 99 in
// place of a division by zero. A mean squared error of 65.025 gives 10 * log10(65025 / 65.025) =
// 30 dB.
double psnr(const std::string& a, const std::string& b)
{
    picbuf::PictureBuffer pa, pb;
    pa.setFilename(a);
    pa.Load();
    pb.setFilename(b);
    pb.Load();
    if (pa.Width() != pb.Width() || pa.Height() != pb.Height())
        return 0.0;
    // The loops take their bounds from the first picture alone, which holds because unequal sizes
    // have already returned. Each picture still needs its own stride.
    const gdi::PixelView va = gdi::LockBitmap(pa.Picture()), vb = gdi::LockBitmap(pb.Picture());
    double se = 0.0;
    for (int y = 0; y < va.height; ++y)
        for (int x = 0; x < va.width; ++x)
            for (int shift = 0; shift <= 16; shift += 8) {
                // Shifts of 0, 8 and 16 pick out the three low bytes of a pixel; the fourth byte
                // never counts.
                const double d = static_cast<double>((va.pixels[y * va.stride + x] >> shift) & 0xFF) -
                                 static_cast<double>((vb.pixels[y * vb.stride + x] >> shift) & 0xFF);
                se += d * d;
            }
    // The mean is over colour values, not pixels: 320 by 256 makes 245760 of them.
    const double mse = se / (3.0 * va.width * va.height);
    return mse <= 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

TEST_F(HalvexReceive, SendThenReceiveGivesThePictureBack)
{
    // The receiving rate is the same as the sending rate in the first case, half of it in the
    // second and double in the third.
    const struct {
        const char* mode;
        const char* rate;
        const char* receiveRate;
    } cases[] = {{"Martin 1", "11025", "11025"}, {"Robot 36", "22050", "11025"}, {"Scottie 2", "8000", "16000"}};
    for (const auto& c : cases) {
        const ToolRun sent = run("halvex-send", {"--mode", c.mode, "--fskid", "DL1ABC", "--rate", c.rate,
                                                 path("source.png"), path("air.wav")});
        ASSERT_EQ(sent.exitCode, 0) << sent.output;
        const ToolRun received = run("halvex-receive", {"--rate", c.receiveRate, path("air.wav"), path("got.png")});
        ASSERT_EQ(received.exitCode, 0) << received.output;
        // The line end is part of what is looked for, so a longer value that merely starts the
        // same way does not pass.
        EXPECT_NE(received.output.find(std::string("mode: ") + c.mode + "\n"), std::string::npos) << received.output;
        EXPECT_NE(received.output.find("FSK ID: DL1ABC\n"), std::string::npos) << received.output;
        const int height = std::string(c.mode) == "Robot 36" ? 240 : 256;
        EXPECT_NE(received.output.find("lines: " + std::to_string(height) + "\n"), std::string::npos)
            << received.output;
        picbuf::PictureBuffer got;
        got.setFilename(path("got.png"));
        got.Load();
        EXPECT_EQ(got.Width(), 320) << c.mode;
        EXPECT_EQ(got.Height(), height) << c.mode;
        // Robot 36 got the source fitted to 240 lines: only the 256-line modes compare pixel for pixel.
        if (height == 256) {
            // 30 dB allows a root mean square error of about 8 levels out of 255.
            EXPECT_GE(psnr(path("got.png"), path("source.png")), 30.0) << c.mode;
        }
    }
}

TEST_F(HalvexReceive, RefusesWhatItCannotUse)
{
    // A recording of noise holds no picture: nothing is written.
    SF_INFO info{};
    // libsndfile needs the rate, channel count and format filled in before it opens a file for
    // writing.
    info.samplerate = 11025;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path("noise.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    // The fixed seed repeats the same noise from run to run with the same standard library. At a
    // deviation of 0.2, full scale lies five deviations out, so clipping is rare.
    std::mt19937 rng(3);
    std::normal_distribution<float> n(0.0f, 0.2f);
    std::vector<float> noise(11025 * 20);
    for (float& s : noise)
        s = n(rng);
    sf_writef_float(f, noise.data(), static_cast<sf_count_t>(noise.size()));
    // Closing completes the WAV header, so it has to come before the tool reads the file.
    sf_close(f);
    // A header claiming 7 Hz: this file alone would be almost an hour of audio to work through.
    info.samplerate = 7;
    f = sf_open(path("seven-hertz.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    // 20000 samples at 7 Hz last about 2857 seconds, or 48 minutes, though the file itself is
    // small.
    sf_writef_float(f, noise.data(), 20000);
    sf_close(f);
    std::ofstream(path("empty.wav")).close();
    std::ofstream(path("words.wav")) << "not a recording at all";
    std::filesystem::create_directory(path("folder.wav"));
    // A FIFO would hang the read: it is refused without being opened.
    ASSERT_EQ(::mkfifo(path("fifo.wav").c_str(), 0644), 0);

    // Code 1 goes with recordings that cannot be used, code 2 with arguments that are wrong. The
    // latter cases name noise.wav, which exists, so that the arguments alone are at fault.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{path("noise.wav"), path("out.png")}, 1, "no picture found in"},
        {{path("missing.wav"), path("out.png")}, 1, "There is no recording"},
        {{path("empty.wav"), path("out.png")}, 1, "is empty"},
        {{path("words.wav"), path("out.png")}, 1, "is not a sound file of a known format"},
        {{path("folder.wav"), path("out.png")}, 1, "is a folder"},
        {{path("fifo.wav"), path("out.png")}, 1, "is not a regular file"},
        {{path("seven-hertz.wav"), path("out.png")}, 1, "claims 7 Hz"},
        {{path("noise.wav")}, 2, "expects two files"},
        {{"--rate", "1000", path("noise.wav"), path("out.png")}, 2, "the rate must be"},
        {{"--bogus", path("noise.wav"), path("out.png")}, 2, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run("halvex-receive", c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // The cases share one output path, so a picture written by one would fail those after it
        // as well.
        EXPECT_FALSE(std::filesystem::exists(path("out.png"))) << r.output;
    }
}

// The picture goes only to a new path or a regular file: a FIFO or a device node at the output
// path is not renamed over.
TEST_F(HalvexReceive, LeavesWhatIsNotARegularFileAtTheOutputPath)
{
    ASSERT_EQ(run("halvex-send", {"--mode", "Robot 36", path("source.png"), path("air.wav")}).exitCode, 0);
    for (const test_support::SpecialFile& special : test_support::kSpecialFiles) {
        const std::string out = path("special.png");
        if (special.make(out.c_str()) != 0) {
            // Making some special files takes privileges. An ordinary user may skip such a kind,
            // but for root a failure to make it fails the test.
            EXPECT_NE(::geteuid(), 0u) << "cannot make a " << special.name;
            continue;
        }
        // Taken before the run, so that a file swapped in under the same name shows up as another
        // identity.
        const test_support::FileIdentity before = test_support::identityOf(out);
        const ToolRun r = run("halvex-receive", {path("air.wav"), out});
        EXPECT_EQ(r.exitCode, 1) << special.name << ": " << r.output;
        EXPECT_NE(r.output.find("cannot replace"), std::string::npos) << special.name << ": " << r.output;
        EXPECT_EQ(test_support::identityOf(out), before) << special.name;
        // Frees the path for the next kind of special file.
        std::filesystem::remove(out);
    }
}

// Calls longer than the engine takes are cut, and the tool says so: the FSK call to what the
// receiver still reads back whole, the CW call to a sensible length.
TEST_F(HalvexReceive, LongCallsAreCutToWhatTheEngineSendsAndReceives)
{
    std::string call;
    // Seven characters are added at a time, so the loop stops at 105 and the resize brings the
    // call to exactly 100.
    while (call.size() < 100)
        call += "DL1ABC/";
    call.resize(100);
    const ToolRun sent =
        run("halvex-send", {"--mode", "Robot 36", "--fskid", call, path("source.png"), path("air.wav")});
    ASSERT_EQ(sent.exitCode, 0) << sent.output;
    EXPECT_NE(sent.output.find("the FSK call is cut to 64 characters"), std::string::npos) << sent.output;
    const ToolRun received = run("halvex-receive", {path("air.wav"), path("got.png")});
    // The line end straight after the 64th character shows that the call came back neither longer
    // nor shorter.
    EXPECT_NE(received.output.find("FSK ID: " + call.substr(0, 64) + "\n"), std::string::npos) << received.output;

    const auto fileSize = [](const std::string& p) { return std::filesystem::file_size(p); };
    const ToolRun cutCw =
        run("halvex-send", {"--mode", "Robot 36", "--cwid", call, path("source.png"), path("cw.wav")});
    ASSERT_EQ(cutCw.exitCode, 0) << cutCw.output;
    EXPECT_NE(cutCw.output.find("the CW call is cut to 32 characters"), std::string::npos) << cutCw.output;
    const ToolRun fitting =
        run("halvex-send", {"--mode", "Robot 36", "--cwid", call.substr(0, 32), path("source.png"), path("cw32.wav")});
    ASSERT_EQ(fitting.exitCode, 0) << fitting.output;
    // Nothing printed may contain "cut", so the file names passed here have to stay free of that
    // word too.
    EXPECT_EQ(fitting.output.find("cut"), std::string::npos) << fitting.output;
    // The CW call is not decoded here. Its length is shown by the recording instead: the same
    // picture and mode with a call of exactly 32 characters must give a file of equal size.
    EXPECT_EQ(fileSize(path("cw.wav")), fileSize(path("cw32.wav")));
}

// A recording that ends nine lines into its picture while its header claims 4 GB of audio: the
// picture received is written, and the tool says it was cut short with an exit code of its own.
TEST_F(HalvexReceive, APictureCutShortIsReportedAsSuch)
{
    ASSERT_EQ(run("halvex-send", {"--mode", "Robot 36", path("source.png"), path("air.wav")}).exitCode, 0);
    std::ifstream in(path("air.wav"), std::ios::binary);
    // The extra parentheses round the first argument keep this from being read as a function
    // declaration.
    std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t data = wav.find("data");
    ASSERT_NE(data, std::string::npos);
    const double seconds = 0.91 + 9 * 0.150; // the VIS header and nine Robot 36 lines
    // The chunk name and its size take 8 bytes, then come 16-bit mono samples. 0.91 + 1.35 = 2.26
    // seconds at 11025 Hz is 24916 whole samples, or 49832 bytes. Doubling after the cast keeps
    // the cut from splitting a sample.
    wav.resize(data + 8 + static_cast<std::size_t>(seconds * 11025) * 2);
    // Offset 4 holds the size of the whole RIFF file and data + 4 that of the sample chunk. Four
    // bytes replace four, so nothing after them moves.
    for (std::size_t at : {std::size_t{4}, data + 4})
        wav.replace(at, 4, "\xff\xff\xff\xff");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // tool starts.
    std::ofstream(path("cut.wav"), std::ios::binary) << wav;

    const ToolRun r = run("halvex-receive", {path("cut.wav"), path("got.png")});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("cut short"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("of 240 lines"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(path("got.png")));
}

} // namespace
