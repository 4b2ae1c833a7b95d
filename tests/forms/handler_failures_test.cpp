// A handler that fails: whatever it throws stops at the event the operator or the clock raised, and
// the window goes on; an event raised by the program's code hands the failure back to that code.

#include <functional>
#include <stdexcept>
#include <string>

#include "fixture.h"

namespace formstest {
namespace {

// Each row works on a form of its own: arm installs the handlers, act raises the event, and
// expected is compared with the string the handlers wrote. Both arm and the test's own Command1
// handler write into the same seen, so a row can watch either of them.
struct FailureCase {
    const char* name;
    // Gives the event under test a handler that calls fail, and watches what must still happen.
    std::function<void(Form&, const std::function<void()>& fail, std::string& seen)> arm;
    std::function<void(Form&)> act; // what the operator or the clock does
    const char* expected;           // what was seen after the failure
};

// The rows prove recovery in one of two ways. Either act raises the same event twice and the
// handler must answer both times, or a later event of the same gesture must still arrive after the
// first one failed. The lambdas get the form as a parameter and keep none, because each run builds
// a new one.
const FailureCase kFailures[] = {
    {"the click of a button", [](Form&, const std::function<void()>&, std::string&) {},
     [](Form& f) {
         // Nothing is armed here because the test itself gives Command1 a Click that writes "click
         // " and fails. The second click shows that the button still answers after the first
         // failure.
         sim::click(f.control<CommandButton>("Command1"));
         sim::click(f.control<CommandButton>("Command1"));
     },
     "click click "},
    {"a mouse release before its click",
     [](Form& f, const std::function<void()>& fail, std::string&) {
         // Click follows the release, so "click " appears only if the failed MouseUp did not cut
         // the gesture short. That Click fails too, which makes two failures in one act.
         f.control<CommandButton>("Command1").MouseUp = [fail](int, int, float, float) { fail(); };
     },
     [](Form& f) { sim::click(f.control<CommandButton>("Command1")); }, "click "},
    {"a key typed into a text box",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         // KeyPress fails for both characters, yet each must still be inserted. Change assigns to
         // seen instead of appending, so it holds "a" and then "ab", the text as it last stood.
         auto& text = f.control<TextBox>("Text1");
         text.KeyPress = [fail](int&) { fail(); };
         text.Change = [&seen, &text] { seen = text.Text(); };
     },
     [](Form& f) { sim::typeText(f.control<TextBox>("Text1"), "ab"); }, "ab"},
    {"a timer tick",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         // The handler writes before it fails, here and in the rows like it. Written after the
         // failure, the word would never reach seen.
         f.control<Timer>("Timer1").TimerEvent = [fail, &seen] {
             seen += "tick ";
             fail();
         };
     },
     [](Form& f) {
         auto& timer = f.control<Timer>("Timer1");
         timer.fire();
         timer.fire();
     },
     "tick tick "},
    {"a drop at the end of a drag",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         // The source starts the drag from its own MouseDown and the target fails in DragDrop. The
         // source must still get DragEnd, or it would not learn that its drag is over.
         auto& image = f.control<ImageBox>("Image1");
         image.MouseDown = [&image](int, int, float, float) { image.Drag(vbBeginDrag); };
         image.DragEnd = [&seen] { seen += "ended "; };
         f.control<PictureBox>("Picture1").DragDrop = [fail](Control&, float, float) { fail(); };
     },
     [](Form& f) { sim::dragAndDrop(f.control<ImageBox>("Image1"), f.control<PictureBox>("Picture1"), 5, 5); },
     "ended "},
    {"files dropped from the desktop",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         // Manual mode leaves the drop to the program, so OLEDragDrop is raised for this handler
         // to deal with.
         auto& pic = f.control<PictureBox>("Picture1");
         pic.setOLEDropMode(vbOLEDropManual);
         pic.OLEDragDrop = [fail, &seen](const std::vector<std::string>& files, int&, int, int, float, float) {
             seen += files.front() + " ";
             fail();
         };
     },
     [](Form& f) {
         // The two drops carry different names, so the result shows that the second one arrived
         // with its own file list.
         auto& pic = f.control<PictureBox>("Picture1");
         sim::dropFiles(pic, {"/tmp/a.bmp"});
         sim::dropFiles(pic, {"/tmp/b.bmp"});
     },
     "/tmp/a.bmp /tmp/b.bmp "},
    {"the operator's choice in a list",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         // The handler reads Text() from the list itself, so the row also proves that the
         // selection is in place before Click is raised. Items count from 0: choosing 1 and then 2
         // gives "b c ".
         auto& list = f.control<ListBox>("List1");
         list.Click = [fail, &seen, &list] {
             seen += list.Text() + " ";
             fail();
         };
     },
     [](Form& f) {
         auto& list = f.control<ListBox>("List1");
         sim::chooseItem(list, 1);
         sim::chooseItem(list, 2);
     },
     "b c "},
    {"the thumb of a scroll bar",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         // The failure comes in Scroll, while the thumb moves. Change must still follow, with the
         // bar already at 42.
         auto& bar = f.control<HScrollBar>("HScroll1");
         bar.Scroll = [fail] { fail(); };
         bar.Change = [&seen, &bar] { seen += std::to_string(bar.Value()) + " "; };
     },
     [](Form& f) { sim::dragThumb(f.control<HScrollBar>("HScroll1"), 42); }, "42 "},
    {"a menu item",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         f.control<Menu>("exits").Click = [fail, &seen] {
             seen += "menu ";
             fail();
         };
     },
     [](Form& f) {
         sim::chooseMenu(f.control<Menu>("exits"));
         sim::chooseMenu(f.control<Menu>("exits"));
     },
     "menu menu "},
    {"a toolbar button",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         // Button 1 is a check button and toggles before the handler runs. The first click reports
         // 1 and the second 0, so the failed handler did not undo the first toggle.
         f.control<Toolbar>("TB").ButtonClick = [fail, &seen](ToolbarButton& b) {
             seen += std::to_string(b.Value()) + " ";
             fail();
         };
     },
     [](Form& f) {
         sim::clickButton(f.control<Toolbar>("TB"), 1);
         sim::clickButton(f.control<Toolbar>("TB"), 1);
     },
     "1 0 "},
    {"the window closed by the operator",
     [](Form& f, const std::function<void()>& fail, std::string& seen) {
         // The form is loaded first so that there is a window to close. QueryUnload fails without
         // having touched its cancel argument, so the closing goes on and Unload is raised.
         Load(f);
         f.QueryUnload = [fail](int&, int) { fail(); };
         f.Unload = [&seen](int&) { seen += "unloaded "; };
     },
     [](Form& f) { sim::closeWindow(f); }, "unloaded "},
};

// What a handler may let escape: the layer's own errors, any other exception, and what is no
// exception at all.
const std::pair<const char*, std::function<void()>> kThrows[] = {
    {"a forms error", [] { throw Error(errInvalidPropertyValue, "Invalid property value"); }},
    {"a runtime error", [] { throw std::runtime_error("the step failed"); }},
    {"a plain number", [] { throw 7; }},
};

TEST(HandlerFailures, NothingAHandlerThrowsLeavesTheEventAndTheWindowGoesOn)
{
    for (const auto& [thrown, fail] : kThrows) {
        for (const FailureCase& fc : kFailures) {
            // A new form for each pair keeps handlers and state from leaking into the next run.
            // The toolbar row, for one, expects button 1 to start unpressed each time.
            Form fresh{everyKindLayout()};
            std::string seen;
            // Set before arm, so a row may rely on this handler or put another in its place. The
            // form "fail = fail" is needed because a structured binding cannot be captured by
            // plain name before C++20; it also gives the handler its own copy.
            fresh.control<CommandButton>("Command1").Click = [&seen, fail = fail] {
                seen += "click ";
                fail();
            };
            fc.arm(fresh, fail, seen);
            // This check alone would pass if the event had never been raised. The comparison of
            // seen that follows rules that out.
            EXPECT_NO_THROW(fc.act(fresh)) << fc.name << ", " << thrown;
            EXPECT_EQ(seen, fc.expected) << fc.name << ", " << thrown;
        }
    }
}

TEST_F(EveryKind, AValueSetFromCodeHandsTheFailureBackToThatCode)
{
    auto& text = c<TextBox>("Text1");
    auto& button = c<CommandButton>("Command1");
    // This Change stays in place for the whole test, so each later setText that alters the text
    // fails as well.
    text.Change = [] { throw Error(errInvalidPropertyValue, "Invalid property value"); };
    // The text is stored before Change is raised, so it stays "x" although the call threw. The
    // steps below build on that.
    EXPECT_THROW(text.setText("x"), Error) << "outside any event, the code that set it sees the failure";

    // Inside a click the failure ends that handler at the failed step, and there it stops.
    std::string seen;
    button.Click = [&] {
        seen += "before ";
        // The text becomes "xy", Change throws, and the error passes through setText into this
        // handler, which ends before "after " is written. The click is the event the operator
        // raised, so the error stops there.
        text.setText(text.Text() + "y");
        seen += "after ";
    };
    EXPECT_NO_THROW(sim::click(button));
    EXPECT_EQ(seen, "before ");
    EXPECT_EQ(text.Text(), "xy");
    // The handler runs again from its start: the text grows to "xyy" and seen gains a second
    // "before ".
    EXPECT_NO_THROW(sim::click(button));
    EXPECT_EQ(seen, "before before ");
}

} // namespace
} // namespace formstest
