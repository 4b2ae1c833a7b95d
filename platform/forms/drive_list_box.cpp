#include "platform/forms/drive_list_box.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

#include "platform/forms/control_impl.h"
#include "platform/forms/folder_listing.h"
#include "platform/forms/system.h"

namespace forms {

namespace detail {

class DriveListBoxImpl : public ControlImpl {
public:
    DriveListBoxImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::DriveListBox, container, def)
    {
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        combo = new QComboBox;
        attachWidget(combo);
        connect(combo, &QComboBox::activated, this, [this](int index) {
            const Entry entry;
            operatorChose(index);
        });
        startState();
    }

    QComboBox* combo;
    std::vector<std::string> drives;
    std::string drive;

    void startState()
    {
        drives = ListDrives();
        drive = DriveOfPath(drives, NormalizeFolderPath(CurDir()));
    }

    int index() const
    {
        const auto found = std::find(drives.begin(), drives.end(), drive);
        return found == drives.end() ? -1 : static_cast<int>(found - drives.begin());
    }

    void show()
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const std::string& d : drives)
            combo->addItem(toQString(d));
        combo->setCurrentIndex(index());
    }

    void setDrive(const std::string& path)
    {
        const std::string wanted = DriveOfPath(drives, NormalizeFolderPath(path));
        if (!FolderExists(wanted))
            throw Error(errDeviceUnavailable, "Device unavailable");
        if (wanted == drive)
            return;
        drive = wanted;
        {
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(index());
        }
        raise(owner->Change);
    }

    void setListIndex(int i)
    {
        if (i < 0 || i >= static_cast<int>(drives.size()))
            throw Error(errInvalidPropertyValue, "Invalid property value");
        setDrive(drives[static_cast<std::size_t>(i)]);
    }

    void operatorChose(int i)
    {
        try {
            setListIndex(i);
        } catch (const Error&) {
            show(); // a drive that went away: back to the drive shown before
        }
    }

    void refresh() override
    {
        drives = ListDrives();
        if (std::find(drives.begin(), drives.end(), drive) == drives.end())
            drives.push_back(drive); // the drive shown stays listed until another is chosen
        show();
        ControlImpl::refresh();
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

DriveListBoxImpl& driveListImpl(const DriveListBox& l) { return static_cast<DriveListBoxImpl&>(l.impl()); }

const ControlRegistration registerDriveListBox(Kind::DriveListBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new DriveListBox(container, def));
});

} // namespace detail

DriveListBox::DriveListBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::DriveListBoxImpl>(container, def))
{
    detail::driveListImpl(*this).show();
}
DriveListBox::~DriveListBox() = default;

const std::string& DriveListBox::Drive() const { return detail::driveListImpl(*this).drive; }
void DriveListBox::setDrive(const std::string& path) { detail::driveListImpl(*this).setDrive(path); }
int DriveListBox::ListCount() const { return static_cast<int>(detail::driveListImpl(*this).drives.size()); }

std::string DriveListBox::List(int index) const
{
    const auto& drives = detail::driveListImpl(*this).drives;
    return index >= 0 && index < static_cast<int>(drives.size()) ? drives[static_cast<std::size_t>(index)]
                                                                 : std::string();
}

int DriveListBox::ListIndex() const { return detail::driveListImpl(*this).index(); }
void DriveListBox::setListIndex(int index) { detail::driveListImpl(*this).setListIndex(index); }

namespace sim {

void chooseItem(DriveListBox& list, int index)
{
    const detail::Entry entry;
    auto& impl = detail::driveListImpl(list);
    {
        const QSignalBlocker quiet(impl.combo);
        impl.combo->setCurrentIndex(index);
    }
    emit impl.combo->activated(index); // what the combo reports when the operator picks an entry
}

} // namespace sim

} // namespace forms
