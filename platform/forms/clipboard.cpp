/*
 * Moves pictures between gdi bitmap handles and Qt's clipboard. Each call fetches the clipboard
 * afresh and gives a neutral answer (nothing done, false or 0) when there is none.
 */
#include "platform/forms/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/gdi/gdi_qt.h"

namespace forms {

namespace {

// Null while no application object exists, so callers test it first.
QClipboard* systemClipboard() { return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr; }

bool isPictureFormat(int format) { return format == vbCFBitmap || format == vbCFDIB; }

} // namespace

void Clipboard::Clear()
{
    if (QClipboard* clipboard = systemClipboard())
        clipboard->clear();
}

bool Clipboard::SetData(gdi::HBITMAP picture, int format)
{
    QClipboard* clipboard = systemClipboard();
    const QImage* image = gdi::qt::bitmapImage(picture);
    if (!clipboard || !image || !isPictureFormat(format))
        return false;
    // A deep copy: pixels written to the bitmap later do not change what the clipboard holds.
    clipboard->setImage(image->copy());
    return true;
}

gdi::HBITMAP Clipboard::GetData(int format)
{
    QClipboard* clipboard = systemClipboard();
    if (!clipboard || !isPictureFormat(format))
        return 0;
    const QImage image = clipboard->image();
    return image.isNull() ? 0 : gdi::qt::adoptImage(image);
}

bool Clipboard::GetFormat(int format)
{
    QClipboard* clipboard = systemClipboard();
    if (!clipboard)
        return false;
    const QMimeData* data = clipboard->mimeData();
    if (!data)
        return false;
    if (isPictureFormat(format))
        return data->hasImage();
    // Text is only reported here; GetData answers 0 for it.
    if (format == vbCFText)
        return data->hasText();
    return false;
}

} // namespace forms
