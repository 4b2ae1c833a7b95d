/*
 * Checks how the gdi layer draws and measures text: glyph colours, rotation, background filling,
 * font size and weight, face names and byte decoding. Most tests make a font with arial, pass it
 * to drawn for its pixels or to extentOf for its size, and compare the ink or the cell. Both
 * helpers delete the font they are given, so a new one is made for every call. Glyphs are checked
 * by bounds and ratios, not by exact shapes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "surfaces.h"

using namespace gdi;
using gdi_test::Surface;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(200, 0, 0);
constexpr COLORREF kBack = RGB(0, 0, 170);

// Counts pixels of exactly kInk and keeps the box around them, edges included. With no ink the box
// stays at its inverted limits, where right - left would overflow, so count must be checked first.
struct Ink {
    int count = 0;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    std::set<COLORREF> colours;
};

// The colour set takes in the whole area, while the count and the box take only exact ink, so a
// blended shade shows up in the set alone.
Ink inkOf(const Surface& s, int width, int height)
{
    Ink ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = s.at(x, y);
            ink.colours.insert(c);
            if (c != kInk)
                continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// Escapement is in tenths of a degree, 900 for a quarter turn. The width comes last here although
// CreateFontA takes it second. The caller owns the font.
HFONT arial(int height, int escapement = 0, int weight = FW_NORMAL, DWORD italic = 0, DWORD underline = 0,
            DWORD strikeOut = 0, int width = 0)
{
    return CreateFontA(height, width, escapement, 0, weight, italic, underline, strikeOut, ANSI_CHARSET, 0, 0, 2, 0,
                       "Arial");
}

// Draws text with a font on a white colour surface in the ink colour, then frees the font.
Ink drawn(Surface& s, HFONT font, int x, int y, const std::string& text, int bkMode = TRANSPARENT)
{
    const HFONT old = SelectObject(s.dc, font);
    SetTextColor(s.dc, kInk);
    SetBkColor(s.dc, kBack);
    SetBkMode(s.dc, bkMode);
    EXPECT_NE(TextOutA(s.dc, x, y, text.data(), static_cast<int>(text.size())), 0);
    SelectObject(s.dc, old);
    DeleteObject(font);
    const SIZE size = GetBitmapSize(s.bitmap);
    return inkOf(s, size.cx, size.cy);
}

SIZE extentOf(HFONT font, const std::string& text)
{
    const HDC dc = CreateCompatibleDC(0);
    const HFONT old = SelectObject(dc, font);
    SIZE size;
    EXPECT_NE(GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size), 0);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return size;
}

} // namespace

TEST(GdiText, GlyphsHaveOnlyTheTextColourWhateverTheFont)
{
    const struct {
        const char* name;
        // A function and not a handle, since drawn deletes the font it gets; each is made just
        // before use.
        HFONT (*make)();
    } fonts[] = {
        {"plain", [] { return arial(-24); }},
        {"bold and italic", [] { return arial(-24, 0, 2400, 255); }},
        {"turned 45 degrees", [] { return arial(-24, 450); }},
        {"turned 90 degrees", [] { return arial(-24, 900); }},
        {"underlined and struck out", [] { return arial(-24, 300, FW_NORMAL, 0, 255, 255); }},
        {"narrow cells", [] { return arial(40, 0, FW_DONTCARE, 0, 0, 0, 10); }},
    };
    for (const auto& f : fonts) {
        Surface s(160, 160, false, kWhite);
        const Ink ink = drawn(s, f.make(), 60, 90, "Wg@Ra");
        EXPECT_GT(ink.count, 50) << f.name;
        // Antialiased edges would add shades between white and ink to the set, and transparent
        // mode keeps kBack out of it.
        EXPECT_EQ(ink.colours, (std::set<COLORREF>{kWhite, kInk})) << f.name << ": no antialiasing colours";
    }
}

TEST(GdiText, EscapementTurnsTheTextAnticlockwiseAroundTheStartPoint)
{
    constexpr int X = 100, Y = 100;
    const SIZE cell = extentOf(arial(-20), "HHHH");
    const struct {
        const char* name;
        int escapement;
        // A quarter turn swaps the sides: with a cell of 60 by 23, the upward box runs from 100 to
        // 123 across and from 40 to 100 down, since y grows downwards.
        int left, top, right, bottom; // the turned cell the ink must lie in
    } cases[] = {
        {"level", 0, X, Y, X + cell.cx, Y + cell.cy},
        {"upward", 900, X, Y - cell.cx, X + cell.cy, Y},
        {"upside down", 1800, X - cell.cx, Y - cell.cy, X, Y},
        {"downward", -900, X - cell.cy, Y, X, Y + cell.cx},
    };
    for (const auto& c : cases) {
        Surface s(200, 200, false, kWhite);
        const Ink ink = drawn(s, arial(-20, c.escapement), X, Y, "HHHH");
        ASSERT_GT(ink.count, 0) << c.name;
        EXPECT_GE(ink.left, c.left - 1) << c.name;
        EXPECT_GE(ink.top, c.top - 1) << c.name;
        EXPECT_LE(ink.right, c.right + 1) << c.name;
        EXPECT_LE(ink.bottom, c.bottom + 1) << c.name;
        // The run of text is the long side of the ink.
        const bool level = c.escapement % 1800 == 0;
        EXPECT_EQ(ink.right - ink.left > ink.bottom - ink.top, level) << c.name;
    }
}

TEST(GdiText, OpaqueModeFillsTheCellBehindTheTextAndTransparentLeavesIt)
{
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Surface s(120, 60, false, kWhite);
        const SIZE cell = extentOf(arial(-20), "Wa");
        const Ink ink = drawn(s, arial(-20), 10, 10, "Wa", mode);
        const COLORREF behind = mode == OPAQUE ? kBack : kWhite;
        EXPECT_EQ(s.at(10, 10), behind) << mode; // the leading above the capitals has no ink
        // The cell covers 10 up to but not including 10 + cell.cx, so this is its last pixel and
        // the probes below fall just outside it.
        EXPECT_EQ(s.at(10 + cell.cx - 1, 10 + cell.cy - 1), behind) << mode;
        EXPECT_EQ(s.at(9, 10), kWhite) << mode;
        EXPECT_EQ(s.at(10 + cell.cx, 10), kWhite) << mode;
        EXPECT_EQ(s.at(10, 10 + cell.cy), kWhite) << mode;
        EXPECT_GT(ink.count, 0);
    }
}

TEST(GdiText, UnderlineAndStrikeOutDrawEvenUnderBlanks)
{
    const struct {
        const char* name;
        DWORD underline, strikeOut;
        bool inked;
    } cases[] = {{"plain", 0, 0, false}, {"underline", 255, 0, true}, {"strike-out", 0, 255, true}};
    for (const auto& c : cases) {
        Surface s(100, 40, false, kWhite);
        const Ink ink = drawn(s, arial(-20, 0, FW_NORMAL, 0, c.underline, c.strikeOut), 5, 5, "     ");
        EXPECT_EQ(ink.count > 0, c.inked) << c.name;
    }
}

TEST(GdiText, HeightWidthAndWeightShapeTheFont)
{
    const SIZE character = extentOf(arial(-30), "Hello");
    const SIZE cell = extentOf(arial(30), "Hello");
    EXPECT_LE(cell.cy, 30) << "a positive height is the whole cell";
    // The cell may fall up to two pixels short of the height asked for, but must not exceed it.
    EXPECT_GE(cell.cy, 28);
    EXPECT_GT(character.cy, 30) << "a negative height is the character without the leading";

    const SIZE narrow = extentOf(arial(40, 0, FW_NORMAL, 0, 0, 0, 10), "Hello");
    const SIZE wide = extentOf(arial(40, 0, FW_NORMAL, 0, 0, 0, 20), "Hello");
    EXPECT_NEAR(static_cast<double>(wide.cx) / narrow.cx, 2.0, 0.25);
    EXPECT_EQ(wide.cy, narrow.cy);

    Surface regular(200, 60, false, kWhite), heavy(200, 60, false, kWhite);
    const int regularInk = drawn(regular, arial(-30), 2, 2, "Hello").count;
    const int heavyInk = drawn(heavy, arial(-30, 0, 2400), 2, 2, "Hello").count;
    // The factor 5 / 4 demands a clear gain: 400 regular pixels would need more than 500 heavy
    // ones.
    EXPECT_GT(heavyInk, regularInk * 5 / 4) << "a weight above the scale draws as the boldest";
}

TEST(GdiText, FaceNamesMatchInstalledFamilies)
{
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},        {"arial", "Liberation Sans"},     {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},  {"DejaVu Serif", "DejaVu Serif"}, {"dejavu sans mono", "DejaVu Sans Mono"},
        {"No Such Face", "Liberation Sans"}, {"", "Liberation Sans"},
    };
    // Case does not matter, and an unknown face falls back to Liberation Sans.
    for (const auto& c : cases)
        EXPECT_EQ(qt::matchFontFamily(QString::fromLatin1(c.face)).toStdString(), c.family) << c.face;

    // The face field of a record is read up to its terminating zero, blanks after it ignored.
    LOGFONTA record;
    record.lfHeight = -12;
    // The twelve bytes copied next are eleven letters and the zero, so blanks remain behind the
    // terminator. If they spoiled the name, the fallback Liberation Sans would show instead of
    // Liberation Mono.
    std::memset(record.lfFaceName, ' ', LF_FACESIZE);
    std::memcpy(record.lfFaceName, "Courier New", 12);
    const HFONT font = CreateFontIndirectA(&record);
    EXPECT_EQ(qt::fontOf(font).family().toStdString(), "Liberation Mono");
    EXPECT_EQ(qt::fontOf(font).pixelSize(), 12);
    DeleteObject(font);
}

TEST(GdiText, BytesThatAreNotUtf8ReadAsLatin1)
{
    // 0xC2 0xB0 is UTF-8 for the degree sign; 0xB0 alone is not valid UTF-8 but is the same sign
    // in Latin-1, so both must be equally wide.
    const SIZE utf8 = extentOf(arial(-20), "\xC2\xB0");
    const SIZE latin1 = extentOf(arial(-20), "\xB0");
    const SIZE two = extentOf(arial(-20), "\xC3\xB0"); // valid UTF-8 for one other letter
    EXPECT_EQ(latin1.cx, utf8.cx);
    EXPECT_GT(utf8.cx, 0);
    EXPECT_NE(two.cx, 2 * utf8.cx);
}

TEST(GdiText, MonochromeTargetsGetBlackAndWhiteText)
{
    Surface s(80, 40, true);
    const HFONT font = arial(-20);
    const HFONT old = SelectObject(s.dc, font);
    // Nearly white, so it must be stored as white; on a surface that starts black, both colours
    // then have to appear and nothing between.
    SetTextColor(s.dc, RGB(240, 240, 240));
    SetBkMode(s.dc, TRANSPARENT);
    ASSERT_NE(TextOutA(s.dc, 2, 2, "Wo", 2), 0);
    SelectObject(s.dc, old);
    DeleteObject(font);
    std::set<COLORREF> colours;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            colours.insert(s.at(x, y));
    EXPECT_EQ(colours, (std::set<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)}));
}
