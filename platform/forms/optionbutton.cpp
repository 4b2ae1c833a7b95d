/*
 * Keeps option buttons exclusive within their container and raises Click for the one that gets
 * selected. Clicks, presses, the Value property and program code all end in
 * OptionButtonImpl::setValue, which holds the rule; the Qt button only displays the value field
 * and never decides it. Siblings are found by walking the form's control list, so exclusivity
 * follows the forms container and not Qt's widget parents.
 */
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/forms/buttons.h"
#include "platform/forms/caption_button.h"
#include "platform/forms/control_impl.h"
#include "platform/forms/form_impl.h"

namespace forms {

namespace detail {

class OptionButtonImpl;

class OptionWidget : public QRadioButton {
public:
    // Qt's own exclusivity would uncheck siblings behind the value fields, so it is switched off
    // and setValue does the work.
    explicit OptionWidget(OptionButtonImpl& impl) : impl_(impl) { setAutoExclusive(false); }

protected:
    void nextCheckState() override;

private:
    OptionButtonImpl& impl_;
};

class OptionButtonImpl : public ControlImpl {
public:
    OptionButtonImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::OptionButton, container, def)
    {
        button = new OptionWidget(*this);
        attachWidget(button);
    }

    OptionWidget* button;
    std::string caption;
    bool value = false;
    int style = 0;
    int alignment = 0;

    // Updates the dot only. Signals are blocked so that a change made from code is not announced
    // by Qt as well.
    void show(bool v)
    {
        const QSignalBlocker block(button);
        button->setChecked(v);
    }

    void setValue(bool v)
    {
        // Selecting an option that is already selected does nothing, so a press followed by Qt's
        // own click raises Click once.
        if (v == value)
            return;
        value = v;
        show(v);
        // Clearing an option touches no sibling and raises nothing, so a group can end up with
        // none selected.
        if (!v)
            return;
        // The other options of the same container are cleared first, without a Click.
        for (Control* c : form().controls) {
            // The kind test comes first because the cast below relies on it.
            if (c->kind() != Kind::OptionButton || c->Container() != container || &c->impl() == this)
                continue;
            auto& other = static_cast<OptionButtonImpl&>(c->impl());
            if (other.value) {
                other.value = false;
                other.show(false);
            }
        }
        // Raised last, when the group is settled. With A selected, setValue(true) on B sets B,
        // clears A and then raises B's Click, so the handler finds only B selected.
        raise(owner->Click);
    }

    bool selectsOnPress() const override { return true; }
    void pressSelect() override { setValue(true); }

    void applyColours() override { applyCaptionButtonColours(*widget(), backColor, foreColor); }

    void applyCaption(const std::string& text) override
    {
        caption = text;
        button->setText(toQString(text));
    }

    // Uses the public setters, so a start Value of true also clears the siblings and raises Click.
    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& o = static_cast<OptionButton&>(*owner);
        if (name == "Value")
            o.setValue(v.toBool());
        else if (name == "Style")
            o.setStyle(static_cast<int>(v.toInt()));
        else if (name == "Alignment")
            o.setAlignment(static_cast<int>(v.toInt()));
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        // Written directly instead of through setValue, so a reset raises no event.
        value = false;
        show(false);
        style = 0;
        alignment = 0;
        backColor = vbButtonFace;
        foreColor = vbButtonText;
        ControlImpl::resetToDesign();
    }
};

// Qt calls this on a click to move to the next state. An option can only be turned on by a click,
// never off.
void OptionWidget::nextCheckState() { impl_.setValue(true); }

OptionButtonImpl& optionImpl(const OptionButton& o) { return static_cast<OptionButtonImpl&>(o.impl()); }

const ControlRegistration registerOptionButton(Kind::OptionButton, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new OptionButton(container, def));
});

} // namespace detail

OptionButton::OptionButton(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::OptionButtonImpl>(container, def))
{}
OptionButton::~OptionButton() = default;

const std::string& OptionButton::Caption() const { return detail::optionImpl(*this).caption; }
void OptionButton::setCaption(const std::string& caption) { detail::optionImpl(*this).applyCaption(caption); }
bool OptionButton::Value() const { return detail::optionImpl(*this).value; }
void OptionButton::setValue(bool v) { detail::optionImpl(*this).setValue(v); }
int OptionButton::Style() const { return detail::optionImpl(*this).style; }
void OptionButton::setStyle(int style) { detail::optionImpl(*this).style = style; }
int OptionButton::Alignment() const { return detail::optionImpl(*this).alignment; }
void OptionButton::setAlignment(int alignment)
{
    auto& impl = detail::optionImpl(*this);
    impl.alignment = alignment;
    detail::applyCaptionButtonAlignment(*impl.button, alignment);
}

} // namespace forms
