#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// A row of tabs, numbered from 1; the layout gives them as the property "Tabs" (a list of
// captions). Choosing a tab, by the operator or by code, raises Click when the selection changes.
// The tab strip is no container: controls shown on it lie over it in the same container.
class TabStrip : public Control {
public:
    TabStrip(Control* container, const ControlDef& def);
    ~TabStrip() override;

    int TabsCount() const;
    void addTab(const std::string& caption);
    std::string TabCaption(int index) const;
    void setTabCaption(int index, const std::string& caption);
    bool TabSelected(int index) const;
    void selectTab(int index); // out of range throws Error 380
    int SelectedItem() const;  // index of the selected tab, 0 when there are none
};

} // namespace forms
