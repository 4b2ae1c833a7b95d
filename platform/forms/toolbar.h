#pragma once

#include <memory>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

class ImageList;
class Toolbar;

namespace detail {
class ToolbarImpl;
}

constexpr int tbrDefault = 0; // a push button
constexpr int tbrCheck = 1;   // a two-state button that stays pressed in or out
constexpr int tbrUnpressed = 0;
constexpr int tbrPressed = 1;

// One button of a toolbar. Value is the two-state button's state; setting it from code raises
// no ButtonClick (only the operator's click does).
class ToolbarButton {
public:
    int Index() const { return index_; }
    int Style() const;
    void setStyle(int style);
    int Value() const;
    void setValue(int value);
    bool Enabled() const;
    void setEnabled(bool v);
    bool Visible() const;
    void setVisible(bool v);
    int Image() const; // index in the toolbar's image list, 0 for none
    void setImage(int index);
    const std::string& Caption() const;
    void setCaption(const std::string& caption);
    const std::string& ToolTipText() const;
    void setToolTipText(const std::string& text);
    const std::string& Key() const;
    void setKey(const std::string& key);

private:
    friend class Toolbar;
    ToolbarButton(Toolbar& bar, int index) : bar_(&bar), index_(index) {}
    Toolbar* bar_;
    int index_;
};

// Buttons numbered from 1. The layout gives the image list by name ("ImageList") and the buttons
// as "Buttons": one entry per button, "style:image[:tooltip]" such as "1:1:AFC".
class Toolbar : public Control {
public:
    Toolbar(Control* container, const ControlDef& def);
    ~Toolbar() override;

    int ButtonsCount() const;
    ToolbarButton& Buttons(int index); // out of range throws Error 380
    ToolbarButton& addButton(int style = tbrDefault, int image = 0, const std::string& caption = {});
    ImageList* imageList() const;
    void setImageList(ImageList* list);

    std::function<void(ToolbarButton& button)> ButtonClick;

private:
    friend class ToolbarButton;
    friend class detail::ToolbarImpl;
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

} // namespace forms
