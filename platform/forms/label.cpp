/*
 * Puts a text label on a QLabel and keeps its look and size in step with the control's properties.
 * Setters store a value and then push it to the widget through one of two routines: one applies
 * all style settings together, the other resizes the control to its text when automatic sizing is
 * on. Caption and font changes go through the resizing step too, since both alter the space the
 * text needs. Design properties from the layout run through the public setters.
 */
#include "platform/forms/label.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/forms/control_impl.h"

namespace forms {

namespace detail {

class LabelImpl : public ControlImpl {
public:
    LabelImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::Label, container, def)
    {
        label = new QLabel;
        // Without this QLabel guesses the format, and a caption that looks like markup would be
        // rendered instead of shown as typed.
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        attachWidget(label);
        // Pushes the field defaults to the widget, which starts with Qt's own.
        applyAlignment();
    }

    QLabel* label;
    std::string caption;
    int alignment = 0;
    int backStyle = 1;
    int borderStyle = 0;
    bool autoSize = false;
    bool wordWrap = false;

    void setCaption(const std::string& text)
    {
        // Setting the same text again does nothing, so Change is not raised.
        if (text == caption)
            return;
        caption = text;
        label->setText(toQString(text));
        fit();
        // Raised last, so a handler already sees the new text and, with automatic sizing, the new
        // size.
        raise(owner->Change);
    }
    void applyCaption(const std::string& text) override { setCaption(text); }

    void applyAlignment()
    {
        // Values other than 1 and 2 fall back to left.
        const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        label->setAlignment(h | Qt::AlignTop);
        // Text stays on one line only when the label sizes itself and WordWrap is off. A label of
        // fixed size wraps whatever WordWrap says.
        label->setWordWrap(wordWrap || !autoSize);
        label->setAutoFillBackground(backStyle == 1);
        label->setFrameStyle(borderStyle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    }

    void fit()
    {
        if (!autoSize)
            return;
        // The hint is in pixels and the control's size in container units: a hint 90 pixels wide
        // becomes 30 units at 3 pixels per unit.
        const QSize hint = label->sizeHint();
        const Scale s = containerScale();
        width = static_cast<float>(hint.width() / s.pixelsPerUnitX);
        height = static_cast<float>(hint.height() / s.pixelsPerUnitY);
        placeWidget();
    }

    void applyFont() override
    {
        ControlImpl::applyFont();
        // After the base call, because the size hint depends on the font now in use.
        fit();
    }

    void raiseClickOnRelease(QMouseEvent* e) override
    {
        // A press that is dragged off the label before release raises no Click.
        if (e->button() == Qt::LeftButton && label->rect().contains(e->position().toPoint()))
            raise(owner->Click);
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& l = static_cast<Label&>(*owner);
        if (name == "Alignment")
            l.setAlignment(static_cast<int>(v.toInt()));
        else if (name == "BackStyle")
            l.setBackStyle(static_cast<int>(v.toInt()));
        else if (name == "BorderStyle")
            l.setBorderStyle(static_cast<int>(v.toInt()));
        else if (name == "AutoSize")
            l.setAutoSize(v.toBool());
        else if (name == "WordWrap")
            l.setWordWrap(v.toBool());
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        alignment = 0;
        backStyle = 1;
        borderStyle = 0;
        autoSize = false;
        wordWrap = false;
        backColor = vbButtonFace;
        foreColor = vbButtonText;
        ControlImpl::resetToDesign();
        // The fields above were set directly, past the setters, so the widget must be brought in
        // line here.
        applyAlignment();
    }
};

// The cast holds because the Label constructor always creates a LabelImpl.
LabelImpl& labelImpl(const Label& l) { return static_cast<LabelImpl&>(l.impl()); }

const ControlRegistration registerLabel(Kind::Label, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new Label(container, def));
});

} // namespace detail

Label::Label(Control* container, const ControlDef& def) : Control(std::make_unique<detail::LabelImpl>(container, def))
{}
Label::~Label() = default;

const std::string& Label::Caption() const { return detail::labelImpl(*this).caption; }
void Label::setCaption(const std::string& caption) { detail::labelImpl(*this).setCaption(caption); }
int Label::Alignment() const { return detail::labelImpl(*this).alignment; }
void Label::setAlignment(int alignment)
{
    detail::labelImpl(*this).alignment = alignment;
    detail::labelImpl(*this).applyAlignment();
}
int Label::BackStyle() const { return detail::labelImpl(*this).backStyle; }
void Label::setBackStyle(int style)
{
    detail::labelImpl(*this).backStyle = style;
    detail::labelImpl(*this).applyAlignment();
}
int Label::BorderStyle() const { return detail::labelImpl(*this).borderStyle; }
void Label::setBorderStyle(int style)
{
    detail::labelImpl(*this).borderStyle = style;
    detail::labelImpl(*this).applyAlignment();
}
bool Label::AutoSize() const { return detail::labelImpl(*this).autoSize; }
void Label::setAutoSize(bool v)
{
    detail::labelImpl(*this).autoSize = v;
    // Must come before fit(), because AutoSize also decides wrapping, and wrapping changes the
    // size hint.
    detail::labelImpl(*this).applyAlignment();
    detail::labelImpl(*this).fit();
}
bool Label::WordWrap() const { return detail::labelImpl(*this).wordWrap; }
void Label::setWordWrap(bool v)
{
    detail::labelImpl(*this).wordWrap = v;
    detail::labelImpl(*this).applyAlignment();
}

} // namespace forms
