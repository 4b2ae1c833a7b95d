/*
 * Draws the inside of forms and picture boxes into two pixel layers and shows the right one in a
 * widget. Surface checks ranges and fills in missing arguments, then hands over to SurfaceImpl,
 * which turns scale units into pixels and draws with QPainter, gdi calls or its own pixel loops.
 * The line, circle, pset, print and paintPicture methods get their target through drawingDC(): the
 * persistent image with AutoRedraw on, otherwise a screen layer that starts as a copy of it. They
 * end in changed(), which asks the view to repaint, and the view then paints whatever shown()
 * returns. Scale, pen, fill, font and current point are shared state, so a call's result depends
 * on the setters run before it.
 */
#include "platform/forms/surface.h"

#include <QPaintEvent>

#include <algorithm>
#include <cmath>

#include "platform/forms/picture_data.h"
#include "platform/forms/surface_impl.h"
#include "platform/forms/units.h"
#include "platform/gdi/gdi_qt.h"

namespace forms {

namespace detail {

// Drawing and reading back both convert through these two, so point() at some coordinates looks at
// the same pixel that pset() wrote there.
int pixelX(const Scale& s, double x) { return roundHalfEven(s.toPixelX(x)); }
int pixelY(const Scale& s, double y) { return roundHalfEven(s.toPixelY(y)); }

// Styles without a case, vbFSTransparent among them, give no brush, so a shape leaves its interior
// untouched.
Qt::BrushStyle brushStyleOf(int fillStyle)
{
    switch (fillStyle) {
    case vbFSSolid: return Qt::SolidPattern;
    case vbHorizontalLine: return Qt::HorPattern;
    case vbVerticalLine: return Qt::VerPattern;
    case vbUpwardDiagonal: return Qt::BDiagPattern;
    case vbDownwardDiagonal: return Qt::FDiagPattern;
    case vbCross: return Qt::CrossPattern;
    case vbDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

// The raster modes combine pen and destination bit by bit; drawing the same line twice with
// vbXorPen therefore brings the old colours back. vbCopyPen and unknown values take the default
// and overwrite.
QPainter::CompositionMode compositionOf(int drawMode)
{
    switch (drawMode) {
    case vbBlackness: return QPainter::RasterOp_ClearDestination;
    case vbNotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case vbMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case vbNotCopyPen: return QPainter::RasterOp_NotSource;
    case vbMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case vbInvert: return QPainter::RasterOp_NotDestination;
    case vbXorPen: return QPainter::RasterOp_SourceXorDestination;
    case vbNotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case vbMaskPen: return QPainter::RasterOp_SourceAndDestination;
    case vbNotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case vbNop: return QPainter::CompositionMode_Destination;
    case vbMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case vbMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case vbMergePen: return QPainter::RasterOp_SourceOrDestination;
    case vbWhiteness: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_Source;
    }
}

namespace {

// vbInsideSolid has no case of its own and is drawn as a plain solid line.
Qt::PenStyle penStyleOf(int drawStyle)
{
    switch (drawStyle) {
    case vbDash: return Qt::DashLine;
    case vbDot: return Qt::DotLine;
    case vbDashDot: return Qt::DashDotLine;
    case vbDashDotDot: return Qt::DashDotDotLine;
    case vbInvisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Top byte of a pixel word as gdi keeps it.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Combines one source and one destination pixel, both passed without their top byte. The
// complements set that byte again: NOTSRCCOPY of 0xFF0000 gives 0xFF00FFFF, so the caller must
// mask the result to 24 bits. A code not listed acts as a plain copy.
std::uint32_t applyRop(gdi::DWORD rop, std::uint32_t s, std::uint32_t d)
{
    switch (rop) {
    case gdi::SRCPAINT: return s | d;
    case gdi::SRCAND: return s & d;
    case gdi::SRCINVERT: return s ^ d;
    case gdi::SRCERASE: return s & ~d;
    case gdi::NOTSRCCOPY: return ~s;
    case gdi::NOTSRCERASE: return ~(s | d);
    case gdi::MERGEPAINT: return ~s | d;
    case gdi::DSTINVERT: return ~d;
    case gdi::BLACKNESS: return 0;
    case gdi::WHITENESS: return 0xFFFFFFu;
    default: return s;
    }
}

// Splits at each kind of line break and keeps empty lines, so empty text still yields one line and
// "a\n" yields two. print() relies on this to move down a line when it is given no text.
QStringList linesOf(std::string_view text)
{
    QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The pair has to go first; replacing lone carriage returns before it would turn each "\r\n"
    // into two breaks.
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(QChar('\r'), QChar('\n'));
    return all.split(QChar('\n'));
}

} // namespace

// Starts with a 1 by 1 bitmap that resizeClient() enlarges later. imagePicture is built on the
// same bitmap handle and marked live, so Image() follows later drawing. The font and brush steps
// come last because they select into imageDC.
SurfaceImpl::SurfaceImpl(ControlImpl& c) : control(c)
{
    imageBitmap = gdi::qt::createColourBitmap(1, 1, resolveColour(c.backColor));
    imageDC = gdi::qt::createBitmapDC(imageBitmap);
    auto data = std::make_shared<PictureData>();
    data->bitmap = imageBitmap;
    data->live = true;
    imagePicture = Picture(data);
    fontChanged();
    fillBrushChanged();
}

// Only gdi calls made through hDC() need this brush; the QPainter methods build theirs from
// fillColor and fillStyle in preparePainter(). It has to run after either of those fields changes.
void SurfaceImpl::fillBrushChanged()
{
    gdi::qt::setBrush(imageDC, resolveColour(fillColor), fillStyle == vbFSTransparent);
}

// Each DC goes before the bitmap or font selected into it, following the GDI rule that an object
// in use by a DC must not be deleted.
SurfaceImpl::~SurfaceImpl()
{
    if (screenDC)
        gdi::DeleteDC(screenDC);
    if (screenBitmap)
        gdi::DeleteObject(screenBitmap);
    gdi::DeleteDC(imageDC);
    if (boxFont)
        gdi::DeleteObject(boxFont);
    // The image bitmap lives on while a picture still shares it.
}

// Switches to a mode with a fixed unit size and moves the origin back to 0. The check comes before
// the first assignment, so a rejected mode leaves the scale as it was. If TwipsPerPixel is 15, a
// unit of 20 twips becomes 1.33 pixels.
void SurfaceImpl::setFixedMode(int mode)
{
    const double twips = twipsPerUnitX(mode);
    if (twips <= 0)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    scaleMode = mode;
    scaleLeft = 0;
    scaleTop = 0;
    pixelsPerUnitX = twips / TwipsPerPixel;
    pixelsPerUnitY = twipsPerUnitY(mode) / TwipsPerPixel;
}

QImage& SurfaceImpl::image() const { return *gdi::qt::bitmapImage(imageBitmap); }

// While the screen layer is active it hides the persistent image, both for painting and for
// point().
QImage& SurfaceImpl::shown() const { return screenActive ? *gdi::qt::bitmapImage(screenBitmap) : image(); }

// Pixels per unit are not touched, so the unit keeps its size and ScaleWidth and ScaleHeight
// change instead. A call with the size already in force returns early and so keeps the screen
// layer; a real change drops it.
void SurfaceImpl::resizeClient(QSize size)
{
    // Keeps both bitmaps at one pixel or more each way, even when the control has shrunk to
    // nothing.
    size = size.expandedTo(QSize(1, 1));
    if (size == clientSize_)
        return;
    clientSize_ = size;
    gdi::qt::resizeBitmap(imageBitmap, size.width(), size.height(), resolveColour(control.backColor));
    if (screenBitmap)
        gdi::qt::resizeBitmap(screenBitmap, size.width(), size.height(), resolveColour(control.backColor));
    dropScreen();
}

// Only the flag is cleared. The bitmap and its DC stay for reuse, and drawingDC() overwrites their
// old contents before the layer is shown again.
void SurfaceImpl::dropScreen()
{
    if (screenActive) {
        screenActive = false;
        changed();
    }
}

// Choosing the target has side effects: it may drop, create or activate the screen layer. Call it
// only when something is about to be drawn, and use shown() for reading.
gdi::HDC SurfaceImpl::drawingDC()
{
    if (autoRedraw) {
        // A layer left from when AutoRedraw was off would otherwise go on covering what is now
        // drawn into the image.
        dropScreen();
        return imageDC;
    }
    if (!screenBitmap) {
        screenBitmap = gdi::qt::createColourBitmap(clientSize_.width(), clientSize_.height(), 0);
        screenDC = gdi::qt::createBitmapDC(screenBitmap);
    }
    if (!screenActive) {
        // Starting from the persistent image lets shown() return a single complete picture, with
        // no blending of layers at paint time.
        gdi::qt::setBitmapImage(screenBitmap, image());
        screenActive = true;
    }
    return screenDC;
}

QImage& SurfaceImpl::drawingImage() { return *gdi::qt::dcImage(drawingDC()); }

// There is no view until a SurfaceView has been built, and drawing before that is allowed.
// update() only queues a repaint, so a run of drawing calls does not paint the window each time.
void SurfaceImpl::changed()
{
    if (view)
        view->update();
}

// Builds the new font, moves the DCs over to it and only then deletes the old one. It must run
// whenever the control's font changes, since text is measured and drawn with boxFont.
void SurfaceImpl::fontChanged()
{
    const FontSpec& f = control.font;
    // Converts points to pixels at 96 per inch: 12 points give -16 and 8.25 points give -11. The
    // minus sign asks CreateFont for character height instead of cell height.
    const int height = -roundHalfEven(f.size * 96.0 / 72.0);
    const gdi::HFONT next =
        gdi::CreateFontA(height, 0, 0, 0, f.bold ? gdi::FW_BOLD : gdi::FW_NORMAL, f.italic, f.underline, f.strikethru,
                         gdi::DEFAULT_CHARSET, 0, 0, 0, 0, f.name.c_str());
    // The old font can only go once no DC holds it.
    for (const gdi::HDC dc : {imageDC, screenDC}) {
        if (dc == 0)
            continue;
        const gdi::HFONT current = gdi::GetCurrentFont(dc);
        // A DC holding any other font had it selected by code through hDC(), and that choice
        // survives a change of the control's font.
        if (current == 0 || current == boxFont)
            gdi::SelectObject(dc, next);
    }
    if (boxFont)
        gdi::DeleteObject(boxFont);
    boxFont = next;
}

// The choice is read from imageDC even when dc belongs to the screen layer, because imageDC is the
// one hDC() hands out.
void SurfaceImpl::selectBoxFont(gdi::HDC dc)
{
    // A font that code selected into hDC wins over the control's font.
    const gdi::HFONT current = gdi::GetCurrentFont(imageDC);
    const gdi::HFONT use = (current != 0 && current != boxFont) ? current : boxFont;
    if (gdi::GetCurrentFont(dc) != use)
        gdi::SelectObject(dc, use);
}

// Repaints the persistent image whatever AutoRedraw says, wiping earlier drawing. The picture goes
// in at the top left at its own size, without stretching.
void SurfaceImpl::clearToBackground()
{
    QImage& img = image();
    img.fill(toQColor(control.backColor));
    if (QImage* pic = pictureImage(picture)) {
        QPainter p(&img);
        // Copies the picture's pixels as they are instead of blending them with the fill below.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, *pic);
    }
    changed();
}

// With AutoRedraw off only the screen layer goes, so whatever was drawn into the persistent image
// earlier stays visible. The current point becomes 0, 0 even if the scale's origin lies elsewhere.
void SurfaceImpl::cls()
{
    if (autoRedraw)
        clearToBackground();
    dropScreen();
    currentX = 0;
    currentY = 0;
    changed();
}

// The layer is dropped before Paint is raised, so the handler draws on a fresh copy of the image
// and not over its previous output. With AutoRedraw on the image already holds the drawing and no
// Paint is raised.
void SurfaceImpl::refresh()
{
    dropScreen();
    changed();
    if (!autoRedraw) {
        if (auto* s = dynamic_cast<Surface*>(control.owner))
            raiseEvent(s->Paint);
    }
}

// Returns pixels: the widest line by the sum of the line heights. The font is chosen as in
// print(), so measured and printed text agree.
QSizeF SurfaceImpl::textSize(std::string_view text)
{
    selectBoxFont(imageDC);
    double width = 0;
    double height = 0;
    for (const QString& line : linesOf(text)) {
        // An empty line is measured as a space to get its height, while the next statement counts
        // its width as 0.
        const gdi::SIZE extent = gdi::qt::textExtent(imageDC, line.isEmpty() ? QStringLiteral(" ") : line);
        width = std::max(width, line.isEmpty() ? 0.0 : static_cast<double>(extent.cx));
        height += extent.cy;
    }
    return {width, height};
}

// Draws line by line from the current point. Only the last line heeds StayOnLine: printing "a\nb"
// that way puts "a" at currentX, "b" one line lower at scaleLeft, and leaves currentX just after
// "b".
void SurfaceImpl::print(std::string_view text, PrintEnd end)
{
    const gdi::HDC dc = drawingDC();
    // The image's DC comes first because the choice for dc is read from it.
    selectBoxFont(imageDC);
    selectBoxFont(dc);
    gdi::SetTextColor(dc, resolveColour(control.foreColor));
    gdi::SetBkColor(dc, resolveColour(control.backColor));
    gdi::SetBkMode(dc, fontTransparent ? gdi::TRANSPARENT : gdi::OPAQUE);
    const Scale s = scale();
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const gdi::SIZE extent = gdi::qt::textExtent(dc, line.isEmpty() ? QStringLiteral(" ") : line);
        if (!line.isEmpty())
            gdi::qt::drawText(dc, pixelX(s, currentX), pixelY(s, currentY), line);
        const bool last = (i == lines.size() - 1);
        if (last && end == PrintEnd::StayOnLine) {
            currentX += static_cast<float>(line.isEmpty() ? 0.0 : extent.cx / pixelsPerUnitX);
        } else {
            currentX = static_cast<float>(scaleLeft);
            // The extent is in pixels, and dividing by the signed unit size keeps the step
            // downwards on screen even in a scale whose y grows upwards: 16 pixels at -2 pixels
            // per unit change currentY by -8.
            currentY += static_cast<float>(extent.cy / pixelsPerUnitY);
        }
    }
    // The screen layer lets go of a font that code selected into hDC, so code can delete it.
    if (dc != imageDC)
        gdi::SelectObject(dc, boxFont);
    changed();
}

// Sets up mode, pen and, for forFill, brush from the current drawing state. Without forFill the
// painter keeps its default of no brush, so shapes come out as outlines.
void SurfaceImpl::preparePainter(QPainter& p, Colour colour, bool forFill) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const bool hatched = forFill && fillStyle != vbFSSolid && fillStyle != vbFSTransparent;
    // The gaps of a hatch leave what lies beneath; a plain copy would paint them black.
    const QPainter::CompositionMode mode = compositionOf(drawMode);
    p.setCompositionMode(hatched && mode == QPainter::CompositionMode_Source ? QPainter::CompositionMode_SourceOver
                                                                             : mode);
    QPen pen(toQColor(colour));
    pen.setWidth(std::max(drawWidth, 1));
    // Dash styles, and vbInvisible too, take effect only at a width of 1; a wider pen is always
    // solid with round ends.
    pen.setStyle(drawWidth > 1 ? Qt::SolidLine : penStyleOf(drawStyle));
    pen.setCapStyle(drawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    if (forFill)
        p.setBrush(QBrush(toQColor(fillColor), brushStyleOf(fillStyle)));
}

// Draws a line or a box between two corners, and the second point becomes the current point, which
// lets LineTo() continue from there. FillColor and FillStyle matter only for B; BF fills with the
// line colour, still under DrawMode.
void SurfaceImpl::line(float x1, float y1, float x2, float y2, Colour colour, LineBox box)
{
    const Scale s = scale();
    const QPoint a(pixelX(s, x1), pixelY(s, y1));
    const QPoint b(pixelX(s, x2), pixelY(s, y2));
    QPainter p(&drawingImage());
    preparePainter(p, colour, box == LineBox::B);
    if (box == LineBox::None) {
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    } else {
        const QRect r = QRect(a, b).normalized();
        if (box == LineBox::BF)
            p.fillRect(r, toQColor(colour));
        else
            p.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
    }
    p.end();
    currentX = x2;
    currentY = y2;
    changed();
}

// Draws an ellipse, arc or pie. The radius is measured in horizontal units for both axes, so a
// circle stays round when the two scales differ. The centre becomes the current point.
void SurfaceImpl::circle(float x, float y, float radius, Colour colour, std::optional<float> start,
                         std::optional<float> end, std::optional<float> aspect)
{
    const Scale s = scale();
    const QPointF centre(pixelX(s, x), pixelY(s, y));
    // The unit size is negative in a scale whose x runs leftwards, so the sign is removed.
    const double r = std::abs(radius * pixelsPerUnitX);
    const double a = aspect.value_or(1.0f);
    double rx = r;
    double ry = r;
    // The longer axis keeps the radius and the other shrinks: with 30 pixels, aspect 2 gives rx 15
    // and ry 30, and aspect 0.5 gives rx 30 and ry 15.
    if (a > 1.0)
        rx = r / a;
    else
        ry = r * std::abs(a);
    const QRect box(roundHalfEven(centre.x() - rx), roundHalfEven(centre.y() - ry), roundHalfEven(2 * rx),
                    roundHalfEven(2 * ry));
    QPainter p(&drawingImage());
    preparePainter(p, colour, true);
    if (!start && !end) {
        p.drawEllipse(box);
    } else {
        const double from = start.value_or(0.0f);
        const double to = end.value_or(static_cast<float>(2 * M_PI));
        // A minus sign on an angle only asks for a radius line; the position comes from its
        // absolute value.
        const bool pie = from < 0 || to < 0;
        const double a0 = std::abs(from);
        double span = std::abs(to) - a0;
        // An arc that passes angle 0 has an end smaller than its start: from 5.5 to 0.5 the
        // difference is -5, which becomes about 1.28 radians.
        if (span < 0)
            span += 2 * M_PI;
        // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock, so half
        // of pi becomes 1440.
        const int startAngle = roundHalfEven(a0 * 180.0 / M_PI * 16);
        const int spanAngle = roundHalfEven(span * 180.0 / M_PI * 16);
        if (pie) {
            if (from >= 0 || to >= 0) {
                // Only one negative end: a radius to that end, an arc between.
                p.setBrush(Qt::NoBrush);
                p.drawArc(box, startAngle, spanAngle);
                const double angle = from < 0 ? a0 : std::abs(to);
                // Pixel rows grow downwards while angles turn counterclockwise, hence the minus on
                // the sine.
                p.drawLine(centre, centre + QPointF(rx * std::cos(angle), -ry * std::sin(angle)));
            } else {
                p.drawPie(box, startAngle, spanAngle);
            }
        } else {
            p.drawArc(box, startAngle, spanAngle);
        }
    }
    p.end();
    currentX = x;
    currentY = y;
    changed();
}

// A one-pixel copy is written straight into the image; wider points and other draw modes go
// through a painter. The current point moves even when the pixel lies outside.
void SurfaceImpl::pset(float x, float y, Colour colour)
{
    const Scale s = scale();
    const QPoint at(pixelX(s, x), pixelY(s, y));
    QImage& img = drawingImage();
    if (drawWidth <= 1 && drawMode == vbCopyPen) {
        // setPixel needs a position inside the image, whereas a painter clips by itself.
        if (img.rect().contains(at))
            img.setPixel(at, gdi::ColourToPixel(resolveColour(colour)));
    } else {
        QPainter p(&img);
        preparePainter(p, colour, false);
        p.drawPoint(at);
    }
    currentX = x;
    currentY = y;
    changed();
}

// Reads the visible layer, so drawing made with AutoRedraw off is seen too. It does not activate
// the screen layer.
long SurfaceImpl::point(float x, float y) const
{
    const Scale s = scale();
    const QPoint at(pixelX(s, x), pixelY(s, y));
    const QImage& img = shown();
    if (!img.rect().contains(at))
        return -1;
    return static_cast<long>(gdi::PixelToColour(img.pixel(at)));
}

// Stretches part of a picture by picking the nearest source pixel for each destination pixel and
// combining the two with rop. DrawMode plays no part, and the current point stays where it is.
void SurfaceImpl::paintPicture(const Picture& pic, float x, float y, std::optional<float> width,
                               std::optional<float> height, std::optional<float> srcX, std::optional<float> srcY,
                               std::optional<float> srcWidth, std::optional<float> srcHeight, gdi::DWORD rop)
{
    const QImage* srcImage = pictureImage(pic);
    if (!srcImage || srcImage->isNull())
        throw Error(errInvalidPicture, "Invalid picture");
    // Copy first: the source may be this very surface.
    const QImage source = srcImage->copy();
    const Scale s = scale();
    const int dx = pixelX(s, x);
    const int dy = pixelY(s, y);
    // A missing destination size means the whole picture's size in pixels, even if only a part was
    // chosen, so that part is then stretched. Source offsets and sizes are given in this surface's
    // units as well.
    const int dw = width ? roundHalfEven(*width * pixelsPerUnitX) : source.width();
    const int dh = height ? roundHalfEven(*height * pixelsPerUnitY) : source.height();
    const int sx = srcX ? roundHalfEven(*srcX * pixelsPerUnitX) : 0;
    const int sy = srcY ? roundHalfEven(*srcY * pixelsPerUnitY) : 0;
    const int sw = srcWidth ? roundHalfEven(*srcWidth * pixelsPerUnitX) : source.width() - sx;
    const int sh = srcHeight ? roundHalfEven(*srcHeight * pixelsPerUnitY) : source.height() - sy;
    // Also protects the divisions by adw and adh below.
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0)
        return;

    // A negative size spans leftwards (upwards) from its position and mirrors.
    const int dLeft = dw > 0 ? dx : dx + dw;
    const int dTop = dh > 0 ? dy : dy + dh;
    const int sLeft = sw > 0 ? sx : sx + sw;
    const int sTop = sh > 0 ? sy : sy + sh;
    const int adw = std::abs(dw), adh = std::abs(dh), asw = std::abs(sw), ash = std::abs(sh);
    // Negative sizes on both source and destination cancel out, and the picture is drawn
    // unmirrored.
    const bool mirrorX = (dw < 0) != (sw < 0);
    const bool mirrorY = (dh < 0) != (sh < 0);

    QImage& target = drawingImage();
    // Looping over the visible part alone keeps the scan line writes inside the target; the
    // mapping still starts from dLeft and dTop, so clipping does not shift the picture.
    const QRect clip = QRect(dLeft, dTop, adw, adh).intersected(target.rect());
    for (int ty = clip.top(); ty <= clip.bottom(); ++ty) {
        int j = static_cast<int>((static_cast<long long>(ty - dTop) * ash) / adh);
        if (mirrorY)
            j = ash - 1 - j;
        const int srow = sTop + j;
        // Source rows beyond the picture leave the destination as it was, as columns do further
        // down.
        if (srow < 0 || srow >= source.height())
            continue;
        // Both images are read as 32-bit pixels, so a source or target in another format would
        // break this loop.
        auto* out = reinterpret_cast<std::uint32_t*>(target.scanLine(ty));
        const auto* in = reinterpret_cast<const std::uint32_t*>(source.constScanLine(srow));
        for (int tx = clip.left(); tx <= clip.right(); ++tx) {
            // Stretching 4 source columns over 8 gives 0, 0, 1, 1, 2, 2, 3, 3, and mirroring turns
            // that into 3, 3, 2, 2, 1, 1, 0, 0. The product is taken in 64 bits so large sizes
            // cannot overflow it.
            int i = static_cast<int>((static_cast<long long>(tx - dLeft) * asw) / adw);
            if (mirrorX)
                i = asw - 1 - i;
            const int scol = sLeft + i;
            if (scol < 0 || scol >= source.width())
                continue;
            // The inputs lose their top byte and the result gets it back as opaque, whatever the
            // raster operation did to it.
            out[tx] = kOpaque | (applyRop(rop, in[scol] & 0xFFFFFFu, out[tx] & 0xFFFFFFu) & 0xFFFFFFu);
        }
    }
    changed();
}

void SurfaceImpl::paint(QPainter& painter, QPoint offset) const { painter.drawImage(offset, shown()); }

// Registering itself as the surface's view is what makes changed() cause repaints.
SurfaceView::SurfaceView(SurfaceImpl& surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    // Tells Qt not to erase the widget first, so paintEvent() has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface.view = this;
}

// Fills with BackColor, puts the visible layer inside the border, and draws the border last. A
// sunken border is dark at the top and left and light at the bottom and right, with a second ring
// inside when it is wider than 1.
void SurfaceView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(surface_.control.backColor));
    surface_.paint(p, QPoint(border, border));
    if (border > 0) {
        const QRect r = rect().adjusted(0, 0, -1, -1);
        if (sunken) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            if (border > 1) {
                const QRect in = r.adjusted(1, 1, -1, -1);
                p.setPen(palette().color(QPalette::Shadow));
                p.drawLine(in.topLeft(), in.topRight());
                p.drawLine(in.topLeft(), in.bottomLeft());
                p.setPen(palette().color(QPalette::Midlight));
                p.drawLine(in.bottomLeft(), in.bottomRight());
                p.drawLine(in.topRight(), in.bottomRight());
            }
        } else {
            p.setPen(Qt::black);
            p.drawRect(r);
        }
    }
}

// Goes through the public setters, so their range checks, errors and relayout apply here too. The
// order of calls matters: a fixed ScaleMode resets an origin set earlier, and a ScaleWidth after
// it makes the mode vbUser. An unknown name changes nothing and returns false.
bool applySurfaceProperty(Surface& s, const std::string& name, const PropValue& v)
{
    if (name == "ScaleMode")
        s.setScaleMode(static_cast<int>(v.toInt()));
    else if (name == "ScaleWidth")
        s.setScaleWidth(static_cast<float>(v.toDouble()));
    else if (name == "ScaleHeight")
        s.setScaleHeight(static_cast<float>(v.toDouble()));
    else if (name == "ScaleLeft")
        s.setScaleLeft(static_cast<float>(v.toDouble()));
    else if (name == "ScaleTop")
        s.setScaleTop(static_cast<float>(v.toDouble()));
    else if (name == "AutoRedraw")
        s.setAutoRedraw(v.toBool());
    else if (name == "DrawWidth")
        s.setDrawWidth(static_cast<int>(v.toInt()));
    else if (name == "DrawMode")
        s.setDrawMode(static_cast<int>(v.toInt()));
    else if (name == "DrawStyle")
        s.setDrawStyle(static_cast<int>(v.toInt()));
    else if (name == "FillStyle")
        s.setFillStyle(static_cast<int>(v.toInt()));
    else if (name == "FillColor")
        s.setFillColor(static_cast<Colour>(v.toInt()));
    else if (name == "FontTransparent")
        s.setFontTransparent(v.toBool());
    else if (name == "Picture")
        s.setPicture(v.toPicture());
    else
        return false;
    return true;
}

} // namespace detail

// Surface

Surface::Surface(detail::SurfaceImpl& surface) : surface_(&surface) {}
Surface::~Surface() = default;

namespace {
// Children are placed again because a new scale changes what their coordinates mean in pixels. The
// child area may also hold objects that are not controls, or widgets of controls with another
// container, and these are skipped.
void relayoutChildren(detail::ControlImpl& container)
{
    for (QObject* child : container.childArea()->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            if (detail::ControlImpl* c = detail::ControlImpl::ofWidget(w); c && &c->container->impl() == &container)
                c->placeWidget();
}
} // namespace

int Surface::ScaleMode() const { return surface_->scaleMode; }
// vbUser only changes the label: unit size and origin stay, so no child has to move. A fixed mode
// replaces both and needs the relayout.
void Surface::setScaleMode(int mode)
{
    if (mode == vbUser) {
        surface_->scaleMode = vbUser;
        return;
    }
    surface_->setFixedMode(mode);
    relayoutChildren(surface_->control);
}

// Worked out from the present client size on each call, so it follows a resize. It is negative
// when the axis is reversed.
float Surface::ScaleWidth() const
{
    return static_cast<float>(surface_->clientSize().width() / surface_->pixelsPerUnitX);
}
float Surface::ScaleHeight() const
{
    return static_cast<float>(surface_->clientSize().height() / surface_->pixelsPerUnitY);
}
float Surface::ScaleLeft() const { return static_cast<float>(surface_->scaleLeft); }
float Surface::ScaleTop() const { return static_cast<float>(surface_->scaleTop); }

// Fixes the unit size from the client size at this moment: 100 units over 200 pixels make 2 pixels
// per unit, which later resizes keep. Zero would divide by zero; a negative width is accepted and
// reverses the axis.
void Surface::setScaleWidth(float v)
{
    if (v == 0)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    surface_->pixelsPerUnitX = surface_->clientSize().width() / static_cast<double>(v);
    surface_->scaleMode = vbUser;
    relayoutChildren(surface_->control);
}
void Surface::setScaleHeight(float v)
{
    if (v == 0)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    surface_->pixelsPerUnitY = surface_->clientSize().height() / static_cast<double>(v);
    surface_->scaleMode = vbUser;
    relayoutChildren(surface_->control);
}
void Surface::setScaleLeft(float v)
{
    surface_->scaleLeft = v;
    surface_->scaleMode = vbUser;
    relayoutChildren(surface_->control);
}
void Surface::setScaleTop(float v)
{
    surface_->scaleTop = v;
    surface_->scaleMode = vbUser;
    relayoutChildren(surface_->control);
}
// Corners may be given in any direction: Scale(0, 100, 200, 0) sets height -100 and top 100, so y
// grows upwards from the bottom edge.
void Surface::Scale(float x1, float y1, float x2, float y2)
{
    setScaleWidth(x2 - x1);
    setScaleHeight(y2 - y1);
    setScaleLeft(x1);
    setScaleTop(y1);
}
void Surface::Scale() { setScaleMode(vbTwips); }

namespace {
// A property value within lo..hi, else Error 380.
int inRange(int value, int lo, int hi)
{
    if (value < lo || value > hi)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    return value;
}

// vbUser stands for the unit size now in force, even while the surface is in a fixed mode.
double pixelsPerUnit(const detail::SurfaceImpl& s, int mode, bool horizontal)
{
    if (mode == vbUser)
        return horizontal ? s.pixelsPerUnitX : s.pixelsPerUnitY;
    const double twips = horizontal ? twipsPerUnitX(mode) : twipsPerUnitY(mode);
    if (twips <= 0)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    return twips / TwipsPerPixel;
}
} // namespace

// Converts by way of pixels and ignores the origin, so it suits lengths and not positions: 30
// units of 2 pixels become 120 units of half a pixel.
float Surface::ScaleX(float value, int fromMode, int toMode) const
{
    return static_cast<float>(value * pixelsPerUnit(*surface_, fromMode, true) /
                              pixelsPerUnit(*surface_, toMode, true));
}
float Surface::ScaleY(float value, int fromMode, int toMode) const
{
    return static_cast<float>(value * pixelsPerUnit(*surface_, fromMode, false) /
                              pixelsPerUnit(*surface_, toMode, false));
}

bool Surface::AutoRedraw() const { return surface_->autoRedraw; }
// Only sets the flag. An active screen layer stays visible until the next drawing call, Cls or
// Refresh drops it.
void Surface::setAutoRedraw(bool v) { surface_->autoRedraw = v; }

Picture Surface::Picture() const { return surface_->picture; }
void Surface::setPicture(const forms::Picture& picture)
{
    // clearToBackground() fills the image before it draws the picture, so a picture still sharing
    // that image would be wiped before it could be copied.
    surface_->picture = detail::keepable(picture);
    // This comes before the repaint, so that if the control resizes itself the background is drawn
    // at the final size.
    surface_->control.pictureChanged(); // AutoSize follows the picture
    surface_->clearToBackground();
    surface_->dropScreen();
}
// Shares the persistent bitmap, so what was drawn with AutoRedraw off is not in it.
Picture Surface::Image() const { return surface_->imagePicture; }

float Surface::CurrentX() const { return surface_->currentX; }
float Surface::CurrentY() const { return surface_->currentY; }
void Surface::setCurrentX(float v) { surface_->currentX = v; }
void Surface::setCurrentY(float v) { surface_->currentY = v; }
int Surface::DrawWidth() const { return surface_->drawWidth; }
// inRange() throws before the assignment, so a rejected value leaves the old one in place; the
// setters for mode and styles work the same way.
void Surface::setDrawWidth(int pixels) { surface_->drawWidth = inRange(pixels, 1, 32767); }
int Surface::DrawMode() const { return surface_->drawMode; }
void Surface::setDrawMode(int mode) { surface_->drawMode = inRange(mode, vbBlackness, vbWhiteness); }
int Surface::DrawStyle() const { return surface_->drawStyle; }
void Surface::setDrawStyle(int style) { surface_->drawStyle = inRange(style, vbSolid, vbInsideSolid); }
int Surface::FillStyle() const { return surface_->fillStyle; }
void Surface::setFillStyle(int style)
{
    surface_->fillStyle = inRange(style, vbFSSolid, vbDiagonalCross);
    surface_->fillBrushChanged();
}
Colour Surface::FillColor() const { return surface_->fillColor; }
void Surface::setFillColor(Colour c)
{
    surface_->fillColor = c;
    surface_->fillBrushChanged();
}
bool Surface::FontTransparent() const { return surface_->fontTransparent; }
void Surface::setFontTransparent(bool v) { surface_->fontTransparent = v; }

void Surface::Cls() { surface_->cls(); }
void Surface::Print(std::string_view text, PrintEnd end) { surface_->print(text, end); }
float Surface::TextWidth(std::string_view text) const
{
    return static_cast<float>(surface_->textSize(text).width() / surface_->pixelsPerUnitX);
}
float Surface::TextHeight(std::string_view text) const
{
    return static_cast<float>(surface_->textSize(text).height() / surface_->pixelsPerUnitY);
}

void Surface::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour, LineBox box)
{
    surface_->line(x1, y1, x2, y2, colour.value_or(surface_->control.foreColor), box);
}
// Each call ends by moving the current point to its end point, so successive calls draw a
// connected path.
void Surface::LineTo(float x2, float y2, std::optional<Colour> colour, LineBox box)
{
    Line(surface_->currentX, surface_->currentY, x2, y2, colour, box);
}
void Surface::Circle(float x, float y, float radius, std::optional<Colour> colour, std::optional<float> start,
                     std::optional<float> end, std::optional<float> aspect)
{
    surface_->circle(x, y, radius, colour.value_or(surface_->control.foreColor), start, end, aspect);
}
void Surface::PSet(float x, float y, std::optional<Colour> colour)
{
    surface_->pset(x, y, colour.value_or(surface_->control.foreColor));
}
long Surface::Point(float x, float y) const { return surface_->point(x, y); }
void Surface::PaintPicture(const forms::Picture& picture, float x, float y, std::optional<float> width,
                           std::optional<float> height, std::optional<float> srcX, std::optional<float> srcY,
                           std::optional<float> srcWidth, std::optional<float> srcHeight, std::optional<gdi::DWORD> rop)
{
    surface_->paintPicture(picture, x, y, width, height, srcX, srcY, srcWidth, srcHeight, rop.value_or(gdi::SRCCOPY));
}

// Gives the persistent image's DC even with AutoRedraw off. It belongs to the SurfaceImpl, which
// deletes it, so callers must not. A font selected into it is used by Print and the text
// measurements until code selects another.
gdi::HDC Surface::hDC() const { return surface_->imageDC; }

} // namespace forms
