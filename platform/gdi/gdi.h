#pragma once

// The raster layer: device contexts, bitmaps, brushes and fonts addressed by 32-bit handles in one
// process-wide table, with the classic calls and their classic meaning. Pixels are 32-bit; a
// monochrome bitmap holds only black and white and converts through the background and text
// colours when it meets a colour bitmap. Every call clips: nothing reads or writes outside a bitmap.

#include <cstdint>

namespace gdi {

using HANDLE = std::int32_t;
using HGDIOBJ = HANDLE;
using HDC = HANDLE;
using HBITMAP = HANDLE;
using HFONT = HANDLE;
using HBRUSH = HANDLE;
using COLORREF = std::uint32_t; // 0x00BBGGRR
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using BOOL = int;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Raster operations.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;
constexpr DWORD PATCOPY = 0x00F00021;

// Flood fill kinds.
constexpr UINT FLOODFILLBORDER = 0;
constexpr UINT FLOODFILLSURFACE = 1;

// Background modes for text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// GetDeviceCaps indexes.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Font weights and character sets.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD ANSI_CHARSET = 0;

constexpr int LF_FACESIZE = 32;

struct LOGFONTA {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0; // tenths of a degree, anticlockwise
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = FW_NORMAL;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

struct SIZE {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// Device contexts. A memory DC starts with a 1 x 1 monochrome bitmap selected, as it always has.
HDC CreateCompatibleDC(HDC hdc);
HDC CreateDCA(const char* driver, const char* device, const char* output, const void* initData);
BOOL DeleteDC(HDC hdc);

// Bitmaps. A compatible bitmap takes the format of the bitmap selected into hdc (colour for a
// screen or picture-box DC); CreateBitmap with 1 plane and 1 bit per pixel makes a monochrome one.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);

HBRUSH CreateSolidBrush(COLORREF colour);

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const char* faceName);
HFONT CreateFontIndirectA(const LOGFONTA* logFont);

// Returns the object of the same kind that was selected before, or 0 when hdc or obj is unknown.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
BOOL DeleteObject(HGDIOBJ obj);

COLORREF SetBkColor(HDC hdc, COLORREF colour);
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF colour);
COLORREF GetTextColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);

COLORREF GetPixel(HDC hdc, int x, int y); // CLR_INVALID outside the bitmap
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour);

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);

// Fill with the selected brush: FloodFill stops at the border colour; ExtFloodFill with
// FLOODFILLSURFACE fills the area of that colour.
BOOL FloodFill(HDC hdc, int x, int y, COLORREF colour);
BOOL ExtFloodFill(HDC hdc, int x, int y, COLORREF colour, UINT fillType);

// Text with the selected font, rotated by its escapement, in the text colour; the background
// behind it is filled in OPAQUE mode only. Text bytes are read as UTF-8, or as Latin-1 when they are
// not valid UTF-8.
BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length);
BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int length, SIZE* size);

int GetDeviceCaps(HDC hdc, int index);
DWORD GetTickCount();

// Extensions of this platform, for code that works on whole pictures.

// The pixels of a bitmap, rows top-down, each pixel a 32-bit word 0xFFRRGGBB (blue in the low
// byte; the top byte is written as 0xFF and ignored on reading). Valid until the bitmap is deleted
// or resized.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // pixels per row
    bool monochrome = false;
    explicit operator bool() const { return pixels != nullptr; }
};
PixelView LockBitmap(HBITMAP bitmap);
SIZE GetBitmapSize(HBITMAP bitmap); // 0 x 0 for an unknown handle
HBITMAP GetCurrentBitmap(HDC hdc);  // the bitmap selected into hdc, or 0
HFONT GetCurrentFont(HDC hdc);      // the font selected into hdc, or 0 for the default
bool IsBitmap(HGDIOBJ obj);
bool IsDC(HDC hdc);

// Converts between the pixel word of a PixelView and a COLORREF.
constexpr COLORREF PixelToColour(std::uint32_t pixel)
{
    return RGB(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
               static_cast<int>(pixel & 0xFF));
}
constexpr std::uint32_t ColourToPixel(COLORREF colour)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | static_cast<std::uint32_t>(GetBValue(colour));
}

} // namespace gdi
