// The change-only and re-entrant rule: a value set from code raises its event at once, once per
// real change, and a handler may set the value again from inside.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "fixture.h"

namespace formstest {
namespace {

struct ValueCase {
    const char* name;
    const char* control;
    bool raisesChange;                      // else Click
    // Callers use n = 1 and n = 2, which must give different values, and the first must differ
    // from the control's start value or no event would be due.
    std::function<void(Control&, int)> set; // sets the n-th distinct value
};

// The casts are unchecked, so the control named in a row must have the type its setter casts to.
// The remainders keep the values in range: Combo2 has two items and gets index 1, then 0, while
// the tab strip counts from 1 and gets tabs 2 and 3.
const ValueCase kValueCases[] = {
    {"check box", "Check1", false, [](Control& c, int n) { static_cast<CheckBox&>(c).setValue(n % 3); }},
    {"text box", "Text1", true, [](Control& c, int n) { static_cast<TextBox&>(c).setText("t" + std::to_string(n)); }},
    {"multi-line text box", "Text2", true,
     [](Control& c, int n) { static_cast<TextBox&>(c).setText("a\r\nb" + std::to_string(n)); }},
    {"combo box", "Combo1", false, [](Control& c, int n) { static_cast<ComboBox&>(c).setListIndex(n % 3); }},
    {"drop-down list", "Combo2", false, [](Control& c, int n) { static_cast<ComboBox&>(c).setListIndex(n % 2); }},
    {"list box", "List1", false, [](Control& c, int n) { static_cast<ListBox&>(c).setListIndex(n % 3); }},
    {"horizontal scroll bar", "HScroll1", true, [](Control& c, int n) { static_cast<ScrollBar&>(c).setValue(n); }},
    {"reversed scroll bar", "VScroll1", true, [](Control& c, int n) { static_cast<ScrollBar&>(c).setValue(10 - n); }},
    {"tab strip", "Tabs1", false, [](Control& c, int n) { static_cast<TabStrip&>(c).selectTab(1 + n % 3); }},
    {"label", "Label1", true, [](Control& c, int n) { static_cast<Label&>(c).setCaption("L" + std::to_string(n)); }},
};

TEST_F(EveryKind, ValueFromCodeRaisesItsEventOnlyWhenItChanges)
{
    for (const ValueCase& vc : kValueCases) {
        // The handler is then assigned through a conditional that yields either Change or Click
        // itself, so one loop serves both kinds of control.
        Control& control = *form.findControl(vc.control);
        int events = 0;
        (vc.raisesChange ? control.Change : control.Click) = [&] { ++events; };
        vc.set(control, 1);
        // The count is read right after the setter returns, without running an event loop, so an
        // event queued for later would fail here.
        EXPECT_EQ(events, 1) << vc.name << ": a new value";
        vc.set(control, 1);
        EXPECT_EQ(events, 1) << vc.name << ": the same value again";
        vc.set(control, 2);
        EXPECT_EQ(events, 2) << vc.name << ": another value";
    }
}

TEST_F(EveryKind, HandlersRunSynchronouslyAndReEntrantly)
{
    for (const ValueCase& vc : kValueCases) {
        Control& control = *form.findControl(vc.control);
        std::string trace;
        int depth = 0;
        (vc.raisesChange ? control.Change : control.Click) = [&] {
            trace += "(" + std::to_string(depth);
            // Only the outermost call sets the value again, which bounds the nesting at two
            // levels.
            if (depth++ == 0)
                vc.set(control, 2); // from inside its own handler
            --depth;
            trace += ")";
        };
        vc.set(control, 1);
        trace += "done";
        // The outer handler writes "(0", its setter runs the inner one, which writes "(1)", and
        // then the outer one closes. "done" comes last because the first setter returns only after
        // both have finished.
        EXPECT_EQ(trace, "(0(1))done") << vc.name;
    }
}

TEST_F(EveryKind, OptionButtonClicksOnlyWhenItBecomesTrue)
{
    // Element 1 starts as false, since the layout sets element 0. The first call makes it true and
    // clicks; the second changes nothing, and going back to false is silent.
    auto& b = c<OptionButton>("Option1", 1);
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    b.setValue(true);
    b.setValue(true);
    b.setValue(false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EveryKind, SettingAComboBoxTextRaisesNothing)
{
    auto& combo = c<ComboBox>("Combo1");
    int events = 0;
    combo.Click = [&] { ++events; };
    combo.Change = [&] { ++events; };
    combo.setText("typed");
    EXPECT_EQ(combo.Text(), "typed");
    // Text that matches no item leaves nothing selected, hence -1.
    EXPECT_EQ(combo.ListIndex(), -1);
    auto& list = c<ComboBox>("Combo2");
    list.Click = [&] { ++events; };
    // This box only takes texts from its list: "y" selects index 1, silently, unlike setting
    // ListIndex, and an unknown text throws.
    list.setText("y");
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_THROW(list.setText("not an item"), Error);
    EXPECT_EQ(events, 0);
}

TEST_F(EveryKind, TheOperatorsChoiceRaisesTheSameEvents)
{
    auto& combo = c<ComboBox>("Combo1");
    int comboClicks = 0, comboChanges = 0;
    combo.Click = [&] { ++comboClicks; };
    combo.Change = [&] { ++comboChanges; };
    sim::chooseItem(combo, 2);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(combo.Text(), "three");
    sim::editText(combo, "thr");
    // Totals after one choice and one edit: picking an item raises Click without a Change, and
    // editing the text raises Change without a Click.
    EXPECT_EQ(comboClicks, 1);
    EXPECT_EQ(comboChanges, 1);

    auto& list = c<ListBox>("List1");
    int listClicks = 0;
    list.Click = [&] { ++listClicks; };
    sim::chooseItem(list, 1);
    EXPECT_EQ(list.Text(), "b");
    EXPECT_EQ(listClicks, 1);

    auto& text = c<TextBox>("Text1");
    int textChanges = 0;
    text.Change = [&] { ++textChanges; };
    sim::typeText(text, "ab");
    EXPECT_EQ(text.Text(), "ab");
    // Typing raises a Change per character, two for "ab", whereas setting the text from code
    // raises one for the whole string.
    EXPECT_EQ(textChanges, 2);

    auto& tabs = c<TabStrip>("Tabs1");
    int tabClicks = 0;
    tabs.Click = [&] { ++tabClicks; };
    // Tabs are numbered from 1, so 3 is the last of the three; the list items above are numbered
    // from 0.
    sim::clickTab(tabs, 3);
    EXPECT_TRUE(tabs.TabSelected(3));
    EXPECT_EQ(tabs.SelectedItem(), 3);
    EXPECT_EQ(tabClicks, 1);
}

TEST_F(EveryKind, MouseOrderOfButtonsAndBoxes)
{
    struct Case {
        const char* control;
        int index;
        const char* expected;
    };
    // Command buttons and check boxes click after MouseUp; an option button when pressed.
    const Case cases[] = {
        {"Command1", -1, "DUC"}, {"Check1", -1, "DUC"}, {"Option1", 2, "DCU"},
        {"Picture1", -1, "DUC"}, {"Label1", -1, "DUC"},
    };
    for (const Case& mc : cases) {
        Control& control = *form.findControl(mc.control, mc.index);
        std::string order;
        control.MouseDown = [&](int, int, float, float) { order += "D"; };
        control.MouseUp = [&](int, int, float, float) { order += "U"; };
        control.Click = [&] { order += "C"; };
        sim::click(control);
        EXPECT_EQ(order, mc.expected) << mc.control;
    }
}

TEST_F(EveryKind, ADoubleClickFollowsTheFirstClick)
{
    // A list box clicks when the press chooses its item; the second release clicks nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Label1", "DUCKU"}, {"Picture1", "DUCKU"}, {"List1", "DCUKU"}};
    c<ListBox>("List1").setHeight(30); // so that its middle is on an item
    for (const auto& [name, expected] : cases) {
        Control& control = *form.findControl(name);
        std::string order;
        control.MouseDown = [&](int, int, float, float) { order += "D"; };
        control.MouseUp = [&](int, int, float, float) { order += "U"; };
        control.Click = [&] { order += "C"; };
        control.DblClick = [&] { order += "K"; };
        sim::dblClick(control);
        EXPECT_EQ(order, expected) << name;
    }
}

TEST_F(EveryKind, KeysOfTheFormItselfReachItOnce)
{
    int downs = 0;
    form.setKeyPreview(true);
    form.KeyDown = [&](int& k, int) { downs += k == vbKeyF6; };
    sim::pressKey(form, vbKeyF6);
    sim::pressKey(c<CommandButton>("Command1"), vbKeyF6);
    // One from the key sent to the form and one from the key sent to the button, which the form
    // sees through KeyPreview. If the form previewed its own keys as well, the total would be 3.
    EXPECT_EQ(downs, 2);
}

TEST_F(EveryKind, ClickingACheckBoxCyclesAsTheClassicBox)
{
    auto& box = c<CheckBox>("Check1");
    // Indexed by the value before the click, in the order unchecked, checked, grayed: a grayed box
    // becomes checked, and a checked one is cleared.
    const int expectedAfterClick[] = {vbChecked, vbUnchecked, vbChecked};
    for (int before : {vbUnchecked, vbChecked, vbGrayed}) {
        box.setValue(before);
        sim::click(box);
        EXPECT_EQ(box.Value(), expectedAfterClick[before]) << "from " << before;
    }
    EXPECT_THROW(box.setValue(3), Error);
}

TEST_F(EveryKind, MouseCoordinatesAreInTheControlsOwnScale)
{
    auto& pic = c<PictureBox>("Picture1");
    // Only the horizontal scale changes. At two units per pixel, x = 100.5 is 50.25 pixels, so the
    // value comes back intact only if positions are not rounded to whole pixels on the way.
    pic.setScaleWidth(320); // 160 pixels inside: two units per pixel
    float gotX = -1, gotY = -1;
    int gotButton = 0, gotShift = 0;
    pic.MouseDown = [&](int button, int shift, float x, float y) {
        gotButton = button;
        gotShift = shift;
        gotX = x;
        gotY = y;
    };
    sim::mouseDown(pic, vbRightButton, vbShiftMask | vbCtrlMask, 100.5f, 20.25f);
    EXPECT_EQ(gotButton, vbRightButton);
    EXPECT_EQ(gotShift, vbShiftMask | vbCtrlMask);
    EXPECT_FLOAT_EQ(gotX, 100.5f);
    EXPECT_FLOAT_EQ(gotY, 20.25f);

    // While the button is held, moves beyond the box still come to it.
    float movedX = 0;
    int held = 0;
    pic.MouseMove = [&](int button, int, float x, float) {
        held = button;
        movedX = x;
    };
    // x = 400 is past the scale width of 320, and y is negative. The handler must get the position
    // unclamped, with the button still held passed as its first argument.
    sim::mouseMove(pic, vbRightButton, 0, 400.0f, -5.0f);
    EXPECT_FLOAT_EQ(movedX, 400.0f);
    EXPECT_EQ(held, vbRightButton);
    sim::mouseUp(pic, vbRightButton, 0, 400.0f, -5.0f);
}

TEST_F(EveryKind, TimerFiresOnlyWhileEnabledWithAnInterval)
{
    auto& t = c<Timer>("Timer1");
    int ticks = 0;
    t.TimerEvent = [&] { ++ticks; };
    // The one call that counts: the timer is enabled and has the layout's interval of 200. The
    // next finds it disabled, and the last finds it enabled but with interval 0.
    t.fire();
    t.setEnabled(false);
    t.fire();
    t.setEnabled(true);
    t.setInterval(0);
    t.fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_THROW(t.setInterval(-1), Error);
}

TEST_F(EveryKind, TimerRunsInsideDoEventsOnceTheFormIsLoaded)
{
    auto& t = c<Timer>("Timer1");
    t.setInterval(1);
    int ticks = 0;
    t.TimerEvent = [&] { ++ticks; };
    Load(form);
    // Waits in short steps and stops at the first tick. The limit of 200 rounds, at least 0.4
    // seconds of sleeping, keeps a timer that never fires from hanging the test.
    for (int i = 0; i < 200 && ticks == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        DoEvents();
    }
    EXPECT_GT(ticks, 0);
}

} // namespace
} // namespace formstest
