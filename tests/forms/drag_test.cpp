// In-window drag and drop begun from code, and files dropped from the desktop.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include "fixture.h"
#include "platform/forms/control_impl.h"

namespace formstest {
namespace {

// One recorded event. The defaulted comparison compares x and y exactly, so the expected lists use
// whole coordinates, which a float holds without rounding.
struct Seen {
    std::string target;
    std::string source;
    int state; // -1 for a drop
    float x, y;
    bool operator==(const Seen&) const = default;
};

class Drag : public EveryKind {
protected:
    std::vector<Seen> seen;
    // The references are bound when the fixture is constructed, after the base class has built the
    // form that holds these controls.
    PictureBox& pic = c<PictureBox>("Picture1");
    ImageBox& image = c<ImageBox>("Image1");
    CommandButton& button = c<CommandButton>("Command1");

    // Records the target's drag events in the shared list, which keeps the order across several
    // targets. A test that assigns DragOver or DragDrop itself replaces the recorder for that
    // control.
    void watch(Control& target)
    {
        target.DragOver = [this, &target](Control& s, float x, float y, int state) {
            seen.push_back({target.Name(), s.Name(), state, x, y});
        };
        target.DragDrop = [this, &target](Control& s, float x, float y) {
            seen.push_back({target.Name(), s.Name(), -1, x, y});
        };
    }

    void SetUp() override
    {
        watch(pic);
        watch(image);
        watch(button);
        // The program starts its drags from MouseDown, with the right button.
        image.MouseDown = [this](int b, int, float, float) {
            if (b == vbRightButton)
                image.Drag(vbBeginDrag);
        };
    }
};

TEST_F(Drag, EnterOverLeaveAndDropCarryTheSourceAndTheTargetsCoordinates)
{
    sim::mouseDown(image, vbRightButton, 0, 1, 1);
    sim::dragOver(pic, 10, 20);
    sim::dragOver(pic, 11, 21);
    sim::dragOver(button, 5, 6);
    sim::dropOn(button, 5, 7);
    // Moving from the picture box to the button raises the leave first, with the last position
    // inside the old target (11, 21), and then the enter at (5, 6). The drop on the current target
    // adds neither an over nor a leave.
    const std::vector<Seen> expected = {
        {"Picture1", "Image1", vbEnter, 10, 20}, {"Picture1", "Image1", vbOver, 11, 21},
        {"Picture1", "Image1", vbLeave, 11, 21}, {"Command1", "Image1", vbEnter, 5, 6},
        {"Command1", "Image1", -1, 5, 7},
    };
    EXPECT_EQ(seen, expected);
    seen.clear();
    sim::dragOver(pic, 1, 1);
    EXPECT_TRUE(seen.empty()) << "the drag ended with the drop";
}

// The source gets no special treatment as a target: it receives an enter and a drop in which it is
// also named as the source.
TEST_F(Drag, DroppingOnTheSourceItselfIsADrop)
{
    sim::mouseDown(image, vbRightButton, 0, 1, 1);
    sim::dragOver(image, 3, 3);
    sim::dropOn(image, 3, 4);
    const std::vector<Seen> expected = {{"Image1", "Image1", vbEnter, 3, 3}, {"Image1", "Image1", -1, 3, 4}};
    EXPECT_EQ(seen, expected);
}

TEST_F(Drag, CancelLeavesWithoutADropAndEndDragDropsWhereThePointerIs)
{
    sim::mouseDown(image, vbRightButton, 0, 1, 1);
    sim::dragOver(pic, 2, 2);
    image.Drag(vbDragCancel);
    // An assertion that stops the test, because the next line indexes the second entry. Two
    // entries mean the enter and the leave, with no drop between or after them.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].state, vbLeave);

    seen.clear();
    image.Drag(vbBeginDrag);
    sim::dragOver(pic, 4, 4);
    // Ending from code passes no position, so the drop takes the last one reported, (4, 4), and
    // replaces the leave that a cancel would raise.
    image.Drag(vbEndDrag);
    const std::vector<Seen> expected = {{"Picture1", "Image1", vbEnter, 4, 4}, {"Picture1", "Image1", -1, 4, 4}};
    EXPECT_EQ(seen, expected);
}

TEST_F(Drag, TheSourceHearsTheEndOfItsDragAfterTheDropOrWithoutOne)
{
    // DragEnd goes into the same list as the target's events, which lets the test check that it
    // comes last.
    image.DragEnd = [this] { seen.push_back({"end", "Image1", 0, 0, 0}); };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"drop", [&] { sim::dropOn(pic, 2, 2); }},
        {"cancel", [&] { image.Drag(vbDragCancel); }},
        {"end drag over nothing",
         [&] {
             image.Drag(vbDragCancel); // the first drag ends; a new one is over no control
             // Discards the end of the first drag, so the single "end" counted below belongs to
             // the second one, which never entered a control.
             seen.clear();
             image.Drag(vbBeginDrag);
             image.Drag(vbEndDrag);
         }},
        {"a new drag",
         [&] {
             // Beginning the button's drag ends the image's drag. The button has no DragEnd
             // handler, so its own cancel adds nothing and the image's "end" stays last and
             // single.
             button.Drag(vbBeginDrag);
             button.Drag(vbDragCancel);
         }},
    };
    for (const auto& [name, end] : endings) {
        seen.clear();
        sim::mouseDown(image, vbRightButton, 0, 1, 1);
        sim::dragOver(pic, 2, 2);
        // At this point the image's drag is over the picture box, having entered it, so each
        // ending starts from the same state.
        end();
        ASSERT_FALSE(seen.empty()) << name;
        EXPECT_EQ(seen.back().target, "end") << name;
        EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const Seen& e) { return e.target == "end"; }), 1) << name;
    }
}

TEST_F(Drag, TheDragIconIsCopiedAndMayChangeDuringTheDrag)
{
    const Picture carry = Picture::create(32, 32, 0x00FF00);
    const Picture release = Picture::create(32, 32, 0x0000FF);
    button.setDragIcon(carry);
    // Takes the place of the recorder set up by the fixture. An enter gives the source the release
    // icon, and any other state gives it back the button's.
    pic.DragOver = [&](Control& source, float, float, int state) {
        source.setDragIcon(state == vbEnter ? release : button.DragIcon());
    };
    // The image gets the value of the button's icon, not a tie to it: after the image has changed
    // to the release icon, button.DragIcon() still returns the carry icon, which the second move
    // relies on.
    image.setDragIcon(button.DragIcon());
    EXPECT_TRUE(image.DragIcon().sameAs(carry));
    sim::mouseDown(image, vbRightButton, 0, 1, 1);
    sim::dragOver(pic, 1, 1);
    EXPECT_TRUE(image.DragIcon().sameAs(release));
    sim::dragOver(pic, 2, 2);
    EXPECT_TRUE(image.DragIcon().sameAs(carry));
    sim::dropOn(pic, 2, 2);
}

TEST_F(Drag, AButtonThatStartsADragRaisesNoClickAndComesBackUp)
{
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    // The drag begins inside MouseDown, so the press never completes as a click. The two recorded
    // events are the enter and the drop on the picture box.
    button.MouseDown = [&](int, int, float, float) { button.Drag(vbBeginDrag); };
    sim::dragAndDrop(button, pic, 3, 3);
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].state, -1);
    // The press had pushed the button in, and the release went to the drag, so the widget must be
    // raised separately. The cast is unchecked and relies on the control being built on a
    // QAbstractButton.
    EXPECT_FALSE(static_cast<QAbstractButton*>(button.impl().widget())->isDown());
}

TEST_F(Drag, APressWithoutADragIsPlainMouseInput)
{
    std::string order;
    button.MouseDown = [&](int, int, float, float) { order += "D"; };
    button.MouseUp = [&](int, int, float, float) { order += "U"; };
    button.Click = [&] { order += "C"; };
    // The same gesture as for a dragging button, but no handler calls Drag. The press and release
    // therefore stay with the button, and the picture box hears nothing.
    sim::dragAndDrop(button, pic, 3, 3);
    EXPECT_EQ(order, "DUC");
    EXPECT_TRUE(seen.empty());
}

TEST_F(EveryKind, DesktopFilesArriveOnlyWhereManualDropIsOn)
{
    auto& pic = c<PictureBox>("Picture1");
    std::vector<std::string> got;
    // Starts at a value that the drop does not use, so 12 can only have come from the handler. The
    // files must also arrive in the order they were dropped.
    float gotX = -1;
    pic.OLEDragDrop = [&](const std::vector<std::string>& files, int&, int, int, float x, float) {
        got = files;
        gotX = x;
    };
    sim::dropFiles(pic, {"/tmp/a.bmp"});
    EXPECT_TRUE(got.empty()) << "OLEDropMode none takes nothing";

    pic.setOLEDropMode(vbOLEDropManual);
    sim::dropFiles(pic, {"/tmp/first.jpg", "/tmp/second.bmp"}, 12, 3);
    EXPECT_EQ(got, (std::vector<std::string>{"/tmp/first.jpg", "/tmp/second.bmp"}));
    EXPECT_FLOAT_EQ(gotX, 12);
}

// A file manager's drag: the file as a text/uri-list line, a move proposed (Shift held, or the
// same disk), copy and link offered besides.
TEST_F(EveryKind, DropCopyIsWhatADesktopDragIsTakenAs)
{
    auto& pic = c<PictureBox>("Picture1");
    pic.setOLEDropMode(vbOLEDropManual);
    std::vector<std::string> got;
    pic.OLEDragDrop = [&](const std::vector<std::string>& files, int&, int, int, float, float) { got = files; };
    QWidget* w = pic.impl().widget();
    struct Case {
        const char* name;
        Qt::DropActions offered;
        Qt::DropAction taken; // IgnoreAction: refused
    };
    // Copy wins whenever it is offered, link is the second choice, and a drag that offers only a
    // move is refused.
    const Case cases[] = {
        {"copy, move and link", Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction},
        {"move and link", Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
        {"move alone", Qt::MoveAction, Qt::IgnoreAction},
    };
    // The loop variable hides the fixture's c<T>() in the body, so the control and its widget are
    // fetched beforehand.
    for (const Case& c : cases) {
        got.clear();
        QMimeData mime;
        // The entry is a percent-encoded URL ended by CR LF; the handler must receive a plain
        // path, with %20 turned into a space.
        mime.setData("text/uri-list", "file:///home/op/My%20Pictures/qsl.jpg\r\n");
        const QPoint at(3, 3);
        QDragEnterEvent enter(at, c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
        // Checks the premise: with Shift held, Qt proposes a move in each case, so the copy or
        // link expected below has to be chosen by the widget itself.
        ASSERT_EQ(enter.proposedAction(), Qt::MoveAction) << c.name;
        QCoreApplication::sendEvent(w, &enter);
        QDragMoveEvent over(at, c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(w, &over);
        QDropEvent drop(at, c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(w, &drop);
        const bool taken = c.taken != Qt::IgnoreAction;
        // For a case to be taken, accepting is not enough: the action set on the event must also
        // be the expected one. The enter, move and drop events are judged separately, since each
        // is a new event with its own state.
        EXPECT_EQ(enter.isAccepted() && enter.dropAction() == c.taken, taken) << c.name;
        EXPECT_EQ(over.isAccepted() && over.dropAction() == c.taken, taken) << c.name;
        EXPECT_EQ(drop.isAccepted(), taken) << c.name;
        if (taken) {
            EXPECT_EQ(drop.dropAction(), c.taken) << c.name;
        }
        // A refused drop must not reach the handler, so the list cleared at the start of the round
        // stays empty.
        EXPECT_EQ(got, taken ? std::vector<std::string>{"/home/op/My Pictures/qsl.jpg"} : std::vector<std::string>{})
            << c.name;
    }
}

} // namespace
} // namespace formstest
