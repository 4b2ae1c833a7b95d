/*
 * Owns the gdi objects in one map from handle to object and makes the shared stock bitmap, brush
 * and font on first use. A lookup names the type it expects, and the variant check turns a handle
 * of another kind into nullptr. Nothing here takes the table lock, so callers hold it from the
 * lookup until they are done with the pointer. The last helpers resolve what a DC has selected and
 * how a colour becomes a pixel.
 */
#include "platform/gdi/objects.h"

#include <limits>
#include <unordered_map>
#include <variant>

namespace gdi::detail {

namespace {

using Object =
    std::variant<std::unique_ptr<Bitmap>, std::unique_ptr<Brush>, std::unique_ptr<Font>, std::unique_ptr<Dc>>;

struct Table {
    std::unordered_map<HANDLE, Object> objects;
    // Handles count upwards and are never reused, so a stale handle can never reach a newer object.
    HANDLE nextHandle = 0x100;
    HBITMAP stockBitmap = 0;
    HBRUSH stockBrush = 0;
    HFONT stockFont = 0;
};

Table& table()
{
    static Table* instance = new Table; // never destroyed: handles may be used during exit
    return *instance;
}

template <typename T>
T* find(HANDLE handle)
{
    auto it = table().objects.find(handle);
    if (it == table().objects.end())
        return nullptr;
    auto* held = std::get_if<std::unique_ptr<T>>(&it->second);
    return held ? held->get() : nullptr;
}

template <typename T>
HANDLE add(std::unique_ptr<T> object)
{
    Table& t = table();
    // The largest handle value is never given out, so the counter cannot wrap to 0 or to a live
    // handle; the object passed in is freed on this path.
    if (t.nextHandle == std::numeric_limits<HANDLE>::max())
        return 0;
    const HANDLE handle = t.nextHandle++;
    t.objects.emplace(handle, std::move(object));
    return handle;
}

} // namespace

// Recursive because locked calls nest: createBitmapDC holds the lock while it calls
// CreateCompatibleDC and SelectObject, which lock again.
std::recursive_mutex& tableMutex()
{
    static std::recursive_mutex* mutex = new std::recursive_mutex;
    return *mutex;
}

Bitmap* findBitmap(HANDLE handle) { return find<Bitmap>(handle); }
Brush* findBrush(HANDLE handle) { return find<Brush>(handle); }
Font* findFont(HANDLE handle) { return find<Font>(handle); }
Dc* findDc(HANDLE handle) { return find<Dc>(handle); }

HANDLE addBitmap(std::unique_ptr<Bitmap> bitmap) { return add(std::move(bitmap)); }
HANDLE addBrush(std::unique_ptr<Brush> brush) { return add(std::move(brush)); }
HANDLE addFont(std::unique_ptr<Font> font) { return add(std::move(font)); }
HANDLE addDc(std::unique_ptr<Dc> dc) { return add(std::move(dc)); }

// Destroys the object at once, whatever its selection count says; the callers check that count
// first.
void removeObject(HANDLE handle) { table().objects.erase(handle); }

HBITMAP stockBitmap()
{
    Table& t = table();
    // 0 can mean "not made yet" because real handles start at 0x100.
    if (t.stockBitmap == 0) {
        auto bitmap = std::make_unique<Bitmap>();
        bitmap->image = QImage(1, 1, QImage::Format_RGB32);
        bitmap->image.fill(kBlackPixel);
        bitmap->monochrome = true;
        bitmap->stock = true;
        t.stockBitmap = add(std::move(bitmap));
    }
    return t.stockBitmap;
}

HBRUSH stockBrush()
{
    Table& t = table();
    if (t.stockBrush == 0) {
        auto brush = std::make_unique<Brush>();
        brush->stock = true;
        t.stockBrush = add(std::move(brush));
    }
    return t.stockBrush;
}

HFONT stockFont()
{
    Table& t = table();
    if (t.stockFont == 0) {
        auto font = std::make_unique<Font>();
        font->logFont.lfHeight = -16;
        font->logFont.lfWeight = FW_NORMAL;
        font->qfont = resolveFont(font->logFont);
        font->stock = true;
        t.stockFont = add(std::move(font));
    }
    return t.stockFont;
}

Bitmap* dcBitmap(const Dc& dc) { return dc.kind == DcKind::Memory ? findBitmap(dc.bitmap) : nullptr; }

// Falls back to the stock font, so the reference is valid even if the DC's font handle finds
// nothing.
Font& dcFont(const Dc& dc)
{
    if (Font* font = findFont(dc.font))
        return *font;
    return *findFont(stockFont());
}

std::uint32_t pixelFor(COLORREF colour, bool monochrome)
{
    if (!monochrome)
        return ColourToPixel(colour);
    // Nearest of black and white, as a colour lands in a monochrome bitmap.
    const int sum = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    // The threshold is a plain sum of 384: RGB(255, 129, 0) gives white, RGB(255, 128, 0) with 383
    // gives black.
    return sum >= 3 * 128 ? kWhitePixel : kBlackPixel;
}

} // namespace gdi::detail
