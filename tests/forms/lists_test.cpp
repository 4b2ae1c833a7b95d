// Combo and list boxes: items, the selection when items come and go, and index errors.

#include <functional>
#include <string>

#include "fixture.h"

namespace formstest {
namespace {

// act changes a new Combo1, and the last three fields are what the box must report afterwards.
// Index and text are both listed because they do not always change together.
struct ListCase {
    const char* name;
    std::function<void(ComboBox&)> act;
    int listIndex;
    int listCount;
    const char* text;
};

TEST_F(EveryKind, TheSelectionFollowsItsItemWhenItemsComeAndGo)
{
    // Combo1 starts with one, two, three.
    const ListCase cases[] = {
        {"insert before the selection",
         [](ComboBox& c) {
             // "two" is selected at 1, and the item put in at 0 moves it to 2. The index changes
             // so that the selected item does not.
             c.setListIndex(1);
             c.AddItem("zero", 0);
         },
         2, 4, "two"},
        {"insert after the selection",
         [](ComboBox& c) {
             c.setListIndex(1);
             // Without a position the item goes to the end, behind the selection, so the index
             // stays.
             c.AddItem("four");
         },
         1, 4, "two"},
        {"remove before the selection",
         [](ComboBox& c) {
             c.setListIndex(2);
             c.RemoveItem(0);
         },
         1, 2, "three"},
        {"remove the selection",
         [](ComboBox& c) {
             c.setListIndex(2);
             // The index falls to -1 because its item is gone, but the text keeps "three". Clear
             // and setting -1, in the rows below, empty the text as well.
             c.RemoveItem(2);
         },
         -1, 2, "three"},
        {"clear",
         [](ComboBox& c) {
             c.setListIndex(0);
             c.Clear();
         },
         -1, 0, ""},
        {"no selection",
         [](ComboBox& c) {
             c.setListIndex(1);
             c.setListIndex(-1);
         },
         -1, 3, ""},
    };
    for (const ListCase& lc : cases) {
        // Each case needs the three starting items and no selection left from the case before.
        Form f(everyKindLayout());
        auto& combo = f.control<ComboBox>("Combo1");
        lc.act(combo);
        EXPECT_EQ(combo.ListIndex(), lc.listIndex) << lc.name;
        EXPECT_EQ(combo.ListCount(), lc.listCount) << lc.name;
        EXPECT_EQ(combo.Text(), lc.text) << lc.name;
    }
}

TEST_F(EveryKind, ItemsComeOutAsTheyWentIn)
{
    auto& list = c<ListBox>("List1");
    list.AddItem("d");
    // The list starts with three items, so the new one lands at 3. NewIndex reports where the last
    // AddItem put its item.
    EXPECT_EQ(list.NewIndex(), 3);
    list.AddItem("first", 0);
    EXPECT_EQ(list.List(0), "first");
    // Inserting at 0 moved the later items up by one, "d" from 3 to 4. The list now holds five
    // items, 0 to 4.
    EXPECT_EQ(list.List(4), "d");
    EXPECT_EQ(list.List(99), "") << "out of range reads empty";
    list.setItemData(1, 42);
    EXPECT_EQ(list.ItemData(1), 42);
    list.setList(1, "A");
    EXPECT_EQ(list.List(1), "A");

    struct Bad {
        const char* name;
        std::function<void()> call;
    };
    // With five items, ListIndex may run from -1, for no selection, to 4. The wrong values sit
    // just outside: -2 and 5. Reading List out of range gives an empty string, but reading
    // ItemData out of range raises an error.
    const Bad bad[] = {
        {"ListIndex too large", [&] { list.setListIndex(5); }},
        {"ListIndex below -1", [&] { list.setListIndex(-2); }},
        {"RemoveItem out of range", [&] { list.RemoveItem(5); }},
        {"AddItem beyond the end", [&] { list.AddItem("x", 7); }},
        {"ItemData out of range", [&] { (void)list.ItemData(-1); }},
    };
    for (const Bad& b : bad)
        EXPECT_THROW(b.call(), Error) << b.name;
    // Still five, so the refused calls added and removed nothing.
    EXPECT_EQ(list.ListCount(), 5);
}

TEST(SortedLists, KeepTheirItemsInOrderWithoutRegardToCase)
{
    const FormLayout layout{"F",
                            "",
                            {},
                            {{Kind::ComboBox, "C", -1, "F", 0, 0, 100, 20, "", {{"Sorted", true}}},
                             {Kind::ListBox, "L", -1, "F", 0, 0, 100, 100, "", {{"Sorted", true}}}}};
    Form form(layout);
    auto& combo = form.control<ComboBox>("C");
    auto& list = form.control<ListBox>("L");
    // Added out of order so that items have to go in front of others. Before "banana" comes, the
    // lists hold Apple, fig, pear; it goes in at 1, which NewIndex reports below.
    for (const char* item : {"pear", "Apple", "fig", "banana"}) {
        combo.AddItem(item);
        list.AddItem(item);
    }
    for (int i = 0; i < 4; ++i) {
        const char* expected[] = {"Apple", "banana", "fig", "pear"};
        EXPECT_EQ(combo.List(i), expected[i]);
        EXPECT_EQ(list.List(i), expected[i]);
    }
    EXPECT_EQ(list.NewIndex(), 1) << "banana went second";
}

TEST_F(EveryKind, ShowingAFormLoadsItThenResizesActivatesAndPaints)
{
    std::string order;
    form.Load = [&] { order += "L"; };
    // The handlers share one string, so it records the order across the form and its picture box
    // and not just how often each ran.
    form.Resize = [&] { order += "R"; };
    form.Activate = [&] { order += "A"; };
    form.Paint = [&] { order += "P"; };
    c<PictureBox>("Picture1").Paint = [&] { order += "p"; };
    form.Show();
    EXPECT_EQ(order, "LRAPp") << "a first showing paints what does not redraw itself";
    // The form is already shown and active, so nothing is raised a second time.
    form.Show();
    EXPECT_EQ(order, "LRAPp");
    form.Hide();
    form.Show(vbModal); // headless, a modal Show does not wait
    form.Hide();
}

TEST(Activation, OnlyTheFormThatBecomesActiveActivatesAndThePreviousDeactivates)
{
    Form a(FormLayout{"A"});
    Form b(FormLayout{"B"});
    std::string trace;
    a.Activate = [&] { trace += "+a"; };
    a.Deactivate = [&] { trace += "-a"; };
    b.Activate = [&] { trace += "+b"; };
    b.Deactivate = [&] { trace += "-b"; };
    a.Show();
    // The form is already the active one, so this adds nothing to the trace.
    a.Show();
    // The form that loses its place is told first: "-a" and then "+b". The next Show turns it
    // round with "-b+a".
    b.Show();
    a.Show();
    EXPECT_EQ(trace, "+a-a+b-b+a");
    EXPECT_EQ(Screen().ActiveForm(), &a);
    a.Hide();
    b.Hide();
}

TEST_F(EveryKind, ScaleConversions)
{
    auto& pic = c<PictureBox>("Picture1");
    // 320 units over 160 pixels make two units to a pixel, so 320 units convert to 160 pixels and
    // 10 pixels to 20 units.
    pic.setScaleWidth(320); // 160 pixels inside
    struct Case {
        float value;
        int from;
        int to;
        float expected;
    };
    // Twips link the fixed units: 15 to a pixel and 1440 to an inch. With 72 points to the inch, a
    // point is 20 twips.
    const Case cases[] = {
        {1, vbPixels, vbTwips, 15}, {150, vbTwips, vbPixels, 10}, {320, vbUser, vbPixels, 160},
        {10, vbPixels, vbUser, 20}, {1, vbInches, vbTwips, 1440}, {72, vbPoints, vbInches, 1},
    };
    for (const Case& sc : cases)
        EXPECT_FLOAT_EQ(pic.ScaleX(sc.value, sc.from, sc.to), sc.expected) << sc.value << " " << sc.from;
    EXPECT_FLOAT_EQ(pic.ScaleY(128, vbPixels, vbUser), 128) << "the vertical scale is untouched";
    // A width of zero would leave no size for a unit, so it is refused.
    EXPECT_THROW(pic.setScaleWidth(0), Error);
}

TEST_F(EveryKind, CirclesHonourTheirAspect)
{
    auto& pic = c<PictureBox>("Picture1");
    // The drawing has to be kept in the picture so that Point can read it back.
    pic.setAutoRedraw(true);
    // Scans the 160 by 128 pixels for red and returns the distance between the outermost ones
    // along one axis, which for an outline is its diameter. If nothing was drawn, the result is -1
    // - 1000 = -1001, which no check accepts.
    const auto extent = [&](bool horizontal) {
        int lo = 1000, hi = -1;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 160; ++x)
                if (pic.Point(static_cast<float>(x), static_cast<float>(y)) == 0x0000FF) {
                    const int v = horizontal ? x : y;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
        return hi - lo;
    };
    pic.Circle(80, 64, 20, 0x0000FF);
    // A radius of 20 spans 40 pixels. One pixel either way is allowed for how the curve falls on
    // the grid.
    EXPECT_NEAR(extent(true), 40, 1);
    EXPECT_NEAR(extent(false), 40, 1);
    // Without this the earlier circle would still be found by the scan and hide the size of the
    // next one.
    pic.Cls();
    // The aspect is height over width, and the radius goes to the longer axis. At 0.5 the shape is
    // 40 wide and 20 high; at 2.0, below, it is 20 wide and 40 high. The two empty arguments leave
    // out the ends of an arc.
    pic.Circle(80, 64, 20, 0x0000FF, {}, {}, 0.5f);
    EXPECT_NEAR(extent(true), 40, 1);
    EXPECT_NEAR(extent(false), 20, 1);
    pic.Cls();
    pic.Circle(80, 64, 20, 0x0000FF, {}, {}, 2.0f);
    EXPECT_NEAR(extent(true), 20, 1);
    EXPECT_NEAR(extent(false), 40, 1);
}

} // namespace
} // namespace formstest
