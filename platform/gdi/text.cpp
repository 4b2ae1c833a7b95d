// Text output with the selected font: the reference point is the top-left corner of the text
// cell, and the escapement turns the text anticlockwise around it.

#include "platform/gdi/gdi_qt.h"
#include "platform/gdi/objects.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QUtf8StringView>

#include <algorithm>

namespace gdi {

using namespace detail;

namespace {

// Program texts are UTF-8; bytes that are not fall back to Latin-1 so nothing is lost.
QString decodeText(const char* text, int length)
{
    const QByteArrayView bytes(text, length);
    if (QUtf8StringView(bytes.data(), bytes.size()).isValidUtf8())
        return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

QColor colourOf(COLORREF colour, bool monochrome) { return QColor::fromRgb(pixelFor(colour, monochrome)); }

bool drawTextLocked(HDC hdc, int x, int y, const QString& text)
{
    const Dc* dc = findDc(hdc);
    Bitmap* bitmap = dc ? dcBitmap(*dc) : nullptr;
    if (!bitmap || !QGuiApplication::instance())
        return false;
    const Font& font = dcFont(*dc);
    const QFontMetrics metrics(font.qfont);
    const int width = metrics.horizontalAdvance(text);
    const int baseline = metrics.ascent();
    const QColor ink = colourOf(dc->textColour, bitmap->monochrome);

    // Qt antialiases underline and strike-out lines on turned text whatever the hints say, so
    // they are drawn here as plain rectangles.
    QFont glyphs = font.qfont;
    glyphs.setUnderline(false);
    glyphs.setStrikeOut(false);
    const int lineWidth = std::max(1, metrics.lineWidth());

    QPainter painter(&bitmap->image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(glyphs);
    painter.translate(x, y);
    painter.rotate(-font.logFont.lfEscapement / 10.0);
    if (dc->bkMode == OPAQUE)
        painter.fillRect(QRect(0, 0, width, metrics.height()), colourOf(dc->bkColour, bitmap->monochrome));
    painter.setPen(ink);
    painter.drawText(0, baseline, text);
    if (font.qfont.underline())
        painter.fillRect(QRect(0, baseline + metrics.underlinePos(), width, lineWidth), ink);
    if (font.qfont.strikeOut())
        painter.fillRect(QRect(0, baseline - metrics.strikeOutPos(), width, lineWidth), ink);
    return true;
}

SIZE textExtentLocked(HDC hdc, const QString& text)
{
    const Dc* dc = findDc(hdc);
    if (!dc || !QGuiApplication::instance())
        return {};
    const QFontMetrics metrics(dcFont(*dc).qfont);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace

BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length)
{
    if (!text || length < 0)
        return 0;
    Lock lock(tableMutex());
    return drawTextLocked(hdc, x, y, decodeText(text, length)) ? 1 : 0;
}

BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int length, SIZE* size)
{
    if (!text || length < 0 || !size)
        return 0;
    Lock lock(tableMutex());
    if (!findDc(hdc) || !QGuiApplication::instance())
        return 0;
    *size = textExtentLocked(hdc, decodeText(text, length));
    return 1;
}

namespace qt {

bool drawText(HDC hdc, int x, int y, const QString& text)
{
    Lock lock(tableMutex());
    return drawTextLocked(hdc, x, y, text);
}

SIZE textExtent(HDC hdc, const QString& text)
{
    Lock lock(tableMutex());
    return textExtentLocked(hdc, text);
}

} // namespace qt

} // namespace gdi
