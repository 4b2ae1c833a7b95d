// What the buffer refuses to load or store: each refusal is an error the caller can catch, keeps
// the buffer's picture, and leaves no file behind.

#include "picture_fixtures.h"
#include "support/unwritable_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace picbuf_test;

namespace {

// Runs the call, which must throw picbuf::Error with the number and a text containing the
// fragment; the text.
template <typename Call>
std::string refusalOf(Call call, int number, const std::string& fragment)
{
    try {
        call();
        ADD_FAILURE() << "no error; expected one saying \"" << fragment << "\"";
    } catch (const picbuf::Error& error) {
        EXPECT_EQ(error.Number(), number) << error.what();
        EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        return error.what();
    }
    return {};
}

template <typename Call>
void expectRefusal(Call call, int number, const std::string& fragment)
{
    refusalOf(call, number, fragment);
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
long long statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stoll(line.substr(field.size() + 1));
    return -1;
}

constexpr int kBadFileName = 52;

Bytes fileOf(const Image& image, const std::string& name)
{
    const TempFolder folder;
    picbuf::PictureBuffer buffer;
    put(buffer, image);
    buffer.setFilename(folder.file(name));
    buffer.Store();
    return readBytes(folder.file(name));
}

Bytes firstHalf(const Bytes& file)
{
    return Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
}

} // namespace

TEST(PicbufLoad, RefusesWhatIsNotAReadablePictureAndKeepsThePicture)
{
    const TempFolder folder;
    const Bytes png = fileOf(noiseImage(), "p.png");
    writeBytes(folder.file("drawing.emf"), emfFile());
    writeBytes(folder.file("emf-inside.bmp"), emfFile());
    writeBytes(folder.file("fractal.fif"), png);
    writeBytes(folder.file("cut.png"), firstHalf(png));
    writeBytes(folder.file("cut.jpg"), firstHalf(fileOf(noiseImage(), "p.jpg")));
    writeBytes(folder.file("garbage.png"), Bytes(3000, 0x5A));
    writeBytes(folder.file("garbage.tga"), Bytes(3000, 0xA5));
    writeBytes(folder.file("empty.bmp"), {});
    writeBytes(folder.file("wide.gif"), gifHeaderOnly(picbuf::kMaxPictureSide + 1, 2));
    writeBytes(folder.file("tall.gif"), gifHeaderOnly(2, picbuf::kMaxPictureSide + 1));
    writeBytes(folder.file("many.gif"), gifHeaderOnly(8000, 7000)); // each side allowed, the area not
    writeBytes(folder.file("claims-huge.png"), blackPngFile(100000, 100000, 1));
    writeBytes(folder.file("bomb.png"), blackPngFile(20000, 20000)); // 48 KB of file
    writeBytes(folder.file("claims-much.tif"), tiffHeaderOnly(8192, 6144));
    std::filesystem::create_directory(folder.file("folder.bmp"));
    ASSERT_EQ(mkfifo(folder.file("fifo.bmp").c_str(), 0600), 0);

    struct Case {
        const char* name;
        int number;
        const char* message;
    };
    constexpr int invalid = forms::errInvalidPicture;
    const Case cases[] = {
        {"drawing.emf", invalid, "EMF load not implemented. Use another format."},
        {"emf-inside.bmp", invalid, "EMF load not implemented. Use another format."},
        {"fractal.fif", invalid, "FIF load not implemented. Use another format."},
        {"cut.png", invalid, "it is damaged or cut off"},
        {"cut.jpg", invalid, "Cannot read picture"},
        {"garbage.png", invalid, "known format"},
        {"garbage.tga", invalid, "Cannot read picture"},
        {"empty.bmp", invalid, "known format"},
        {"wide.gif", invalid, "too large"},
        {"tall.gif", invalid, "too large"},
        {"many.gif", invalid, "too large"},
        {"claims-huge.png", invalid, "Picture too large: 100000 x 100000 pixels"},
        {"bomb.png", invalid, "Picture too large: 20000 x 20000 pixels"},
        {"claims-much.tif", invalid, "bytes cannot hold 8192 x 6144 pixels"},
        {"folder.bmp", invalid, "not a regular file"},
        {"fifo.bmp", invalid, "not a regular file"},
        {"missing.bmp", forms::errFileNotFound, "Cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picbuf::PictureBuffer buffer;
        put(buffer, rampImage());
        int changes = 0;
        buffer.PictureChanged = [&] { ++changes; };
        buffer.setFilename(folder.file(c.name));

        const std::string message = refusalOf([&] { buffer.Load(); }, c.number, c.message);
        // In the program's own words: not the codec library's, which name the program and its sources.
        EXPECT_EQ(message.find(program_invocation_short_name), std::string::npos) << message;
        EXPECT_EQ(message.find(" @ "), std::string::npos) << message;

        EXPECT_EQ(changes, 0);
        EXPECT_EQ(maxChannelError(pictureOf(buffer), rampImage()), 0);
    }
}

TEST(PicbufLoad, ReadsAPictureAtTheSizeCap)
{
    const TempFolder folder;
    writeBytes(folder.file("widest.gif"),
               gifFile(makeImage(picbuf::kMaxPictureSide, 2, [](int, int) { return 0x00FF00u; })));
    picbuf::PictureBuffer buffer;
    buffer.setFilename(folder.file("widest.gif"));
    buffer.Load();
    EXPECT_EQ(buffer.Width(), picbuf::kMaxPictureSide);
    EXPECT_EQ(buffer.Height(), 2);
}

// A small file of a picture at the size cap (50 KB for 8192 x 6144 pixels): the decoder's own pixels
// beyond a fixed amount go to a temporary disk cache, so the memory it takes stays near that of the
// buffer's picture.
TEST(PicbufLoad, APictureAtTheSizeCapDecodesInBoundedMemory)
{
    const TempFolder folder;
    writeBytes(folder.file("black.png"), blackPngFile(8192, 6144));
    picbuf::PictureBuffer buffer;
    buffer.setFilename(folder.file("black.png"));
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const long long before = statusKb("VmRSS");
    buffer.Load();
    const long long peak = statusKb("VmHWM");
    EXPECT_EQ(buffer.Width(), 8192);
    EXPECT_EQ(buffer.Height(), 6144);
    ASSERT_GT(before, 0);
    const long long pictureKb = 8192LL * 6144 * 4 / 1024; // the buffer's own 32-bit pixels
    EXPECT_LT(peak - before, pictureKb + 128 * 1024) << "peak " << peak << " kB, " << before << " kB before";
}

TEST(PicbufStore, RefusalsLeaveNoFileAndKeepTheOldOne)
{
    const TempFolder folder;
    const Bytes oldFile = fileOf(rampImage(5, 5), "p.png");
    writeBytes(folder.file("old.gif"), oldFile);
    writeBytes(folder.file("old.fif"), oldFile);
    std::filesystem::create_directory(folder.file("taken.png"));

    struct Case {
        const char* name;
        int code;
        int number;
        const char* message;
    };
    constexpr int refused = forms::errInvalidProcedureCall;
    constexpr int access = forms::errPathFileAccess;
    const Case cases[] = {
        {"old.gif", picbuf::ImageFormatByExtension, refused, "GIF save not implemented. Use another format."},
        {"old.fif", picbuf::ImageFormatFif, refused, "FIF save not implemented. Use another format."},
        {"new.png", picbuf::ImageFormatGif, refused, "GIF save not implemented. Use another format."},
        {"taken.png", picbuf::ImageFormatPng, access, "Cannot write"},
        {"no-such-folder/new.png", picbuf::ImageFormatPng, access, "Cannot write"},
        {"", picbuf::ImageFormatPng, access, "Cannot write"},
    };
    const std::vector<std::string> before = folder.names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picbuf::PictureBuffer buffer;
        put(buffer, noiseImage());
        buffer.setImageFormat(c.code);
        buffer.setFilename(folder.file(c.name));

        expectRefusal([&] { buffer.Store(); }, c.number, c.message);

        EXPECT_EQ(folder.names(), before);
    }
    EXPECT_EQ(readBytes(folder.file("old.gif")), oldFile);
    EXPECT_EQ(readBytes(folder.file("old.fif")), oldFile);
}

TEST(PicbufStore, RefusesAReadOnlyFolder)
{
    const TempFolder folder;
    const test_support::UnwritableFolder unwritable(folder.path());
    picbuf::PictureBuffer buffer;
    put(buffer, rampImage());
    buffer.setFilename(folder.file("new.bmp"));

    expectRefusal([&] { buffer.Store(); }, forms::errPathFileAccess, "Cannot write");

    EXPECT_TRUE(folder.names().empty());
}

TEST(PicbufStore, NeedsAPictureAndAName)
{
    const TempFolder folder;
    picbuf::PictureBuffer empty;
    empty.setFilename(folder.file("nothing.bmp"));
    expectRefusal([&] { empty.Store(); }, forms::errInvalidProcedureCall, "No picture");

    picbuf::PictureBuffer unnamed;
    put(unnamed, rampImage());
    expectRefusal([&] { unnamed.Store(); }, kBadFileName, "No file name");
    expectRefusal([&] { unnamed.Load(); }, kBadFileName, "No file name");
    EXPECT_TRUE(folder.names().empty());
}

TEST(PicbufProperties, UnknownImageFormatCodesAreRefused)
{
    picbuf::PictureBuffer buffer;
    buffer.setImageFormat(picbuf::ImageFormatBmp);
    for (const int code : {-1, 8, 11, 255}) {
        SCOPED_TRACE(code);
        expectRefusal([&] { buffer.setImageFormat(code); }, forms::errInvalidPropertyValue, "Invalid property value");
        EXPECT_EQ(buffer.ImageFormat(), picbuf::ImageFormatBmp);
    }
}
