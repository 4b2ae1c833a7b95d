// Storing and loading picture files: every writable format, the JPEG quality, choosing the
// format by code or by name, and the formats that are only read.

#include "picture_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace picbuf_test;

namespace {

// What a written file starts with, so the format is checked on the bytes rather than on our own reader.
enum class Signature { Tiff, Targa, Bmp, Pcx, Jpeg, Png };

// Compares the first bytes of the file with the marks each format is known by. startsWith checks
// the length first, so a file that is empty or too short gives false instead of being read past
// its end.
bool hasSignature(const Bytes& file, Signature signature)
{
    auto startsWith = [&](std::initializer_list<unsigned char> head) {
        return file.size() >= head.size() && std::equal(head.begin(), head.end(), file.begin());
    };
    switch (signature) {
    case Signature::Tiff: return startsWith({'I', 'I', 42, 0}) || startsWith({'M', 'M', 0, 42});
    // Targa has no mark at its start, so header fields are checked instead: no colour map, and
    // true-colour pixels either plain (2) or run-length coded (10), in a file longer than the
    // 18-byte header.
    case Signature::Targa: return file.size() > 18 && file[1] == 0 && (file[2] == 2 || file[2] == 10);
    case Signature::Bmp: return startsWith({'B', 'M'});
    case Signature::Pcx: return startsWith({0x0A});
    case Signature::Jpeg: return startsWith({0xFF, 0xD8, 0xFF});
    case Signature::Png: return startsWith({0x89, 'P', 'N', 'G'});
    }
    return false;
}

struct WritableFormat {
    const char* name;
    int code;
    const char* extension;
    Signature signature;
    int maxError; // 0 for a lossless format
};

// Dib shares the Bmp signature, since both are expected to start with the BM file header. Jpeg is
// the one lossy entry: a channel may be off by up to 40 at the quality of 95 the round trip uses.
const WritableFormat kWritableFormats[] = {
    {"Tiff", picbuf::ImageFormatTiff, "tif", Signature::Tiff, 0},
    {"Targa", picbuf::ImageFormatTarga, "tga", Signature::Targa, 0},
    {"Bmp", picbuf::ImageFormatBmp, "bmp", Signature::Bmp, 0},
    {"Dib", picbuf::ImageFormatDib, "dib", Signature::Bmp, 0},
    {"Pcx", picbuf::ImageFormatPcx, "pcx", Signature::Pcx, 0},
    {"Jpeg", picbuf::ImageFormatJpeg, "jpg", Signature::Jpeg, 40},
    {"Png", picbuf::ImageFormatPng, "png", Signature::Png, 0},
};

class WritableFormats : public ::testing::TestWithParam<WritableFormat> {};

// Writes with one buffer and reads with another, so the result can come only from the file. The
// reader is given a name but no format code. A quality of 0 stands for
// picbuf::kDefaultJpegQuality.
Image storeAndLoad(const Image& picture, const std::string& path, int code, int quality = 0)
{
    picbuf::PictureBuffer writer;
    put(writer, picture);
    writer.setImageFormat(code);
    writer.setWriteCompression(quality);
    writer.setFilename(path);
    writer.Store();

    picbuf::PictureBuffer reader;
    reader.setFilename(path);
    reader.Load();
    return pictureOf(reader);
}

} // namespace

TEST_P(WritableFormats, RoundTripKeepsThePicture)
{
    const WritableFormat& format = GetParam();
    const TempFolder folder;
    const Image source = rampImage();
    const std::string path = folder.file(std::string("picture.") + format.extension);

    // Both passes write the same path, first by the explicit code and then by the extension, so
    // the second store also replaces the file of the first.
    for (const int code : {format.code, static_cast<int>(picbuf::ImageFormatByExtension)}) {
        SCOPED_TRACE(code);
        const Image loaded = storeAndLoad(source, path, code, 95);
        EXPECT_TRUE(hasSignature(readBytes(path), format.signature));
        ASSERT_EQ(loaded.width, source.width);
        ASSERT_EQ(loaded.height, source.height);
        EXPECT_LE(maxChannelError(loaded, source), format.maxError);
    }
    // After two stores the folder has to hold this one file, with no helper file left beside it.
    EXPECT_EQ(folder.names(), std::vector<std::string>{std::string("picture.") + format.extension});
}

INSTANTIATE_TEST_SUITE_P(Picbuf, WritableFormats, ::testing::ValuesIn(kWritableFormats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PicbufStore, CodeDecidesOverExtensionAndUnknownNamesGetBmp)
{
    struct Case {
        int code;
        const char* name;
        Signature expected;
    };
    // An explicit code wins over the name. By extension, case is ignored and the long spellings
    // count too, while an unknown extension or none at all gives Bmp.
    const Case cases[] = {
        {picbuf::ImageFormatJpeg, "named.png", Signature::Jpeg},
        {picbuf::ImageFormatPng, "named.jpg", Signature::Png},
        {picbuf::ImageFormatByExtension, "photo.JPEG", Signature::Jpeg},
        {picbuf::ImageFormatByExtension, "scan.TIFF", Signature::Tiff},
        {picbuf::ImageFormatByExtension, "holiday.photo", Signature::Bmp},
        {picbuf::ImageFormatByExtension, "0Default", Signature::Bmp},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name);
        const Image loaded = storeAndLoad(rampImage(), path, c.code);
        EXPECT_TRUE(hasSignature(readBytes(path), c.expected));
        EXPECT_EQ(loaded.width, rampImage().width);
    }
}

TEST(PicbufStore, JpegQualityIsHonoured)
{
    const TempFolder folder;
    // Noise is full of fine detail, which JPEG discards more of as the quality falls, so the sizes
    // and errors at 10 and 95 lie clearly apart.
    const Image source = noiseImage();
    const Image rough = storeAndLoad(source, folder.file("q10.jpg"), picbuf::ImageFormatJpeg, 10);
    const Image fine = storeAndLoad(source, folder.file("q95.jpg"), picbuf::ImageFormatJpeg, 95);

    EXPECT_LT(readBytes(folder.file("q10.jpg")).size(), readBytes(folder.file("q95.jpg")).size());
    EXPECT_GT(meanChannelError(rough, source), meanChannelError(fine, source));
}

TEST(PicbufStore, QualityOutsideOneTo99IsStoredAsTheNearestAndZeroAsTheDefault)
{
    struct Case {
        int asSet;
        int storedAs;
    };
    const Case cases[] = {{0, picbuf::kDefaultJpegQuality}, {-5, 1}, {150, 99}};
    const TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asSet);
        storeAndLoad(noiseImage(), folder.file("set.jpg"), picbuf::ImageFormatJpeg, c.asSet);
        storeAndLoad(noiseImage(), folder.file("expected.jpg"), picbuf::ImageFormatJpeg, c.storedAs);
        // Equal bytes show that both settings had the same effect on the encoder: -5 has to store
        // the same file as 1, and 150 the same as 99.
        EXPECT_EQ(readBytes(folder.file("set.jpg")), readBytes(folder.file("expected.jpg")));
    }
}

TEST(PicbufStore, PropertiesKeepTheirValuesAcrossStores)
{
    const TempFolder folder;
    picbuf::PictureBuffer buffer;
    put(buffer, rampImage());
    buffer.setImageFormat(picbuf::ImageFormatJpeg);
    buffer.setWriteCompression(30);
    buffer.setFilename(folder.file("a.jpg"));
    buffer.Store();
    buffer.Store();

    EXPECT_EQ(buffer.ImageFormat(), picbuf::ImageFormatJpeg);
    EXPECT_EQ(buffer.WriteCompression(), 30);
    EXPECT_EQ(buffer.Filename(), folder.file("a.jpg"));
}

TEST(PicbufStore, ReplacesAnExistingFileWhole)
{
    const TempFolder folder;
    const std::string path = folder.file("same.png");
    // The filler is longer than the new picture's file, so a store that wrote over the start
    // without shortening the file would leave 100000 bytes and fail the size check below.
    writeBytes(path, Bytes(100000, 0x55));

    const Image loaded = storeAndLoad(rampImage(), path, picbuf::ImageFormatPng);

    EXPECT_EQ(maxChannelError(loaded, rampImage()), 0);
    EXPECT_LT(readBytes(path).size(), 100000u);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"same.png"});
}

TEST(PicbufLoad, ReadsTheFormatsItDoesNotWrite)
{
    const Image fourColours = makeImage(5, 3, [](int x, int y) {
        static const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
        return colours[(x + y) % 4];
    });
    // The left half is one colour and the right half is split into top and bottom, so a picture
    // read mirrored or upside down does not match.
    const Image square =
        makeImage(16, 16, [](int x, int y) { return x < 8 ? 0xC03020u : (y < 8 ? 0x2080E0u : 0x000000u); });
    // No ink, cyan, magenta and yellow, black.
    const Image inks = makeImage(4, 1, [](int x, int) {
        static const std::uint32_t colours[] = {0xFFFFFF, 0x00FFFF, 0xFF0000, 0x000000};
        return colours[x];
    });
    struct Case {
        const char* name;
        Bytes file;
        Image expected;
    };
    // The four ink words hold cyan, magenta, yellow and black from the high byte down: 0x00FFFF00
    // is full magenta and yellow, which gives red, 0xFF0000. misnamed.jpg holds a GIF, so the
    // content has to decide over the extension.
    const Case cases[] = {
        {"four.gif", gifFile(fourColours), fourColours},
        {"icon.ico", iconFile(square, false), square},
        {"pointer.cur", iconFile(square, true), square},
        {"runs.rle", rle8BitmapFile(square), square},
        {"bare.dib", headerlessDibFile(rampImage()), rampImage()},
        {"misnamed.jpg", gifFile(fourColours), fourColours},
        {"inks.tif", cmykTiffFile({0x00000000, 0xFF000000, 0x00FFFF00, 0x000000FF}), inks},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder.file(c.name), c.file);
        // A new buffer for each case keeps a picture from an earlier load from passing for this
        // one.
        picbuf::PictureBuffer buffer;
        buffer.setFilename(folder.file(c.name));
        buffer.Load();
        const Image loaded = pictureOf(buffer);
        ASSERT_EQ(loaded.width, c.expected.width);
        ASSERT_EQ(loaded.height, c.expected.height);
        EXPECT_EQ(maxChannelError(loaded, c.expected), 0);
    }
}

TEST(PicbufLoad, ReadsAWindowsMetafile)
{
    const TempFolder folder;
    writeBytes(folder.file("drawing.wmf"), wmfFile(0xFF0000));
    picbuf::PictureBuffer buffer;
    buffer.setFilename(folder.file("drawing.wmf"));
    buffer.Load();

    const Image loaded = pictureOf(buffer);
    // A metafile holds drawing commands rather than a fixed grid of pixels, so neither an exact
    // size nor an exact colour is asked for: the centre, away from the edges, only has to be
    // clearly red.
    ASSERT_GT(loaded.width, 4);
    ASSERT_GT(loaded.height, 4);
    const std::uint32_t centre = loaded.at(loaded.width / 2, loaded.height / 2);
    EXPECT_GT(red(centre), 200);
    EXPECT_LT(green(centre), 50);
    EXPECT_LT(blue(centre), 50);
}
