/*
 * Draws rectangles, ovals and lines on see-through widgets that lie over the container. Each
 * implementation holds the drawing properties and gives its PaintedView a callback to its own
 * paint(), so a setter stores a value and then asks for a repaint. A shape draws within the
 * rectangle of its widget, whereas a line computes that rectangle from its two end points, so
 * changes to its ends or width go through placeWidget(). Properties given by name take the same
 * setters, and names not known here go to the base class.
 */
#include "platform/forms/shapes.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/forms/control_impl.h"
#include "platform/forms/surface_impl.h"
#include "platform/forms/units.h"

namespace forms {

namespace detail {

namespace {
// Styles 1 and 6 and any unknown number fall to the solid line; only 0 hides the border.
Qt::PenStyle borderPenStyle(int style)
{
    switch (style) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// A drawing control lies over its container and lets the mouse through.
class PaintedView : public QWidget {
public:
    std::function<void(QPainter&)> draw;
    PaintedView()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Qt does not fill the background before painting, so the container shows through wherever
        // draw leaves pixels alone.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (draw)
            draw(p);
    }
};
} // namespace

class ShapeImpl : public ControlImpl {
public:
    ShapeImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::Shape, container, def)
    {
        backColor = vbWindowBackground;
        foreColor = vbBlack;
        auto* v = new PaintedView;
        // The callback holds a bare this, so it is valid only as long as this implementation
        // lives.
        v->draw = [this](QPainter& p) { paint(p); };
        view = v;
        attachWidget(view);
    }

    QWidget* view;
    int shape = 0;
    int backStyle = 0;
    int borderStyle = 1;
    int borderWidth = 1;
    Colour borderColor = vbWindowText;
    int fillStyle = vbFSTransparent;
    Colour fillColor = vbBlack;
    int drawMode = vbCopyPen;

    // Paints the body in up to two passes: with BackStyle 1 an opaque background without a border,
    // then the fill with the border on top. Gaps in a hatched fill thus show the back colour, or
    // the container if the first pass was left out. The drawing mode is set first and governs both
    // passes.
    void paint(QPainter& p)
    {
        p.setCompositionMode(compositionOf(drawMode));
        const int w = view->width();
        const int h = view->height();
        QRect r(0, 0, w, h);
        if (shape == 1 || shape == 3 || shape == 5) { // square kinds: centred, the smaller side
            const int side = std::min(w, h);
            // In a widget of 100 by 60 the side is 60 and the square starts at (20, 0).
            r = QRect((w - side) / 2, (h - side) / 2, side, side);
        }
        // A pen is centred on the outline, so half its width comes off each side to keep the
        // border inside the widget. The further 1 is needed because Qt's outline of a rectangle
        // reaches one pixel past its width. The 60-pixel square above with a border of 3 has an
        // inset of 1 and a body of 57 by 57 at (21, 1).
        const int inset = borderStyle ? borderWidth / 2 : 0;
        const QRect body = r.adjusted(inset, inset, -inset - 1, -inset - 1);
        QPen pen(toQColor(borderColor));
        pen.setWidth(borderWidth);
        pen.setStyle(borderPenStyle(borderStyle));
        auto drawBody = [&](const QBrush& brush, const QPen& withPen) {
            p.setPen(withPen);
            p.setBrush(brush);
            // The corner radius is a sixth of the smaller side, in whole pixels: 57 gives 9.
            const int radius = std::min(body.width(), body.height()) / 6;
            if (shape == 2 || shape == 3)
                p.drawEllipse(body);
            else if (shape == 4 || shape == 5)
                p.drawRoundedRect(body, radius, radius);
            else
                p.drawRect(body);
        };
        if (backStyle == 1)
            drawBody(QBrush(toQColor(backColor)), Qt::NoPen);
        drawBody(QBrush(toQColor(fillColor), brushStyleOf(fillStyle)), pen);
    }

    void applyColours() override { view->update(); }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& s = static_cast<Shape&>(*owner);
        // Converts only once a name has matched, so a property meant for the base class arrives
        // there unconverted.
        const auto n = [&] { return static_cast<int>(v.toInt()); };
        if (name == "Shape")
            s.setShapeKind(n());
        else if (name == "BackStyle")
            s.setBackStyle(n());
        else if (name == "BorderStyle")
            s.setBorderStyle(n());
        else if (name == "BorderWidth")
            s.setBorderWidth(n());
        else if (name == "BorderColor")
            s.setBorderColor(static_cast<Colour>(v.toInt()));
        else if (name == "FillStyle")
            s.setFillStyle(n());
        else if (name == "FillColor")
            s.setFillColor(static_cast<Colour>(v.toInt()));
        else if (name == "DrawMode")
            s.setDrawMode(n());
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        // These repeat the member initialisers and the constructor's back colour; a default
        // changed there must be changed here too.
        shape = 0;
        backStyle = 0;
        borderStyle = 1;
        borderWidth = 1;
        borderColor = vbWindowText;
        fillStyle = vbFSTransparent;
        fillColor = vbBlack;
        drawMode = vbCopyPen;
        backColor = vbWindowBackground;
        ControlImpl::resetToDesign();
    }
};

class LineImpl : public ControlImpl {
public:
    LineImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::Line, container, def)
    {
        // The layout row's four numbers are X1, Y1, X2 and Y2.
        x1 = def.left;
        y1 = def.top;
        x2 = def.width;
        y2 = def.height;
        auto* v = new PaintedView;
        v->draw = [this](QPainter& p) { paint(p); };
        view = v;
        attachWidget(view);
    }

    QWidget* view;
    // These have no initialisers; the constructor must set them before anything places or paints
    // the line.
    float x1, y1, x2, y2;
    Colour borderColor = vbWindowText;
    int borderWidth = 1;
    int borderStyle = 1;
    int drawMode = vbCopyPen;

    // Written by placeWidget() and read by paint(), with the container's client offset included.
    QPoint endA, endB; // in the container's pixels

    // Turns the end points into pixels and fits the widget around them. normalized() lets the line
    // run in any direction, and the padding makes room for the pen, since a level line would
    // otherwise get a widget one pixel high. Ends at (10, 20) and (50, 20) with a width of 2 give
    // a widget from (8, 18) to (52, 22), which is 45 by 5 pixels.
    void placeWidget() override
    {
        const Scale s = containerScale();
        const QPoint offset = container ? container->impl().clientOffset() : QPoint();
        endA = QPoint(pixelX(s, x1), pixelY(s, y1)) + offset;
        endB = QPoint(pixelX(s, x2), pixelY(s, y2)) + offset;
        const int pad = borderWidth;
        view->setGeometry(QRect(endA, endB).normalized().adjusted(-pad, -pad, pad, pad));
        view->update();
    }

    void paint(QPainter& p)
    {
        p.setCompositionMode(compositionOf(drawMode));
        QPen pen(toQColor(borderColor));
        pen.setWidth(borderWidth);
        pen.setStyle(borderPenStyle(borderStyle));
        p.setPen(pen);
        // The painter counts from the widget's own corner, so its place in the container is taken
        // off: the ends in the example above become (2, 2) and (42, 2).
        const QPoint origin = view->geometry().topLeft();
        p.drawLine(endA - origin, endB - origin);
    }

    void applyColours() override { view->update(); }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& l = static_cast<Line&>(*owner);
        const auto f = [&] { return static_cast<float>(v.toDouble()); };
        if (name == "X1")
            l.setX1(f());
        else if (name == "Y1")
            l.setY1(f());
        else if (name == "X2")
            l.setX2(f());
        else if (name == "Y2")
            l.setY2(f());
        else if (name == "BorderColor")
            l.setBorderColor(static_cast<Colour>(v.toInt()));
        else if (name == "BorderWidth")
            l.setBorderWidth(static_cast<int>(v.toInt()));
        else if (name == "BorderStyle")
            l.setBorderStyle(static_cast<int>(v.toInt()));
        else if (name == "DrawMode")
            l.setDrawMode(static_cast<int>(v.toInt()));
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        x1 = design.left;
        y1 = design.top;
        x2 = design.width;
        y2 = design.height;
        borderColor = vbWindowText;
        borderWidth = 1;
        borderStyle = 1;
        drawMode = vbCopyPen;
        ControlImpl::resetToDesign();
    }
};

// The casts here and below hold because the Shape and Line constructors each create their own
// implementation type.
ShapeImpl& shapeImpl(const Shape& s) { return static_cast<ShapeImpl&>(s.impl()); }
LineImpl& lineImpl(const Line& l) { return static_cast<LineImpl&>(l.impl()); }

const ControlRegistration registerShape(Kind::Shape, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new Shape(container, def));
});
const ControlRegistration registerLine(Kind::Line, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new Line(container, def));
});

} // namespace detail

Shape::Shape(Control* container, const ControlDef& def) : Control(std::make_unique<detail::ShapeImpl>(container, def))
{}
Shape::~Shape() = default;

// Makes a getter and a setter that stores the value unchecked and repaints. It suits properties
// that affect only the drawing; BorderWidth needs a check and is written out below.
#define FORMS_SHAPE_PROPERTY(Type, Getter, Setter, member)                 \
    Type Shape::Getter() const { return detail::shapeImpl(*this).member; } \
    void Shape::Setter(Type v)                                             \
    {                                                                      \
        detail::shapeImpl(*this).member = v;                               \
        detail::shapeImpl(*this).view->update();                           \
    }
FORMS_SHAPE_PROPERTY(int, ShapeKind, setShapeKind, shape)
FORMS_SHAPE_PROPERTY(int, BackStyle, setBackStyle, backStyle)
FORMS_SHAPE_PROPERTY(int, BorderStyle, setBorderStyle, borderStyle)
FORMS_SHAPE_PROPERTY(Colour, BorderColor, setBorderColor, borderColor)
FORMS_SHAPE_PROPERTY(int, FillStyle, setFillStyle, fillStyle)
FORMS_SHAPE_PROPERTY(Colour, FillColor, setFillColor, fillColor)
FORMS_SHAPE_PROPERTY(int, DrawMode, setDrawMode, drawMode)
#undef FORMS_SHAPE_PROPERTY

int Shape::BorderWidth() const { return detail::shapeImpl(*this).borderWidth; }
void Shape::setBorderWidth(int pixels)
{
    // Refused before anything is stored, so the old width stays. To hide the border use
    // BorderStyle 0; Qt draws a pen of width 0 one pixel wide.
    if (pixels < 1)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    detail::shapeImpl(*this).borderWidth = pixels;
    detail::shapeImpl(*this).view->update();
}

Line::Line(Control* container, const ControlDef& def) : Control(std::make_unique<detail::LineImpl>(container, def)) {}
Line::~Line() = default;

float Line::X1() const { return detail::lineImpl(*this).x1; }
float Line::Y1() const { return detail::lineImpl(*this).y1; }
float Line::X2() const { return detail::lineImpl(*this).x2; }
float Line::Y2() const { return detail::lineImpl(*this).y2; }
void Line::setX1(float v)
{
    detail::lineImpl(*this).x1 = v;
    detail::lineImpl(*this).placeWidget();
}
void Line::setY1(float v)
{
    detail::lineImpl(*this).y1 = v;
    detail::lineImpl(*this).placeWidget();
}
void Line::setX2(float v)
{
    detail::lineImpl(*this).x2 = v;
    detail::lineImpl(*this).placeWidget();
}
void Line::setY2(float v)
{
    detail::lineImpl(*this).y2 = v;
    detail::lineImpl(*this).placeWidget();
}
Colour Line::BorderColor() const { return detail::lineImpl(*this).borderColor; }
void Line::setBorderColor(Colour c)
{
    detail::lineImpl(*this).borderColor = c;
    // The colour leaves the widget's rectangle as it is, so a repaint is enough.
    detail::lineImpl(*this).view->update();
}
int Line::BorderWidth() const { return detail::lineImpl(*this).borderWidth; }
void Line::setBorderWidth(int pixels)
{
    if (pixels < 1)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    detail::lineImpl(*this).borderWidth = pixels;
    // The padding depends on the width, so the widget must be fitted again; a repaint alone would
    // clip a thicker line.
    detail::lineImpl(*this).placeWidget();
}
int Line::BorderStyle() const { return detail::lineImpl(*this).borderStyle; }
void Line::setBorderStyle(int style)
{
    detail::lineImpl(*this).borderStyle = style;
    detail::lineImpl(*this).view->update();
}
int Line::DrawMode() const { return detail::lineImpl(*this).drawMode; }
void Line::setDrawMode(int mode)
{
    detail::lineImpl(*this).drawMode = mode;
    detail::lineImpl(*this).view->update();
}

} // namespace forms
