#pragma once

// The drawing surface of picture boxes and forms: a scale, a background picture, a persistent
// drawn image (AutoRedraw) and the classic drawing methods. With AutoRedraw on, drawing goes into
// the persistent image; with it off, drawing goes into a transient layer over that image, which
// Cls and Refresh clear. Drawing is exact (no antialiasing) and clips to the surface.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/picture.h"
#include "platform/forms/types.h"
#include "platform/gdi/gdi.h"

namespace forms {

namespace detail {
class SurfaceImpl;
}

enum class LineBox { None, B, BF };           // Line: a line, a box, a filled box
enum class PrintEnd { NextLine, StayOnLine }; // Print "x" versus Print "x";

class Surface {
public:
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Scale of the inside. Setting ScaleWidth, ScaleHeight, ScaleLeft or ScaleTop makes the mode
    // vbUser; setting a fixed mode resets the origin to 0. The unit size stays when resized.
    int ScaleMode() const;
    void setScaleMode(int mode);
    float ScaleWidth() const;
    float ScaleHeight() const;
    float ScaleLeft() const;
    float ScaleTop() const;
    void setScaleWidth(float v);
    void setScaleHeight(float v);
    void setScaleLeft(float v);
    void setScaleTop(float v);
    void Scale(float x1, float y1, float x2, float y2); // user scale with (x1, y1) top left
    void Scale();                                       // back to twips
    // Converts a width or height between scale modes; vbUser means this surface's own scale.
    float ScaleX(float value, int fromMode, int toMode) const;
    float ScaleY(float value, int fromMode, int toMode) const;

    bool AutoRedraw() const;
    void setAutoRedraw(bool v);

    forms::Picture Picture() const;
    void setPicture(const forms::Picture& picture); // a live drawn image is copied
    forms::Picture Image() const;                   // the persistent drawn image, live

    // Drawing state.
    float CurrentX() const;
    float CurrentY() const;
    void setCurrentX(float v);
    void setCurrentY(float v);
    int DrawWidth() const;
    void setDrawWidth(int pixels);
    int DrawMode() const;
    void setDrawMode(int mode);
    int DrawStyle() const;
    void setDrawStyle(int style);
    int FillStyle() const;
    void setFillStyle(int style);
    Colour FillColor() const;
    void setFillColor(Colour c);
    bool FontTransparent() const;
    void setFontTransparent(bool v);

    // Clears the drawn layer to BackColor (showing the picture) and sets CurrentX/Y to 0.
    void Cls();
    // Prints at CurrentX/CurrentY with the font selected into hDC when code selected one,
    // else with the control's font; then moves to the next line (at ScaleLeft) or after the text.
    void Print(std::string_view text = {}, PrintEnd end = PrintEnd::NextLine);
    float TextWidth(std::string_view text) const;
    float TextHeight(std::string_view text) const;
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {}, LineBox box = LineBox::None);
    void LineTo(float x2, float y2, std::optional<Colour> colour = {}, LineBox box = LineBox::None); // from CurrentX/Y
    // start and end in radians (negative: with a radius line); aspect is height / width.
    void Circle(float x, float y, float radius, std::optional<Colour> colour = {}, std::optional<float> start = {},
                std::optional<float> end = {}, std::optional<float> aspect = {});
    void PSet(float x, float y, std::optional<Colour> colour = {});
    // The colour at (x, y), or -1 outside the surface.
    long Point(float x, float y) const;
    // Draws picture (or part of it) stretched into the destination; negative sizes mirror.
    void PaintPicture(const forms::Picture& picture, float x, float y, std::optional<float> width = {},
                      std::optional<float> height = {}, std::optional<float> srcX = {}, std::optional<float> srcY = {},
                      std::optional<float> srcWidth = {}, std::optional<float> srcHeight = {},
                      std::optional<gdi::DWORD> rop = {});

    // A device context on the persistent image: gdi calls on it draw into Image().
    gdi::HDC hDC() const;

    std::function<void()> Paint;

    detail::SurfaceImpl& surfaceImpl() const { return *surface_; }

protected:
    explicit Surface(detail::SurfaceImpl& surface);

private:
    detail::SurfaceImpl* surface_;
};

} // namespace forms
