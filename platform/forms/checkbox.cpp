/*
 * Keeps a check box's state in CheckBoxImpl and shows it through a QCheckBox. Design properties,
 * program code and the operator's click all meet in CheckBoxImpl::setValue, which checks the
 * value, stores it, brings the widget into line and raises Click last. The public CheckBox methods
 * only forward to that object through checkImpl.
 */
#include <QCheckBox>
#include <QSignalBlocker>

#include "platform/forms/buttons.h"
#include "platform/forms/caption_button.h"
#include "platform/forms/control_impl.h"

namespace forms {

namespace detail {

class CheckBoxImpl;

// The operator's click goes through the control's Value, which raises Click.
class CheckWidget : public QCheckBox {
public:
    explicit CheckWidget(CheckBoxImpl& impl) : impl_(impl) {}

protected:
    // Qt calls this when a click is to advance the box. The base version is not called, so Qt's
    // own cycle of states does not run.
    void nextCheckState() override;

private:
    CheckBoxImpl& impl_;
};

class CheckBoxImpl : public ControlImpl {
public:
    CheckBoxImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::CheckBox, container, def)
    {
        // The widget only stores the reference here, which matters because this object is still
        // being constructed.
        box = new CheckWidget(*this);
        attachWidget(box);
    }

    CheckWidget* box;
    std::string caption;
    int value = vbUnchecked;
    int style = 0;
    int alignment = 0;

    void setValue(int v)
    {
        // Checked before anything is stored: a value of 3 throws and leaves both the control and
        // the widget as they were.
        if (v < vbUnchecked || v > vbGrayed)
            throw Error(errInvalidPropertyValue, "Invalid property value");
        // Setting the present value again raises no Click, which also ends the recursion when a
        // Click handler sets the same value.
        if (v == value)
            return;
        value = v;
        {
            const QSignalBlocker block(box);
            // Tristate is on only while the box is greyed. Going from 2 to 1 turns it off and then
            // shows Checked.
            box->setTristate(v == vbGrayed);
            box->setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
        }
        // Raised after the value is stored and the signal block has ended, so a handler reads the
        // new Value and may set another.
        raise(owner->Click);
    }

    void applyColours() override { applyCaptionButtonColours(*widget(), backColor, foreColor); }

    void applyCaption(const std::string& text) override
    {
        caption = text;
        box->setText(toQString(text));
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& c = static_cast<CheckBox&>(*owner);
        if (name == "Value")
            c.setValue(static_cast<int>(v.toInt()));
        else if (name == "Style")
            c.setStyle(static_cast<int>(v.toInt()));
        else if (name == "Alignment")
            c.setAlignment(static_cast<int>(v.toInt()));
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        setValue(vbUnchecked);
        style = 0;
        alignment = 0;
        backColor = vbButtonFace;
        foreColor = vbButtonText;
        ControlImpl::resetToDesign();
    }
};

// A ticked box goes 1 to 0; an unticked one goes 0 to 1 and a greyed one 2 to 1, so a click never
// greys a box.
void CheckWidget::nextCheckState() { impl_.setValue(impl_.value == vbChecked ? vbUnchecked : vbChecked); }

// The cast holds because CheckBox's constructor creates its implementation as a CheckBoxImpl.
CheckBoxImpl& checkImpl(const CheckBox& c) { return static_cast<CheckBoxImpl&>(c.impl()); }

const ControlRegistration registerCheckBox(Kind::CheckBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new CheckBox(container, def));
});

} // namespace detail

CheckBox::CheckBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::CheckBoxImpl>(container, def))
{}
CheckBox::~CheckBox() = default;

const std::string& CheckBox::Caption() const { return detail::checkImpl(*this).caption; }
void CheckBox::setCaption(const std::string& caption) { detail::checkImpl(*this).applyCaption(caption); }
int CheckBox::Value() const { return detail::checkImpl(*this).value; }
void CheckBox::setValue(int value) { detail::checkImpl(*this).setValue(value); }
int CheckBox::Style() const { return detail::checkImpl(*this).style; }
void CheckBox::setStyle(int style) { detail::checkImpl(*this).style = style; }
int CheckBox::Alignment() const { return detail::checkImpl(*this).alignment; }
void CheckBox::setAlignment(int alignment)
{
    auto& impl = detail::checkImpl(*this);
    impl.alignment = alignment;
    detail::applyCaptionButtonAlignment(*impl.box, alignment);
}

} // namespace forms
