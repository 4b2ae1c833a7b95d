#pragma once

// The process-wide table of gdi objects. Every public call takes the table lock for its whole run,
// so the engine can draw on its own thread while the program draws on the GUI thread.

#include <QFont>
#include <QImage>

#include <memory>
#include <mutex>

#include "platform/gdi/gdi.h"

namespace gdi::detail {

constexpr std::uint32_t kBlackPixel = 0xFF000000u;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;

struct Bitmap {
    QImage image;            // always Format_RGB32
    bool monochrome = false; // then only kBlackPixel and kWhitePixel occur
    bool stock = false;      // the 1 x 1 bitmap of fresh memory DCs: never deleted
    int selections = 0;      // DCs it is selected into
};

struct Brush {
    COLORREF colour = RGB(255, 255, 255);
    bool hollow = false;
    bool stock = false;
    int selections = 0;
};

struct Font {
    LOGFONTA logFont;
    QFont qfont; // resolved family, pixel size, no antialiasing
    bool stock = false;
    int selections = 0;
};

enum class DcKind { Memory, Display };

struct Dc {
    DcKind kind = DcKind::Memory;
    HBITMAP bitmap = 0;
    HFONT font = 0;
    HBRUSH brush = 0;
    HBRUSH ownBrush = 0; // set through the Qt bridge, freed with the DC
    COLORREF bkColour = RGB(255, 255, 255);
    COLORREF textColour = RGB(0, 0, 0);
    int bkMode = OPAQUE;
};

std::recursive_mutex& tableMutex();
using Lock = std::lock_guard<std::recursive_mutex>;

// All lookups need the table lock held; they return nullptr for an unknown handle or the wrong kind.
Bitmap* findBitmap(HANDLE handle);
Brush* findBrush(HANDLE handle);
Font* findFont(HANDLE handle);
Dc* findDc(HANDLE handle);

HANDLE addBitmap(std::unique_ptr<Bitmap> bitmap);
HANDLE addBrush(std::unique_ptr<Brush> brush);
HANDLE addFont(std::unique_ptr<Font> font);
HANDLE addDc(std::unique_ptr<Dc> dc);
void removeObject(HANDLE handle);

HBITMAP stockBitmap(); // 1 x 1 monochrome
HBRUSH stockBrush();   // white
HFONT stockFont();     // the default font of a fresh DC

// The bitmap selected into a DC, or nullptr (also for a display DC).
Bitmap* dcBitmap(const Dc& dc);
Font& dcFont(const Dc& dc);

// A colour as it lands in a bitmap of the given kind.
std::uint32_t pixelFor(COLORREF colour, bool monochrome);

// Builds the Qt font of a logical font (in fonts.cpp).
QFont resolveFont(const LOGFONTA& logFont);

} // namespace gdi::detail
