// The header maker, its slot panel and the nine header-strip slots.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <string>
#include <vector>

#include "common/tool_colours.h"
#include "platform/forms/control_impl.h"
#include "platform/forms/simulation.h"
#include "station_fixture.h"
#include "tools/text_tools.h"

namespace shell_test {
namespace {

// Drives the main form through simulated menu choices, clicks and drags, then checks what the
// controls show and what the pictures hold. Every fixture test starts with a fresh station whose
// canvas carries a picture with a different colour at each pixel, so a shifted or cropped copy
// cannot pass for the right one. Commands run through member pointers, and one method turns the
// visible controls into a state name. Storing tests need an order: open the editor, which clears
// the canvas, then put the header on the canvas, then drag it onto a slot.
constexpr gdi::COLORREF kWhite = 0xFFFFFF;
constexpr gdi::COLORREF kBlue = 0xFF0000;

// A picture whose every pixel tells its place.
forms::Picture patterned(int width, int height)
{
    // Red holds the low eight bits of x, green holds y, and blue tells the two halves of a wide
    // picture apart. Column 44 gives red 44 with blue 0x40, and column 300 also gives red 44 but
    // with blue 0x80. Green has room for 256 rows, so a taller picture would no longer be unique
    // by row.
    forms::Picture picture = forms::Picture::create(width, height, 0);
    const gdi::PixelView view = gdi::LockBitmap(picture.Handle());
    // Rows are addressed through the stride, which need not equal the width when rows are padded.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            view.pixels[y * view.stride + x] = gdi::ColourToPixel(gdi::RGB(x & 0xFF, y, x >> 8 ? 0x80 : 0x40));
    return picture;
}

// Compares a band of the given height, starting at its own row in each picture. Sizes are not
// compared here, so tests that care about them check pixelWidth and pixelHeight themselves.
bool samePixels(const forms::Picture& a, int aTop, const forms::Picture& b, int bTop, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixelOf(a, x, aTop + y) != pixelOf(b, x, bTop + y))
                return false;
    return true;
}

bool allOf(const forms::Picture& picture, int width, int height, gdi::COLORREF colour)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixelOf(picture, x, y) != colour)
                return false;
    return true;
}

// Owns the running station and the picture that serves both as canvas content and as the expected
// result. The five commands are public because TEST_F bodies live in derived classes, and C++ does
// not let a derived class form a pointer to a protected member through the base class name, as in
// &HeaderMakerTest::menu32.
class HeaderMakerTest : public StationFixture {
public:
    void menu32() { forms::sim::chooseMenu(m().makeheader); }
    void menu16() { forms::sim::chooseMenu(m().makeheader16); }
    void panel32() { forms::sim::click(m().Command35); }
    void panel16() { forms::sim::click(m().Command37); }
    void done() { forms::sim::click(m().Command36); }

protected:
    void SetUp() override { restart(); }

    // A fresh run with the patterned picture on the canvas.
    void restart()
    {
        // The old station is destroyed before the new one is built. Assignment alone would
        // construct the second while the first still existed.
        s.reset();
        s = startStation();
        // Set after the start, so the canvas content does not depend on what the start itself put
        // there.
        m().Picture1.setPicture(picture);
    }

    pictavo::FormMain& m() { return s->main; }

    // The state the controls show, by the names the header maker's states have.
    std::string state()
    {
        pictavo::FormMain& f = m();
        const bool closedButtons = f.Command35.Caption() == "32" && f.Command37.Caption() == "16";
        // The 32-line and 16-line slots exclude each other: a group counts as shown only while the
        // checked boxes of the other group are hidden.
        const bool group32 =
            f.Picture4.Visible() && f.Picture6.Visible() && !f.Picture7.Visible() && !f.Picture12.Visible();
        const bool group16 = !f.Picture4.Visible() && f.Picture7.Visible() && f.Picture12.Visible();
        // The same frame serves both uses. At top 8 it lies over the canvas as the editor, and at
        // top 266 it lies below as the slot panel.
        const bool overCanvas = f.Frame7.Visible() && f.Frame7.Top() == 8;
        const bool belowCanvas = f.Frame7.Visible() && f.Frame7.Top() == 266 && f.Frame7.Height() == 120;
        auto lit = [](forms::CommandButton& b) { return b.BackColor() == pictavo::ColourToolOn && b.FontBold(); };
        auto unlit = [](forms::CommandButton& b) { return b.BackColor() == 0x8080 && !b.FontBold(); };
        const bool check32 = f.makeheader.Checked(), check16 = f.makeheader16.Checked();
        if (!check32 && !check16 && !f.Frame7.Visible() && closedButtons && unlit(f.Command35) && unlit(f.Command37))
            return "closed";
        if (check32 && !check16 && overCanvas && f.Frame7.Height() == 226 && group32 && closedButtons)
            return "editor 32";
        if (!check32 && check16 && overCanvas && f.Frame7.Height() == 242 && group16 && closedButtons)
            return "editor 16";
        // The caption of the other button is checked as well, so moving from one panel to the
        // other must put its number back in place of "Exit".
        if (!check32 && !check16 && belowCanvas && group32 && f.Command35.Caption() == "Exit" && lit(f.Command35) &&
            f.Command37.Caption() == "16")
            return "panel 32";
        if (!check32 && !check16 && belowCanvas && group16 && f.Command37.Caption() == "Exit" && lit(f.Command37) &&
            f.Command35.Caption() == "32")
            return "panel 16";
        return "mixed: menus " + std::to_string(check32) + std::to_string(check16) + " frame " +
               std::to_string(f.Frame7.Visible()) + "@" + std::to_string(f.Frame7.Top()) + " " + f.Command35.Caption() +
               "/" + f.Command37.Caption();
    }

    // The operator drags the canvas with the right button onto a slot.
    void dragCanvasOnto(forms::Control& slot)
    {
        // The press goes through the canvas's own mouse handling, so the program sets the drag
        // kind and strip itself instead of the test writing them.
        forms::sim::mouseDown(m().Picture1, forms::vbRightButton, 0, 100, 250);
        forms::sim::dragOver(slot, 5, 5);
        forms::sim::dropOn(slot, 5, 5);
    }

    // Initialised with the fixture object, before SetUp runs, so restart can already use it.
    const forms::Picture picture = patterned(320, 256);
    std::unique_ptr<Station> s;
};

TEST_F(HeaderMakerTest, CommandsMoveBetweenTheStates)
{
    using Steps = std::vector<void (HeaderMakerTest::*)()>;
    const auto m32 = &HeaderMakerTest::menu32, m16 = &HeaderMakerTest::menu16;
    const auto b35 = &HeaderMakerTest::panel32, b37 = &HeaderMakerTest::panel16, ok = &HeaderMakerTest::done;
    // The font size is part of the expected result because the canvas font follows the editor: 20
    // for 32 lines, 10 for 16 lines, and 26 in the closed and panel states. In the steps {m32,
    // b35} it goes to 20 and must be back at 26 once the panel has replaced the editor.
    struct Case {
        const char* name;
        Steps steps;
        const char* state;
        float fontSize;
    };
    const Case cases[] = {
        {"32-line editor", {m32}, "editor 32", 20},
        {"16-line editor", {m16}, "editor 16", 10},
        {"one editor for the other", {m16, m32}, "editor 32", 20},
        {"DONE closes the editor", {m32, ok}, "closed", 26},
        {"a panel button abandons the editor", {m32, b35}, "panel 32", 26},
        {"the other panel button too", {m16, b37}, "panel 16", 26},
        {"32-line panel", {b35}, "panel 32", 26},
        {"16-line panel", {b37}, "panel 16", 26},
        {"the panel's Exit", {b35, b35}, "closed", 26},
        {"the 16-line panel's Exit", {b37, b37}, "closed", 26},
        {"32 to 16 lines", {b35, b37}, "panel 16", 26},
        {"16 to 32 lines", {b37, b35}, "panel 32", 26},
        {"an editor from the panel", {b35, m16}, "editor 16", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Each row describes a path from the closed state, so a wrong start ends the test at once
        // instead of failing every later row.
        ASSERT_EQ(state(), "closed");
        for (auto step : c.steps)
            (this->*step)();
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(m().Picture1.FontSize(), c.fontSize);
    }
}

TEST_F(HeaderMakerTest, ReadableControlsTheInstructionsShowAllFiveLinesWhole)
{
    for (const auto open : {&HeaderMakerTest::menu32, &HeaderMakerTest::menu16}) {
        restart();
        (this->*open)();
        // Reaches below the form control to the Qt widget, since only the laid-out document knows
        // about wrapping and scrolling. The cast gives null if the widget is of another class,
        // hence the assertion before its use.
        auto* box = qobject_cast<QPlainTextEdit*>(m().Text12.impl().widget());
        ASSERT_NE(box, nullptr);
        box->show(); // laid out as the operator sees it, also where the frame is off screen
        // Lets Qt deliver the pending show and resize events first, as the line counts and the
        // scroll range depend on the final layout.
        QApplication::processEvents();
        EXPECT_EQ(box->document()->blockCount(), 5);
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << "no line hidden below the box";
        int rows = 0;
        // Blocks count the lines of the text, layout lines count the rows on screen. One wrapped
        // instruction would leave five blocks but give six rows.
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            rows += block.layout()->lineCount();
        EXPECT_EQ(rows, 5) << "no line wrapped onto a second row";
    }
}

TEST_F(HeaderMakerTest, TheLibraryAndTheProcessingPanelCloseTheSlotPanelAndTheEditor)
{
    // The lambdas call m() when they run, not when the table is built. This matters because
    // restart replaces the station, and a control address stored in the table would then point
    // into the destroyed one.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"library ends the panel", [&] { panel32(); }, [&] { forms::sim::click(m().Command20); }},
        {"processing panel ends the panel", [&] { panel16(); }, [&] { forms::sim::click(m().Command13); }},
        {"processing panel ends the editor", [&] { menu32(); }, [&] { forms::sim::click(m().Command13); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.open();
        c.close();
        EXPECT_EQ(state(), "closed");
        EXPECT_TRUE(samePixels(m().Picture1.Picture(), 0, picture, 0, 320, 256));
    }
}

TEST_F(HeaderMakerTest, TheEditorClearsTheCanvasAndDoneBringsThePictureBack)
{
    menu32();
    EXPECT_TRUE(allOf(m().Picture1.Picture(), 320, 256, kWhite));
    // The control's width and its drawing scale are separate values: 320 units, one per picture
    // column, span a control 346.177 wide. Opening the editor must leave both as they are listed
    // here.
    EXPECT_EQ(m().Picture1.Width(), 346.177f);
    EXPECT_EQ(m().Picture1.ScaleWidth(), 320.0f);
    done();
    EXPECT_TRUE(samePixels(m().Picture1.Picture(), 0, picture, 0, 320, 256));
}

// The canvas in the editor holds the header being made; the operator's picture is the backup
// taken when the editor first opened.
TEST_F(HeaderMakerTest, ChoosingAnEditorAgainKeepsTheOperatorsPictureForDone)
{
    using Menu = void (HeaderMakerTest::*)();
    // All four orders of the two menus, since the second choice may repeat the first editor or
    // switch to the other.
    const std::pair<Menu, Menu> cases[] = {{&HeaderMakerTest::menu32, &HeaderMakerTest::menu32},
                                           {&HeaderMakerTest::menu32, &HeaderMakerTest::menu16},
                                           {&HeaderMakerTest::menu16, &HeaderMakerTest::menu16},
                                           {&HeaderMakerTest::menu16, &HeaderMakerTest::menu32}};
    for (const auto& [first, again] : cases) {
        m().Picture1.setPicture(picture);
        (this->*first)();
        // Blue differs from the operator's picture, so a backup taken again by the second menu
        // choice would show up as a blue canvas after DONE.
        m().Picture1.setPicture(forms::Picture::create(320, 256, kBlue)); // the header drawn
        (this->*again)();
        done();
        EXPECT_TRUE(samePixels(m().Picture1.Picture(), 0, picture, 0, 320, 256));
    }
}

TEST_F(HeaderMakerTest, Only32LineEditorClosesTheLibrary)
{
    // The flag tells whether the picture library is still open after the editor command, which the
    // frame and the caption of its button must both confirm.
    const std::pair<void (HeaderMakerTest::*)(), bool> cases[] = {{&HeaderMakerTest::menu32, false},
                                                                  {&HeaderMakerTest::menu16, true}};
    for (const auto& [open, libraryStays] : cases) {
        restart();
        forms::sim::click(m().Command20);
        ASSERT_TRUE(m().Frame2.Visible());
        (this->*open)();
        EXPECT_EQ(m().Frame2.Visible(), libraryStays);
        EXPECT_EQ(m().Command20.Caption(), libraryStays ? "Exit Pic" : "Load Pic");
    }
}

TEST_F(HeaderMakerTest, WithTheProcessingPanelShownNoCommandChangesAnything)
{
    m().Frame9.setVisible(true);
    // Focus starts away from the text box, so the first command has to move it there. The later
    // commands find it there and must leave it.
    m().Picture1.SetFocus();
    for (auto command :
         {&HeaderMakerTest::menu32, &HeaderMakerTest::menu16, &HeaderMakerTest::panel32, &HeaderMakerTest::panel16}) {
        (this->*command)();
        EXPECT_EQ(state(), "closed");
        EXPECT_TRUE(samePixels(m().Picture1.Picture(), 0, picture, 0, 320, 256));
        EXPECT_EQ(m().ActiveControl(), &m().Text1);
    }
}

TEST_F(HeaderMakerTest, CtrlOnAColourButtonFillsTheHeaderAndColoursLaterHeaders)
{
    menu32();
    forms::sim::mouseDown(m().Label2, forms::vbLeftButton, forms::vbCtrlMask, 2, 2);
    forms::sim::mouseUp(m().Label2, forms::vbLeftButton, forms::vbCtrlMask, 2, 2);
    // The expected colour comes from the same conversion the tools use, as the pen colour need not
    // equal the button's own background.
    const gdi::COLORREF colour = pictavo::PenColourOf(1, m().Label2.BackColor());
    EXPECT_EQ(static_cast<gdi::COLORREF>(s->state.logbook.gHeaderBackColour), colour);
    EXPECT_TRUE(allOf(m().Picture1.Picture(), 320, 256, colour));
    // The copy of the canvas kept in Image6 must follow the fill too, or the two pictures would
    // differ.
    EXPECT_TRUE(allOf(m().Image6.Picture(), 320, 256, colour));
    done();
    // Opening the other editor after DONE shows that the colour is kept as a setting: the canvas
    // is now cleared to it and not to white.
    menu16();
    EXPECT_TRUE(allOf(m().Picture1.Picture(), 320, 256, colour));
}

TEST_F(HeaderMakerTest, TheCanvasDraggedOntoASlotStoresItsBottomBandPixelForPixel)
{
    struct Case {
        void (HeaderMakerTest::*editor)();
        forms::PictureBox* slot;
        forms::PictureBox* further; // the same band into a second slot
        // The band runs from this row to the bottom of the 256-row canvas, so 224 gives a strip of
        // 32 rows and 240 gives one of 16.
        int firstRow;
    };
    // The table holds addresses of controls in the running station, so this loop closes the editor
    // with DONE and must not call restart.
    const Case cases[] = {{&HeaderMakerTest::menu32, &m().Picture5, &m().Picture4, 224},
                          {&HeaderMakerTest::menu16, &m().Picture9, &m().Picture12, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRow);
        (this->*c.editor)();
        const std::string editor = state();
        // Put on the canvas after the editor has opened, because opening clears the canvas.
        m().Picture1.setPicture(picture); // the header drawn
        for (forms::PictureBox* slot : {c.slot, c.further}) {
            dragCanvasOnto(*slot);
            const int height = 256 - c.firstRow;
            EXPECT_EQ(slot->Picture().pixelWidth(), 320);
            EXPECT_EQ(slot->Picture().pixelHeight(), height);
            EXPECT_TRUE(samePixels(slot->Picture(), 0, picture, c.firstRow, 320, height));
        }
        EXPECT_EQ(state(), editor) << "the editor stays open";
        EXPECT_TRUE(samePixels(m().Picture1.Picture(), 0, picture, 0, 320, 256)) << "the canvas keeps the header";
        done();
    }
}

TEST_F(HeaderMakerTest, OnlyTheCanvasDraggedInTheEditorIsStored)
{
    struct Case {
        const char* name;
        bool editor;
        int kind;
        int strip;
        int stripAfter;
    };
    // Each row has one thing that rules out storing: the wrong drag kind, a strip already in
    // flight, or no editor open. The ignored drop must leave both the kind and the strip number as
    // they were.
    const Case cases[] = {
        {"a thumbnail in the editor", true, pictavo::DragSavedThumb1, 0, 0},
        {"the canvas with a strip in flight", true, pictavo::DragMainPicture, 4, 4},
        {"the canvas outside the editor", false, pictavo::DragMainPicture, 0, 0},
    };
    const forms::Picture stored = forms::Picture::create(320, 32, kBlue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m().Picture5.setPicture(stored);
        // Ticks the menu item directly and calls the drop handler itself, so combinations that are
        // awkward to reach with the mouse can be set up.
        m().makeheader.setChecked(c.editor);
        s->state.canvas.gDragKind = c.kind;
        s->state.canvas.gDragStrip = c.strip;
        s->logbook.headerSlot_DragDrop(5);
        EXPECT_TRUE(allOf(m().Picture5.Picture(), 320, 32, kBlue));
        EXPECT_EQ(s->state.canvas.gDragKind, c.kind);
        EXPECT_EQ(s->state.canvas.gDragStrip, c.stripAfter);
    }
}

TEST_F(HeaderMakerTest, APressOnASlotInTheEditorStartsNoDragAndStoringStillWorks)
{
    menu32();
    m().Picture1.setPicture(picture);
    forms::sim::click(m().Picture5);
    // The press leaves its strip number behind although no drag follows. A drop with a strip in
    // flight is not stored, so the next press on the canvas has to clear this number for the store
    // below to work.
    EXPECT_EQ(s->state.canvas.gDragStrip, 5);
    dragCanvasOnto(m().Picture5);
    EXPECT_TRUE(samePixels(m().Picture5.Picture(), 0, picture, 224, 320, 32));
}

TEST_F(HeaderMakerTest, TheCanvasShowsTheReleaseLookOnlyOverASlotInTheEditor)
{
    menu32();
    forms::sim::mouseDown(m().Picture1, forms::vbRightButton, 0, 100, 250);
    // The icons held by Drive1 and Dir1 serve as the references: the first is the look while
    // dragging, the second the look where a release will store.
    EXPECT_TRUE(m().Picture1.DragIcon().sameAs(m().Drive1.DragIcon()));
    forms::sim::dragOver(m().Picture5, 5, 5);
    EXPECT_TRUE(m().Picture1.DragIcon().sameAs(m().Dir1.DragIcon()));
    forms::sim::dragOver(m().Frame7, 5, 100);
    EXPECT_TRUE(m().Picture1.DragIcon().sameAs(m().Drive1.DragIcon()));
    // Ends the drag explicitly, as no drop does so in this test.
    m().Picture1.Drag(forms::vbDragCancel);
}

TEST_F(HeaderMakerTest, AStripDragEndsWithNoStripLeftWhereverItIsReleased)
{
    panel16();
    m().Picture7.setPicture(forms::Picture::create(320, 16, kBlue));
    struct Case {
        const char* name;
        int button;
        std::function<void()> release;
    };
    const Case cases[] = {
        {"its own slot", forms::vbLeftButton, [&] { forms::sim::dropOn(m().Picture7, 3, 3); }},
        {"another slot", forms::vbRightButton, [&] { forms::sim::dropOn(m().Picture8, 3, 3); }},
        {"the library's file list", forms::vbLeftButton, [&] { forms::sim::dropOn(m().File1, 3, 3); }},
        {"the slot panel's background", forms::vbLeftButton, [&] { forms::sim::dropOn(m().Frame7, 3, 3); }},
        {"nowhere", forms::vbLeftButton, [&] { m().Picture7.Drag(forms::vbDragCancel); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stale kind from another drag is planted here, and the press on the strip must reset it
        // to none while it records strip 7.
        s->state.canvas.gDragKind = pictavo::DragRxHistory1; // left by an earlier drop
        forms::sim::mouseDown(m().Picture7, c.button, 0, 3, 3);
        EXPECT_EQ(s->state.canvas.gDragStrip, 7);
        EXPECT_EQ(s->state.canvas.gDragKind, pictavo::DragNone);
        EXPECT_TRUE(m().Picture7.DragIcon().sameAs(m().Drive1.DragIcon()));
        c.release();
        EXPECT_EQ(s->state.canvas.gDragStrip, pictavo::StripNone);
        EXPECT_TRUE(allOf(m().Picture7.Picture(), 320, 16, kBlue));
        // Picture8 starts empty and has to stay empty, including after the case that drops the
        // strip right on it.
        EXPECT_FALSE(m().Picture8.Picture()) << "no slot takes a strip";
    }
}

TEST_F(HeaderMakerTest, AStoredStripOutlivesARestart)
{
    menu32();
    m().Picture1.setPicture(picture);
    dragCanvasOnto(m().Picture6);
    done();
    // The strip file has to exist once the station has closed, so the old station is closed and
    // destroyed before the file is looked for and a new one reads it.
    ASSERT_TRUE(s->close());
    s.reset();
    ASSERT_TRUE(exists("JustText24.bmp"));
    s = startStation();
    EXPECT_TRUE(samePixels(m().Picture6.Picture(), 0, picture, 224, 320, 32));
}

} // namespace
} // namespace shell_test
