// The system picture loader reads picture files as the picture buffer does: the same formats, the
// same refusals and caps, and it keeps what an icon leaves transparent.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "picture_fixtures.h"
#include "platform/forms/picture.h"
#include "platform/picbuf/picture_file.h"

namespace picbuf_test {
namespace {

// Small picture files of several formats are written into a temporary folder and read back through
// forms::LoadPicture, with picbuf::PictureBuffer reading the same files as the yardstick. Both
// results are turned into plain images, so size and pixels can be compared directly. Files that
// must be refused are then checked by error number and by a piece of the message. A second test
// goes one level down, to ReadPictureFile, to see the alpha bytes that the drawn picture no longer
// shows.
Image imageOfPicture(const forms::Picture& picture) { return imageOfBitmap(picture.Handle()); }

TEST(SystemPictureLoader, ReadsWhatTheBufferReadsAndRefusesWhatItRefuses)
{
    // Three unequal areas: the left half, the upper right quarter and a black lower right quarter.
    // A flip or mirroring in one of the two loaders therefore shows as a pixel error.
    const Image square = makeImage(16, 16, [](int x, int y) { return x < 8 ? 0xC03020u : (y < 8 ? 0x2080E0u : 0u); });
    const TempFolder folder;
    writeBytes(folder.file("icon.ico"), iconFile(square, false));
    writeBytes(folder.file("pointer.cur"), iconFile(square, true));
    writeBytes(folder.file("runs.rle"), rle8BitmapFile(square));
    writeBytes(folder.file("bare.dib"), headerlessDibFile(square));
    writeBytes(folder.file("drawing.wmf"), wmfFile(0xFF0000));
    writeBytes(folder.file("four.gif"), gifFile(makeImage(5, 3, [](int x, int) { return x % 2 ? 0xFFFFFFu : 0u; })));
    for (const char* name : {"icon.ico", "pointer.cur", "runs.rle", "bare.dib", "drawing.wmf", "four.gif"}) {
        SCOPED_TRACE(name);
        picbuf::PictureBuffer buffer;
        buffer.setFilename(folder.file(name));
        buffer.Load();
        const Image loaded = imageOfPicture(forms::LoadPicture(folder.file(name)));
        // Two loaders that both gave nothing would agree on the size, so an empty picture is ruled
        // out first.
        ASSERT_GT(loaded.width, 0);
        EXPECT_EQ(loaded.width, pictureOf(buffer).width);
        EXPECT_EQ(loaded.height, pictureOf(buffer).height);
        EXPECT_EQ(maxChannelError(loaded, pictureOf(buffer)), 0);
    }

    writeBytes(folder.file("drawing.emf"), emfFile());
    writeBytes(folder.file("many.gif"), gifHeaderOnly(8000, 7000));
    // Nothing opens the other end of this FIFO, so a plain blocking open for reading would hang
    // the test instead of failing it.
    ASSERT_EQ(mkfifo(folder.file("fifo.bmp").c_str(), 0600), 0);
    struct Refusal {
        const char* name;
        int number;
        const char* message;
    };
    const Refusal refusals[] = {
        {"drawing.emf", forms::errInvalidPicture, "EMF load not implemented. Use another format."},
        {"many.gif", forms::errInvalidPicture, "too large"},
        {"fifo.bmp", forms::errInvalidPicture, "not a regular file"},
        {"missing.bmp", forms::errFileNotFound, "Cannot open"},
    };
    // The message is searched for as a part, which leaves the loader free to add details such as
    // the path.
    for (const Refusal& r : refusals) {
        try {
            forms::LoadPicture(folder.file(r.name));
            ADD_FAILURE() << r.name << " loaded";
        } catch (const forms::Error& e) {
            EXPECT_EQ(e.Number(), r.number) << r.name;
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << r.name << ": " << e.what();
        }
    }
}

TEST(SystemPictureLoader, KeepsTheTransparencyOfAnIcon)
{
    const Image white = makeImage(8, 8, [](int, int) { return 0xFFFFFFu; });
    const TempFolder folder;
    writeBytes(folder.file("holed.ico"), iconFile(white, false, 3));
    writeBytes(folder.file("solid.ico"), iconFile(white, false));

    const picbuf::FilePicture holed = picbuf::ReadPictureFile(folder.file("holed.ico"));
    ASSERT_TRUE(holed.transparent);
    // Alpha is the top byte of a word. The 3 given to iconFile clears columns 0 to 2, so words 2
    // and 3 lie on either side of the edge.
    EXPECT_EQ(holed.words[2] >> 24, 0u) << "a clear column";
    EXPECT_EQ(holed.words[3] >> 24, 0xFFu) << "an opaque column";
    EXPECT_FALSE(picbuf::ReadPictureFile(folder.file("solid.ico")).transparent);

    // Where nothing shows, drawing sees black, as the buffer's picture does.
    const Image loaded = imageOfPicture(forms::LoadPicture(folder.file("holed.ico")));
    EXPECT_EQ(loaded.at(0, 0), 0u);
    EXPECT_EQ(loaded.at(7, 7), 0xFFFFFFu);
}

} // namespace
} // namespace picbuf_test
