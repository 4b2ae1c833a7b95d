#pragma once

// A top-level window. A program's form class derives from Form, hands its layout table to the
// constructor and binds typed references to the controls built from it:
//
//   class FormMain : public forms::Form {
//   public:
//       FormMain() : Form(formMainLayout()), Command47(control<forms::CommandButton>("Command47")) {}
//       forms::CommandButton& Command47;
//   };

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/layout.h"
#include "platform/forms/surface.h"

namespace forms {

template <class T>
class ControlArray;

class Form : public Control, public Surface {
public:
    explicit Form(const FormLayout& layout);
    ~Form() override;

    const std::string& Caption() const;
    void setCaption(const std::string& caption);

    // Loads when not loaded yet (raising Load), then shows; vbModal runs a local loop until hidden
    // (headless, on the offscreen platform, it returns at once so that nothing blocks).
    void Show(int modal = vbModeless);
    void Hide();
    bool Loaded() const;

    bool KeyPreview() const;
    void setKeyPreview(bool v);
    int BorderStyle() const;
    void setBorderStyle(int style);
    int WindowState() const; // 0 normal, 1 minimised, 2 maximised
    void setWindowState(int state);

    Control* ActiveControl() const;

    // Controls built from the layout, in table order.
    const std::vector<Control*>& Controls() const;
    Control* findControl(std::string_view name, int index = -1) const;
    // The control of that name (and index) and kind; throws Error 340 when there is none.
    template <class T>
    T& control(std::string_view name, int index = -1) const
    {
        return checkedCast<T>(requireControl(name, index));
    }
    template <class T>
    ControlArray<T> controlArray(std::string_view name) const;

    std::function<void()> Load;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
    std::function<void()> Resize;
    std::function<void(int& cancel, int unloadMode)> QueryUnload;
    std::function<void(int& cancel)> Unload;

private:
    Control& requireControl(std::string_view name, int index) const;
    template <class T>
    static T& checkedCast(Control& c);
    std::vector<Control*> arrayMembers(std::string_view name) const;
    template <class T>
    friend class ControlArray;
};

// The classic Load and Unload statements. Unload raises QueryUnload(vbFormCode) and Unload;
// it returns false when either cancelled. An unloaded form returns to its layout's start state.
void Load(Form& form);
bool Unload(Form& form);

// The members of a control array by index, for example optProcessor(0) .. optProcessor(2).
template <class T>
class ControlArray {
public:
    T& operator()(int index) const { return form_->control<T>(name_, index); }
    bool exists(int index) const { return form_->findControl(name_, index) != nullptr; }
    int LBound() const;
    int UBound() const;
    int Count() const { return static_cast<int>(form_->arrayMembers(name_).size()); }

private:
    friend class Form;
    ControlArray(const Form& form, std::string_view name) : form_(&form), name_(name) {}
    const Form* form_;
    std::string name_;
};

template <class T>
T& Form::checkedCast(Control& c)
{
    if (auto* t = dynamic_cast<T*>(&c))
        return *t;
    throw Error(errControlArrayElementMissing, "Control " + c.Name() + " is a " + kindName(c.kind()));
}

template <class T>
ControlArray<T> Form::controlArray(std::string_view name) const
{
    return ControlArray<T>(*this, name);
}

template <class T>
int ControlArray<T>::LBound() const
{
    int lowest = -1;
    for (Control* c : form_->arrayMembers(name_))
        if (lowest < 0 || c->Index() < lowest)
            lowest = c->Index();
    return lowest;
}

template <class T>
int ControlArray<T>::UBound() const
{
    int highest = -1;
    for (Control* c : form_->arrayMembers(name_))
        if (c->Index() > highest)
            highest = c->Index();
    return highest;
}

} // namespace forms
