/*
 * Links the shared state of a control to its Qt widget in both directions. Outward, attachWidget
 * ties the two together and applies the state once, after which single apply methods bring over
 * later changes; positions are converted through the scale of the container. Inward, eventFilter
 * receives the widget's events, converts pixels to the control's own scale and raises the owner's
 * event functions. The form is found by walking up the containers, and it can suppress events or
 * preview keys. Two tables lead from window numbers to controls and from kinds to factories.
 */
#include "platform/forms/control_impl.h"

// The state every control shares, its widget's placement and the routing of Qt's input events.

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <atomic>
#include <map>
#include <unordered_map>

#include "platform/forms/drag.h"
#include "platform/forms/form.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/keys.h"
#include "platform/forms/picture_data.h"
#include "platform/forms/units.h"
#include "platform/gdi/gdi_qt.h"

namespace forms {

namespace detail {

namespace {
// The constructor adds 4 and takes the result, so the first control gets 0x1004 and the next
// 0x1008.
std::atomic<int> nextHwnd{0x1000};
// The key under which a widget carries the pointer to its control: attachWidget writes it and
// ofWidget reads it.
const char* const kImplProperty = "formsControlImpl";

std::unordered_map<int, ControlImpl*>& windows()
{
    static std::unordered_map<int, ControlImpl*> table;
    return table;
}

std::map<Kind, ControlFactory>& factories()
{
    // Built on first use, so it exists even when another file's static objects register a factory
    // before this file's own are initialised.
    static std::map<Kind, ControlFactory> table;
    return table;
}
} // namespace

// A second registration for the same kind replaces the first.
void registerControlFactory(Kind kind, ControlFactory factory) { factories()[kind] = std::move(factory); }

std::unique_ptr<Control> createControl(Kind kind, Control* container, const ControlDef& def)
{
    auto it = factories().find(kind);
    if (it == factories().end())
        throw Error(errInvalidProcedureCall, std::string("No control kind ") + kindName(kind));
    return it->second(container, def);
}

ControlImpl::ControlImpl(Kind k, Control* c, const ControlDef& def)
    : kind(k),
      name(def.name),
      index(def.index),
      container(c),
      hwnd(nextHwnd += 4),
      design(def),
      left(def.left),
      top(def.top),
      width(def.width),
      height(def.height)
{
    // The entry is made before derived constructors run and before owner is set, so a lookup by
    // number in that time finds an unfinished control.
    windows()[hwnd] = this;
}

ControlImpl::~ControlImpl()
{
    // Without this, byHwnd would hand out a pointer to a destroyed control.
    windows().erase(hwnd);
    if (widget_)
        widget_->removeEventFilter(this);
}

ControlImpl* ControlImpl::byHwnd(int hWnd)
{
    const auto it = windows().find(hWnd);
    return it == windows().end() ? nullptr : it->second;
}

ControlImpl* ControlImpl::ofWidget(QWidget* w)
{
    // Climbing the parents lets a widget nested inside a control lead to that control. Null comes
    // back for a null widget or when no ancestor carries the property.
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property(kImplProperty);
        if (v.isValid())
            return static_cast<ControlImpl*>(v.value<void*>());
    }
    return nullptr;
}

// Called from an implementation's constructor, as the command button does, this runs before owner
// is set. The apply methods and their overrides must therefore work without owner.
void ControlImpl::attachWidget(QWidget* w)
{
    widget_ = w;
    if (container) {
        ControlImpl& parent = container->impl();
        // Qt hides a widget when its parent changes, which is one reason why applyVisible comes
        // after this.
        w->setParent(parent.childArea());
    }
    w->setProperty(kImplProperty, QVariant::fromValue(static_cast<void*>(this)));
    watch(w);
    w->setMouseTracking(true);
    applyPointer(); // MouseMove without a button held, as the classic controls report it
    applyColours();
    applyFont();
    placeWidget();
    applyEnabled();
    applyVisible();
}

// Inner widgets can be watched too; their events arrive in the same eventFilter, with the inner
// widget as the watched object.
void ControlImpl::watch(QObject* sub) { sub->installEventFilter(this); }

FormImpl& ControlImpl::form() const
{
    const ControlImpl* c = this;
    // The walk ends at the control without a container. The cast below relies on that being a
    // form, so a control created with a null container must be one.
    while (c->container)
        c = &c->container->impl();
    return *static_cast<FormImpl*>(const_cast<ControlImpl*>(c));
}

Scale ControlImpl::containerScale() const
{
    if (!container)
        return {};
    return container->impl().childScale();
}

Scale ControlImpl::childScale() const
{
    // Containers without a scale of their own (frames) use their container's unit from their corner.
    Scale s = containerScale();
    s.originX = 0;
    s.originY = 0;
    return s;
}

Scale ControlImpl::ownScale() const { return childScale(); }

QRect ControlImpl::pixelGeometry() const
{
    const Scale s = containerScale();
    const QPoint offset = container ? container->impl().clientOffset() : QPoint();
    // Rounding to the even neighbour turns 2.5 into 2 and 3.5 into 4. The container's offset is
    // whole pixels and is added after rounding.
    const int x = roundHalfEven(s.toPixelX(left)) + offset.x();
    const int y = roundHalfEven(s.toPixelY(top)) + offset.y();
    // Width and height are lengths, so they use the pixels per unit alone and not toPixelX.
    const int w = roundHalfEven(width * s.pixelsPerUnitX);
    const int h = roundHalfEven(height * s.pixelsPerUnitY);
    return QRect(x, y, std::max(w, 0), std::max(h, 0));
}

void ControlImpl::placeWidget()
{
    if (!widget_)
        return;
    const QSize before = widget_->size();
    widget_->setGeometry(pixelGeometry());
    // The size is read back from the widget, because Qt may hold it to a minimum or maximum. A
    // mere move does not call sizeChanged.
    if (widget_->size() != before)
        sizeChanged();
}

void ControlImpl::applyColours()
{
    if (!widget_)
        return;
    // Starting from the widget's present palette keeps the roles that are not set here.
    QPalette p = widget_->palette();
    const QColor back = toQColor(backColor);
    // Qt widgets fill their background from different roles, text fields from Base and buttons
    // from Button, so all three get the colour.
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        setTextColour(p, role, foreColor);
    widget_->setPalette(p);
    widget_->update();
}

void ControlImpl::applyFont()
{
    if (!widget_)
        return;
    // The same family as text printed with gdi, so captions and printed text match.
    QFont f(gdi::qt::matchFontFamily(toQString(font.name)));
    // Qt needs a point size above zero; 8.25 stands in when none is set.
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethru);
    f.setStyleStrategy(QFont::NoAntialias);
    widget_->setFont(f);
}

void ControlImpl::applyPointer()
{
    if (!widget_)
        return;
    if (mousePointer == vbDefault)
        widget_->unsetCursor();
    else if (mousePointer == vbCustom)
        widget_->setCursor(cursorOf(mouseIcon));
    else
        widget_->setCursor(cursorShape(mousePointer));
}

void ControlImpl::refresh()
{
    if (widget_)
        widget_->update();
}

void ControlImpl::applyVisible()
{
    if (widget_)
        widget_->setVisible(visible);
}

void ControlImpl::applyEnabled()
{
    if (widget_)
        widget_->setEnabled(enabled);
}

// Works in layers: plain defaults, then the form's design font and the caption, then the design
// properties, which may override any of these. It needs owner, so it cannot run during
// construction.
void ControlImpl::resetToDesign()
{
    const ControlDef& d = design;
    left = d.left;
    top = d.top;
    width = d.width;
    height = d.height;
    visible = true;
    enabled = true;
    toolTip.clear();
    tag.clear();
    mousePointer = vbDefault;
    mouseIcon = Picture();
    dragIcon = Picture();
    dragMode = vbManual;
    oleDropMode = vbOLEDropNone;
    font = form().designFont;
    applyCaption(d.caption);
    // Replayed in table order. An unknown name or a refused value throws and leaves the rest of
    // the reset undone.
    for (const Property& p : d.props)
        owner->setProperty(p.name, p.value);
    // The fields above were written directly, without the widget. A control hidden at run time has
    // visible back at true by now, and a setVisible(true) would return early, so its widget stays
    // hidden until applyVisible runs.
    applyColours();
    applyFont();
    placeWidget();
    applyEnabled();
    applyVisible();
}

bool ControlImpl::applyProperty(const std::string& prop, const PropValue& v)
{
    // The owner's setters do the work, so their range checks hold for design values too. A name
    // not found returns false, which lets setProperty report it.
    Control& c = *owner;
    if (prop == "Left")
        c.setLeft(static_cast<float>(v.toDouble()));
    else if (prop == "Top")
        c.setTop(static_cast<float>(v.toDouble()));
    else if (prop == "Width")
        c.setWidth(static_cast<float>(v.toDouble()));
    else if (prop == "Height")
        c.setHeight(static_cast<float>(v.toDouble()));
    else if (prop == "Visible")
        c.setVisible(v.toBool());
    else if (prop == "Enabled")
        c.setEnabled(v.toBool());
    else if (prop == "BackColor")
        c.setBackColor(static_cast<Colour>(v.toInt()));
    else if (prop == "ForeColor")
        c.setForeColor(static_cast<Colour>(v.toInt()));
    else if (prop == "FontName")
        c.setFontName(v.toString());
    else if (prop == "FontSize")
        c.setFontSize(static_cast<float>(v.toDouble()));
    else if (prop == "FontBold")
        c.setFontBold(v.toBool());
    else if (prop == "FontItalic")
        c.setFontItalic(v.toBool());
    else if (prop == "FontUnderline")
        c.setFontUnderline(v.toBool());
    else if (prop == "FontStrikethru")
        c.setFontStrikethru(v.toBool());
    else if (prop == "ToolTipText")
        c.setToolTipText(v.toString());
    else if (prop == "Tag")
        c.setTag(v.toString());
    else if (prop == "MousePointer")
        c.setMousePointer(static_cast<int>(v.toInt()));
    else if (prop == "DragMode")
        c.setDragMode(static_cast<int>(v.toInt()));
    else if (prop == "OLEDropMode")
        c.setOLEDropMode(static_cast<int>(v.toInt()));
    else if (prop == "DragIcon")
        c.setDragIcon(v.toPicture());
    else if (prop == "MouseIcon")
        c.setMouseIcon(v.toPicture());
    else if (prop == "Caption" || prop == "Text")
        applyCaption(v.toString());
    else
        return false;
    return true;
}

bool ControlImpl::eventsSuppressed() const { return form().suppressEvents; }

QPointF ControlImpl::toOwnScale(QPointF px) const
{
    const Scale s = ownScale();
    const QPoint off = clientOffset();
    // The offset is in pixels and has to go before the scale is applied: with an offset of 2,
    // pixel 17 is converted as 15. fromOwnScale undoes the two steps in reverse order.
    return {s.fromPixelX(px.x() - off.x()), s.fromPixelY(px.y() - off.y())};
}

QPointF ControlImpl::fromOwnScale(float x, float y) const
{
    const Scale s = ownScale();
    const QPoint off = clientOffset();
    return {s.toPixelX(x) + off.x(), s.toPixelY(y) + off.y()};
}

void ControlImpl::raiseMouse(const std::function<void(int, int, float, float)>& event, int button, int shift,
                             QPointF pixel) const
{
    // Without a handler the conversion is skipped, which matters for the frequent mouse moves.
    if (!event || form().suppressEvents)
        return;
    const QPointF p = toOwnScale(pixel);
    raise(event, button, shift, static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void ControlImpl::setFocusTracked() { form().setActive(this); }

namespace {
// The event's position in this control's widget, kept in fractions of a pixel.
QPointF mapToOwner(QWidget* owner, QObject* watched, QPointF p)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w == owner)
        return p;
    // An inner widget reports positions from its own corner. mapTo requires owner to be an
    // ancestor of the watched widget.
    return w->mapTo(owner, p);
}
} // namespace

QPointF localPositionOf(QWidget* owner, QObject* watched, QMouseEvent* e)
{
    return mapToOwner(owner, watched, e->position());
}

namespace {
// The program only reads a file dropped from the desktop: it takes it as a copy, so the file
// manager never deletes the original as after a move. A source that offers only a move is refused.
bool acceptAsCopy(QDropEvent& e)
{
    const Qt::DropActions offered = e.possibleActions();
    if (offered & Qt::CopyAction)
        e.setDropAction(Qt::CopyAction);
    else if (offered & Qt::LinkAction)
        e.setDropAction(Qt::LinkAction);
    else
        return false;
    e.accept();
    return true;
}
} // namespace

namespace {
// A key event reaches a parent's filter again when the child ignores it: route it once only.
// Passing on is told from a new event (a freed event's address comes back, time stamps repeat
// within a millisecond) by the widget: Qt passes an event on only to the parents of its target.
struct RoutedKey {
    const QKeyEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 timestamp = 0;
    // Turns null when the widget is deleted, and isPassedOn then answers false.
    QPointer<QWidget> target;

    static RoutedKey of(const QKeyEvent* e, QObject* watched)
    {
        return {e, e->type(), e->key(), e->timestamp(), qobject_cast<QWidget*>(watched)};
    }
    bool isPassedOn(const QKeyEvent* e, QObject* watched) const
    {
        auto* w = qobject_cast<QWidget*>(watched);
        // When a text box in a frame ignores a key, the frame's filter sees the same event with an
        // ancestor of the target, so it counts as passed on. The same widget seen again is a new
        // key event, as with auto-repeat.
        return e == event && e->type() == type && e->key() == key && e->timestamp() == timestamp && target && w &&
               w != target && w->isAncestorOf(target);
    }
};
// Shared by all controls, because the parent that sees the event again is a different control from
// the one that routed it.
RoutedKey lastRoutedKey;
bool deliveringReplacement = false;
} // namespace

// Returns true to keep the key from the widget. With keyPreview the form's handler runs before the
// control's, first for KeyDown and then for KeyPress, and a handler that sets the code to 0 stops
// the key there.
bool ControlImpl::routeKeyPress(QObject* watched, QKeyEvent* e)
{
    if (lastRoutedKey.isPassedOn(e, watched) || deliveringReplacement)
        return false;
    lastRoutedKey = RoutedKey::of(e, watched);
    FormImpl& f = form();
    Form& formObject = f.formObject();
    const bool isForm = (this == &f);
    int shift = shiftMask(e->modifiers());
    int keyCode = keys::keyCodeOf(e);
    if (keyCode != 0) {
        // The handlers take keyCode by reference, so the control sees whatever the form's handler
        // left in it.
        if (!isForm && f.keyPreview)
            raise(formObject.KeyDown, keyCode, shift);
        if (keyCode != 0)
            raise(owner->KeyDown, keyCode, shift);
        // A key cancelled in KeyDown raises no KeyPress either.
        if (keyCode == 0)
            return true;
    }
    // Taken from the event itself, so changing keyCode to another nonzero value in KeyDown does
    // not change the character.
    const int original = keys::asciiOf(e);
    // Keys without a character go on to the widget after KeyDown.
    if (original == 0)
        return false;
    int keyAscii = original;
    if (!isForm && f.keyPreview)
        raise(formObject.KeyPress, keyAscii);
    if (keyAscii != 0)
        raise(owner->KeyPress, keyAscii);
    if (keyAscii == 0)
        return true;
    if (keyAscii != original) {
        // The handler changed the character: the control receives the new one instead.
        auto replacement = keys::eventForAscii(keyAscii, e->type());
        // Keeps the replacement from running the handlers again. If KeyPress turns 97 into 65, the
        // widget receives the new event for 65 and the original is swallowed.
        deliveringReplacement = true;
        QCoreApplication::sendEvent(watched, replacement.get());
        deliveringReplacement = false;
        return true;
    }
    return false;
}

bool ControlImpl::routeKeyRelease(QObject* watched, QKeyEvent* e)
{
    if (lastRoutedKey.isPassedOn(e, watched) || deliveringReplacement)
        return false;
    lastRoutedKey = RoutedKey::of(e, watched);
    FormImpl& f = form();
    Form& formObject = f.formObject();
    int shift = shiftMask(e->modifiers());
    int keyCode = keys::keyCodeOf(e);
    if (keyCode == 0)
        return false;
    if (this != &f && f.keyPreview)
        raise(formObject.KeyUp, keyCode, shift);
    if (keyCode != 0)
        raise(owner->KeyUp, keyCode, shift);
    // A code that was 0 from the start has already returned, so 0 here means that a handler
    // cancelled the key.
    return keyCode == 0;
}

// Returning true ends the event here; false lets the widget handle it after the control's handlers
// have run.
bool ControlImpl::eventFilter(QObject* watched, QEvent* event)
{
    const auto localPosition = [this](QObject* w, QMouseEvent* e) { return localPositionOf(widget_, w, e); };
    if (!widget_)
        return false;
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                       event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick;
    // A disabled control raises no mouse events; Qt deals with the event in its usual way.
    if (mouse && !widget_->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPointF pos = localPosition(watched, e);
        if (dragMode == vbAutomatic && e->button() == Qt::LeftButton) {
            // The press is used up by the drag, so neither MouseDown nor the widget sees it.
            drag::begin(*owner);
            return true;
        }
        raiseMouse(owner->MouseDown, mouseButtonCode(e->button()), shiftMask(e->modifiers()), pos);
        // Tested after MouseDown, because that handler may have begun a drag, and then nothing is
        // to be selected.
        if (selectsOnPress() && e->button() == Qt::LeftButton && !drag::active())
            pressSelect();
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (drag::active()) {
            // While a button is held Qt keeps sending moves to the pressed widget, wherever the
            // pointer is. Global coordinates let the drag code find what lies beneath it.
            drag::pointerMoved(e->globalPosition().toPoint());
            return true;
        }
        const QPointF pos = localPosition(watched, e);
        raiseMouse(owner->MouseMove, mouseButtonMask(e->buttons()), shiftMask(e->modifiers()), pos);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Completes a focus change put off in FocusIn, ahead of MouseUp and of the end of a drag.
        if (focusAfterPress_) {
            focusAfterPress_ = false;
            setFocusTracked();
        }
        if (drag::active()) {
            drag::pointerReleased(e->globalPosition().toPoint());
            return true;
        }
        const QPointF pos = localPosition(watched, e);
        raiseMouse(owner->MouseUp, mouseButtonCode(e->button()), shiftMask(e->modifiers()), pos);
        // widget_ is tested again because the MouseUp handler has run since the check at the top.
        if (widget_ && !releaseEndsDoubleClick_)
            raiseClickOnRelease(e);
        releaseEndsDoubleClick_ = false;
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            // Qt sends press, release, double click, release. The flag makes the second release
            // skip raiseClickOnRelease, so it adds no click after DblClick.
            releaseEndsDoubleClick_ = true;
            raise(owner->DblClick);
        }
        return false;
    }
    case QEvent::KeyPress: return routeKeyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: return routeKeyRelease(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // For such controls a focus gained by the mouse is recorded at the release; focus gained
        // by Tab or by code is recorded at once.
        if (focusFollowsPress() && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            focusAfterPress_ = true;
        else
            setFocusTracked();
        return false;
    // Losing the focus before the release drops the pending change, so the control is not recorded
    // as active afterwards.
    case QEvent::FocusOut: focusAfterPress_ = false; return false;
    case QEvent::ContextMenu: return drag::active(); // a press that began a drag opens no menu
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDropEvent*>(event);
        // Refusing here makes Qt show that the drop is not possible, so text or other data without
        // URLs is turned away.
        if (oleDropMode == vbOLEDropManual && e->mimeData()->hasUrls() && acceptAsCopy(*e))
            return true;
        return false;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (oleDropMode != vbOLEDropManual || !e->mimeData()->hasUrls() || !acceptAsCopy(*e))
            return false;
        std::vector<std::string> files;
        for (const QUrl& url : e->mimeData()->urls())
            if (url.isLocalFile())
                files.push_back(toStdString(url.toLocalFile()));
        if (owner->OLEDragDrop && !files.empty()) {
            int effect = 1; // copy
            const QPointF p = toOwnScale(e->position());
            raise(owner->OLEDragDrop, files, effect, mouseButtonMask(e->buttons()), shiftMask(e->modifiers()),
                  static_cast<float>(p.x()), static_cast<float>(p.y()));
        }
        return true;
    }
    default: return false;
    }
}

} // namespace detail

} // namespace forms
