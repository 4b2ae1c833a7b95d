/*
 * Checks the layout a scanner announces for a frame and turns the frame's bytes into 32-bit
 * pixels. frameByteLimit refuses layouts that cannot be a picture and otherwise gives the ceiling
 * on the frame's bytes, which add applies before it reads a sample. The first frame fixes the
 * picture's width and starting height, and single-colour frames then each fill in their own
 * channel. The mask channelsSeen_ ties the calls together: add refuses a channel already filled,
 * and picture gives nothing out until all three are there. Grey and RGB frames fill the whole mask
 * at once.
 */
#include "platform/twain/scan_frames.h"

#include <algorithm>
#include <string>

#include "platform/forms/types.h"
#include "platform/picbuf/picbuf.h"

namespace twain::detail {
namespace {

forms::Error notAPicture(const std::string& why)
{
    return forms::Error(forms::errInvalidPicture, "The scanner sent no usable picture: " + why);
}

// A red, green or blue frame carries one sample a pixel, just as a grey one does.
int channelsOf(FrameKind kind) { return kind == FrameKind::Rgb ? 3 : 1; }

// Rounds up to whole bytes: 10 pixels of 1-bit RGB are 30 bits and need 4 bytes. Call it only
// after depth and width were checked, as a negative width would become a huge size in the cast.
std::size_t minimalBytesPerLine(const FrameLayout& layout)
{
    const std::size_t bits = static_cast<std::size_t>(layout.pixelsPerLine) *
                             static_cast<std::size_t>(channelsOf(layout.kind)) * static_cast<std::size_t>(layout.depth);
    return (bits + 7) / 8;
}

// Sample i of a line, scaled to 0..255. A set bit of a 1-bit grey frame is ink (black), of a 1-bit
// colour frame full light; 16-bit samples come in the machine's byte order.
std::uint32_t sampleAt(const std::uint8_t* line, std::size_t i, int depth, bool grey)
{
    switch (depth) {
    // The leftmost pixel is the highest bit: sample 10 is in byte 1 under mask 0x20. Comparing
    // with grey inverts grey frames only, so a set bit gives 0 there and 255 in a colour frame.
    case 1: return ((line[i / 8] & (0x80u >> (i % 8))) != 0) != grey ? 255u : 0u;
    case 8: return line[i];
    default: {
        std::uint16_t value;
        // Copied bytewise because the line may start at an odd address, where a 16-bit read
        // through a cast pointer is undefined. The high byte is then kept: 0xABCD becomes 0xAB.
        std::copy_n(line + 2 * i, 2, reinterpret_cast<std::uint8_t*>(&value));
        return value >> 8;
    }
    }
}

unsigned channelBitsOf(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Red: return 1;
    case FrameKind::Green: return 2;
    case FrameKind::Blue: return 4;
    default: return 7;
    }
}

int shiftOf(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Red: return 16;
    case FrameKind::Green: return 8;
    default: return 0;
    }
}

} // namespace

std::size_t frameByteLimit(const FrameLayout& layout)
{
    if (layout.depth != 1 && layout.depth != 8 && layout.depth != 16)
        throw notAPicture(std::to_string(layout.depth) + " bits a sample");
    if (layout.pixelsPerLine <= 0 || layout.pixelsPerLine > picbuf::kMaxPictureSide)
        throw notAPicture(std::to_string(layout.pixelsPerLine) + " pixels a line");
    // -1, for a length not yet known, passes here; 0 and other negative counts do not.
    if (layout.lines == 0 || layout.lines < -1 || layout.lines > picbuf::kMaxPictureSide)
        throw notAPicture(std::to_string(layout.lines) + " lines");
    const std::size_t minimal = minimalBytesPerLine(layout);
    // Lines may end in padding or wasted pixels, but a few hundred bytes of it at most.
    constexpr std::size_t kMaxLinePadding = 1024;
    // The sign is tested before the casts, which would turn a negative count into a huge one.
    if (layout.bytesPerLine <= 0 || static_cast<std::size_t>(layout.bytesPerLine) < minimal ||
        static_cast<std::size_t>(layout.bytesPerLine) > minimal + kMaxLinePadding)
        throw notAPicture(std::to_string(layout.bytesPerLine) + " bytes a line");
    // Both caps apply, on the side and on the number of pixels. The width was found positive
    // above, so the division holds.
    const long long maxLines =
        std::min<long long>(picbuf::kMaxPictureSide, picbuf::kMaxPicturePixels / layout.pixelsPerLine);
    if (layout.lines > maxLines)
        throw notAPicture("larger than the picture buffer takes");
    // A frame of unknown length may grow to the most lines this width allows. With a known length
    // the limit is exact: 50 lines of 100 bytes allow 5000.
    const long long lines = layout.lines > 0 ? layout.lines : maxLines;
    return static_cast<std::size_t>(lines) * static_cast<std::size_t>(layout.bytesPerLine);
}

void FrameAssembler::add(const FrameLayout& layout, std::span<const std::uint8_t> bytes)
{
    const std::size_t limit = frameByteLimit(layout);
    const std::size_t bytesPerLine = static_cast<std::size_t>(layout.bytesPerLine);
    // The height comes from the bytes received, not from layout.lines: 1050 bytes at 100 a line
    // make 10 rows, and the odd 50 are dropped.
    int rows = static_cast<int>(std::min(bytes.size(), limit) / bytesPerLine);
    if (rows == 0)
        throw notAPicture("no whole line");

    const unsigned channels = channelBitsOf(layout.kind);
    if (channelsSeen_ == 0) {
        picture_.width = layout.pixelsPerLine;
        picture_.height = rows;
        // Opaque black to start with, so that colour frames can add their channels by OR.
        picture_.words.assign(static_cast<std::size_t>(picture_.width) * static_cast<std::size_t>(rows), 0xFF000000u);
    } else if ((channelsSeen_ & channels) != 0 || layout.pixelsPerLine != picture_.width) {
        // A grey or RGB frame has mask 7 and so clashes with any frame before it, as does a second
        // red one.
        throw notAPicture("its colour frames do not match");
    } else if (rows < picture_.height) {
        // A colour frame shorter than the first: the picture keeps the lines all frames have.
        picture_.height = rows;
        // The width stays the same, so cutting the end removes whole bottom rows and leaves the
        // others in place.
        picture_.words.resize(static_cast<std::size_t>(picture_.width) * static_cast<std::size_t>(rows));
    }
    // A later frame taller than the picture has its surplus rows ignored.
    rows = std::min(rows, picture_.height);

    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* line = bytes.data() + static_cast<std::size_t>(y) * bytesPerLine;
        std::uint32_t* out =
            picture_.words.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.width);
        for (int x = 0; x < picture_.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(x);
            if (layout.kind == FrameKind::Rgb) {
                out[x] = 0xFF000000u | (sampleAt(line, 3 * i, layout.depth, false) << 16) |
                         (sampleAt(line, 3 * i + 1, layout.depth, false) << 8) |
                         sampleAt(line, 3 * i + 2, layout.depth, false);
            } else if (layout.kind == FrameKind::Grey) {
                const std::uint32_t v = sampleAt(line, i, layout.depth, true);
                out[x] = 0xFF000000u | (v << 16) | (v << 8) | v;
            } else {
                // OR is enough because the mask check has made sure that this channel is still 0
                // in every pixel.
                out[x] |= sampleAt(line, i, layout.depth, false) << shiftOf(layout.kind);
            }
        }
    }
    channelsSeen_ |= channels;
}

ScannedPicture FrameAssembler::picture() const
{
    if (channelsSeen_ == 0)
        throw notAPicture("no frame");
    // Red and green alone make 3, not 7.
    if (channelsSeen_ != 7)
        throw notAPicture("a colour frame is missing");
    return picture_;
}

} // namespace twain::detail
