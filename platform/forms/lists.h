#pragma once

// Combo boxes and list boxes. Indexes are 0-based; ListIndex -1 is no selection. Setting
// ListIndex from code raises Click when it changes; setting a combo's Text raises nothing.

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

class ComboBox : public Control {
public:
    ComboBox(Control* container, const ControlDef& def);
    ~ComboBox() override;

    // Style: 0 drop-down combo, 1 simple combo, 2 drop-down list (fixed by the layout).
    int Style() const;

    void AddItem(const std::string& item, std::optional<int> index = {});
    void RemoveItem(int index); // out of range throws Error 5
    void Clear();
    int ListCount() const;
    std::string List(int index) const; // "" out of range
    void setList(int index, const std::string& item);
    long ItemData(int index) const;
    void setItemData(int index, long value);
    int ListIndex() const;
    void setListIndex(int index); // -1 to ListCount - 1, else Error 380
    int NewIndex() const;         // index of the last item added
    std::string Text() const;
    void setText(const std::string& text);
    bool Sorted() const;

    std::function<void()> Scroll;
    std::function<void()> DropDown;
};

class ListBox : public Control {
public:
    ListBox(Control* container, const ControlDef& def);
    ~ListBox() override;

    void AddItem(const std::string& item, std::optional<int> index = {});
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    std::string List(int index) const;
    void setList(int index, const std::string& item);
    long ItemData(int index) const;
    void setItemData(int index, long value);
    int ListIndex() const;
    void setListIndex(int index);
    int NewIndex() const;
    int TopIndex() const;
    void setTopIndex(int index);
    bool Selected(int index) const;
    void setSelected(int index, bool v);
    std::string Text() const; // the selected item
    bool Sorted() const;

    std::function<void()> Scroll;
};

} // namespace forms
