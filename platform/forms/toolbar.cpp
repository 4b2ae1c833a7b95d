/*
 * Shows a row of tool buttons whose state is kept in ToolbarImpl, one ButtonState per button. A
 * ToolbarButton is only a handle, a toolbar pointer and a number from 1, and looks its state up on
 * each call; setters that affect the display write the state and then call show(), which copies it
 * to the widget. Clicks go through userClicked, which updates the state before raising
 * ButtonClick. The states and the toolbar's buttons_ must stay equal in length and order, so both
 * are filled by addButton and emptied together by resetToDesign.
 */
#include "platform/forms/toolbar.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/forms/control_impl.h"
#include "platform/forms/form.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/picture_data.h"

namespace forms {

namespace detail {

struct ButtonState {
    // Owned by the panel as its Qt parent; this is a plain pointer.
    QToolButton* widget = nullptr;
    int style = tbrDefault;
    int value = tbrUnpressed;
    bool enabled = true;
    bool visible = true;
    int image = 0;
    std::string caption;
    std::string toolTip;
    std::string key;
};

class ToolbarImpl : public ControlImpl {
public:
    ToolbarImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::Toolbar, container, def)
    {
        panel = new QWidget;
        row = new QHBoxLayout(panel);
        row->setContentsMargins(1, 1, 1, 1);
        row->setSpacing(0);
        // The stretch stays the last item and pushes the buttons to the left; add() inserts in
        // front of it.
        row->addStretch(1);
        attachWidget(panel);
    }

    QWidget* panel;
    QHBoxLayout* row;
    std::vector<ButtonState> states;
    // Not owned; null means buttons without icons.
    ImageList* images = nullptr;
    std::string imageListName;

    Toolbar& bar() const { return static_cast<Toolbar&>(*owner); }

    // The reference points into the vector, so do not hold it across add(), which may move the
    // elements.
    ButtonState& state(int index)
    {
        if (index < 1 || index > static_cast<int>(states.size()))
            throw Error(errInvalidPropertyValue, "Invalid property value");
        return states[index - 1];
    }

    void show(int index)
    {
        ButtonState& s = state(index);
        const QSignalBlocker block(s.widget);
        // Must precede setChecked, which Qt ignores on a button that is not checkable.
        s.widget->setCheckable(s.style == tbrCheck);
        s.widget->setChecked(s.style == tbrCheck && s.value == tbrPressed);
        s.widget->setEnabled(s.enabled);
        s.widget->setVisible(s.visible);
        s.widget->setText(toQString(s.caption));
        s.widget->setToolTip(toQString(s.toolTip));
        QIcon icon;
        // An image number outside the list is no error: 3 in a list of 2 gives no icon, and the
        // button shows its text alone.
        if (images && s.image >= 1 && s.image <= images->ListImagesCount())
            if (const QImage img = displayImage(images->ListImage(s.image)); !img.isNull())
                icon = QIcon(QPixmap::fromImage(img));
        s.widget->setIcon(icon);
        s.widget->setToolButtonStyle(icon.isNull()       ? Qt::ToolButtonTextOnly
                                     : s.caption.empty() ? Qt::ToolButtonIconOnly
                                                         : Qt::ToolButtonTextUnderIcon);
        if (images)
            s.widget->setIconSize(QSize(images->ImageWidth(), images->ImageHeight()));
    }

    void userClicked(int index)
    {
        ButtonState& s = state(index);
        // Qt has already toggled the widget, but the kept value decides, so it is flipped here and
        // show() brings the two in line. This happens before the event, so the handler reads the
        // new Value.
        if (s.style == tbrCheck)
            s.value = s.value == tbrPressed ? tbrUnpressed : tbrPressed;
        show(index);
        raise(bar().ButtonClick, bar().Buttons(index));
    }

    int add(int style, int image, const std::string& caption)
    {
        ButtonState s;
        s.style = style;
        s.image = image;
        s.caption = caption;
        s.widget = new QToolButton(panel);
        s.widget->setAutoRaise(true);
        // A click leaves the keyboard focus in the control the operator was working in.
        s.widget->setFocusPolicy(Qt::NoFocus);
        const int index = static_cast<int>(states.size()) + 1;
        // The number is captured, not a pointer to the state, because the vector may move its
        // elements. It stays right since buttons are only appended or all removed at once.
        QObject::connect(s.widget, &QToolButton::clicked, this, [this, index] {
            const Entry entry;
            userClicked(index);
        });
        row->insertWidget(row->count() - 1, s.widget);
        states.push_back(std::move(s));
        return index;
    }

    void afterBuild() override
    {
        // The property only records the name; the list is looked up on the form here.
        if (!imageListName.empty())
            bar().setImageList(&form().formObject().template control<ImageList>(imageListName));
    }

    bool applyProperty(const std::string& name, const PropValue& v) override;

    void resetToDesign() override;
};

ToolbarImpl& toolbarImpl(const Toolbar& t) { return static_cast<ToolbarImpl&>(t.impl()); }

bool ToolbarImpl::applyProperty(const std::string& name, const PropValue& v)
{
    if (name == "ImageList") {
        imageListName = v.toString();
    } else if (name == "Buttons") {
        // "style:image[:tooltip]" per button.
        for (const std::string& entry : v.toItems()) {
            const QStringList parts = toQString(entry).split(QChar(':'));
            // Missing parts read as 0, so "1" alone gives a two-state button without an image.
            const int style = parts.value(0).toInt();
            const int image = parts.value(1).toInt();
            ToolbarButton& b = bar().addButton(style, image);
            // Rejoins the rest, so a tooltip may contain colons: "0:3:Go: now" gives "Go: now".
            if (parts.size() > 2)
                b.setToolTipText(toStdString(parts.mid(2).join(QChar(':'))));
        }
    } else {
        return ControlImpl::applyProperty(name, v);
    }
    return true;
}

// Deletes the widgets itself because clearing the states would leave them in the panel. References
// to ToolbarButton objects obtained earlier are invalid afterwards. The image list is looked up
// again last, which also redraws the buttons present by then.
void ToolbarImpl::resetToDesign()
{
    for (ButtonState& s : states)
        delete s.widget;
    states.clear();
    bar().buttons_.clear();
    ControlImpl::resetToDesign();
    afterBuild();
}

const ControlRegistration registerToolbar(Kind::Toolbar, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new Toolbar(container, def));
});

} // namespace detail

namespace {
detail::ToolbarImpl& barOf(Toolbar* bar) { return detail::toolbarImpl(*bar); }
} // namespace

int ToolbarButton::Style() const { return barOf(bar_).state(index_).style; }
void ToolbarButton::setStyle(int style)
{
    // The value survives a change of style, but is shown as pressed only while the style is
    // tbrCheck.
    barOf(bar_).state(index_).style = style;
    barOf(bar_).show(index_);
}
int ToolbarButton::Value() const { return barOf(bar_).state(index_).value; }
void ToolbarButton::setValue(int value)
{
    // Any nonzero value counts as pressed.
    barOf(bar_).state(index_).value = value ? tbrPressed : tbrUnpressed;
    barOf(bar_).show(index_);
}
bool ToolbarButton::Enabled() const { return barOf(bar_).state(index_).enabled; }
void ToolbarButton::setEnabled(bool v)
{
    barOf(bar_).state(index_).enabled = v;
    barOf(bar_).show(index_);
}
bool ToolbarButton::Visible() const { return barOf(bar_).state(index_).visible; }
void ToolbarButton::setVisible(bool v)
{
    barOf(bar_).state(index_).visible = v;
    barOf(bar_).show(index_);
}
int ToolbarButton::Image() const { return barOf(bar_).state(index_).image; }
void ToolbarButton::setImage(int index)
{
    barOf(bar_).state(index_).image = index;
    barOf(bar_).show(index_);
}
const std::string& ToolbarButton::Caption() const { return barOf(bar_).state(index_).caption; }
void ToolbarButton::setCaption(const std::string& caption)
{
    barOf(bar_).state(index_).caption = caption;
    barOf(bar_).show(index_);
}
const std::string& ToolbarButton::ToolTipText() const { return barOf(bar_).state(index_).toolTip; }
void ToolbarButton::setToolTipText(const std::string& text)
{
    barOf(bar_).state(index_).toolTip = text;
    barOf(bar_).show(index_);
}
const std::string& ToolbarButton::Key() const { return barOf(bar_).state(index_).key; }
// No show() here, as the key is not displayed.
void ToolbarButton::setKey(const std::string& key) { barOf(bar_).state(index_).key = key; }

Toolbar::Toolbar(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::ToolbarImpl>(container, def))
{}
Toolbar::~Toolbar() = default;

int Toolbar::ButtonsCount() const { return static_cast<int>(buttons_.size()); }
ToolbarButton& Toolbar::Buttons(int index)
{
    if (index < 1 || index > ButtonsCount())
        throw Error(errInvalidPropertyValue, "Invalid property value");
    // Each button is held by its own pointer, so references handed out stay valid when more are
    // added.
    return *buttons_[index - 1];
}
ToolbarButton& Toolbar::addButton(int style, int image, const std::string& caption)
{
    const int index = detail::toolbarImpl(*this).add(style, image, caption);
    // The constructor is private to Toolbar's friendship, which std::make_unique does not share,
    // hence the plain new.
    buttons_.push_back(std::unique_ptr<ToolbarButton>(new ToolbarButton(*this, index)));
    detail::toolbarImpl(*this).show(index);
    return *buttons_.back();
}
ImageList* Toolbar::imageList() const { return detail::toolbarImpl(*this).images; }
void Toolbar::setImageList(ImageList* list)
{
    auto& impl = detail::toolbarImpl(*this);
    // Null is accepted and removes the icons, as show() then builds an empty one for every button.
    impl.images = list;
    for (int i = 1; i <= ButtonsCount(); ++i)
        impl.show(i);
}

} // namespace forms
