/*
 * Shows a folder as an indented list: the folders from the root down to it, then its subfolders.
 * Indexes count from the open folder, so -1 is that folder, lower values are its parents and 0
 * upwards are the subfolders; a widget row is the index plus the number of folders above. Each
 * change of path rereads the disk first and then refills the widget, since the rows are built from
 * the two vectors.
 */
#include "platform/forms/dir_list_box.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <vector>

#include "platform/forms/file_list_box_impl.h"
#include "platform/forms/list_widgets.h"

namespace forms {

namespace detail {

class DirListBoxImpl : public PathListImpl {
public:
    DirListBoxImpl(Control* container, const ControlDef& def) : PathListImpl(Kind::DirListBox, container, def)
    {
        path = NormalizeFolderPath(CurDir());
        reread();
    }

    std::vector<std::string> above;      // root .. path
    std::vector<std::string> subfolders; // names

    int aboveCount() const { return static_cast<int>(above.size()); }

    // Needs a normalized absolute path, because the loop ends only when ParentFolder reaches "/".
    // For "/usr/share/doc" above becomes "/", "/usr", "/usr/share", "/usr/share/doc". A folder
    // that can't be listed shows no subfolders. The highlight returns to the open folder, as old
    // indexes no longer fit.
    void reread()
    {
        above.clear();
        for (std::string folder = path;; folder = ParentFolder(folder)) {
            above.insert(above.begin(), folder);
            if (folder == "/")
                break;
        }
        subfolders = ListSubfolders(path).value_or(std::vector<std::string>{});
        listIndex = -1;
    }

    // With four folders above, -1 gives above[3], the open folder, and -4 gives above[0], the
    // root. An index outside both ranges gives an empty string.
    std::string entry(int index) const
    {
        if (index < 0 && index >= -aboveCount())
            return above[static_cast<std::size_t>(aboveCount() + index)];
        if (index >= 0 && index < static_cast<int>(subfolders.size()))
            return JoinPath(path, subfolders[static_cast<std::size_t>(index)]);
        return {};
    }

    void show()
    {
        // Clearing and refilling moves the current row; without the blocker those moves would look
        // like choices by the operator.
        const QSignalBlocker quiet(list);
        list->clear();
        for (int depth = 0; depth < aboveCount(); ++depth) {
            const std::string& folder = above[static_cast<std::size_t>(depth)];
            // The root is kept whole, since cutting after its last slash would leave an empty
            // name.
            const std::string name = folder == "/" ? folder : folder.substr(folder.rfind('/') + 1);
            list->addItem(QString(depth * 2, QLatin1Char(' ')) + toQString(name));
        }
        for (const std::string& name : subfolders)
            list->addItem(QString(aboveCount() * 2, QLatin1Char(' ')) + toQString(name));
        list->setCurrentRow(aboveCount() + listIndex);
    }

    void setPath(const std::string& folder)
    {
        // Comes before any change, so an Error thrown here leaves path and list as they were.
        // Setting the folder already open neither rereads it nor raises Change.
        const std::string normal = existingFolder(folder);
        if (normal == path)
            return;
        path = normal;
        reread();
        show();
        // Raised last, so that a handler already sees the new path and its subfolders.
        raise(owner->Change);
    }

    void setListIndex(int index)
    {
        if (index < -aboveCount() || index >= static_cast<int>(subfolders.size()))
            throw Error(errInvalidPropertyValue, "Invalid property value");
        moveHighlight(index, aboveCount() + index);
    }

    void operatorChose(int row) override
    {
        try {
            // Row -1, no current row, falls below the lowest index and is refused; show then puts
            // the highlight back on listIndex.
            setListIndex(row - aboveCount());
        } catch (const Error&) {
            show();
        }
    }

    void openHighlighted()
    {
        try {
            setPath(entry(listIndex));
        } catch (const Error&) {
            // The folder went away meanwhile: show what is there now.
            reread();
            show();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The shared routing sees the double click before the folder changes. Returning true
        // afterwards keeps the event from the list widget, whose rows have just been rebuilt.
        const bool handled = ControlImpl::eventFilter(watched, event);
        if (!isLeftDoubleClick(event))
            return handled;
        openHighlighted();
        return true;
    }

    void refresh() override
    {
        reread();
        show();
        ControlImpl::refresh();
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        if (name == "Path")
            static_cast<DirListBox&>(*owner).setPath(v.toString());
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        // Assigned directly rather than through setPath, so returning to the start folder raises
        // no Change.
        path = NormalizeFolderPath(CurDir());
        reread();
        show();
        ControlImpl::resetToDesign();
    }
};

DirListBoxImpl& dirListImpl(const DirListBox& l) { return static_cast<DirListBoxImpl&>(l.impl()); }

const ControlRegistration registerDirListBox(Kind::DirListBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new DirListBox(container, def));
});

} // namespace detail

DirListBox::DirListBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::DirListBoxImpl>(container, def))
{
    // The implementation's constructor only reads the folder; the rows are filled here, once the
    // Control base is built.
    detail::dirListImpl(*this).show();
}
DirListBox::~DirListBox() = default;

const std::string& DirListBox::Path() const { return detail::dirListImpl(*this).path; }
void DirListBox::setPath(const std::string& folder) { detail::dirListImpl(*this).setPath(folder); }
// Counts the subfolders only, so 0 to ListCount() - 1 leaves out the open folder and its parents.
int DirListBox::ListCount() const { return static_cast<int>(detail::dirListImpl(*this).subfolders.size()); }
std::string DirListBox::List(int index) const { return detail::dirListImpl(*this).entry(index); }
int DirListBox::ListIndex() const { return detail::dirListImpl(*this).listIndex; }
void DirListBox::setListIndex(int index) { detail::dirListImpl(*this).setListIndex(index); }

namespace sim {

void chooseItem(DirListBox& list, int index)
{
    const detail::Entry entry;
    auto& impl = detail::dirListImpl(list);
    // Signals stay on, unlike in show, so the row change is reported as one made by the operator.
    impl.list->setCurrentRow(impl.aboveCount() + index);
}

void openFolder(DirListBox& list, int index)
{
    const detail::Entry entry;
    // The highlight must move first, because the double click opens whatever listIndex points to.
    chooseItem(list, index);
    detail::sendDoubleClick(*detail::dirListImpl(list).list);
}

} // namespace sim

} // namespace forms
