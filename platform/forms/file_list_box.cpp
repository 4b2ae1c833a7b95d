#include "platform/forms/file_list_box.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

#include "platform/forms/file_list_box_impl.h"
#include "platform/forms/list_widgets.h"

namespace forms {

namespace detail {

class FileListBoxImpl : public PathListImpl {
public:
    FileListBoxImpl(Control* container, const ControlDef& def) : PathListImpl(Kind::FileListBox, container, def)
    {
        startState();
    }

    std::string pattern = "*.*";
    std::vector<std::string> names;

    FileListBox& box() const { return static_cast<FileListBox&>(*owner); }

    void startState()
    {
        path = NormalizeFolderPath(CurDir());
        pattern = "*.*";
        listIndex = -1;
        reread();
    }

    void reread() { names = ListFiles(path, FilePattern(pattern)).value_or(std::vector<std::string>{}); }

    void show()
    {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const std::string& name : names)
            list->addItem(toQString(name));
        list->setCurrentRow(listIndex);
    }

    void setPath(const std::string& folder)
    {
        const std::string normal = existingFolder(folder);
        if (normal == path)
            return;
        path = normal;
        listIndex = -1;
        reread();
        show();
        raise(box().PathChange);
    }

    void setPattern(const std::string& newPattern)
    {
        if (newPattern == pattern)
            return;
        pattern = newPattern;
        listIndex = -1;
        reread();
        show();
        raise(box().PatternChange);
    }

    void setListIndex(int index)
    {
        if (index < -1 || index >= static_cast<int>(names.size()))
            throw Error(errInvalidPropertyValue, "Invalid property value");
        moveHighlight(index, index);
    }

    void operatorChose(int row) override
    {
        try {
            setListIndex(row);
        } catch (const Error&) {
            show(); // a row the list no longer has: show the list as it is
        }
    }

    void refresh() override
    {
        const std::string highlighted = listIndex >= 0 ? names[static_cast<std::size_t>(listIndex)] : std::string();
        reread();
        const auto found = std::find(names.begin(), names.end(), highlighted);
        listIndex = highlighted.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
        show();
        ControlImpl::refresh();
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        if (name == "Pattern")
            box().setPattern(v.toString());
        else if (name == "Path")
            box().setPath(v.toString());
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool handled = ControlImpl::eventFilter(watched, event);
        return handled || isLeftDoubleClick(event);
    }

    void resetToDesign() override
    {
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        startState();
        show();
        ControlImpl::resetToDesign();
    }
};

FileListBoxImpl& fileListImpl(const FileListBox& l) { return static_cast<FileListBoxImpl&>(l.impl()); }

const ControlRegistration registerFileListBox(Kind::FileListBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new FileListBox(container, def));
});

} // namespace detail

FileListBox::FileListBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::FileListBoxImpl>(container, def))
{
    detail::fileListImpl(*this).show();
}
FileListBox::~FileListBox() = default;

const std::string& FileListBox::Path() const { return detail::fileListImpl(*this).path; }
void FileListBox::setPath(const std::string& folder) { detail::fileListImpl(*this).setPath(folder); }
const std::string& FileListBox::Pattern() const { return detail::fileListImpl(*this).pattern; }
void FileListBox::setPattern(const std::string& pattern) { detail::fileListImpl(*this).setPattern(pattern); }

std::string FileListBox::FileName() const
{
    const auto& impl = detail::fileListImpl(*this);
    return impl.listIndex >= 0 ? impl.names[static_cast<std::size_t>(impl.listIndex)] : std::string();
}

int FileListBox::ListCount() const { return static_cast<int>(detail::fileListImpl(*this).names.size()); }

std::string FileListBox::List(int index) const
{
    const auto& names = detail::fileListImpl(*this).names;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string();
}

int FileListBox::ListIndex() const { return detail::fileListImpl(*this).listIndex; }
void FileListBox::setListIndex(int index) { detail::fileListImpl(*this).setListIndex(index); }

namespace sim {

void chooseItem(FileListBox& list, int index)
{
    const detail::Entry entry;
    detail::fileListImpl(list).list->setCurrentRow(index);
}

void dblClickItem(FileListBox& list, int index)
{
    const detail::Entry entry;
    chooseItem(list, index);
    detail::sendDoubleClick(*detail::fileListImpl(list).list);
}

} // namespace sim

} // namespace forms
