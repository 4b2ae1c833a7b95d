/*
 * Runs a single-selection list box as two parallel stores: a model holding items, item data and
 * selection, and a Qt list widget showing them. Changes by code go to the model first, which
 * checks the index and may throw, and then to the widget with its signals blocked. A choice by the
 * user arrives the other way, as a signal from the widget, and ends in the same selection routine,
 * so Click is raised alike for both.
 */
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/forms/control_impl.h"
#include "platform/forms/list_model.h"
#include "platform/forms/lists.h"

namespace forms {

namespace detail {

namespace {
bool designSorted(const ControlDef& def)
{
    for (const Property& p : def.props)
        if (p.name == "Sorted")
            return p.value.toBool();
    return false;
}
} // namespace

class ListBoxImpl : public ControlImpl {
public:
    ListBoxImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::ListBox, container, def)
    {
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        // Read from the definition before any item exists, because the flag decides where each
        // later item goes.
        model.sorted = designSorted(def);
        list = new QListWidget;
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Reached only when the widget itself changes the row; code that sets the row blocks this
        // signal.
        QObject::connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            const Entry entry;
            userChoose(row);
        });
        // The scroll bar sends its own signals, so blocking those of the list does not silence
        // this one.
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            const Entry entry;
            raise(static_cast<ListBox*>(owner)->Scroll);
        });
        attachWidget(list);
        watch(list->viewport());
    }

    QListWidget* list;
    // Row n of the widget shows items[n], so each insertion, removal or text change must reach
    // both.
    ListModel model;

    void show()
    {
        // Without this, setCurrentRow would come back through currentRowChanged as if the user had
        // chosen the row.
        const QSignalBlocker block(list);
        // Rows are rebuilt only when the counts differ. A text changed in place is not noticed
        // here and has to be written to the widget by the caller, as setList does.
        if (list->count() != model.count()) {
            list->clear();
            for (const std::string& item : model.items)
                list->addItem(toQString(item));
        }
        list->setCurrentRow(model.listIndex);
        if (model.listIndex < 0)
            list->clearSelection();
    }

    void setListIndex(int index)
    {
        // Accepts -1 for no selection up to the last item, and throws before anything has changed.
        model.checkIndex(index);
        if (index == model.listIndex)
            return;
        model.listIndex = index;
        show();
        // Selecting the current item again returned above, so Click means a real change; model and
        // widget are both up to date when it is raised.
        raise(owner->Click);
    }

    void userChoose(int row)
    {
        // The widget reports -1 when it loses its current row, which is not a choice.
        if (row >= 0 && row < model.count())
            setListIndex(row);
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& l = static_cast<ListBox&>(*owner);
        // Already taken from the definition in the constructor, so it is accepted here without
        // effect.
        if (name == "Sorted")
            return true;
        if (name == "List") {
            // Adding one by one lets a sorted list put each item in its place.
            for (const std::string& item : v.toItems())
                l.AddItem(item);
        } else if (name == "ListIndex")
            l.setListIndex(static_cast<int>(v.toInt()));
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        // Empties the items and selection but leaves the sorted flag, which is fixed at
        // construction.
        model.clear();
        show();
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        ControlImpl::resetToDesign();
    }
};

ListBoxImpl& listImpl(const ListBox& l) { return static_cast<ListBoxImpl&>(l.impl()); }

const ControlRegistration registerListBox(Kind::ListBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new ListBox(container, def));
});

} // namespace detail

ListBox::ListBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::ListBoxImpl>(container, def))
{}
ListBox::~ListBox() = default;

void ListBox::AddItem(const std::string& item, std::optional<int> index)
{
    auto& impl = detail::listImpl(*this);
    const int at = impl.model.insert(item, index);
    {
        // Inserting can move the widget's current row, which must not look like a choice by the
        // user.
        const QSignalBlocker block(impl.list);
        impl.list->insertItem(at, detail::toQString(item));
    }
    // The counts match by now, so this only restores the selection. Inserting at 0 with item 2
    // selected moves the selection to 3, without a Click.
    impl.show();
}
void ListBox::RemoveItem(int index)
{
    auto& impl = detail::listImpl(*this);
    impl.model.remove(index);
    {
        const QSignalBlocker block(impl.list);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete impl.list->takeItem(index);
    }
    impl.show();
}
void ListBox::Clear()
{
    auto& impl = detail::listImpl(*this);
    impl.model.clear();
    impl.show();
}
int ListBox::ListCount() const { return detail::listImpl(*this).model.count(); }
std::string ListBox::List(int index) const { return detail::listImpl(*this).model.item(index); }
void ListBox::setList(int index, const std::string& item)
{
    auto& impl = detail::listImpl(*this);
    impl.model.requireItem(index);
    impl.model.items[index] = item;
    impl.list->item(index)->setText(detail::toQString(item));
}
long ListBox::ItemData(int index) const
{
    auto& impl = detail::listImpl(*this);
    impl.model.requireItem(index);
    return impl.model.data[index];
}
void ListBox::setItemData(int index, long value)
{
    auto& impl = detail::listImpl(*this);
    impl.model.requireItem(index);
    impl.model.data[index] = value;
}
int ListBox::ListIndex() const { return detail::listImpl(*this).model.listIndex; }
void ListBox::setListIndex(int index) { detail::listImpl(*this).setListIndex(index); }
int ListBox::NewIndex() const { return detail::listImpl(*this).model.newIndex; }
int ListBox::TopIndex() const
{
    auto& impl = detail::listImpl(*this);
    QListWidgetItem* top = impl.list->itemAt(0, 0);
    // An empty list has no item at the top and reports 0.
    return top ? impl.list->row(top) : 0;
}
void ListBox::setTopIndex(int index)
{
    auto& impl = detail::listImpl(*this);
    // An index outside the list yields no item and is ignored, without an error.
    if (QListWidgetItem* item = impl.list->item(index))
        impl.list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}
bool ListBox::Selected(int index) const
{
    auto& impl = detail::listImpl(*this);
    impl.model.requireItem(index);
    return index == impl.model.listIndex;
}
void ListBox::setSelected(int index, bool v)
{
    auto& impl = detail::listImpl(*this);
    impl.model.requireItem(index);
    // Deselecting acts only on the selected item and leaves the list with no selection, which
    // raises Click too.
    if (v)
        impl.setListIndex(index);
    else if (index == impl.model.listIndex)
        impl.setListIndex(-1);
}
std::string ListBox::Text() const
{
    auto& impl = detail::listImpl(*this);
    // With nothing selected the index is -1, for which the model returns an empty string.
    return impl.model.item(impl.model.listIndex);
}
bool ListBox::Sorted() const { return detail::listImpl(*this).model.sorted; }

} // namespace forms
