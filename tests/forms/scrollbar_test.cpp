// Scroll bars: 16-bit Min, Max and Value, range errors, clamping on a new range, Scroll and Change.

#include "fixture.h"

#include <QApplication>
#include <QWidget>

#include "platform/forms/control_impl.h"

namespace formstest {
namespace {

TEST_F(EveryKind, ValueOutsideTheRangeIsRefused)
{
    auto& h = c<HScrollBar>("HScroll1"); // 0 .. 100
    auto& v = c<VScrollBar>("VScroll1"); // 10 .. -10, reversed
    int changes = 0;
    h.Change = [&] { ++changes; };
    struct Case {
        ScrollBar* bar;
        int value;
        bool accepted;
    };
    // The order matters for the count of changes: h starts at 0, so the first row changes nothing,
    // and 100 then stays through both refusals. For the reversed bar the limits are still -10 and
    // 10, both included.
    const Case cases[] = {
        {&h, 0, true},   {&h, 100, true}, {&h, 101, false}, {&h, -1, false},
        {&v, -10, true}, {&v, 10, true},  {&v, 11, false},  {&v, -11, false},
    };
    for (const Case& sc : cases) {
        const int before = sc.bar->Value();
        if (sc.accepted) {
            EXPECT_NO_THROW(sc.bar->setValue(sc.value)) << sc.value;
            EXPECT_EQ(sc.bar->Value(), sc.value);
        } else {
            EXPECT_THROW(sc.bar->setValue(sc.value), Error) << sc.value;
            // A refused value must leave the bar where it was, not at the nearest limit.
            EXPECT_EQ(sc.bar->Value(), before);
        }
    }
    EXPECT_EQ(changes, 1) << "0 was the start value; only 100 changed it";
    // 40000 lies above 32767, the largest 16-bit signed number. A SmallChange of 0 would make the
    // arrows do nothing.
    EXPECT_THROW(h.setMax(40000), Error) << "properties are 16-bit";
    EXPECT_THROW(h.setSmallChange(0), Error);
}

TEST_F(EveryKind, AClickOnAnArrowGivesTheBarTheFocusBeforeTheValueMoves)
{
    auto& h = c<HScrollBar>("HScroll1");
    form.Show();
    // A control receives the focus only in an active window. The text box then takes it first, so
    // that the bar has something to gain.
    QApplication::setActiveWindow(h.impl().widget()->window());
    c<TextBox>("Text1").SetFocus();
    std::string trace;
    h.GotFocus = [&] { trace += "focus "; };
    h.Change = [&] { trace += "change(" + std::to_string(h.Value()) + ")"; };
    // The right arrow, at the bar's right end.
    const QWidget* bar = h.impl().widget();
    // The point is three pixels in from the right edge, halfway down. It is found in widget pixels
    // and converted, because the simulated mouse takes positions in the control's own scale.
    const QPointF arrow = h.impl().toOwnScale(QPointF(bar->width() - 3, bar->height() / 2.0));
    sim::mouseDown(h, 1, 0, static_cast<float>(arrow.x()), static_cast<float>(arrow.y()));
    sim::mouseUp(h, 1, 0, static_cast<float>(arrow.x()), static_cast<float>(arrow.y()));
    // A handler of Change can thus count on the bar having the focus already. One click of the
    // arrow moves the value from 0 to 1.
    EXPECT_EQ(trace, "focus change(1)");
    EXPECT_EQ(form.ActiveControl(), &h);
}

TEST_F(EveryKind, ANewRangePullsTheValueInAndRaisesChange)
{
    auto& h = c<HScrollBar>("HScroll1");
    h.setValue(80);
    int changes = 0;
    h.Change = [&] { ++changes; };
    // 80 lies above the new Max and is pulled to 50, the first of the two changes.
    h.setMax(50);
    EXPECT_EQ(h.Value(), 50);
    h.setMin(20);
    EXPECT_EQ(h.Value(), 50);
    h.setMin(60); // Min above Max: a reversed bar from 60 to 50
    EXPECT_EQ(h.Value(), 50);
    // The range is now 60 to 70, no longer reversed, and 50 lies below it. The value is pulled up
    // to 60, the second change.
    h.setMax(70);
    EXPECT_EQ(h.Value(), 60);
    EXPECT_EQ(changes, 2);
}

TEST_F(EveryKind, DraggingTheThumbScrollsThenChangesOnce)
{
    auto& h = c<HScrollBar>("HScroll1");
    int scrolls = 0, changes = 0;
    h.Scroll = [&] { ++scrolls; };
    h.Change = [&] { ++changes; };
    // The whole drag gives one Scroll and one Change, and the value stays where the thumb was let
    // go.
    sim::dragThumb(h, 42);
    EXPECT_EQ(h.Value(), 42);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(changes, 1);
    h.setSmallChange(5);
    // true means towards Max, by SmallChange: 42 + 5 = 47. An arrow raises Change.
    sim::clickArrow(h, true);
    EXPECT_EQ(h.Value(), 47);
    EXPECT_EQ(changes, 2);
    auto& v = c<VScrollBar>("VScroll1"); // reversed: towards Max means lower numbers
    v.setValue(0);
    // Max is -10 on this bar, so a step towards it lowers the value from 0 to -1.
    sim::clickArrow(v, true);
    EXPECT_EQ(v.Value(), -1);
}

} // namespace
} // namespace formstest
