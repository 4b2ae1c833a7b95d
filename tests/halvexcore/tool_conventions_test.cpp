// halvex-send and halvex-receive in a shell: help, version, wrong command lines, '-' for the
// standard streams through real pipes, the picture format by name, every picture of a long
// recording, and manual pages that say what --help says.

#include "devkit/sound_file.h"
#include "halvexcore/version.h"
#include "platform/picbuf/picbuf.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using devkit::readWav;
using test_support::PipedRun;

// The tests share one folder holding source.png and air.wav. Both are inputs that later runs read
// again, so a test must not overwrite or remove them; whatever else it writes there stays for the
// next test unless that one clears it.
class ToolConventions : public testing::Test {
protected:
    // A picture and its Robot 36 transmission with an FSK identification, made once.
    static void SetUpTestSuite()
    {
        folder_ = new test_support::TempFolder("tool-conventions");
        const gdi::HBITMAP source = gdi::CreateBitmap(320, 256, 1, 32, nullptr);
        const gdi::PixelView v = gdi::LockBitmap(source);
        // Red grows from left to right and green from top to bottom, both from 0 to 254, over a
        // constant blue. The stride counts pixels here, not bytes, as it indexes the pixel array
        // directly.
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                v.pixels[y * v.stride + x] = gdi::ColourToPixel(gdi::RGB(x * 255 / 320, y * 255 / 256, 128));
        picbuf::PictureBuffer buffer;
        buffer.setPicture(source);
        buffer.setFilename(folder_->file("source.png"));
        buffer.Store();
        gdi::DeleteObject(source);
        // The mode and the identification sent here are what kReport expects back from every row
        // that decodes air.wav and checks the whole report.
        const PipedRun sent = run("halvex-send", {"--mode=Robot 36", "--fskid=DL1ABC", "@source.png", "@air.wav"});
        ASSERT_EQ(sent.exitCode, 0) << sent.err;
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }

    // Names starting with '@' are files of the test's folder.
    static std::string resolved(const std::string& text)
    {
        // Every '@' is replaced, not just a leading one, so the same function serves arguments and
        // expected messages: "picture: @got.png" becomes "picture: ", the folder's path and
        // "/got.png". Text without '@', such as "-" or the file signatures, comes back unchanged.
        std::string r;
        for (std::size_t at = 0; at < text.size(); ++at)
            r += text[at] == '@' ? folder_->path() + "/" : std::string(1, text[at]);
        return r;
    }
    static PipedRun run(const std::string& program, std::vector<std::string> args, const std::string& input = {})
    {
        for (std::string& a : args)
            a = resolved(a);
        return test_support::runToolPiped(program, args, input.empty() ? "" : resolved(input), folder_->path());
    }
    static std::string contents(const std::string& name)
    {
        // A file that cannot be opened reads as an empty string, so comparing it with a non-empty
        // beginning fails the check instead of throwing.
        std::ifstream in(resolved(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Static because the suite's set-up makes it before any test object exists, and each test gets
    // a fixture object of its own.
    static test_support::TempFolder* folder_;
};

test_support::TempFolder* ToolConventions::folder_ = nullptr;

// None of these bytes is zero, so building the string from a plain literal keeps the whole
// signature.
const std::string kPng = "\x89PNG\r\n\x1a\n";
const std::string kJpeg = "\xFF\xD8\xFF";
// The report without its "picture:" line, which differs from row to row with the output's name;
// the rows put that line in front.
const std::string kReport = "mode: Robot 36\nlines: 240\nFSK ID: DL1ABC\n";

} // namespace

// Each row is one run of a program: old outputs are cleared, the program runs, then its exit code,
// both streams and the files left behind are compared with the row. Both streams are checked every
// time, so an unexpected message on either fails the row.
TEST_F(ToolConventions, AsAShellUserExpects)
{
    struct Case {
        const char* name;
        const char* program;
        std::vector<std::string> args;
        const char* input; // poured into standard input through a pipe
        int exitCode;
        std::string outStarts; // standard output begins with it; empty: standard output stays empty
        std::string errHas;    // in standard error; empty: standard error stays empty
        const char* file;      // a file written, beginning with fileStarts
        std::string fileStarts;
    };
    const std::string version = halvex::kVersion;
    // In these rows exit code 2 goes with a command line that is refused and 1 with input that
    // turns out not to be a recording or a picture. When the result itself goes to standard
    // output, the report is expected on standard error, so that it cannot mix with the file's
    // bytes.
    const Case cases[] = {
        {"help", "halvex-send", {"--help"}, "", 0, "Usage: halvex-send [OPTION]... PICTURE OUT.wav\n", "", nullptr, ""},
        {"help",
         "halvex-receive",
         {"-h"},
         "",
         0,
         "Usage: halvex-receive [OPTION]... IN.wav OUT.png\n",
         "",
         nullptr,
         ""},
        {"version", "halvex-send", {"--version"}, "", 0, "halvex-send " + version + "\n", "", nullptr, ""},
        {"version", "halvex-receive", {"--version"}, "", 0, "halvex-receive " + version + "\n", "", nullptr, ""},
        {"unknown option",
         "halvex-send",
         {"--colour=red", "@source.png", "@out.wav"},
         "",
         2,
         "",
         "halvex-send: unknown option --colour=red\nTry 'halvex-send --help' for more information.\n",
         nullptr,
         ""},
        {"option without its value",
         "halvex-receive",
         {"@air.wav", "@got.png", "--rate"},
         "",
         2,
         "",
         "the option --rate needs a value",
         nullptr,
         ""},
        {"one file",
         "halvex-receive",
         {"@air.wav"},
         "",
         2,
         "",
         "expects two files, IN.wav and OUT.png; got 1",
         nullptr,
         ""},
        {"options after the files, values as the next word",
         "halvex-receive",
         {"@air.wav", "@got.png", "--rate", "11025"},
         "",
         0,
         "picture: @got.png\n" + kReport,
         "",
         "got.png",
         kPng},
        {"a picture format it does not write",
         "halvex-receive",
         {"@air.wav", "@got.gif"},
         "",
         2,
         "",
         "cannot tell the picture format of @got.gif",
         nullptr,
         ""},
        {"an unknown format asked for",
         "halvex-receive",
         {"--format=tiff", "@air.wav", "@got.png"},
         "",
         2,
         "",
         "unknown picture format tiff",
         nullptr,
         ""},
        {"JPEG by the extension, in any case",
         "halvex-receive",
         {"@air.wav", "@got.JPG"},
         "",
         0,
         "picture: ",
         "",
         "got.JPG",
         kJpeg},
        {"BMP by the extension", "halvex-receive", {"@air.wav", "@got.bmp"}, "", 0, "picture: ", "", "got.bmp", "BM"},
        {"the format asked for over the extension",
         "halvex-receive",
         {"--format=bmp", "@air.wav", "@got.png"},
         "",
         0,
         "picture: ",
         "",
         "got.png",
         "BM"},
        {"the recording from a pipe",
         "halvex-receive",
         {"-", "@got.png"},
         "@air.wav",
         0,
         "picture: @got.png\n" + kReport,
         "",
         "got.png",
         kPng},
        {"the picture to standard output, the report beside it",
         "halvex-receive",
         {"-", "-"},
         "@air.wav",
         0,
         kPng,
         "picture: -\n" + kReport,
         nullptr,
         ""},
        {"standard output in the format asked for",
         "halvex-receive",
         {"--format=jpg", "@air.wav", "-"},
         "",
         0,
         kJpeg,
         "picture: -\n",
         nullptr,
         ""},
        {"a pipe without a recording",
         "halvex-receive",
         {"-", "@got.png"},
         "@source.png",
         1,
         "",
         "The recording standard input is not a sound file of a known format",
         nullptr,
         ""},
        {"the WAV file to standard output",
         "halvex-send",
         {"--mode", "Robot 36", "@source.png", "-"},
         "",
         0,
         "RIFF",
         "-: Robot 36, ",
         nullptr,
         ""},
        {"the picture from a pipe",
         "halvex-send",
         {"-", "@out.wav"},
         "@source.png",
         0,
         "@out.wav: Scottie 1, ",
         "",
         "out.wav",
         "RIFF"},
        {"a pipe without a picture",
         "halvex-send",
         {"-", "@out.wav"},
         "@air.wav",
         1,
         "",
         "Not a picture file of a known format: standard input",
         nullptr,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + ": " + c.name);
        // A file left by an earlier row could pass for this row's output, or fail the check that
        // nothing else was made. Removing a name that does not exist is no error. A new row that
        // writes another name needs it in this list and in the one at the end of the loop.
        for (const char* name : {"out.wav", "got.png", "got.JPG", "got.bmp", "got.gif"})
            std::filesystem::remove(resolved(std::string("@") + name));
        const PipedRun r = run(c.program, c.args, c.input);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // An empty expectation is a demand for silence, not a check left out; a prefix comparison
        // with "" would accept any output. Where output is shorter than the expected beginning,
        // substr gives what there is and the comparison fails.
        if (c.outStarts.empty())
            EXPECT_EQ(r.out, "");
        else
            EXPECT_EQ(r.out.substr(0, resolved(c.outStarts).size()), resolved(c.outStarts)) << r.out.substr(0, 200);
        if (c.errHas.empty())
            EXPECT_EQ(r.err, "");
        else
            EXPECT_NE(r.err.find(resolved(c.errHas)), std::string::npos) << r.err;
        if (c.file) {
            const std::string written = contents(std::string("@") + c.file);
            EXPECT_EQ(written.substr(0, c.fileStarts.size()), c.fileStarts);
        }
        // A file that was not asked for is never made, and a refusal makes none at all.
        for (const char* name : {"out.wav", "got.png", "got.JPG", "got.bmp", "got.gif"})
            if (!c.file || std::string(c.file) != name) {
                // got.gif is in the list although no row expects it: the row that asks for it must
                // be refused without leaving an empty file.
                EXPECT_FALSE(std::filesystem::exists(resolved(std::string("@") + name))) << name;
            }
    }
}

// An evening's recording: every picture gets its file and its own report, the identification only
// where one was sent, and a picture the recording cuts off is written but gives exit code 3.
TEST_F(ToolConventions, EveryPictureOfARecordingIsWritten)
{
    struct Sent {
        std::vector<std::string> options;
    };
    // The three modes give pictures of different sizes, so a file holding the wrong picture shows
    // up by its width and height. Only the first carries an identification, and the last is the
    // one the shortened recording cuts into.
    const Sent sent[] = {{{"--mode=Robot 36", "--fskid=DL1ABC"}}, {{"--mode=Robot 8 B/W"}}, {{"--mode=Martin 2"}}};
    std::vector<float> evening;
    // Filled in by readWav. No run asks for a rate, so the pieces share the sender's default and
    // can be joined without resampling.
    int rate = 0;
    for (const Sent& s : sent) {
        std::vector<std::string> args = s.options;
        args.insert(args.end(), {"@source.png", "@one.wav"});
        ASSERT_EQ(run("halvex-send", args).exitCode, 0);
        const std::vector<float> one = readWav(resolved("@one.wav"), rate);
        evening.insert(evening.end(), one.begin(), one.end());
        evening.insert(evening.end(), static_cast<std::size_t>(rate), 0.0f); // a second of silence between
    }
    // Writes the first samples of the evening as a mono 16-bit file, replacing the one before.
    // With one channel a frame is a sample, so the count may not exceed evening.size(). It reads
    // the rate by reference and must be called after the loop above has set it. A failed ASSERT
    // leaves only the lambda.
    const auto writeEvening = [&](std::size_t samples) {
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open(resolved("@evening.wav").c_str(), SFM_WRITE, &info);
        ASSERT_NE(f, nullptr);
        sf_writef_float(f, evening.data(), static_cast<sf_count_t>(samples));
        sf_close(f);
    };
    writeEvening(evening.size());
    // This run has to come before the folder is made: it shows that the program does not create a
    // missing output folder. Its exit code is checked further down, beside that of the same
    // command run with the folder in place.
    const PipedRun whole = run("halvex-receive", {"-", "@pictures/evening.png"}, "@evening.wav");
    std::filesystem::create_directory(resolved("@pictures"));
    const PipedRun r = run("halvex-receive", {"-", "@pictures/evening.png"}, "@evening.wav");
    EXPECT_EQ(whole.exitCode, 1) << "no folder for the pictures";
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The whole output is compared. Pictures after the first get "-2" and "-3" before the
    // extension, a blank line separates the reports but does not follow the last, and the "FSK ID:
    // " line stays, empty, where none was sent.
    EXPECT_EQ(r.out, resolved("picture: @pictures/evening.png\nmode: Robot 36\nlines: 240\nFSK ID: DL1ABC\n\n"
                              "picture: @pictures/evening-2.png\nmode: Robot 8 B/W\nlines: 120\nFSK ID: \n\n"
                              "picture: @pictures/evening-3.png\nmode: Martin 2\nlines: 256\nFSK ID: \n"));
    EXPECT_EQ(r.err, "");
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {{"evening.png", 320, 240}, {"evening-2.png", 160, 120}, {"evening-3.png", 320, 256}};
    for (const auto& p : pictures) {
        picbuf::PictureBuffer got;
        got.setFilename(resolved("@pictures/") + p.name);
        got.Load();
        EXPECT_EQ(got.Width(), p.width) << p.name;
        EXPECT_EQ(got.Height(), p.height) << p.name;
    }

    // Cut in the middle of the last picture: the two before it are whole, the last one is not.
    std::filesystem::remove_all(resolved("@pictures"));
    // The folder is made again because the program will not do it, as the first run above showed.
    std::filesystem::create_directory(resolved("@pictures"));
    // The 40 seconds include the added second of silence and the sender's own half second, so
    // about 38.5 come off the picture. Martin 2 takes about 58 seconds for its 256 lines, which
    // leaves roughly the first 19.5 seconds, or 86 lines.
    writeEvening(evening.size() - static_cast<std::size_t>(rate) * 40);
    const PipedRun cut = run("halvex-receive", {"@evening.wav", "@pictures/evening.png"});
    EXPECT_EQ(cut.exitCode, 3) << cut.err;
    // Searched for rather than compared whole, and ending at the mode, because the number of lines
    // depends on where the cut falls.
    EXPECT_NE(cut.out.find("picture: " + resolved("@pictures/evening-3.png") + "\nmode: Martin 2\n"), std::string::npos)
        << cut.out;
    EXPECT_NE(cut.err.find("the picture " + resolved("@pictures/evening-3.png") + " was cut short: "),
              std::string::npos)
        << cut.err;
    EXPECT_EQ(cut.err.find("evening-2.png was cut short"), std::string::npos) << cut.err;
}

// The long options a text names: "--" and the lower-case letters after it.
std::set<std::string> optionsIn(const std::string& text)
{
    // "--mode=NAME" gives "--mode", and a name used twice counts once. A name ends at the first
    // character that is not a lower-case letter, so a hyphen or digit inside it would cut it
    // short.
    std::set<std::string> options;
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        std::size_t end = at + 2;
        // The cast keeps bytes above 127, as in UTF-8 text, from reaching islower as negative
        // values, which is undefined.
        while (end < text.size() && std::islower(static_cast<unsigned char>(text[end])))
            ++end;
        // A bare "--" or a rule of dashes has no letters after it and adds nothing.
        if (end > at + 2)
            options.insert(text.substr(at, end - at));
    }
    return options;
}

// The manual pages name every option --help names, and the same exit codes.
TEST_F(ToolConventions, ManualPagesSayWhatTheHelpSays)
{
    // The pages are read from the source tree, so this variable must name its root; unset or
    // empty, the test fails here.
    const char* source = std::getenv("PICTAVO_SOURCE_DIR");
    ASSERT_TRUE(source && *source);
    for (const std::string tool : {"halvex-send", "halvex-receive"}) {
        SCOPED_TRACE(tool);
        const PipedRun help = run(tool, {"--help"});
        ASSERT_EQ(help.exitCode, 0);
        std::ifstream in(std::filesystem::path(source) / "docs" / "man" / (tool + ".1"));
        // The extra parentheses around the first iterator make this a variable; without them the
        // line would declare a function.
        const std::string troff((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(troff.empty());
        std::string page; // troff writes a minus as \-
        // Only a backslash directly before '-' is dropped, so "\-\-mode" becomes "--mode" and
        // other escapes stay. Without this optionsIn would find no "--" in such a name.
        for (std::size_t at = 0; at < troff.size(); ++at)
            if (!(troff[at] == '\\' && at + 1 < troff.size() && troff[at + 1] == '-'))
                page += troff[at];

        const std::set<std::string> options = optionsIn(help.out);
        // Keeps the loop below from passing on an empty set. The comparison goes one way: the page
        // may name options that the help does not.
        EXPECT_GE(options.size(), 3u);
        const std::set<std::string> named = optionsIn(page);
        for (const std::string& o : options)
            EXPECT_TRUE(named.count(o)) << o;

        const std::size_t status = help.out.find("Exit status:\n");
        ASSERT_NE(status, std::string::npos);
        int found = 0;
        // The search starts at the heading, so the first match is the newline that ends it. In "\n
        // 0  text" the code stands at offset 3 and the two spaces after it at 4 and 5, hence the
        // bound of at + 5.
        for (std::size_t at = help.out.find("\n  ", status); at != std::string::npos && at + 5 < help.out.size();
             at = help.out.find("\n  ", at + 1)) {
            const char code = help.out[at + 3];
            // Lines without a single digit followed by two spaces, such as the continuation of a
            // description, are passed over.
            if (!std::isdigit(static_cast<unsigned char>(code)) || help.out.compare(at + 4, 2, "  ") != 0)
                continue;
            ++found;
            // In the page each code has to be the bold tag of a paragraph of its own, so a digit
            // somewhere in the prose does not count.
            EXPECT_NE(page.find(std::string(".TP\n.B ") + code + "\n"), std::string::npos) << "exit code " << code;
        }
        // If the help's layout changed and no row matched, the loop would check nothing; this
        // count makes that a failure.
        EXPECT_GE(found, 3);
        EXPECT_NE(page.find(".SH EXIT STATUS"), std::string::npos);
    }
}
