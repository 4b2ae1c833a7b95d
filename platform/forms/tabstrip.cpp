/*
 * Keeps a row of tabs as a list of captions plus a selected number, and mirrors both into a
 * QTabBar. The list and the number are what the public methods answer from; the bar only displays
 * them and reports the operator's choice. Both a click on the bar and a call from code end in
 * select, which alone raises Click. Changes that the code makes to the bar's tabs or current index
 * run with its signals blocked, so they do not come back as choices of the operator.
 */
#include "platform/forms/tabstrip.h"

#include <QSignalBlocker>
#include <QTabBar>

#include "platform/forms/control_impl.h"

namespace forms {

namespace detail {

class TabStripImpl : public ControlImpl {
public:
    TabStripImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::TabStrip, container, def)
    {
        bar = new QTabBar;
        bar->setDrawBase(true);
        bar->setExpanding(false);
        // Qt counts tabs from 0 and reports -1 for none, so adding 1 gives the numbering used
        // here, with 0 for none.
        QObject::connect(bar, &QTabBar::currentChanged, this, [this](int i) {
            const Entry entry;
            userSelect(i + 1);
        });
        attachWidget(bar);
    }

    QTabBar* bar;
    // Runs parallel to the bar: tab n is captions[n - 1] and the bar's index n - 1. Add, rename
    // and clear must change both.
    std::vector<std::string> captions;
    int selected = 0; // 1-based, 0 for none

    void show()
    {
        const QSignalBlocker block(bar);
        // With nothing selected this passes -1, which is no valid index for the bar.
        bar->setCurrentIndex(selected - 1);
    }

    void select(int index)
    {
        if (index < 1 || index > static_cast<int>(captions.size()))
            throw Error(errInvalidPropertyValue, "Invalid property value");
        // Choosing the selected tab again raises nothing.
        if (index == selected)
            return;
        // The new number is stored and shown before Click is raised, so a handler that asks for
        // SelectedItem gets the new tab.
        selected = index;
        show();
        raise(owner->Click);
    }

    // Unlike select, an index out of range does not throw here; the bar is put back to the stored
    // selection.
    void userSelect(int index)
    {
        if (index >= 1 && index <= static_cast<int>(captions.size()))
            select(index);
        else
            show();
    }

    void add(const std::string& caption)
    {
        captions.push_back(caption);
        // QTabBar makes the first tab added to an empty bar current and signals it; unblocked,
        // that would raise Click while the strip is still being filled.
        const QSignalBlocker block(bar);
        bar->addTab(toQString(caption));
        if (selected == 0)
            selected = 1; // the first tab starts selected
        show();
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        if (name == "Tabs") {
            // Captions are appended to those already there, so applying the property twice without
            // a reset doubles the tabs.
            for (const std::string& caption : v.toItems())
                add(caption);
        } else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        captions.clear();
        selected = 0;
        {
            // Removing the current tab moves the bar to another one, which would otherwise be
            // signalled for each tab taken away.
            const QSignalBlocker block(bar);
            while (bar->count() > 0)
                bar->removeTab(0);
        }
        ControlImpl::resetToDesign();
    }
};

// The cast is unchecked; it holds because the TabStrip constructor hands its base a TabStripImpl.
TabStripImpl& tabImpl(const TabStrip& t) { return static_cast<TabStripImpl&>(t.impl()); }

const ControlRegistration registerTabStrip(Kind::TabStrip, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new TabStrip(container, def));
});

} // namespace detail

TabStrip::TabStrip(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::TabStripImpl>(container, def))
{}
TabStrip::~TabStrip() = default;

int TabStrip::TabsCount() const { return static_cast<int>(detail::tabImpl(*this).captions.size()); }
void TabStrip::addTab(const std::string& caption) { detail::tabImpl(*this).add(caption); }
std::string TabStrip::TabCaption(int index) const
{
    const auto& captions = detail::tabImpl(*this).captions;
    if (index < 1 || index > static_cast<int>(captions.size()))
        throw Error(errInvalidPropertyValue, "Invalid property value");
    return captions[index - 1];
}
void TabStrip::setTabCaption(int index, const std::string& caption)
{
    auto& impl = detail::tabImpl(*this);
    if (index < 1 || index > static_cast<int>(impl.captions.size()))
        throw Error(errInvalidPropertyValue, "Invalid property value");
    impl.captions[index - 1] = caption;
    impl.bar->setTabText(index - 1, detail::toQString(caption));
}
// The test for index > 0 matters for an empty strip, where selected is 0 and TabSelected(0) would
// otherwise be true.
bool TabStrip::TabSelected(int index) const { return detail::tabImpl(*this).selected == index && index > 0; }
void TabStrip::selectTab(int index) { detail::tabImpl(*this).select(index); }
int TabStrip::SelectedItem() const { return detail::tabImpl(*this).selected; }

} // namespace forms
