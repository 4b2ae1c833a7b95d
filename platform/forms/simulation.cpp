/*
 * Plays the operator: it turns calls such as a click, typed text or a chosen menu into Qt events
 * and widget actions, so that the controls' ordinary handlers run. Mouse and key input is built as
 * events and sent straight to a widget, while lists, scroll bars, tabs and menus are driven
 * through their Qt objects. Events are delivered synchronously, so their handlers run before the
 * call returns. gHeld carries the pressed buttons from call to call, so a mouseDown() needs its
 * mouseUp() or a drop to clear them.
 */
#include "platform/forms/simulation.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QUrl>

#include "platform/forms/control_impl.h"
#include "platform/forms/drag.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/toolbar.h"

namespace forms::sim {

namespace {

using detail::ControlImpl;

Qt::MouseButton qtButton(int button)
{
    switch (button) {
    case 2: return Qt::RightButton;
    case 4: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

// A mask can name several buttons: 3 gives left and right together. qtButton() instead names the
// single button that caused an event.
Qt::MouseButtons qtButtons(int mask)
{
    Qt::MouseButtons b;
    if (mask & 1)
        b |= Qt::LeftButton;
    if (mask & 2)
        b |= Qt::RightButton;
    if (mask & 4)
        b |= Qt::MiddleButton;
    return b;
}

Qt::KeyboardModifiers qtModifiers(int shift)
{
    Qt::KeyboardModifiers m;
    if (shift & 1)
        m |= Qt::ShiftModifier;
    if (shift & 2)
        m |= Qt::ControlModifier;
    if (shift & 4)
        m |= Qt::AltModifier;
    return m;
}

QWidget* widgetOf(Control& c)
{
    QWidget* w = c.impl().widget();
    if (!w)
        throw Error(errInvalidProcedureCall, "Control " + c.Name() + " takes no input");
    return w;
}

// Held buttons of the simulated mouse, as the window system would report them in the events.
int gHeld = 0;

// Sends one mouse event at a position in the control's own scale. The held mask must show the
// state after the event: a press includes its button, a release leaves it out. A disabled control
// gets nothing.
void sendMouse(Control& c, QEvent::Type type, Qt::MouseButton button, int held, int shift, float x, float y)
{
    QWidget* w = widgetOf(c);
    if (!w->isEnabled())
        return;
    const QPointF local = c.impl().fromOwnScale(x, y);
    const QPointF global = w->mapToGlobal(local);
    // A scrolling list takes the mouse in its viewport, as the window system delivers it there.
    QWidget* target = w;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        target = area->viewport();
    }
    const QPointF at = target == w ? local : QPointF(target->mapFrom(w, local.toPoint()));
    QMouseEvent e(type, at, at, global, button, qtButtons(held), qtModifiers(shift));
    QCoreApplication::sendEvent(target, &e);
}

// Converts back to the control's own scale because the mouse functions expect it.
QPointF centreOf(Control& c)
{
    QWidget* w = widgetOf(c);
    const QPointF p = c.impl().toOwnScale(QPointF(w->width() / 2.0, w->height() / 2.0));
    return p;
}

// An editable combo box takes keys in its line edit. A scrolling control takes them itself, not in
// its viewport as with the mouse.
QWidget* keyTargetOf(Control& c)
{
    QWidget* w = widgetOf(c);
    if (c.kind() == Kind::ComboBox)
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            return combo->lineEdit();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area;
    return w;
}

void giveFocus(Control& c)
{
    if (c.kind() != Kind::Form)
        c.impl().setFocusTracked();
}

} // namespace

void mouseDown(Control& control, int button, int shift, float x, float y)
{
    const detail::Entry entry;
    // The window system gives a control that takes the focus by clicking the focus first.
    QWidget* w = widgetOf(control);
    // ClickFocus is tested as a bit, so a widget with StrongFocus, such as the scroll bar,
    // qualifies too.
    if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::ClickFocus) && !w->hasFocus())
        w->setFocus(Qt::MouseFocusReason);
    // The mask changes even if the control is disabled and gets no event; the matching mouseUp()
    // clears the bit again.
    gHeld |= button;
    sendMouse(control, QEvent::MouseButtonPress, qtButton(button), gHeld, shift, x, y);
}

void mouseMove(Control& control, int button, int shift, float x, float y)
{
    const detail::Entry entry;
    // Here button is the mask of held buttons, and gHeld is neither read nor changed. A move is
    // caused by no button, hence NoButton.
    sendMouse(control, QEvent::MouseMove, Qt::NoButton, button, shift, x, y);
}

void mouseUp(Control& control, int button, int shift, float x, float y)
{
    const detail::Entry entry;
    gHeld &= ~button;
    sendMouse(control, QEvent::MouseButtonRelease, qtButton(button), gHeld, shift, x, y);
}

void click(Control& control, int button, int shift)
{
    const detail::Entry entry;
    // Taken once, so press and release use the same coordinates even if a press handler resizes
    // the control.
    const QPointF c = centreOf(control);
    mouseDown(control, button, shift, static_cast<float>(c.x()), static_cast<float>(c.y()));
    if (detail::drag::active())
        return; // the press began a drag; the caller continues it
    mouseUp(control, button, shift, static_cast<float>(c.x()), static_cast<float>(c.y()));
}

void dblClick(Control& control)
{
    const detail::Entry entry;
    click(control);
    const QPointF c = centreOf(control);
    // Qt's order for a double click is press, release, double click, release, and click() stands
    // for the first two. These events pass their held masks directly and leave gHeld alone.
    sendMouse(control, QEvent::MouseButtonDblClick, Qt::LeftButton, 1, 0, static_cast<float>(c.x()),
              static_cast<float>(c.y()));
    sendMouse(control, QEvent::MouseButtonRelease, Qt::LeftButton, 0, 0, static_cast<float>(c.x()),
              static_cast<float>(c.y()));
}

void pressKey(Control& control, int keyCode, int shift)
{
    const detail::Entry entry;
    giveFocus(control);
    // Looked up once for both events, so the release goes to the same widget even if the press
    // handler moves the focus.
    QWidget* target = keyTargetOf(control);
    auto press = detail::keys::eventForKey(QEvent::KeyPress, keyCode, shift);
    QCoreApplication::sendEvent(target, press.get());
    auto release = detail::keys::eventForKey(QEvent::KeyRelease, keyCode, shift);
    QCoreApplication::sendEvent(target, release.get());
}

void typeText(Control& control, std::string_view text)
{
    const detail::Entry entry;
    giveFocus(control);
    QWidget* target = keyTargetOf(control);
    // Works by UTF-16 units, each with its own press and release: "aé" is three bytes but two
    // units, so four events. A character beyond 16 bits comes as two units.
    for (QChar c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        auto press = detail::keys::eventForCharacter(QEvent::KeyPress, c);
        QCoreApplication::sendEvent(target, press.get());
        auto release = detail::keys::eventForCharacter(QEvent::KeyRelease, c);
        QCoreApplication::sendEvent(target, release.get());
    }
}

void dragOver(Control& target, float x, float y)
{
    const detail::Entry entry;
    detail::drag::over(target, x, y);
}

void dropOn(Control& target, float x, float y)
{
    const detail::Entry entry;
    // The drop ends the press that began the drag; click() and dragAndDrop() send no mouseUp() in
    // that case.
    gHeld = 0;
    detail::drag::drop(target, x, y);
}

void dragAndDrop(Control& source, Control& target, float x, float y)
{
    const detail::Entry entry;
    const QPointF c = centreOf(source);
    mouseDown(source, 1, 0, static_cast<float>(c.x()), static_cast<float>(c.y()));
    // Only a press that starts a drag leads to the target. Otherwise the source gets a move and a
    // release at its own centre, and the target receives nothing.
    if (detail::drag::active()) {
        dragOver(target, x, y);
        dropOn(target, x, y);
    } else {
        mouseMove(source, 1, 0, static_cast<float>(c.x()), static_cast<float>(c.y()));
        mouseUp(source, 1, 0, static_cast<float>(c.x()), static_cast<float>(c.y()));
    }
}

void dropFiles(Control& target, const std::vector<std::string>& files, float x, float y)
{
    const detail::Entry entry;
    QWidget* w = widgetOf(target);
    QMimeData mime;
    QList<QUrl> urls;
    for (const std::string& f : files)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(f)));
    mime.setUrls(urls);
    const QPointF local = target.impl().fromOwnScale(x, y);
    // Qt announces a drag to a widget with an enter event before the drop, so both are sent in
    // that order.
    QDragEnterEvent enter(local.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    QDropEvent drop(local, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
}

void chooseItem(ComboBox& combo, int index)
{
    const detail::Entry entry;
    auto* w = qobject_cast<QComboBox*>(widgetOf(combo));
    if (!w->isEnabled())
        return;
    w->setCurrentIndex(index);
    // Qt emits activated only for a choice by the user, not from setCurrentIndex(), so it is
    // emitted by hand, even when the index was already current.
    emit w->activated(index);
}

void chooseItem(ListBox& list, int index)
{
    const detail::Entry entry;
    auto* w = qobject_cast<QListWidget*>(widgetOf(list));
    if (w->isEnabled())
        w->setCurrentRow(index);
}

void editText(ComboBox& combo, const std::string& text)
{
    const detail::Entry entry;
    auto* w = qobject_cast<QComboBox*>(widgetOf(combo));
    if (!w->isEnabled() || !w->lineEdit())
        return;
    w->lineEdit()->setText(QString::fromStdString(text));
    // setText() does not emit textEdited, so it is emitted by hand. The text is read back because
    // the line edit may have cut it to its maximum length.
    emit w->lineEdit()->textEdited(w->lineEdit()->text());
}

void dragThumb(ScrollBar& bar, int value)
{
    const detail::Entry entry;
    auto* w = qobject_cast<QScrollBar*>(widgetOf(bar));
    if (!w->isEnabled())
        return;
    // While the slider is down, the move reaches the bar's userMoved() as a drag and raises
    // Scroll; letting go then raises Change. Qt bounds a value outside the range.
    w->setSliderDown(true);
    w->setSliderPosition(value);
    w->setSliderDown(false);
}

void clickArrow(ScrollBar& bar, bool towardsMax)
{
    const detail::Entry entry;
    auto* w = qobject_cast<QScrollBar*>(widgetOf(bar));
    if (!w->isEnabled())
        return;
    // On a reversed bar a step towards Max lowers the value: with Min 10, Max 0 and SmallChange 1,
    // towardsMax makes add false, and Value goes from 5 to 4.
    const bool reversed = bar.Min() > bar.Max();
    const bool add = towardsMax != reversed;
    w->triggerAction(add ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

void chooseMenu(Menu& item)
{
    const detail::Entry entry;
    // Walks up through the enclosing menus, so one disabled or hidden level stops the choice even
    // if the item itself is enabled.
    for (Control* c = &item; c && c->kind() == Kind::Menu; c = c->Container())
        if (!c->Enabled() || !c->Visible())
            return; // the operator cannot reach it
    if (!item.items().empty()) {
        item.impl().raise(item.Click); // a menu with items clicks when it opens
        return;
    }
    // A menu item is the action its implementation owns.
    for (QObject* child : item.impl().children())
        if (auto* action = qobject_cast<QAction*>(child)) {
            action->trigger();
            return;
        }
}

void clickTab(TabStrip& strip, int index)
{
    const detail::Entry entry;
    auto* w = qobject_cast<QTabBar*>(widgetOf(strip));
    // Tabs count from 1 here and from 0 in Qt, so index 1 selects Qt's tab 0.
    if (w->isEnabled())
        w->setCurrentIndex(index - 1);
}

void clickButton(Toolbar& bar, int index)
{
    const detail::Entry entry;
    QWidget* panel = widgetOf(bar);
    if (!panel->isEnabled())
        return;
    ToolbarButton& b = bar.Buttons(index);
    if (!b.Enabled() || !b.Visible())
        return;
    // Counts the panel's button children from 1, which relies on their order matching that of
    // Buttons().
    int seen = 0;
    for (QObject* child : panel->children())
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            if (++seen == index)
                button->click();
}

void closeWindow(Form& form)
{
    const detail::Entry entry;
    auto& impl = static_cast<detail::FormImpl&>(form.impl());
    // Asks a loaded form to close as if from its window menu; a form that is not loaded is left
    // alone.
    if (impl.loaded)
        impl.queryClose(vbFormControlMenu);
}

} // namespace forms::sim
