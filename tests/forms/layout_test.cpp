// Forms built from layout tables: every row becomes its control, in its container, at its place.

#include <QWidget>

#include "fixture.h"
#include "platform/forms/control_impl.h"

namespace formstest {
namespace {

TEST_F(EveryKind, EveryRowBecomesAControlOfItsKindInItsContainer)
{
    const FormLayout layout = everyKindLayout();
    // Equal counts, together with the lookup of each row below, show that no row was lost and that
    // no extra control was made.
    ASSERT_EQ(form.Controls().size(), layout.controls.size());
    for (const ControlDef& def : layout.controls) {
        // A name alone does not identify a member of a control array, so the lookup takes the
        // index as well. The tables in this file give -1 to a control that belongs to no array.
        Control* control = form.findControl(def.name, def.index);
        ASSERT_NE(control, nullptr) << def.name;
        EXPECT_EQ(control->kind(), def.kind) << def.name;
        const std::string container = control->Container()->Name();
        EXPECT_EQ(container, def.container) << def.name;
        EXPECT_EQ(&control->parentForm(), &form);
    }
    EXPECT_EQ(form.controlArray<OptionButton>("Option1").Count(), 3);
    // The indexes run from 0, so three members give a UBound of 2, and index 1 is the middle one.
    EXPECT_EQ(form.controlArray<OptionButton>("Option1").UBound(), 2);
    EXPECT_EQ(form.controlArray<OptionButton>("Option1")(1).Caption(), "B");
    EXPECT_THROW(form.control<OptionButton>("Option1"), Error) << "an array member needs its index";
    EXPECT_THROW(form.control<TextBox>("Command1"), Error) << "wrong kind";
    EXPECT_THROW(form.control<TextBox>("NoSuchControl"), Error);
}

TEST_F(EveryKind, StartPropertiesAndCaptionsAreApplied)
{
    EXPECT_EQ(c<CommandButton>("Command1").Caption(), "Go");
    EXPECT_EQ(c<ComboBox>("Combo1").ListCount(), 3);
    // List items count from 0, so 1 is the second item. Toolbar buttons and tabs count from 1, as
    // the checks below rely on.
    EXPECT_EQ(c<ComboBox>("Combo1").List(1), "two");
    EXPECT_EQ(c<ComboBox>("Combo2").Style(), 2);
    EXPECT_EQ(c<ScrollBar>("VScroll1").Min(), 10);
    EXPECT_TRUE(c<TextBox>("Text2").MultiLine());
    EXPECT_EQ(c<TabStrip>("Tabs1").TabsCount(), 3);
    EXPECT_EQ(c<TabStrip>("Tabs1").SelectedItem(), 1);
    EXPECT_EQ(c<Toolbar>("TB").ButtonsCount(), 3);
    EXPECT_EQ(c<Toolbar>("TB").Buttons(1).Style(), tbrCheck);
    EXPECT_EQ(c<Toolbar>("TB").Buttons(2).ToolTipText(), "LMS");
    // The addresses are compared: the toolbar must refer to the form's own image list, not to a
    // copy.
    EXPECT_EQ(c<Toolbar>("TB").imageList(), &c<ImageList>("Img1"));
    EXPECT_TRUE(c<Menu>("tooltipson").Checked());
    EXPECT_EQ(c<Menu>("file").items().size(), 2u);
    EXPECT_EQ(c<Line>("Line1").X2(), 540);
    EXPECT_EQ(c<Line>("Line1").BorderColor(), 255u);
    EXPECT_EQ(form.Caption(), "Test");
    EXPECT_FLOAT_EQ(form.ScaleWidth(), 600);
    EXPECT_FLOAT_EQ(form.ScaleHeight(), 400) << "the inside lies below the menu bar";
}

TEST(Layout, MistakesInATableAreReportedWhenTheFormIsBuilt)
{
    struct Case {
        const char* name;
        ControlDef row;
    };
    // The last row is the exception among these mistakes. It must build, and it is told apart by
    // its name in the loop below.
    const Case cases[] = {
        {"unknown property", {Kind::CommandButton, "B", -1, "F", 0, 0, 10, 10, "", {{"Colour", 1}}}},
        {"property of the wrong type", {Kind::CommandButton, "B", -1, "F", 0, 0, 10, 10, "", {{"Visible", "yes"}}}},
        {"missing container", {Kind::CommandButton, "B", -1, "Frame9", 0, 0, 10, 10, ""}},
        {"value out of range", {Kind::HScrollBar, "H", -1, "F", 0, 0, 10, 10, "", {{"Value", 5}, {"Max", 2}}}},
    };
    for (const Case& lc : cases) {
        const FormLayout layout{"F", "", {}, {lc.row}};
        // The name is made a std::string because comparing two char pointers would compare
        // addresses, not letters.
        if (std::string(lc.name) == "value out of range") {
            // Max after Value is fine: the value is pulled into the new range.
            Form f(layout);
            EXPECT_EQ(f.control<HScrollBar>("H").Value(), 2);
            continue;
        }
        // The error has to come from the constructor, so a faulty table never yields a form that
        // is only partly built.
        EXPECT_THROW(Form f(layout), Error) << lc.name;
    }
    // Two rows with the same name are a mistake when their indexes are equal too, here -1 for
    // both.
    const FormLayout twice{"F", "", {}, {{Kind::Label, "L", -1, "F"}, {Kind::Label, "L", -1, "F"}}};
    EXPECT_THROW(Form f(twice), Error);
}

// Gives the place in whole pixels relative to the parent widget, while Left, Top and the like
// speak in the units of the container's scale.
QRect placed(Control& c) { return c.impl().widget()->geometry(); }

TEST(Layout, PositionsRoundHalfToEvenOnlyWhenPlaced)
{
    // The inside is 6000 / 15 = 400 pixels each way, and in pixel mode the numbers of the rows are
    // pixels themselves. That lets the halves below show the rounding directly.
    const FormLayout layout{"F",
                            "",
                            {{"ClientWidth", 6000}, {"ClientHeight", 6000}, {"ScaleMode", vbPixels}},
                            {
                                {Kind::Label, "A", -1, "F", 10.5f, 11.5f, 20.5f, 21.5f, ""},
                                {Kind::Frame, "Fr", -1, "F", 100, 100, 100, 100, ""},
                                {Kind::Label, "B", -1, "Fr", 2.5f, 3.5f, 10, 10, ""},
                            }};
    Form form(layout);
    Label& a = form.control<Label>("A");
    // Each number is rounded by itself, with halves going to the even neighbour: 10.5 to 10, 11.5
    // to 12, 20.5 to 20 and 21.5 to 22.
    EXPECT_EQ(placed(a), QRect(10, 12, 20, 22));
    EXPECT_FLOAT_EQ(a.Left(), 10.5f) << "the value set reads back";
    EXPECT_EQ(placed(form.control<Label>("B")), QRect(2, 4, 10, 10)) << "inside a frame, from its corner";

    // A user scale of 14.039 twips across, as the main window uses.
    form.setScaleWidth(6000.0f / 14.039f);
    a.Move(100.0f, 0.0f, 346.177f, 10.0f);
    // 4860 / 15 = 324 pixels. Rounding the units or the twips per unit beforehand would miss this
    // number.
    EXPECT_EQ(placed(a).width(), 324) << "346.177 units of 14.039 twips are 4860 twips";
    // 100 units are 1403.9 twips, or 93.59 pixels, which round to 94.
    EXPECT_EQ(placed(a).left(), 94);
}

TEST(Layout, FixedBorderStylesKeepTheWindowsSize)
{
    for (int style : {0, 1, 2, 3}) {
        const FormLayout layout{"F", "", {{"ClientWidth", 3000}, {"ClientHeight", 1500}, {"BorderStyle", style}}};
        Form form(layout);
        QWidget* window = form.impl().widget()->window();
        // A window that cannot be resized has equal smallest and largest sizes. Styles 1 and 3
        // must give that, 0 and 2 must not.
        const bool fixed = window->minimumSize() == window->maximumSize();
        EXPECT_EQ(fixed, style == 1 || style == 3) << style;
        EXPECT_FLOAT_EQ(form.ScaleWidth(), 3000) << style;
        // The outer width exceeds the inside by 8 pixels of 15 twips, 3120 against 3000, and does
        // so for all four styles.
        EXPECT_FLOAT_EQ(form.Width(), 3000 + 8 * 15) << style;
    }
}

TEST(Layout, TwipsArePlacedAtFifteenPerPixel)
{
    // No ScaleMode is given, so the row is in twips. The size divides evenly, 1200 / 15 = 80 and
    // 375 / 15 = 25, and only the position has halves.
    const FormLayout layout{"F",
                            "",
                            {{"ClientWidth", 6000}, {"ClientHeight", 6000}},
                            {{Kind::CommandButton, "B", -1, "F", 1507.5f, 22.5f, 1200, 375, "x"}}};
    Form form(layout);
    // 1507.5 / 15 = 100.5 and 22.5 / 15 = 1.5: both halves go to the even neighbour.
    EXPECT_EQ(placed(form.control<CommandButton>("B")), QRect(100, 2, 80, 25));
    EXPECT_FLOAT_EQ(form.ScaleWidth(), 6000);
}

TEST_F(EveryKind, BackColorsReadBackExactlyIncludingSystemColours)
{
    auto& b = c<CommandButton>("Command1");
    EXPECT_EQ(b.BackColor(), vbButtonFace);
    b.setStyle(1);
    b.setBackColor(255);
    EXPECT_EQ(b.BackColor(), 255u);
    // The high bit marks a system colour and the low bits say which one. The property keeps that
    // reference as it was set; only resolveColour turns it into a plain colour.
    b.setBackColor(0x8000000F);
    EXPECT_EQ(b.BackColor(), 0x8000000Fu);
    EXPECT_FALSE(isSystemColour(resolveColour(0x8000000F)));
}

TEST_F(EveryKind, UnloadAsksFirstAndThenReturnsTheFormToItsLayout)
{
    Load(form);
    auto& text = c<TextBox>("Text1");
    auto& pic = c<PictureBox>("Picture1");
    text.setText("typed");
    pic.setAutoRedraw(true);
    pic.PSet(1, 1, 0x0000FF);
    std::vector<int> modes;
    int cancel = 1;
    // The handler records who asked and then answers from cancel, so the test can refuse the first
    // request and grant the second. Inside the lambda, c is the cancel argument and hides the
    // fixture's c<>().
    form.QueryUnload = [&](int& c, int mode) {
        modes.push_back(mode);
        c = cancel;
    };
    int changes = 0;
    // Set only after the text was typed, so the count can rise only if unloading itself raises
    // Change when it empties the box.
    text.Change = [&] { ++changes; };
    // A cancel other than 0 makes Unload return false and leaves the form loaded. The request came
    // from code, so the first mode is vbFormCode; the closing by the operator below gives
    // vbFormControlMenu.
    EXPECT_FALSE(Unload(form));
    EXPECT_TRUE(form.Loaded());
    cancel = 0;
    sim::closeWindow(form);
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(modes, (std::vector<int>{vbFormCode, vbFormControlMenu}));
    EXPECT_EQ(text.Text(), "");
    // The dot was red, 0x0000FF. White means that the picture went back to its background.
    EXPECT_EQ(pic.Point(1, 1), 0xFFFFFF) << "what was drawn is gone";
    EXPECT_EQ(c<OptionButton>("Option1", 0).Value(), true);
    EXPECT_EQ(changes, 0) << "returning to the layout raises nothing";
    int loads = 0;
    form.Load = [&] { ++loads; };
    // Showing an unloaded form loads it again. The second Show finds it loaded and raises no
    // further Load.
    form.Show();
    form.Show();
    EXPECT_EQ(loads, 1);
    form.Hide();
}

TEST_F(EveryKind, MenusClickAndKeepTheirTicks)
{
    auto& tips = c<Menu>("tooltipson");
    auto& exits = c<Menu>("exits");
    int tipsClicks = 0, exitClicks = 0;
    tips.Click = [&] { ++tipsClicks; };
    exits.Click = [&] { ++exitClicks; };
    sim::chooseMenu(tips);
    sim::chooseMenu(exits);
    EXPECT_EQ(tipsClicks, 1);
    EXPECT_EQ(exitClicks, 1);
    EXPECT_TRUE(tips.Checked()) << "a click leaves the tick to the program";
    tips.setEnabled(false);
    sim::chooseMenu(tips);
    // Switched on again so that the next refusal can come only from the disabled menu above it.
    tips.setEnabled(true);
    c<Menu>("file").setEnabled(false);
    sim::chooseMenu(tips);
    EXPECT_EQ(tipsClicks, 1) << "neither a disabled item nor one in a disabled menu";
}

TEST_F(EveryKind, ToolbarButtonsKeepTheirTwoStatesAndReportTheirIndex)
{
    auto& tb = c<Toolbar>("TB");
    std::vector<std::pair<int, int>> clicks;
    tb.ButtonClick = [&](ToolbarButton& b) { clicks.emplace_back(b.Index(), b.Value()); };
    // Pressed from code first, so the operator's click on this button takes it back and reports 0,
    // while button 1 goes from 0 to 1.
    tb.Buttons(2).setValue(tbrPressed);
    EXPECT_TRUE(clicks.empty()) << "a value set from code is not a click";
    sim::clickButton(tb, 1);
    sim::clickButton(tb, 2);
    sim::clickButton(tb, 3);
    // The click on the disabled button must leave no fourth entry.
    tb.Buttons(3).setEnabled(false);
    sim::clickButton(tb, 3);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {3, 0}}));
    EXPECT_THROW(tb.Buttons(4), Error);
}

TEST(PictureFiles, LoadAndSaveRoundTripAndFailuresRaiseErrors)
{
    const std::string dir = ::testing::TempDir();
    Picture p = Picture::create(7, 5, 0x123456);
    SavePicture(p, dir + "/round.bmp");
    const Picture back = LoadPicture(dir + "/round.bmp");
    EXPECT_EQ(back.pixelWidth(), 7);
    EXPECT_EQ(back.pixelHeight(), 5);
    // A stored pixel need not have its channels in the order of a colour value, so it is converted
    // before the comparison.
    EXPECT_EQ(gdi::PixelToColour(gdi::LockBitmap(back.Handle()).pixels[0]), 0x123456u);
    EXPECT_EQ(LoadPicture("").Handle(), 0);

    // Returns the number of the forms error that f raises, or 0 when it raises none. An exception
    // of another type passes through and fails the test.
    const auto errorOf = [](auto&& f) {
        try {
            f();
        } catch (const Error& e) {
            return e.Number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { LoadPicture(dir + "/missing.bmp"); }), 53);
    {
        // The file is closed before it is loaded, because the text may sit in the stream's buffer
        // until then.
        FILE* f = fopen((dir + "/notapicture.bmp").c_str(), "w");
        fputs("hello", f);
        fclose(f);
    }
    // A file that exists but holds no picture gives a different number from one that is missing,
    // so a program can tell the two apart. Saving an empty picture gives this same number.
    EXPECT_EQ(errorOf([&] { LoadPicture(dir + "/notapicture.bmp"); }), 481);
    EXPECT_EQ(errorOf([&] { SavePicture(Picture(), dir + "/none.bmp"); }), 481);
    // Here the picture is good and the path is not: the folder does not exist, which has a number
    // of its own.
    EXPECT_EQ(errorOf([&] { SavePicture(p, dir + "/no/such/folder/x.bmp"); }), 75);
}

} // namespace
} // namespace formstest
