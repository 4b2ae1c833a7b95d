#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// A menu of the form's menu bar (container: the form) or an item of a menu (container: the
// parent menu). A caption "-" makes a separator. Click runs when the item is chosen; a menu
// with items raises Click when it opens.
class Menu : public Control {
public:
    Menu(Control* container, const ControlDef& def);
    ~Menu() override;

    const std::string& Caption() const;
    void setCaption(const std::string& caption);
    bool Checked() const;
    void setChecked(bool v);
    std::vector<Menu*> items() const;
};

} // namespace forms
