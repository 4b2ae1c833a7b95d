/*
 * Shows a push button whose caption, picture and colours the program sets. The public accessors
 * forward to an implementation object, which keeps the values and pushes them into a Qt button
 * that paints its own caption and icon. Control runs the other way for a click: Qt's signal is
 * turned into the Click event of the owning control. Style decides how colours and picture are
 * applied, so a change of style applies both again. The button reads the two colours through
 * pointers into the implementation, which must therefore outlive it.
 */
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/forms/buttons.h"
#include "platform/forms/control_impl.h"
#include "platform/forms/picture_data.h"

namespace forms {

namespace detail {

// A caption left at the system's text colour stays readable on a dark back colour (OOPS in its
// black state); a caption colour the program chose is kept.
QColor readableCaption(Colour back, Colour fore)
{
    const QColor text = toQColor(fore);
    // The raw colour value is compared, so a chosen colour that merely looks like the system's
    // text colour is still kept.
    if (fore != vbButtonText)
        return text;
    const QColor b = toQColor(back);
    // The weights add up to 1000, so luma stays within 0 to 255. Pure blue gives 114 * 255 / 1000
    // = 29 and gets a white caption; pure green gives 149 and keeps its text colour.
    const int luma = (299 * b.red() + 587 * b.green() + 114 * b.blue()) / 1000;
    return luma < 80 ? QColor(Qt::white) : text;
}

// Captions wrap at blanks over several lines, as the classic button's do; a graphical button's
// picture sits above its caption.
class ButtonWidget : public QPushButton {
public:
    // Points at the control's live field, so a paint sees the current colour without a copy to
    // keep in step.
    Colour* foreColour = nullptr;
    Colour* backColour = nullptr;
    bool graphical = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        const QIcon icon = option.icon;
        // With text and icon removed the style draws just the frame and background; otherwise the
        // caption would appear twice, once unwrapped.
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButton, option);

        QRect area = rect().adjusted(3, 3, -3, -3);
        if (isDown())
            area.translate(1, 1);
        if (!icon.isNull()) {
            const QSize size = iconSize();
            // In a button 40 pixels high the area is 34 high and starts at 3. A picture 16 high
            // then starts at 3 + 9 = 12 without a caption; with one it starts at 3 and the caption
            // gets the space from 19 down.
            const int top = caption.isEmpty() ? area.top() + (area.height() - size.height()) / 2 : area.top();
            painter.drawPixmap(area.left() + (area.width() - size.width()) / 2, top, icon.pixmap(size));
            if (!caption.isEmpty())
                area.setTop(top + size.height());
        }
        // A style sheet's colour would hold for the disabled state too: a disabled caption is grey.
        QColor text = isEnabled() ? palette().color(QPalette::Active, QPalette::ButtonText) : toQColor(vbGrayText);
        // applyColours leaves the palette alone for a graphical button, so the caption colour has
        // to come from the control's own colours.
        if (graphical && foreColour && backColour && isEnabled())
            text = readableCaption(*backColour, *foreColour);
        painter.setPen(text);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
    }
};

class CommandButtonImpl : public ControlImpl {
public:
    CommandButtonImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::CommandButton, container, def)
    {
        // The button must exist before attachWidget, which calls applyColours and so reaches the
        // override below. The click handler reads owner when it runs, because owner is set after
        // this constructor.
        button = new ButtonWidget;
        button->foreColour = &foreColor;
        button->backColour = &backColor;
        QObject::connect(button, &QPushButton::clicked, this, [this] {
            const Entry entry;
            raise(owner->Click);
        });
        attachWidget(button);
    }

    ButtonWidget* button;
    std::string caption;
    // 1 means graphical; any other value is treated as standard.
    int style = 0;
    Picture picture;
    bool isDefault = false;
    bool isCancel = false;

    void applyColours() override
    {
        // A graphical button paints its BackColor exactly; a standard one looks like the system's.
        button->graphical = style == 1;
        if (style == 1) {
            const QColor back = toQColor(backColor);
            const QColor fore = readableCaption(backColor, foreColor);
            button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid "
                                                 "#808080; } QPushButton:pressed { border: 2px inset #404040; }")
                                      .arg(back.name(), fore.name()));
        } else {
            // The sheet goes first, since its colours would win over the palette that the base
            // class sets.
            button->setStyleSheet(QString());
            ControlImpl::applyColours();
        }
    }

    void applyCaption(const std::string& text) override
    {
        caption = text;
        button->setText(toQString(text));
    }

    void applyPicture()
    {
        // A standard button shows no picture but keeps it, so a later switch to style 1 brings it
        // up. A null image clears the icon.
        const QImage img = style == 1 ? displayImage(picture) : QImage();
        button->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
        if (!img.isNull())
            button->setIconSize(img.size());
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        // Going through the public setters gives a start property the same effects as an
        // assignment at run time.
        auto& b = static_cast<CommandButton&>(*owner);
        if (name == "Style")
            b.setStyle(static_cast<int>(v.toInt()));
        else if (name == "Default")
            b.setDefault(v.toBool());
        else if (name == "Cancel")
            b.setCancel(v.toBool());
        else if (name == "Picture")
            b.setPicture(v.toPicture());
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        // These defaults must come before the base call, which replays the design properties and
        // may set Style or Picture again. Done afterwards, they would wipe out the designed
        // values.
        style = 0;
        picture = Picture();
        isDefault = false;
        isCancel = false;
        backColor = vbButtonFace;
        foreColor = vbButtonText;
        ControlImpl::resetToDesign();
        applyPicture();
    }
};

// The cast holds because the constructor of CommandButton passes a CommandButtonImpl to its base.
CommandButtonImpl& commandImpl(const CommandButton& b) { return static_cast<CommandButtonImpl&>(b.impl()); }

const ControlRegistration registerCommandButton(Kind::CommandButton, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new CommandButton(container, def));
});

} // namespace detail

CommandButton::CommandButton(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::CommandButtonImpl>(container, def))
{}
CommandButton::~CommandButton() = default;

const std::string& CommandButton::Caption() const { return detail::commandImpl(*this).caption; }
void CommandButton::setCaption(const std::string& caption) { detail::commandImpl(*this).applyCaption(caption); }
int CommandButton::Style() const { return detail::commandImpl(*this).style; }
void CommandButton::setStyle(int style)
{
    auto& impl = detail::commandImpl(*this);
    impl.style = style;
    // Both steps read the style stored above: the first picks style sheet or palette, the second
    // shows or hides the picture.
    impl.applyColours();
    impl.applyPicture();
}
Picture CommandButton::Picture() const { return detail::commandImpl(*this).picture; }
// Inside the class the plain name Picture means the accessor, so the type needs its namespace.
void CommandButton::setPicture(const forms::Picture& picture)
{
    auto& impl = detail::commandImpl(*this);
    impl.picture = detail::keepable(picture);
    impl.applyPicture();
}
bool CommandButton::Default() const { return detail::commandImpl(*this).isDefault; }
void CommandButton::setDefault(bool v)
{
    detail::commandImpl(*this).isDefault = v;
    detail::commandImpl(*this).button->setDefault(v);
}
bool CommandButton::Cancel() const { return detail::commandImpl(*this).isCancel; }
void CommandButton::setCancel(bool v) { detail::commandImpl(*this).isCancel = v; }
void CommandButton::setValue(bool v)
{
    // Raises Click directly, without Qt's clicked signal; false does nothing.
    if (v)
        detail::commandImpl(*this).raise(Click);
}

} // namespace forms
