#pragma once

// Inside the forms layer: the two drawing layers of a picture box or form. The persistent image
// is a gdi bitmap (what hDC and Image address). While AutoRedraw is off, drawing goes into a
// screen layer that starts as a copy of the image; Cls and Refresh drop it again.

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <optional>

#include "platform/forms/control_impl.h"
#include "platform/forms/surface.h"

namespace forms::detail {

class SurfaceImpl {
public:
    explicit SurfaceImpl(ControlImpl& control);
    ~SurfaceImpl();
    SurfaceImpl(const SurfaceImpl&) = delete;
    SurfaceImpl& operator=(const SurfaceImpl&) = delete;

    ControlImpl& control;
    QWidget* view = nullptr; // repainted on change

    // Scale.
    int scaleMode = vbTwips;
    double scaleLeft = 0;
    double scaleTop = 0;
    double pixelsPerUnitX = 1.0 / TwipsPerPixel;
    double pixelsPerUnitY = 1.0 / TwipsPerPixel;
    Scale scale() const { return {scaleLeft, scaleTop, pixelsPerUnitX, pixelsPerUnitY}; }
    void setFixedMode(int mode);

    // Inside size in pixels; the image follows it.
    QSize clientSize() const { return clientSize_; }
    void resizeClient(QSize size);

    // Layers.
    gdi::HBITMAP imageBitmap = 0;
    gdi::HDC imageDC = 0;
    Picture imagePicture; // live, shares imageBitmap
    gdi::HBITMAP screenBitmap = 0;
    gdi::HDC screenDC = 0;
    bool screenActive = false;
    QImage& image() const;
    QImage& shown() const; // what the operator sees
    void dropScreen();
    gdi::HDC drawingDC(); // of the layer drawing goes to now
    QImage& drawingImage();
    void changed();

    // Properties.
    Picture picture;
    bool autoRedraw = false;
    float currentX = 0;
    float currentY = 0;
    int drawWidth = 1;
    int drawMode = vbCopyPen;
    int drawStyle = vbSolid;
    int fillStyle = vbFSTransparent;
    Colour fillColor = 0;
    // The persistent layer's DC carries the brush of FillColor and FillStyle, so gdi fills on
    // hDC paint with it; a transparent style gives a hollow brush.
    void fillBrushChanged();
    bool fontTransparent = true;
    gdi::HFONT boxFont = 0;
    void fontChanged(); // the control's font properties changed

    void clearToBackground(); // the image: back colour, then the picture
    void cls();
    void refresh();

    // Drawing, in scale units.
    void print(std::string_view text, PrintEnd end);
    QSizeF textSize(std::string_view text); // in pixels
    void line(float x1, float y1, float x2, float y2, Colour colour, LineBox box);
    void circle(float x, float y, float radius, Colour colour, std::optional<float> start, std::optional<float> end,
                std::optional<float> aspect);
    void pset(float x, float y, Colour colour);
    long point(float x, float y) const;
    void paintPicture(const Picture& picture, float x, float y, std::optional<float> width, std::optional<float> height,
                      std::optional<float> srcX, std::optional<float> srcY, std::optional<float> srcWidth,
                      std::optional<float> srcHeight, gdi::DWORD rop);

    // Composes the layers at offset into a widget's painter.
    void paint(QPainter& painter, QPoint offset) const;

private:
    QSize clientSize_{1, 1};
    void selectBoxFont(gdi::HDC dc);
    void preparePainter(QPainter& p, Colour colour, bool forFill) const;
};

// The widget that shows a surface (a picture box, or a form's inside) with an optional border.
class SurfaceView : public QWidget {
public:
    SurfaceView(SurfaceImpl& surface, QWidget* parent);
    int border = 0; // pixels on each side
    bool sunken = false;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SurfaceImpl& surface_;
};

// The start properties a surface knows (ScaleMode, ScaleWidth, AutoRedraw, DrawWidth ...).
bool applySurfaceProperty(Surface& surface, const std::string& name, const PropValue& value);

// The brush pattern of a classic FillStyle (vbFSTransparent: none).
Qt::BrushStyle brushStyleOf(int fillStyle);

// QPainter composition mode of a classic DrawMode.
QPainter::CompositionMode compositionOf(int drawMode);
// Rounded pixel position of a scale value.
int pixelX(const Scale& s, double x);
int pixelY(const Scale& s, double y);

} // namespace forms::detail
