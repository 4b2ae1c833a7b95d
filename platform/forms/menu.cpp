/*
 * Shows menus as Qt actions on the form's menu bar or inside a parent menu. Constructing an item
 * hangs its action in the container's impl, and the first item added to a menu turns that menu
 * from a plain action into a QMenu. State lives in the impl's own fields; applyAll copies it to
 * whichever action currently stands for the menu, so a change to a field shows only after applyAll
 * has run.
 */
#include "platform/forms/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/control_impl.h"
#include "platform/forms/form_impl.h"

namespace forms {

namespace detail {

// A menu is a plain action until it gets items; then it becomes a submenu in the same place.
class MenuImpl : public ControlImpl {
public:
    MenuImpl(Control* c, const ControlDef& def) : ControlImpl(Kind::Menu, c, def)
    {
        // Parented to this object, so it goes with it; sub has no parent and is deleted in the
        // destructor.
        plain = new QAction(this);
        QObject::connect(plain, &QAction::triggered, this, [this] {
            const Entry entry;
            // A checked item that is clicked has just been unchecked by Qt; applyAll puts the mark
            // back before the handler runs, so the handler sees action and Checked agree.
            applyAll(); // Qt toggles a checkable action itself; Checked belongs to the program
            raise(owner->Click);
        });
        if (c->kind() == Kind::Menu)
            static_cast<MenuImpl&>(c->impl()).adoptItem(*this);
        else
            form().ensureMenuBar().addAction(plain);
    }

    ~MenuImpl() override { delete sub; }

    QAction* plain;
    QMenu* sub = nullptr;
    std::string caption;
    bool checked = false;
    std::vector<Menu*> children;

    // The action that stands for this menu now. Go through this instead of plain, which is out of
    // the menu once sub exists.
    QAction* action() const { return sub ? sub->menuAction() : plain; }
    QWidget* placeOfAction() const
    {
        // The parent's sub is there by the time it is needed: this menu's own constructor had the
        // parent adopt it, which created sub.
        if (container->kind() == Kind::Menu)
            return static_cast<MenuImpl&>(container->impl()).sub;
        return form().menuBar;
    }

    void adoptItem(MenuImpl& item)
    {
        if (!sub) {
            sub = new QMenu;
            QObject::connect(sub, &QMenu::aboutToShow, this, [this] {
                const Entry entry;
                raise(owner->Click);
            });
            QWidget* place = placeOfAction();
            // Insert first, remove second: plain marks the position, and without it in place the
            // new action would land at the end.
            place->insertAction(plain, sub->menuAction());
            place->removeAction(plain);
            // The submenu's action starts out blank, so caption, enabled and visible are carried
            // over from the fields.
            applyAll();
        }
        sub->addAction(item.plain);
        children.push_back(nullptr); // Menu's constructor puts itself here
    }

    void applyAll()
    {
        QAction* a = action();
        const bool separator = caption == "-";
        a->setSeparator(separator);
        a->setText(toQString(caption));
        // Checkable only while checked, so Qt has nothing to toggle on an unchecked item. It is
        // set before setChecked because the mark shows only on a checkable action.
        a->setCheckable(checked);
        a->setChecked(checked);
        a->setEnabled(enabled);
        a->setVisible(visible);
    }

    void applyCaption(const std::string& text) override
    {
        caption = text;
        applyAll();
    }
    void applyVisible() override { applyAll(); }
    void applyEnabled() override { applyAll(); }
    // Nothing to place: an action's position follows from the order in which the items were added.
    void placeWidget() override {}

    // Checked goes through the public setter. The three names accepted beside it have no effect
    // here, but returning true keeps them from reaching the base class.
    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        if (name == "Checked")
            static_cast<Menu&>(*owner).setChecked(v.toBool());
        else if (name == "Shortcut" || name == "WindowList" || name == "NegotiatePosition")
            return true;
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        checked = false;
        ControlImpl::resetToDesign();
        applyAll();
    }
};

MenuImpl& menuImpl(const Menu& m) { return static_cast<MenuImpl&>(m.impl()); }

const ControlRegistration registerMenu(Kind::Menu, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new Menu(container, def));
});

} // namespace detail

Menu::Menu(Control* container, const ControlDef& def) : Control(std::make_unique<detail::MenuImpl>(container, def))
{
    // The impl was built in the initialiser above and left a null entry at the end of the parent's
    // children; it is filled here, before another item can be added.
    if (container && container->kind() == Kind::Menu) {
        auto& parent = detail::menuImpl(static_cast<Menu&>(*container));
        parent.children.back() = this;
    }
}
Menu::~Menu() = default;

const std::string& Menu::Caption() const { return detail::menuImpl(*this).caption; }
void Menu::setCaption(const std::string& caption) { detail::menuImpl(*this).applyCaption(caption); }
bool Menu::Checked() const { return detail::menuImpl(*this).checked; }
void Menu::setChecked(bool v)
{
    detail::menuImpl(*this).checked = v;
    detail::menuImpl(*this).applyAll();
}
std::vector<Menu*> Menu::items() const { return detail::menuImpl(*this).children; }

} // namespace forms
