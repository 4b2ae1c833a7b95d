/*
 * Runs a combo box from its own model and edit text, with a QComboBox as the display. Program
 * calls change the model first and then have show() bring the widget into line with signals
 * blocked. The operator's actions come back through Qt signals into userChoose and userEdit, which
 * update the same state and raise Click or Change. Style decides whether the text is free
 * (editText) or has to be one of the items (style 2).
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/forms/control_impl.h"
#include "platform/forms/list_model.h"
#include "platform/forms/lists.h"

namespace forms {

namespace detail {

namespace {
// Reads a design property straight from the definition, for values the constructor needs before
// applyProperty can deliver them. The first property of that name wins.
int designInt(const ControlDef& def, const char* name, int fallback)
{
    for (const Property& p : def.props)
        if (p.name == name)
            return static_cast<int>(p.value.toInt());
    return fallback;
}

class ComboWidget : public QComboBox {
public:
    std::function<void()> aboutToShowPopup;

    void showPopup() override
    {
        // The hook runs before the list opens, so items that a DropDown handler adds are already
        // in it.
        if (aboutToShowPopup)
            aboutToShowPopup();
        QComboBox::showPopup();
    }
};
} // namespace

// Items, selection and text are kept here; the Qt combo only shows them, so that Qt's own
// index changes (its first item becoming current, for one) never reach the program.
class ComboBoxImpl : public ControlImpl {
public:
    ComboBoxImpl(Control* container, const ControlDef& def)
        : ControlImpl(Kind::ComboBox, container, def),
          style(designInt(def, "Style", 0))
    {
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        model.sorted = designInt(def, "Sorted", 0) != 0;
        combo = new ComboWidget;
        combo->setEditable(style != 2);
        // Otherwise Enter in the edit field would add an item to Qt's list that the model does not
        // have.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->aboutToShowPopup = [this] {
            const Entry entry;
            raise(static_cast<ComboBox*>(owner)->DropDown);
        };
        // Qt emits activated for the operator's choice only, not for setCurrentIndex; textEdited
        // below likewise ignores text set from code.
        QObject::connect(combo, &QComboBox::activated, this, [this](int i) {
            const Entry entry;
            userChoose(i);
        });
        // A style 2 combo is not editable and has no line edit, so this wiring is skipped for it.
        if (QLineEdit* edit = combo->lineEdit()) {
            QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) {
                const Entry entry;
                userEdit(t);
            });
            watch(edit);
        }
        attachWidget(combo);
        show();
    }

    const int style;
    ComboWidget* combo;
    ListModel model;
    std::string editText;

    void show()
    {
        const QSignalBlocker block(combo);
        // Only a differing count rebuilds the list. After Clear on three items, 0 against 3
        // empties the widget; a change that keeps the count, as in setList, has to be made in the
        // widget by the caller.
        if (combo->count() != model.count()) {
            combo->clear();
            for (const std::string& item : model.items)
                combo->addItem(toQString(item));
        }
        // The index goes first because Qt copies the current item's text into the edit field;
        // setEditText then puts back what the program or operator entered.
        combo->setCurrentIndex(model.listIndex);
        if (combo->isEditable())
            combo->setEditText(toQString(editText));
    }

    void setListIndex(int index)
    {
        model.checkIndex(index);
        // Choosing the item that is already selected raises no Click.
        if (index == model.listIndex)
            return;
        model.listIndex = index;
        editText = index >= 0 ? model.items[index] : std::string(); // no item chosen: the edit field empties
        show();
        raise(owner->Click);
    }

    void userChoose(int index)
    {
        // An index from Qt that the model does not have is dropped here instead of reaching
        // checkIndex.
        if (index >= 0 && index < model.count())
            setListIndex(index);
    }

    void userEdit(const QString& text)
    {
        const std::string next = toStdString(text);
        if (next == editText)
            return;
        // Stored before Change is raised, so a handler reads the new Text. The field already shows
        // it, so show() is not called, and ListIndex stays as it is.
        editText = next;
        raise(owner->Change);
    }

    std::string text() const
    {
        if (style == 2)
            return model.item(model.listIndex);
        return editText;
    }

    void setText(const std::string& t)
    {
        if (style == 2) {
            // A drop-down list only shows its items: the text chooses one of them.
            const auto it = std::find(model.items.begin(), model.items.end(), t);
            // The match is exact, and with duplicates the first one is chosen. Assigning listIndex
            // directly, not through setListIndex, means that setting Text raises no Click.
            if (it == model.items.end())
                throw Error(383, "'Text' property is read-only");
            model.listIndex = static_cast<int>(it - model.items.begin());
        } else {
            editText = t;
        }
        show();
    }

    void applyCaption(const std::string& t) override
    {
        // A drop-down list ignores a caption, since setText would throw for text that is not among
        // its items.
        if (style != 2)
            setText(t);
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& c = static_cast<ComboBox&>(*owner);
        // Style is fixed at construction, so this only reports whether the requested value matches
        // it. Sorted was also read there and needs no further work.
        if (name == "Style")
            return v.toInt() == style;
        if (name == "Sorted")
            return true;
        if (name == "List") {
            // Going through AddItem lets the model place each item, so a sorted combo does not
            // depend on the order in the design.
            for (const std::string& item : v.toItems())
                c.AddItem(item);
        } else if (name == "ListIndex")
            c.setListIndex(static_cast<int>(v.toInt()));
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        model.clear();
        editText.clear();
        backColor = vbWindowBackground;
        foreColor = vbWindowText;
        show();
        ControlImpl::resetToDesign();
    }
};

ComboBoxImpl& comboImpl(const ComboBox& c) { return static_cast<ComboBoxImpl&>(c.impl()); }

const ControlRegistration registerComboBox(Kind::ComboBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new ComboBox(container, def));
});

} // namespace detail

ComboBox::ComboBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::ComboBoxImpl>(container, def))
{}
ComboBox::~ComboBox() = default;

int ComboBox::Style() const { return detail::comboImpl(*this).style; }
void ComboBox::AddItem(const std::string& item, std::optional<int> index)
{
    auto& impl = detail::comboImpl(*this);
    // The model decides the position, and the widget inserts at the same one. Both counts then
    // agree (3 items become 4 on each side), so show() restores selection and text without
    // rebuilding the list.
    const int at = impl.model.insert(item, index);
    const QSignalBlocker block(impl.combo);
    impl.combo->insertItem(at, detail::toQString(item));
    impl.show();
}
void ComboBox::RemoveItem(int index)
{
    auto& impl = detail::comboImpl(*this);
    impl.model.remove(index);
    const QSignalBlocker block(impl.combo);
    // Removing an item can move Qt's current index; show() sets it back to the model's.
    impl.combo->removeItem(index);
    impl.show();
}
void ComboBox::Clear()
{
    auto& impl = detail::comboImpl(*this);
    impl.model.clear();
    impl.editText.clear();
    impl.show();
}
int ComboBox::ListCount() const { return detail::comboImpl(*this).model.count(); }
std::string ComboBox::List(int index) const { return detail::comboImpl(*this).model.item(index); }
void ComboBox::setList(int index, const std::string& item)
{
    auto& impl = detail::comboImpl(*this);
    impl.model.requireItem(index);
    impl.model.items[index] = item;
    const QSignalBlocker block(impl.combo);
    // The count is unchanged, so show() would not pick up the new text.
    impl.combo->setItemText(index, detail::toQString(item));
}
long ComboBox::ItemData(int index) const
{
    auto& impl = detail::comboImpl(*this);
    // Comes before the subscript, which does no bounds check of its own.
    impl.model.requireItem(index);
    return impl.model.data[index];
}
void ComboBox::setItemData(int index, long value)
{
    auto& impl = detail::comboImpl(*this);
    impl.model.requireItem(index);
    impl.model.data[index] = value;
}
int ComboBox::ListIndex() const { return detail::comboImpl(*this).model.listIndex; }
void ComboBox::setListIndex(int index) { detail::comboImpl(*this).setListIndex(index); }
int ComboBox::NewIndex() const { return detail::comboImpl(*this).model.newIndex; }
std::string ComboBox::Text() const { return detail::comboImpl(*this).text(); }
void ComboBox::setText(const std::string& text) { detail::comboImpl(*this).setText(text); }
bool ComboBox::Sorted() const { return detail::comboImpl(*this).model.sorted; }

} // namespace forms
