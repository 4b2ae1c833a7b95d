#pragma once

// Inside the forms layer (platform code only; includes Qt): the state every control shares, the
// Qt widget behind it and the routing of Qt's input events to the classic events. A control kind
// derives its implementation from ControlImpl, creates its widget and hands it to attachWidget.

#include <QCursor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/event_dispatch.h"
#include "platform/forms/layout.h"
#include "platform/forms/units.h"

class QMouseEvent;
class QKeyEvent;

namespace forms::detail {

// A coordinate system: unit value at the left/top edge and pixels per unit.
struct Scale {
    double originX = 0;
    double originY = 0;
    double pixelsPerUnitX = 1.0 / TwipsPerPixel;
    double pixelsPerUnitY = 1.0 / TwipsPerPixel;

    double toPixelX(double x) const { return (x - originX) * pixelsPerUnitX; }
    double toPixelY(double y) const { return (y - originY) * pixelsPerUnitY; }
    double fromPixelX(double px) const { return originX + px / pixelsPerUnitX; }
    double fromPixelY(double py) const { return originY + py / pixelsPerUnitY; }
};

struct FontSpec {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

class FormImpl;

class ControlImpl : public QObject {
public:
    ControlImpl(Kind kind, Control* container, const ControlDef& def);
    ~ControlImpl() override;

    // Identity.
    Control* owner = nullptr; // set by Control's constructor
    Kind kind;
    std::string name;
    int index;
    Control* container;
    int hwnd;
    ControlDef design; // the layout row, for returning to the start state

    // Shared properties, as set (positions in the container's scale).
    float left, top, width, height;
    bool visible = true;
    bool enabled = true;
    Colour backColor = vbButtonFace;
    Colour foreColor = vbButtonText;
    FontSpec font;
    std::string toolTip;
    std::string tag;
    int mousePointer = vbDefault;
    Picture dragIcon;
    Picture mouseIcon;
    void applyPointer();
    int dragMode = vbManual;
    int oleDropMode = vbOLEDropNone;

    QWidget* widget() const { return widget_; }
    // Parents w into the container's child area and routes its input; call once from the kind's
    // constructor. Sub-widgets that receive input themselves (a combo's edit field) go to watch.
    void attachWidget(QWidget* w);
    void watch(QObject* sub);

    FormImpl& form() const;
    static ControlImpl& of(Control& c) { return c.impl(); }
    static ControlImpl* ofWidget(QWidget* w); // the control behind w or one of its parents
    static ControlImpl* byHwnd(int hWnd);     // nullptr for an unknown handle

    // Kind hooks.
    virtual bool applyProperty(const std::string& name, const PropValue& value); // false: unknown
    virtual void applyCaption(const std::string&) {}
    virtual void placeWidget();
    virtual void applyColours();
    virtual void applyFont();
    virtual void applyVisible();
    virtual void applyEnabled();
    virtual void sizeChanged() {}
    virtual void refresh();
    virtual void pictureChanged() {}   // a surface or image box got a new picture
    virtual void backColorChanged() {} // after applyColours, for kinds that clear on it
    virtual void afterBuild() {}       // every control of the form exists now
    virtual void loadedChanged() {}    // the form was loaded or unloaded
    virtual void resetToDesign();      // when the form is unloaded
    virtual bool isContainer() const { return false; }
    virtual QWidget* childArea() const { return widget_; }
    virtual Scale childScale() const;                  // where the children of a container are placed
    virtual Scale ownScale() const;                    // the scale of this control's mouse coordinates
    virtual QPoint clientOffset() const { return {}; } // of the child area's origin in the widget
    virtual void raiseClickOnRelease(QMouseEvent*) {}  // for kinds that click on release themselves
    virtual bool selectsOnPress() const { return false; }
    virtual void pressSelect() {} // option buttons select before MouseUp
    // Lists take the focus from a click after the press has moved their highlight: GotFocus
    // comes between MouseDown and MouseUp, as on the classic platform.
    virtual bool focusFollowsPress() const { return false; }

    // The scale of the container, and where this control's widget goes in pixels.
    Scale containerScale() const;
    QRect pixelGeometry() const;

    // Raise events; a missing handler is skipped, and none runs while the form suppresses them.
    template <typename Signature, typename... Args>
    void raise(const std::function<Signature>& event, Args&&... args) const
    {
        if (!eventsSuppressed())
            raiseEvent(event, std::forward<Args>(args)...);
    }
    void raiseMouse(const std::function<void(int, int, float, float)>& event, int button, int shift,
                    QPointF pixel) const;
    QPointF toOwnScale(QPointF widgetPixel) const;
    QPointF fromOwnScale(float x, float y) const; // widget pixels

    // Keyboard routing with the form's key preview; returns true when the key was swallowed.
    bool routeKeyPress(QObject* watched, QKeyEvent* event);
    bool routeKeyRelease(QObject* watched, QKeyEvent* event);

    void setFocusTracked(); // makes this the form's active control (GotFocus/LostFocus)
    bool eventsSuppressed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> widget_;
    bool focusAfterPress_ = false;        // a click gave the focus; GotFocus waits for the release
    bool releaseEndsDoubleClick_ = false; // the release after a double click clicks nothing
};

// Building controls by kind. The layer registers its kinds; another file registers a kind of its
// own with a static ControlRegistration.
using ControlFactory = std::function<std::unique_ptr<Control>(Control* container, const ControlDef& def)>;
void registerControlFactory(Kind kind, ControlFactory factory);
std::unique_ptr<Control> createControl(Kind kind, Control* container, const ControlDef& def);

struct ControlRegistration {
    ControlRegistration(Kind kind, ControlFactory factory) { registerControlFactory(kind, std::move(factory)); }
};

// Qt helpers shared by the kinds.
QColor toQColor(Colour c); // resolves system colours
Colour fromQColor(const QColor& c);
QString toQString(const std::string& s); // UTF-8
// A text role in the ForeColor while the control is enabled; disabled, its text is grey whatever
// its ForeColor, as the classic platform draws a disabled control.
void setTextColour(QPalette& palette, QPalette::ColorRole role, Colour fore);
std::string toStdString(const QString& s);
int mouseButtonMask(Qt::MouseButtons buttons);
int mouseButtonCode(Qt::MouseButton button);
int shiftMask(Qt::KeyboardModifiers modifiers);
Qt::CursorShape cursorShape(int mousePointer);
QCursor cursorOf(const Picture& icon); // hot spot in the middle

} // namespace forms::detail
