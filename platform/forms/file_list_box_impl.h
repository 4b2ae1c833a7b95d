#pragma once

// Inside the platform library only: what the folder and file lists share. Both show entries of
// their Path in a Qt list, take the operator's highlight through operatorChose, and move the
// highlight from code with one Click per move.

#include <QListWidget>
#include <QSignalBlocker>

#include <string>

#include "platform/forms/control_impl.h"
#include "platform/forms/file_list_box.h"
#include "platform/forms/folder_listing.h"
#include "platform/forms/system.h"

namespace forms::detail {

class PathListImpl : public ControlImpl {
public:
    PathListImpl(Kind kind, Control* container, const ControlDef& def) : ControlImpl(kind, container, def)
    {
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        list = new QListWidget;
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        attachWidget(list);
        watch(list->viewport());
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            const Entry entry;
            operatorChose(row);
        });
    }

    QListWidget* list;
    std::string path;
    int listIndex = -1;

    virtual void operatorChose(int row) = 0;
    bool focusFollowsPress() const override { return true; }

protected:
    // folder as the lists keep it; Error 76 when there is no such folder.
    static std::string existingFolder(const std::string& folder)
    {
        std::string normal = NormalizeFolderPath(folder);
        if (!FolderExists(normal))
            throw Error(errPathNotFound, "Path not found");
        return normal;
    }

    // Highlights entry index, shown in row, and raises Click; nothing when it is highlighted already.
    void moveHighlight(int index, int row)
    {
        if (index == listIndex)
            return;
        listIndex = index;
        {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(row);
        }
        raise(owner->Click);
    }
};

} // namespace forms::detail
