#pragma once

// The two lightweight drawing controls: Shape and Line. Neither takes mouse input.

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

class Shape : public Control {
public:
    Shape(Control* container, const ControlDef& def);
    ~Shape() override;

    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    int ShapeKind() const;
    void setShapeKind(int shape);
    int BackStyle() const; // 0 transparent, 1 opaque (BackColor)
    void setBackStyle(int style);
    int BorderStyle() const; // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
    void setBorderStyle(int style);
    int BorderWidth() const;
    void setBorderWidth(int pixels);
    Colour BorderColor() const;
    void setBorderColor(Colour c);
    int FillStyle() const; // vbFSSolid, vbFSTransparent, hatches
    void setFillStyle(int style);
    Colour FillColor() const;
    void setFillColor(Colour c);
    int DrawMode() const;
    void setDrawMode(int mode);
};

// A line from (X1, Y1) to (X2, Y2) in the container's scale.
class Line : public Control {
public:
    Line(Control* container, const ControlDef& def);
    ~Line() override;

    float X1() const;
    float Y1() const;
    float X2() const;
    float Y2() const;
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    Colour BorderColor() const;
    void setBorderColor(Colour c);
    int BorderWidth() const;
    void setBorderWidth(int pixels);
    int BorderStyle() const;
    void setBorderStyle(int style);
    int DrawMode() const;
    void setDrawMode(int mode);
};

} // namespace forms
