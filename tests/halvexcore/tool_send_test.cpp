// halvex-send, run as people run it: picture file in, WAV file out.

#include "devkit/program_folder.h"
#include "devkit/sound_file.h"
#include "platform/picbuf/picbuf.h"
#include "signal_probe.h"
#include "support/devkit_names.h"
#include "support/special_files.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

using devkit::readWav;

int run(std::vector<std::string> args)
{
    args.insert(args.begin(), (test_support::builtProgramFolder() / "halvex-send").string());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HalvexSend : public testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("halvex-send-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // A red picture of another size than any mode: it is fitted to the mode.
        const gdi::HBITMAP red = gdi::CreateBitmap(200, 150, 1, 32, nullptr);
        const gdi::PixelView v = gdi::LockBitmap(red);
        std::fill_n(v.pixels, v.stride * v.height, gdi::ColourToPixel(gdi::RGB(255, 0, 0)));
        picbuf::PictureBuffer buffer;
        buffer.setPicture(red);
        buffer.setFilename((folder / "red.bmp").string());
        buffer.setImageFormat(picbuf::ImageFormatBmp);
        buffer.Store();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<float> wav(const std::string& name, int& rate) const { return readWav(folder / name, rate); }
    std::string path(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

} // namespace

TEST_F(HalvexSend, ModesByNameOrNumberAtTheRateAsked)
{
    struct Case {
        std::vector<std::string> options;
        int rate;
        double seconds;
    };
    const Case cases[] = {
        {{}, 11025, 0.91 + 9e-3 + 256 * 0.42822}, // Scottie 1 by default
        {{"--mode", "martin 1", "--rate", "48000"}, 48000, 0.91 + 256 * 0.446446},
        {{"--mode", "5", "--rate", "8000"}, 8000, 0.91 + 36.0},
        {{"--mode", "Robot 36", "--fskid", "DL1ABC"}, 11025, 0.91 + 36.0 + 9 * 6 * 0.022},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.options;
        args.push_back(path("red.bmp"));
        args.push_back(path("out.wav"));
        ASSERT_EQ(run(args), 0);
        int rate = 0;
        const auto samples = wav("out.wav", rate);
        EXPECT_EQ(rate, c.rate);
        // The transmission, then half a second of silence.
        EXPECT_NEAR(samples.size() / static_cast<double>(rate), c.seconds + 0.5, 0.002);
        const auto tail = static_cast<std::ptrdiff_t>(rate / 2);
        ASSERT_GT(std::ssize(samples), tail + 10);
        EXPECT_TRUE(std::all_of(samples.end() - tail, samples.end(), [](float v) { return v == 0.0f; }));
        EXPECT_TRUE(std::any_of(samples.end() - tail - 10, samples.end() - tail, [](float v) { return v != 0.0f; }));
    }
}

// The picture reached the transmission: Martin 1 sends green, blue and red scans, and a red
// picture gives 1500, 1500 and 2300 Hz.
TEST_F(HalvexSend, ThePictureIsSentFittedToTheMode)
{
    ASSERT_EQ(run({"--mode", "Martin 1", path("red.bmp"), path("out.wav")}), 0);
    int rate = 0;
    const auto samples = wav("out.wav", rate);
    ASSERT_FALSE(samples.empty());
    const double line = 446.446 * 100; // a line in the middle of the picture
    const double scans[] = {910 + line + 4.862 + 0.572, 910 + line + 4.862 + 2 * 0.572 + 146.432,
                            910 + line + 4.862 + 3 * 0.572 + 2 * 146.432};
    const double expected[] = {1500, 1500, 2300};
    for (int s = 0; s < 3; ++s) {
        const auto from = static_cast<std::size_t>((scans[s] + 10) * rate / 1000);
        const auto to = static_cast<std::size_t>((scans[s] + 136) * rate / 1000);
        EXPECT_NEAR(probe::zeroCrossingHz(std::span(samples).subspan(from, to - from), rate), expected[s], 5.0) << s;
    }
    // The bottom right corner is red too: the 200 x 150 picture was stretched over all 320 x 256.
    const double lastRed = 910 + 446.446 * 255 + 4.862 + 3 * 0.572 + 3 * 146.432;
    const auto from = static_cast<std::size_t>((lastRed - 12) * rate / 1000);
    const auto to = static_cast<std::size_t>((lastRed - 2) * rate / 1000);
    EXPECT_NEAR(probe::zeroCrossingHz(std::span(samples).subspan(from, to - from), rate), 2300.0, 10.0);
}

// A picture is read straight to the mode's size, PNG row by row: the same picture in another
// file format, smaller or larger than the mode, sends the same samples.
TEST_F(HalvexSend, EveryFormatOfAPictureSendsTheSameSamples)
{
    for (const auto& [width, height] : {std::pair{700, 560}, std::pair{211, 97}}) {
        const gdi::HBITMAP ramp = gdi::CreateBitmap(width, height, 1, 32, nullptr);
        const gdi::PixelView v = gdi::LockBitmap(ramp);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                v.pixels[y * v.stride + x] =
                    gdi::ColourToPixel(gdi::RGB(x * 255 / width, (x ^ y) & 0xFF, y * 255 / height));
        picbuf::PictureBuffer buffer;
        buffer.setPicture(ramp);
        gdi::DeleteObject(ramp);
        for (const char* name : {"ramp.bmp", "ramp.png"}) {
            buffer.setFilename(path(name));
            buffer.Store();
        }
        ASSERT_EQ(run({"--mode=Martin 2", path("ramp.bmp"), path("bmp.wav")}), 0);
        ASSERT_EQ(run({"--mode=Martin 2", path("ramp.png"), path("png.wav")}), 0);
        int rate = 0;
        EXPECT_EQ(wav("bmp.wav", rate), wav("png.wav", rate)) << width << " x " << height;
    }
}

TEST_F(HalvexSend, RefusesWhatItCannotDo)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {"unknown mode", {"--mode", "Scottie 9", path("red.bmp"), path("out.wav")}, 2},
        {"mode number out of range", {"--mode", "1000", path("red.bmp"), path("out.wav")}, 2},
        {"rate out of range", {"--rate", "96000", path("red.bmp"), path("out.wav")}, 2},
        {"no output file", {path("red.bmp")}, 2},
        {"unknown option", {"--colour", "red", path("red.bmp"), path("out.wav")}, 2},
        {"missing picture", {path("missing.bmp"), path("out.wav")}, 1},
        {"output folder missing", {path("red.bmp"), path("nowhere/out.wav")}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), c.exitCode) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder / "out.wav")) << c.name;
    }
}

// Only a new path or a regular file is written: whatever else stands at the output path stays as
// it was (run as root, removing it would even take a device node away).
TEST_F(HalvexSend, LeavesWhatIsNotARegularFileAtTheOutputPath)
{
    for (const test_support::SpecialFile& special : test_support::kSpecialFiles) {
        const std::string out = path("special.wav");
        if (special.make(out.c_str()) != 0) {
            EXPECT_NE(::geteuid(), 0u) << "cannot make a " << special.name;
            continue;
        }
        const test_support::FileIdentity before = test_support::identityOf(out);
        EXPECT_EQ(run({"--mode", "Robot 36", path("red.bmp"), out}), 1) << special.name;
        EXPECT_EQ(test_support::identityOf(out), before) << special.name;
        std::filesystem::remove(out);
    }
    // A link to a regular file stays a link; the file it names gets the transmission.
    ASSERT_TRUE(std::ofstream(path("real.wav")) << "old");
    std::filesystem::create_symlink("real.wav", folder / "link.wav");
    ASSERT_EQ(run({"--mode", "Robot 36", path("red.bmp"), path("link.wav")}), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.wav"));
    int rate = 0;
    EXPECT_GT(wav("real.wav", rate).size(), 36u * 11025u);
}
