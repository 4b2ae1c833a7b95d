// Logical fonts: matching face names to installed families and sizes to Qt fonts.

#include "platform/gdi/gdi_qt.h"
#include "platform/gdi/objects.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gdi {

using namespace detail;

namespace {

// Pixel size used for a logical height of 0.
constexpr int kDefaultPixelHeight = 16;

// The classic Windows faces, by the installed families with the same metrics.
QString metricCompatibleFamily(const QString& face)
{
    static const struct {
        const char* face;
        const char* family;
    } aliases[] = {
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    // Whole names are compared, ignoring case, so "Arial Narrow" does not match the entry for
    // "Arial". An empty result means the face has no alias.
    for (const auto& alias : aliases) {
        if (face.compare(QLatin1String(alias.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(alias.family);
    }
    return {};
}

// Returns the name as the font database spells it, or an empty string when it is not installed.
QString installedFamily(const QString& name)
{
    // The font database needs the application object. Returning here also keeps the static list
    // below from being filled before there is one.
    if (name.isEmpty() || !QGuiApplication::instance())
        return {};
    // Read once, on the first lookup that gets here; families installed later are not seen while
    // the program runs.
    static const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    }
    return {};
}

QString defaultFamily()
{
    // An empty result has two meanings: without an application nothing could be looked up, so the
    // name is returned unchecked; with one, the family is missing and the system's general font
    // takes its place.
    const QString liberation = installedFamily(QStringLiteral("Liberation Sans"));
    if (!liberation.isEmpty() || !QGuiApplication::instance())
        return liberation.isEmpty() ? QStringLiteral("Liberation Sans") : liberation;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString faceNameOf(const LOGFONTA& logFont)
{
    // A name that fills the whole array has no terminating zero, so the length is bounded.
    const std::size_t length = strnlen(logFont.lfFaceName, LF_FACESIZE);
    return QString::fromLatin1(logFont.lfFaceName, static_cast<qsizetype>(length)).trimmed();
}

// A positive height asks for the whole cell (ascent plus descent), a negative one for the
// character height, which is the em size Qt calls pixel size.
int pixelSizeFor(QFont font, int height)
{
    // The font is a copy, so the trial sizes set below do not reach the caller's font.
    if (height == 0)
        return kDefaultPixelHeight;
    if (height < 0)
        return -height;
    // Measures the cell at 100 pixels and scales from there: if that cell is 115 high, a wanted
    // height of 23 gives 23 * 100 / 115 = 20.
    constexpr int probe = 100;
    font.setPixelSize(probe);
    const int probeCell = std::max(1, QFontMetrics(font).height());
    int size = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * probe / probeCell)));
    font.setPixelSize(size);
    // Real metrics do not scale exactly, so the size steps down until the cell fits the height,
    // stopping at 1.
    while (size > 1 && QFontMetrics(font).height() > height)
        font.setPixelSize(--size);
    return size;
}

} // namespace

namespace detail {

QFont resolveFont(const LOGFONTA& logFont)
{
    QFont font(qt::matchFontFamily(faceNameOf(logFont)));
    // Without antialiasing, glyph pixels are either set or not, with no blended shades at the
    // edges.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    // FW_DONTCARE is 0, below the range of 1 to 1000 that Qt accepts, so it is mapped to normal
    // before the clamp.
    const int weight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp(logFont.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    if (!QGuiApplication::instance()) {
        // Without an application there are no font metrics; text drawing is refused then anyway.
        font.setPixelSize(logFont.lfHeight == 0 ? kDefaultPixelHeight : std::abs(logFont.lfHeight));
        return font;
    }
    // Comes after weight and italic, because the metrics measured for a positive height depend on
    // them.
    font.setPixelSize(pixelSizeFor(font, logFont.lfHeight));
    if (logFont.lfWidth > 0) {
        // The wanted average width becomes a stretch in percent: 12 over a natural width of 8
        // gives 150. This needs the final pixel size; a width of 0 or less keeps the natural
        // shape.
        const int natural = std::max(1, QFontMetrics(font).averageCharWidth());
        font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * logFont.lfWidth / natural)), 1, 4000));
    }
    return font;
}

} // namespace detail

HFONT CreateFontIndirectA(const LOGFONTA* logFont)
{
    if (!logFont)
        return 0;
    Lock lock(tableMutex());
    auto font = std::make_unique<Font>();
    // The logical font is kept beside the resolved one because escapementOf() reads the angle from
    // it; the QFont does not carry it.
    font->logFont = *logFont;
    font->qfont = resolveFont(*logFont);
    return addFont(std::move(font));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const char* faceName)
{
    LOGFONTA logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = static_cast<std::uint8_t>(italic);
    logFont.lfUnderline = static_cast<std::uint8_t>(underline);
    logFont.lfStrikeOut = static_cast<std::uint8_t>(strikeOut);
    logFont.lfCharSet = static_cast<std::uint8_t>(charSet);
    logFont.lfOutPrecision = static_cast<std::uint8_t>(outPrecision);
    logFont.lfClipPrecision = static_cast<std::uint8_t>(clipPrecision);
    logFont.lfQuality = static_cast<std::uint8_t>(quality);
    logFont.lfPitchAndFamily = static_cast<std::uint8_t>(pitchAndFamily);
    // Copies at most 31 characters; the array starts zeroed, so the last byte still ends the name.
    // A null name leaves it empty, which leads to the default family.
    if (faceName)
        std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&logFont);
}

namespace qt {

// The alias is tried before the face itself, so "Arial" gives Liberation Sans even where Arial is
// installed. If the alias family is missing, the face is looked up under its own name, then the
// default family is used.
QString matchFontFamily(const QString& faceName)
{
    const QString face = faceName.trimmed();
    const QString compatible = metricCompatibleFamily(face);
    if (!compatible.isEmpty()) {
        const QString installed = installedFamily(compatible);
        // Without an application the alias cannot be checked and is returned as it stands.
        if (!installed.isEmpty() || !QGuiApplication::instance())
            return installed.isEmpty() ? compatible : installed;
    }
    const QString installed = installedFamily(face);
    return installed.isEmpty() ? defaultFamily() : installed;
}

// Returns a copy, usable after the lock is released; an unknown handle gives a default QFont.
QFont fontOf(HFONT handle)
{
    Lock lock(tableMutex());
    const Font* font = findFont(handle);
    return font ? font->qfont : QFont();
}

// An unknown handle gives 0, which is unrotated text; 900 is a quarter turn.
int escapementOf(HFONT handle)
{
    Lock lock(tableMutex());
    const Font* font = findFont(handle);
    return font ? font->logFont.lfEscapement : 0;
}

} // namespace qt

} // namespace gdi
