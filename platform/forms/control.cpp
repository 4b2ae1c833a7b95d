/*
 * Carries out the properties and methods that controls and forms share. Values live in the
 * implementation object that each control owns: a setter checks the value where there is a limit,
 * stores it, and calls the matching apply method to bring it to the Qt widget. Code that touches
 * the widget directly tests for null first, so the stored value counts even without one. Start
 * properties travel by name to the implementation, which calls back into these same setters. Drag
 * requests go on to the drag code.
 */
#include "platform/forms/control.h"

#include <QWidget>

#include "platform/forms/control_impl.h"
#include "platform/forms/drag.h"
#include "platform/forms/form.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/picture_data.h"

namespace forms {

const char* kindName(Kind kind)
{
    // There is no default label, so a compiler can warn when a new Kind is missing here. The "?"
    // below is left for values outside the enumeration.
    switch (kind) {
    case Kind::Form: return "Form";
    case Kind::CommandButton: return "CommandButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::OptionButton: return "OptionButton";
    case Kind::Label: return "Label";
    case Kind::TextBox: return "TextBox";
    case Kind::ComboBox: return "ComboBox";
    case Kind::ListBox: return "ListBox";
    case Kind::PictureBox: return "PictureBox";
    case Kind::ImageBox: return "ImageBox";
    case Kind::Frame: return "Frame";
    case Kind::HScrollBar: return "HScrollBar";
    case Kind::VScrollBar: return "VScrollBar";
    case Kind::Shape: return "Shape";
    case Kind::Line: return "Line";
    case Kind::Timer: return "Timer";
    case Kind::DriveListBox: return "DriveListBox";
    case Kind::DirListBox: return "DirListBox";
    case Kind::FileListBox: return "FileListBox";
    case Kind::Menu: return "Menu";
    case Kind::TabStrip: return "TabStrip";
    case Kind::Toolbar: return "Toolbar";
    case Kind::ImageList: return "ImageList";
    case Kind::Twain: return "Twain";
    }
    return "?";
}

// Control

Control::Control(std::unique_ptr<detail::ControlImpl> impl) : impl_(std::move(impl)) { impl_->owner = this; }

Control::~Control()
{
    // The whole body runs while impl_ is still alive, as members are destroyed after it; the
    // cleanup depends on that.
    detail::drag::forget(*this);
    if (impl_->kind != Kind::Form) {
        detail::FormImpl& f = impl_->form();
        // The form must not keep a pointer to a control that is going away.
        if (f.active == impl_.get())
            f.active = nullptr;
    }
    if (QWidget* w = impl_->widget()) {
        // The filter comes off before the delete, so that events sent while the widget is torn
        // down no longer reach this control's handlers. A form's widget is not deleted here.
        w->removeEventFilter(impl_.get());
        if (impl_->kind != Kind::Form)
            delete w;
    }
}

Kind Control::kind() const { return impl_->kind; }
const std::string& Control::Name() const { return impl_->name; }
int Control::Index() const { return impl_->index; }
Control* Control::Container() const { return impl_->container; }
Form& Control::parentForm() const { return impl_->form().formObject(); }

float Control::Left() const { return impl_->left; }
float Control::Top() const { return impl_->top; }
float Control::Width() const { return impl_->width; }
float Control::Height() const { return impl_->height; }
// The four position setters share Move, and with it the check for negative sizes and the
// placement. An argument left out keeps its old value.
void Control::setLeft(float v) { Move(v); }
void Control::setTop(float v) { Move(impl_->left, v); }
void Control::setWidth(float v) { Move(impl_->left, impl_->top, v); }
void Control::setHeight(float v) { Move(impl_->left, impl_->top, impl_->width, v); }

void Control::Move(float left, std::optional<float> top, std::optional<float> width, std::optional<float> height)
{
    // Tested before anything is stored, so a refused call leaves all four values as they were.
    // Zero is allowed.
    if ((width && *width < 0) || (height && *height < 0))
        throw Error(errInvalidPropertyValue, "Invalid property value");
    impl_->left = left;
    if (top)
        impl_->top = *top;
    if (width)
        impl_->width = *width;
    if (height)
        impl_->height = *height;
    // Placing once after all the fields are set moves and sizes the widget in one step.
    impl_->placeWidget();
}

bool Control::Visible() const { return impl_->visible; }
void Control::setVisible(bool v)
{
    // Setting the same value again does not touch the widget.
    if (impl_->visible == v)
        return;
    impl_->visible = v;
    impl_->applyVisible();
}

bool Control::Enabled() const { return impl_->enabled; }
void Control::setEnabled(bool v)
{
    if (impl_->enabled == v)
        return;
    impl_->enabled = v;
    impl_->applyEnabled();
}

Colour Control::BackColor() const { return impl_->backColor; }
void Control::setBackColor(Colour c)
{
    impl_->backColor = c;
    impl_->applyColours();
    impl_->backColorChanged();
}
Colour Control::ForeColor() const { return impl_->foreColor; }
void Control::setForeColor(Colour c)
{
    impl_->foreColor = c;
    impl_->applyColours();
}

const std::string& Control::FontName() const { return impl_->font.name; }
void Control::setFontName(const std::string& name)
{
    // A name of no face cannot be applied: the font stays as it was.
    if (name.find_first_not_of(' ') == std::string::npos)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    impl_->font.name = name;
    impl_->applyFont();
}
float Control::FontSize() const { return impl_->font.size; }
void Control::setFontSize(float points)
{
    // Zero is refused and 2160 is still accepted; the old size stays when this throws.
    if (points <= 0 || points > 2160)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    impl_->font.size = points;
    impl_->applyFont();
}
bool Control::FontBold() const { return impl_->font.bold; }
void Control::setFontBold(bool v)
{
    impl_->font.bold = v;
    impl_->applyFont();
}
bool Control::FontItalic() const { return impl_->font.italic; }
void Control::setFontItalic(bool v)
{
    impl_->font.italic = v;
    impl_->applyFont();
}
bool Control::FontUnderline() const { return impl_->font.underline; }
void Control::setFontUnderline(bool v)
{
    impl_->font.underline = v;
    impl_->applyFont();
}
bool Control::FontStrikethru() const { return impl_->font.strikethru; }
void Control::setFontStrikethru(bool v)
{
    impl_->font.strikethru = v;
    impl_->applyFont();
}

const std::string& Control::ToolTipText() const { return impl_->toolTip; }
void Control::setToolTipText(const std::string& text)
{
    // Stored even without a widget, so ToolTipText() returns it in either case.
    impl_->toolTip = text;
    if (QWidget* w = impl_->widget())
        w->setToolTip(detail::toQString(text));
}
const std::string& Control::Tag() const { return impl_->tag; }
void Control::setTag(const std::string& tag) { impl_->tag = tag; }

int Control::MousePointer() const { return impl_->mousePointer; }
void Control::setMousePointer(int pointer)
{
    impl_->mousePointer = pointer;
    impl_->applyPointer();
}
Picture Control::MouseIcon() const { return impl_->mouseIcon; }
void Control::setMouseIcon(const Picture& icon)
{
    impl_->mouseIcon = detail::keepable(icon);
    // Needed for a control that already shows vbCustom: without it the old picture would stay as
    // its pointer.
    impl_->applyPointer();
}

Picture Control::DragIcon() const { return impl_->dragIcon; }
void Control::setDragIcon(const Picture& icon)
{
    impl_->dragIcon = detail::keepable(icon);
    // Comes after the store, so code that asks for DragIcon() from here on gets the new picture.
    detail::drag::iconChanged(*this);
}
int Control::DragMode() const { return impl_->dragMode; }
void Control::setDragMode(int mode) { impl_->dragMode = mode; }

void Control::Drag(int action)
{
    switch (action) {
    case vbBeginDrag: detail::drag::begin(*this); break;
    case vbEndDrag:
        // Ending or cancelling has an effect just on the control being dragged; for another
        // control the call is ignored without an error.
        if (detail::drag::source() == this)
            detail::drag::endWithDrop();
        break;
    case vbDragCancel:
        if (detail::drag::source() == this)
            detail::drag::cancel();
        break;
    default: throw Error(errInvalidProcedureCall, "Invalid procedure call");
    }
}

int Control::OLEDropMode() const { return impl_->oleDropMode; }
void Control::setOLEDropMode(int mode)
{
    impl_->oleDropMode = mode;
    // Qt offers drops only to widgets that accept them. The event filter tests oleDropMode as well
    // before it takes files.
    if (QWidget* w = impl_->widget())
        w->setAcceptDrops(mode == vbOLEDropManual);
}

void Control::SetFocus()
{
    // The classic rule: a hidden or disabled control cannot take the focus.
    if (!impl_->visible || !impl_->enabled)
        throw Error(errInvalidProcedureCall, "Invalid procedure call");
    if (QWidget* w = impl_->widget())
        w->setFocus(Qt::OtherFocusReason);
    // Recorded directly, because Qt delays the focus event while the window is not active, and the
    // form should know its active control at once.
    impl_->setFocusTracked();
}

void Control::ZOrder(int position)
{
    if (QWidget* w = impl_->widget()) {
        // Any value other than 0 sends the control to the back.
        if (position == 0)
            w->raise();
        else
            w->lower();
    }
}

void Control::Refresh() { impl_->refresh(); }

int Control::hWnd() const { return impl_->hwnd; }

void Control::setProperty(const std::string& name, const PropValue& value)
{
    // False from applyProperty means that no class in the chain knew the name. The message names
    // control, kind and property, as in "Control cmdOk (CommandButton) has no property Foo".
    if (!impl_->applyProperty(name, value))
        throw Error(errInvalidPropertyValue,
                    "Control " + impl_->name + " (" + kindName(impl_->kind) + ") has no property " + name);
}

} // namespace forms
