#include "platform/forms/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/forms/form_impl.h"
#include "platform/forms/units.h"

namespace forms {

namespace detail {

Form* gActiveForm = nullptr;

namespace {
// The program ends when its last form is unloaded, as it always has (a hidden form counts while loaded).
std::set<FormImpl*>& loadedForms()
{
    static std::set<FormImpl*> forms;
    return forms;
}
} // namespace

void formLoaded(FormImpl& f) { loadedForms().insert(&f); }

// A window shown for the first time paints: surfaces without AutoRedraw raise Paint.
void paintOnFirstShow(FormImpl& f)
{
    if (!f.surface.autoRedraw)
        f.raise(f.formObject().Paint);
    for (Control* c : f.controls)
        if (auto* s = dynamic_cast<Surface*>(c); s && c->Visible() && !s->AutoRedraw())
            c->impl().raise(s->Paint);
}

// Activate once when a form becomes the active one, Deactivate for the one it replaces.
void activate(FormImpl& f)
{
    Form* next = &f.formObject();
    if (gActiveForm == next)
        return;
    Form* previous = gActiveForm;
    gActiveForm = next;
    if (previous)
        previous->impl().raise(previous->Deactivate);
    f.raise(next->Activate);
}

void closeShownForms(int unloadMode)
{
    std::vector<FormImpl*> shown;
    for (FormImpl* f : loadedForms())
        if (f->visible)
            shown.push_back(f);
    // A form's Unload may unload others: each is asked only while it is still loaded.
    for (FormImpl* f : shown)
        if (loadedForms().count(f) && f->loaded)
            f->queryClose(unloadMode);
}

void formUnloaded(FormImpl& f)
{
    if (loadedForms().erase(&f) && loadedForms().empty())
        QCoreApplication::exit(0); // does nothing when no event loop runs (tests)
}

class FormWindow : public QWidget {
public:
    explicit FormWindow(FormImpl& form) : QWidget(nullptr), form_(form) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (!form_.loaded || form_.queryClose(vbFormControlMenu))
            e->accept();
        else
            e->ignore();
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (placing_)
            return;
        // The operator resized the window.
        form_.width = static_cast<float>((width() + kWindowFrameX) * TwipsPerPixel);
        form_.height = static_cast<float>((height() + kWindowFrameY) * TwipsPerPixel);
        form_.clientResized();
    }
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && form_.loaded)
            activate(form_);
        QWidget::changeEvent(e);
    }

public:
    bool placing_ = false;

private:
    FormImpl& form_;
};

namespace {
ControlDef formDef(const FormLayout& layout)
{
    ControlDef d{Kind::Form, layout.name};
    d.left = 0;
    d.top = 0;
    d.width = 4800;
    d.height = 3600;
    d.caption = layout.caption;
    return d;
}

// "Frame3" or "Frame3(2)".
std::pair<std::string, int> parseContainer(const std::string& text)
{
    const auto open = text.find('(');
    if (open == std::string::npos || text.back() != ')')
        return {text, -1};
    return {text.substr(0, open), std::stoi(text.substr(open + 1, text.size() - open - 2))};
}

bool layoutHasMenus(const FormLayout& layout)
{
    return std::any_of(layout.controls.begin(), layout.controls.end(),
                       [](const ControlDef& d) { return d.kind == Kind::Menu; });
}
} // namespace

FormImpl::FormImpl(const FormLayout& l)
    : ControlImpl(Kind::Form, nullptr, formDef(l)),
      layout(l),
      surface(*this),
      caption(l.caption)
{
    backColor = vbButtonFace;
    foreColor = vbButtonText;
    window = new FormWindow(*this);
    window->setWindowTitle(toQString(caption));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (layoutHasMenus(l))
        ensureMenuBar();
    client = new SurfaceView(surface, window);
    visible = false;
}

FormImpl::~FormImpl()
{
    loadedForms().erase(this);
    controls.clear();
    while (!owned.empty())
        owned.pop_back(); // children before their containers
    if (gActiveForm == owner)
        gActiveForm = nullptr;
    delete window;
}

QWidget* FormImpl::childArea() const { return client; }

QMenuBar& FormImpl::ensureMenuBar()
{
    if (!menuBar) {
        menuBar = new QMenuBar(window);
        menuBar->setNativeMenuBar(false);
    }
    return *menuBar;
}

int FormImpl::menuBarHeight() const { return menuBar ? kMenuBarHeight : 0; }

void FormImpl::build()
{
    Form& f = formObject();
    // Client size first: the scale and every child's place depend on it.
    for (const Property& p : layout.props) {
        if (p.name == "ClientWidth")
            width = static_cast<float>(p.value.toDouble() + kWindowFrameX * TwipsPerPixel);
        else if (p.name == "ClientHeight")
            height = static_cast<float>(p.value.toDouble() + (kWindowFrameY + menuBarHeight()) * TwipsPerPixel);
    }
    attachWidget(client);
    for (const Property& p : layout.props)
        if (p.name != "ClientWidth" && p.name != "ClientHeight")
            f.setProperty(p.name, p.value);
    designFont = font;

    for (const ControlDef& def : layout.controls) {
        Control* container = &f;
        if (!def.container.empty() && def.container != layout.name) {
            const auto [name, index] = parseContainer(def.container);
            container = f.findControl(name, index);
            if (!container)
                throw Error(errControlArrayElementMissing, "Container " + def.container + " of " + def.name +
                                                               " does not exist (it must come earlier)");
        }
        if (f.findControl(def.name, def.index))
            throw Error(errInvalidProcedureCall, "Control " + def.name + " is defined twice");
        std::unique_ptr<Control> c = createControl(def.kind, container, def);
        ControlImpl& impl = c->impl();
        impl.font = designFont; // the form's font, as at design time, unless the row sets its own
        impl.applyFont();
        impl.applyCaption(def.caption);
        for (const Property& p : def.props)
            c->setProperty(p.name, p.value);
        controls.push_back(c.get());
        owned.push_back(std::move(c));
    }
    for (Control* c : controls)
        c->impl().afterBuild();
}

void FormImpl::setActive(ControlImpl* next)
{
    if (active == next)
        return;
    ControlImpl* previous = active;
    active = next;
    if (previous)
        raise(previous->owner->LostFocus);
    if (next)
        raise(next->owner->GotFocus);
}

bool FormImpl::queryClose(int unloadMode)
{
    Form& f = formObject();
    int cancel = 0;
    raise(f.QueryUnload, cancel, unloadMode);
    if (cancel != 0)
        return false;
    raise(f.Unload, cancel);
    if (cancel != 0)
        return false;
    finishUnload();
    return true;
}

void FormImpl::finishUnload()
{
    window->hide();
    visible = false;
    loaded = false;
    shownOnce = false;
    active = nullptr;
    // An unloaded form comes back as its layout describes it.
    suppressEvents = true;
    try {
        surface.picture = Picture();
        surface.autoRedraw = false;
        surface.cls();
        surface.clearToBackground();
        for (Control* c : controls)
            c->impl().resetToDesign();
    } catch (...) {
        suppressEvents = false;
        throw;
    }
    suppressEvents = false;
    for (Control* c : controls)
        c->impl().loadedChanged();
    if (gActiveForm == owner)
        gActiveForm = nullptr;
    formUnloaded(*this);
}

void FormImpl::resetToDesign() {}

bool FormImpl::applyProperty(const std::string& name, const PropValue& v)
{
    Form& f = formObject();
    if (name == "KeyPreview")
        f.setKeyPreview(v.toBool());
    else if (name == "BorderStyle")
        f.setBorderStyle(static_cast<int>(v.toInt()));
    else if (name == "WindowState")
        f.setWindowState(static_cast<int>(v.toInt()));
    else if (name == "StartUpPosition")
        startUpPosition = static_cast<int>(v.toInt());
    else if (name == "MaxButton" || name == "MinButton" || name == "ControlBox" || name == "Icon" ||
             name == "ShowInTaskbar")
        return true; // window decorations: left to the window manager
    else if (!applySurfaceProperty(f, name, v))
        return ControlImpl::applyProperty(name, v);
    return true;
}

void FormImpl::applyCaption(const std::string& text)
{
    caption = text;
    window->setWindowTitle(toQString(text));
}

void FormImpl::placeWidget()
{
    auto* w = static_cast<FormWindow*>(window);
    w->placing_ = true;
    w->move(roundHalfEven(left / TwipsPerPixel), roundHalfEven(top / TwipsPerPixel));
    const int innerW = std::max(1, roundHalfEven(width / TwipsPerPixel) - kWindowFrameX);
    const int innerH = std::max(1, roundHalfEven(height / TwipsPerPixel) - kWindowFrameY);
    // Fixed single, fixed dialog and fixed tool windows cannot be resized by the operator.
    if (borderStyle == 1 || borderStyle == 3 || borderStyle == 4)
        w->setFixedSize(innerW, innerH);
    else {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->resize(innerW, innerH);
    }
    w->placing_ = false;
    clientResized();
}

void FormImpl::clientResized()
{
    const int innerW = std::max(1, roundHalfEven(width / TwipsPerPixel) - kWindowFrameX);
    const int innerH = std::max(1, roundHalfEven(height / TwipsPerPixel) - kWindowFrameY);
    const int bar = menuBarHeight();
    if (menuBar)
        menuBar->setGeometry(0, 0, innerW, bar);
    const QSize size(innerW, std::max(1, innerH - bar));
    const QSize before = surface.clientSize();
    client->setGeometry(0, bar, size.width(), size.height());
    surface.resizeClient(size);
    if (surface.clientSize() != before && loaded)
        raise(formObject().Resize);
}

void FormImpl::backColorChanged()
{
    // Setting BackColor erases what was drawn, as it always has.
    surface.clearToBackground();
    surface.dropScreen();
}

void FormImpl::applyFont()
{
    ControlImpl::applyFont();
    surface.fontChanged();
}

void FormImpl::applyVisible()
{
    // Visible of a form is Show and Hide.
}

} // namespace detail

namespace {
detail::FormImpl& formImpl(const Form& f) { return static_cast<detail::FormImpl&>(f.impl()); }
} // namespace

Form::Form(const FormLayout& layout)
    : Control(std::make_unique<detail::FormImpl>(layout)),
      Surface(formImpl(*this).surface)
{
    formImpl(*this).build();
}

Form::~Form()
{
    detail::FormImpl& f = formImpl(*this);
    f.controls.clear();
    while (!f.owned.empty())
        f.owned.pop_back();
}

const std::string& Form::Caption() const { return formImpl(*this).caption; }
void Form::setCaption(const std::string& caption) { formImpl(*this).applyCaption(caption); }

void Form::Show(int modal)
{
    detail::FormImpl& f = formImpl(*this);
    if (!f.loaded)
        forms::Load(*this);
    if (!f.loaded)
        return;
    const bool first = !f.shownOnce;
    f.shownOnce = true;
    f.visible = true;
    if (first && f.startUpPosition == 2) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            const int w = roundHalfEven(f.width / TwipsPerPixel);
            const int h = roundHalfEven(f.height / TwipsPerPixel);
            // Centred on whole pixels.
            const int x = (area.width() - w) / 2;
            const int y = (area.height() - h) / 2;
            f.left = static_cast<float>(x * TwipsPerPixel);
            f.top = static_cast<float>(y * TwipsPerPixel);
            f.placeWidget();
        }
    }
    if (modal == vbModal)
        f.window->setWindowModality(Qt::ApplicationModal);
    f.window->show();
    if (first)
        f.raise(Resize);
    detail::activate(f);
    if (first)
        detail::paintOnFirstShow(f);
    // Headless (tests), a modal form is shown and Show returns at once: nothing may block there.
    const bool headless = QGuiApplication::platformName() == QStringLiteral("offscreen");
    if (modal == vbModal && !headless && !f.modalRunning) {
        f.modalRunning = true;
        QEventLoop loop;
        while (f.window->isVisible())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        f.modalRunning = false;
        f.window->setWindowModality(Qt::NonModal);
    }
}

void Form::Hide()
{
    detail::FormImpl& f = formImpl(*this);
    f.visible = false;
    f.window->hide();
}

bool Form::Loaded() const { return formImpl(*this).loaded; }

bool Form::KeyPreview() const { return formImpl(*this).keyPreview; }
void Form::setKeyPreview(bool v) { formImpl(*this).keyPreview = v; }
int Form::BorderStyle() const { return formImpl(*this).borderStyle; }
void Form::setBorderStyle(int style)
{
    detail::FormImpl& f = formImpl(*this);
    f.borderStyle = style;
    f.window->setWindowFlag(Qt::FramelessWindowHint, style == 0);
    f.placeWidget();
}
int Form::WindowState() const { return formImpl(*this).windowState; }
void Form::setWindowState(int state)
{
    detail::FormImpl& f = formImpl(*this);
    f.windowState = state;
    f.window->setWindowState(state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

Control* Form::ActiveControl() const
{
    detail::FormImpl& f = formImpl(*this);
    return f.active ? f.active->owner : nullptr;
}

const std::vector<Control*>& Form::Controls() const { return formImpl(*this).controls; }

Control* Form::findControl(std::string_view name, int index) const
{
    // Without an index only a control outside any control array matches.
    for (Control* c : formImpl(*this).controls)
        if (c->Name() == name && (index >= 0 ? c->Index() == index : c->Index() < 0))
            return c;
    return nullptr;
}

Control& Form::requireControl(std::string_view name, int index) const
{
    if (Control* c = findControl(name, index))
        return *c;
    std::string what(name);
    if (index >= 0)
        what += "(" + std::to_string(index) + ")";
    throw Error(errControlArrayElementMissing, "Control " + what + " does not exist on " + Name());
}

std::vector<Control*> Form::arrayMembers(std::string_view name) const
{
    std::vector<Control*> members;
    for (Control* c : formImpl(*this).controls)
        if (c->Name() == name && c->Index() >= 0)
            members.push_back(c);
    return members;
}

void Load(Form& form)
{
    detail::FormImpl& f = formImpl(form);
    if (f.loaded)
        return;
    f.loaded = true;
    detail::formLoaded(f);
    for (Control* c : f.controls)
        c->impl().loadedChanged();
    f.raise(form.Load);
}

bool Unload(Form& form)
{
    detail::FormImpl& f = formImpl(form);
    if (!f.loaded)
        return true;
    return f.queryClose(vbFormCode);
}

} // namespace forms
