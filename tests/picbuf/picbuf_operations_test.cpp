// The image operations, the picture put and get, and the picture-changed event.

#include "picture_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace picbuf_test;

namespace {

// Grey field with a sharp vertical edge: light on the left, dark on the right.
Image edgeImage()
{
    return makeImage(12, 8, [](int x, int) { return x < 6 ? 0xB0B0B0u : 0x404040u; });
}

double spreadOf(const Image& image)
{
    const double mean = meanLevel(image);
    double sum = 0;
    for (const std::uint32_t pixel : image.rgb) {
        for (const int level : {red(pixel), green(pixel), blue(pixel)}) {
            sum += (level - mean) * (level - mean);
        }
    }
    return std::sqrt(sum / (3.0 * static_cast<double>(image.rgb.size())));
}

Image after(const Image& source, const std::function<void(picbuf::PictureBuffer&)>& operation)
{
    picbuf::PictureBuffer buffer;
    put(buffer, source);
    operation(buffer);
    return pictureOf(buffer);
}

struct Operation {
    const char* name;
    std::function<void(picbuf::PictureBuffer&)> run;
};

const std::vector<Operation>& allOperations()
{
    static const std::vector<Operation> operations = {
        {"Grey", [](picbuf::PictureBuffer& b) { b.Grey(); }},
        {"Negative", [](picbuf::PictureBuffer& b) { b.Negative(); }},
        {"Sharpen", [](picbuf::PictureBuffer& b) { b.Sharpen(); }},
        {"Soften", [](picbuf::PictureBuffer& b) { b.Soften(); }},
        {"NoiseFilter", [](picbuf::PictureBuffer& b) { b.NoiseFilter(); }},
        {"ContrastBrightness", [](picbuf::PictureBuffer& b) { b.ContrastBrightness(0.7, 0.6); }},
        {"Gamma", [](picbuf::PictureBuffer& b) { b.Gamma(7.0); }},
    };
    return operations;
}

} // namespace

TEST(PicbufOperations, NegativeInvertsEveryChannelAndTwiceIsTheIdentity)
{
    const Image source = rampImage();
    const Image once = after(source, [](auto& b) { b.Negative(); });
    const Image twice = after(source, [](auto& b) {
        b.Negative();
        b.Negative();
    });

    for (std::size_t i = 0; i < source.rgb.size(); ++i) {
        ASSERT_EQ(once.rgb[i], source.rgb[i] ^ 0xFFFFFFu) << i;
    }
    EXPECT_EQ(maxChannelError(twice, source), 0);
}

TEST(PicbufOperations, GreyGivesEqualChannelsAndKeepsBlackAndWhite)
{
    const Image source = makeImage(6, 2, [](int x, int y) {
        static const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808000, 0x000000, 0xFFFFFF};
        return colours[(x + y) % 6];
    });
    const Image grey = after(source, [](auto& b) { b.Grey(); });

    for (const std::uint32_t pixel : grey.rgb) {
        EXPECT_EQ(red(pixel), green(pixel));
        EXPECT_EQ(green(pixel), blue(pixel));
    }
    EXPECT_EQ(grey.at(4, 0), 0x000000u);
    EXPECT_EQ(grey.at(5, 0), 0xFFFFFFu);
    // Luma weights: green looks lighter than red, red lighter than blue.
    EXPECT_GT(green(grey.at(1, 0)), green(grey.at(0, 0)));
    EXPECT_GT(green(grey.at(0, 0)), green(grey.at(2, 0)));
}

TEST(PicbufOperations, TheColourTypeTellsGreyPicturesFromColourOnesAndGreyKeepsAGreyOne)
{
    picbuf::PictureBuffer empty;
    EXPECT_EQ(empty.ColourType(), 0);
    const Image colour = makeImage(4, 2, [](int x, int) { return x == 3 ? 0x808081u : 0x808080u; });
    EXPECT_EQ(after(colour, [](auto& b) { EXPECT_EQ(b.ColourType(), 1); }).rgb, colour.rgb);
    const Image grey = makeImage(4, 2, [](int x, int y) { return 0x010101u * static_cast<std::uint32_t>(x * 60 + y); });
    const Image greyed = after(grey, [](auto& b) {
        EXPECT_EQ(b.ColourType(), 2);
        b.Grey();
    });
    EXPECT_LE(maxChannelError(greyed, grey), 1);
}

TEST(PicbufOperations, NeutralSettingsLeaveThePictureAsItIs)
{
    const Image source = rampImage();
    EXPECT_EQ(maxChannelError(after(source, [](auto& b) { b.ContrastBrightness(0.5, 0.5); }), source), 0);
    EXPECT_LE(maxChannelError(after(source, [](auto& b) { b.Gamma(5.0); }), source), 1);
}

TEST(PicbufOperations, BrightnessContrastAndGammaMoveTheLevelsTheRightWay)
{
    const Image source = rampImage();
    const double mean = meanLevel(source);
    const double spread = spreadOf(source);

    EXPECT_GT(meanLevel(after(source, [](auto& b) { b.ContrastBrightness(0.5, 0.8); })), mean + 10);
    EXPECT_LT(meanLevel(after(source, [](auto& b) { b.ContrastBrightness(0.5, 0.2); })), mean - 10);
    EXPECT_GT(spreadOf(after(source, [](auto& b) { b.ContrastBrightness(0.8, 0.5); })), spread * 1.2);
    EXPECT_LT(spreadOf(after(source, [](auto& b) { b.ContrastBrightness(0.2, 0.5); })), spread * 0.8);
    EXPECT_GT(meanLevel(after(source, [](auto& b) { b.Gamma(10.0); })), mean + 10);
    EXPECT_LT(meanLevel(after(source, [](auto& b) { b.Gamma(1.0); })), mean - 10);
}

TEST(PicbufOperations, AdjustmentsStartFromTheCurrentPicture)
{
    const Image source = rampImage();
    const Image once = after(source, [](auto& b) { b.ContrastBrightness(0.5, 0.7); });
    const Image twice = after(source, [](auto& b) {
        b.ContrastBrightness(0.5, 0.7);
        b.ContrastBrightness(0.5, 0.7);
    });
    EXPECT_GT(meanLevel(twice), meanLevel(once) + 5);
}

TEST(PicbufOperations, SoftenBlursAnEdgeAndSharpenSteepensIt)
{
    const Image edge = edgeImage();
    const int step = green(edge.at(5, 4)) - green(edge.at(6, 4));

    const Image soft = after(edge, [](auto& b) { b.Soften(); });
    EXPECT_LT(green(soft.at(5, 4)) - green(soft.at(6, 4)), step);

    const Image sharp = after(edge, [](auto& b) { b.Sharpen(); });
    EXPECT_GT(green(sharp.at(5, 4)) - green(sharp.at(6, 4)), step);
    // Far from the edge the flat field stays as it was.
    EXPECT_EQ(sharp.at(0, 4), edge.at(0, 4));
}

TEST(PicbufOperations, NoiseFilterRemovesASpeckAndKeepsAnEdge)
{
    Image speckled = edgeImage();
    speckled.rgb[2 * speckled.width + 2] = 0xFFFFFFu;
    speckled.rgb[5 * speckled.width + 9] = 0x000000u;

    const Image filtered = after(speckled, [](auto& b) { b.NoiseFilter(); });

    EXPECT_EQ(maxChannelError(filtered, edgeImage()), 0);
}

TEST(PicbufOperations, OperationsOnAnEmptyBufferAndBadGammaAreErrors)
{
    for (const Operation& operation : allOperations()) {
        SCOPED_TRACE(operation.name);
        picbuf::PictureBuffer empty;
        int changes = 0;
        empty.PictureChanged = [&] { ++changes; };
        EXPECT_THROW(operation.run(empty), picbuf::Error);
        EXPECT_EQ(changes, 0);
    }
    for (const double gamma : {0.0, -1.0, std::nan("")}) {
        picbuf::PictureBuffer buffer;
        put(buffer, rampImage());
        EXPECT_THROW(buffer.Gamma(gamma), picbuf::Error) << gamma;
    }
}

TEST(PicbufEvent, RaisedOnceInsideEveryChangeWithTheNewPictureInPlace)
{
    const TempFolder folder;
    {
        picbuf::PictureBuffer writer;
        put(writer, edgeImage());
        writer.setFilename(folder.file("edge.bmp"));
        writer.Store();
    }
    std::vector<Operation> changes = allOperations();
    changes.push_back({"put", [](picbuf::PictureBuffer& b) { put(b, edgeImage()); }});
    changes.push_back({"put from a buffer", [](picbuf::PictureBuffer& b) {
                           picbuf::PictureBuffer other;
                           put(other, edgeImage());
                           b.setPicture(other);
                       }});
    changes.push_back({"Load", [&](picbuf::PictureBuffer& b) {
                           b.setFilename(folder.file("edge.bmp"));
                           b.Load();
                       }});

    for (const Operation& change : changes) {
        SCOPED_TRACE(change.name);
        picbuf::PictureBuffer buffer;
        put(buffer, rampImage(12, 8));
        int raised = 0;
        Image seenInside;
        bool returned = false;
        buffer.PictureChanged = [&] {
            ++raised;
            EXPECT_FALSE(returned);
            seenInside = pictureOf(buffer);
        };

        change.run(buffer);
        returned = true;

        EXPECT_EQ(raised, 1);
        EXPECT_EQ(seenInside.rgb, pictureOf(buffer).rgb);
    }
}

TEST(PicbufEvent, AHandlerMayPutPicturesIntoBuffersAgain)
{
    // The processing panel's chain: the working copy's change shows the adjusted picture, then the
    // working copy is reset to the base, whose change must not be shown.
    picbuf::PictureBuffer original;
    picbuf::PictureBuffer edit;
    picbuf::PictureBuffer visible;
    put(original, rampImage());
    edit.setPicture(original);
    visible.setPicture(original);
    bool resetPending = false;
    edit.PictureChanged = [&] {
        if (!resetPending) {
            visible.setPicture(edit);
        } else {
            resetPending = false;
        }
    };

    for (const double brightness : {0.9, 0.6}) {
        edit.ContrastBrightness(0.5, brightness);
        resetPending = true;
        edit.setPicture(original);
    }

    EXPECT_EQ(pictureOf(visible).rgb, after(rampImage(), [](auto& b) { b.ContrastBrightness(0.5, 0.6); }).rgb);
    EXPECT_EQ(pictureOf(edit).rgb, rampImage().rgb);
    EXPECT_FALSE(resetPending);
}

TEST(PicbufPicture, GetGivesAnIndependentCopyAndPutCopiesToo)
{
    picbuf::PictureBuffer buffer;
    EXPECT_EQ(buffer.Picture(), 0);
    EXPECT_FALSE(buffer.HasPicture());

    const Bitmap source(rampImage());
    buffer.setPicture(source.get());
    gdi::LockBitmap(source.get()).pixels[0] = 0xFF123456u; // the caller's bitmap changes later
    const Bitmap taken(buffer.Picture());
    buffer.Negative();

    EXPECT_EQ(taken.image().rgb, rampImage().rgb);
    EXPECT_EQ(buffer.Width(), rampImage().width);
    EXPECT_EQ(buffer.Height(), rampImage().height);
    const Bitmap takenAgain(buffer.Picture());
    EXPECT_NE(takenAgain.get(), taken.get());
}

TEST(PicbufPicture, PutOfNothingEmptiesAndAnUnknownHandleIsRefused)
{
    picbuf::PictureBuffer buffer;
    put(buffer, rampImage());
    int changes = 0;
    buffer.PictureChanged = [&] { ++changes; };

    EXPECT_THROW(buffer.setPicture(gdi::HBITMAP{987654}), picbuf::Error);
    EXPECT_TRUE(buffer.HasPicture());
    EXPECT_EQ(changes, 0);

    buffer.setPicture(gdi::HBITMAP{0});
    EXPECT_FALSE(buffer.HasPicture());
    EXPECT_EQ(changes, 1);
}
