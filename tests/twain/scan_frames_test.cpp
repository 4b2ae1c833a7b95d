// What a device announces is checked before anything is read: frames that are no picture, or a
// larger one than the picture buffer takes, are refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/forms/types.h"
#include "platform/picbuf/picbuf.h"
#include "platform/twain/scan_frames.h"

namespace {

using twain::detail::FrameAssembler;
using twain::detail::FrameKind;
using twain::detail::FrameLayout;

TEST(ScanFrames, LayoutsThatAreNoPictureOrTooLargeAreRefused)
{
    struct Case {
        const char* name;
        FrameLayout layout;
    };
    const int side = picbuf::kMaxPictureSide;
    // The numbers are bits a sample, pixels a line, bytes a line and lines. Ten RGB pixels of 8
    // bits need 30 bytes, so 29 is too few; 17 line art pixels need 3 bytes, so 2 is one short.
    // The last case keeps both sides at the cap and breaks the limit on their product.
    const Case cases[] = {
        {"4 bits a sample", {FrameKind::Grey, 4, 10, 5, 10}},
        {"no pixels", {FrameKind::Grey, 8, 0, 0, 10}},
        {"negative pixels", {FrameKind::Rgb, 8, -3, 9, 10}},
        {"no lines", {FrameKind::Grey, 8, 10, 10, 0}},
        {"negative lines", {FrameKind::Grey, 8, 10, 10, -2}},
        {"lines shorter than their pixels", {FrameKind::Rgb, 8, 10, 29, 10}},
        {"a line art line one byte short", {FrameKind::Grey, 1, 17, 2, 10}},
        {"lines padded beyond reason", {FrameKind::Grey, 8, 10, 1 << 30, 10}},
        {"wider than the cap", {FrameKind::Grey, 8, side + 1, side + 1, 10}},
        {"taller than the cap", {FrameKind::Grey, 8, 10, 10, side + 1}},
        {"more pixels than the cap", {FrameKind::Grey, 8, side, side, side}},
    };
    for (const Case& c : cases) {
        // A layout that is accepted runs on into ADD_FAILURE; an exception of another type leaves
        // the loop and fails the test.
        try {
            twain::detail::frameByteLimit(c.layout);
            ADD_FAILURE() << c.name << " taken";
        } catch (const forms::Error& e) {
            EXPECT_EQ(e.Number(), forms::errInvalidPicture) << c.name;
        }
    }
    // A hand scanner announces no height: the frame may bring as many lines as the caps allow.
    const FrameLayout hand{FrameKind::Grey, 8, 1000, 1000, -1};
    // A height of -1 means unknown and gives 1000 bytes a line times the largest side, while the
    // -2 above is refused.
    EXPECT_EQ(twain::detail::frameByteLimit(hand), std::size_t{picbuf::kMaxPictureSide} * 1000u);
}

TEST(ScanFrames, SixteenBitSamplesComeInTheMachinesOrderAndPartialLinesAreDropped)
{
    // Two pixels of one line and a half line after it.
    std::vector<std::uint16_t> samples = {0x1234, 0xAB00, 0x00FF, 0xFFFF, 0x8000, 0x7FFF, 0x4321};
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    // Copying the memory gives the bytes the host's own order, so the test holds on machines of
    // either byte order.
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    FrameAssembler frames;
    frames.add({FrameKind::Rgb, 16, 2, 12, -1}, bytes);
    const auto picture = frames.picture();
    ASSERT_EQ(picture.width, 2);
    ASSERT_EQ(picture.height, 1);
    // The high byte of each sample is kept: 0x1234, 0xAB00 and 0x00FF become 12, AB and 00. In the
    // next pixel 0x7FFF gives 7F, so samples are cut, not rounded.
    EXPECT_EQ(picture.words[0], 0xFF12AB00u);
    EXPECT_EQ(picture.words[1], 0xFFFF807Fu);
}

TEST(ScanFrames, ColourFramesMustMatchAndAllArrive)
{
    const std::vector<std::uint8_t> line(4, 0x80);
    {
        FrameAssembler frames;
        frames.add({FrameKind::Red, 8, 4, 4, 1}, line);
        frames.add({FrameKind::Green, 8, 4, 4, 1}, line);
        EXPECT_THROW(frames.picture(), forms::Error) << "no blue frame";
        // The refused calls must leave no trace, since the same assembler takes the right blue
        // frame afterwards and then gives the picture.
        EXPECT_THROW(frames.add({FrameKind::Green, 8, 4, 4, 1}, line), forms::Error) << "green twice";
        EXPECT_THROW(frames.add({FrameKind::Blue, 8, 3, 3, 1}, line), forms::Error) << "another width";
        frames.add({FrameKind::Blue, 8, 4, 4, 1}, line);
        EXPECT_EQ(frames.picture().words[3], 0xFF808080u);
    }
    FrameAssembler empty;
    EXPECT_THROW(empty.picture(), forms::Error);
    EXPECT_THROW(empty.add({FrameKind::Grey, 8, 4, 4, 1}, std::vector<std::uint8_t>(3)), forms::Error)
        << "no whole line";
}

} // namespace
