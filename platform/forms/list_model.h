#pragma once

// Inside the forms layer: the items, item data and selection that combo and list boxes share.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "platform/forms/types.h"

namespace forms::detail {

struct ListModel {
    std::vector<std::string> items;
    std::vector<long> data;
    int listIndex = -1;
    int newIndex = -1;
    bool sorted = false;

    int count() const { return static_cast<int>(items.size()); }

    // Where AddItem puts an item; throws Error 5 for an index beyond the end.
    int insertPosition(const std::string& item, std::optional<int> index) const
    {
        if (index) {
            if (*index < 0 || *index > count())
                throw Error(errInvalidProcedureCall, "Invalid procedure call or argument");
            return *index;
        }
        if (!sorted)
            return count();
        const QString key = QString::fromStdString(item);
        int at = 0;
        while (at < count() && QString::fromStdString(items[at]).compare(key, Qt::CaseInsensitive) <= 0)
            ++at;
        return at;
    }

    // Inserts and keeps the selected item selected; returns the position.
    int insert(const std::string& item, std::optional<int> index)
    {
        const int at = insertPosition(item, index);
        items.insert(items.begin() + at, item);
        data.insert(data.begin() + at, 0);
        if (listIndex >= at)
            ++listIndex;
        newIndex = at;
        return at;
    }

    void remove(int index)
    {
        requireItem(index);
        items.erase(items.begin() + index);
        data.erase(data.begin() + index);
        if (listIndex == index)
            listIndex = -1;
        else if (listIndex > index)
            --listIndex;
    }

    void clear()
    {
        items.clear();
        data.clear();
        listIndex = -1;
        newIndex = -1;
    }

    // An item's index for List, ItemData and RemoveItem: Error 5 outside the list.
    void requireItem(int index) const
    {
        if (index < 0 || index >= count())
            throw Error(errInvalidProcedureCall, "Invalid procedure call or argument");
    }

    void checkIndex(int index) const
    {
        if (index < -1 || index >= count())
            throw Error(errInvalidPropertyValue, "Invalid property value");
    }

    std::string item(int index) const { return index >= 0 && index < count() ? items[index] : std::string(); }
};

} // namespace forms::detail
