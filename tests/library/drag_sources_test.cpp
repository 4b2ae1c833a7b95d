// The thumbnails as drag sources and the enlarged preview, and the drag feedback they get.

#include "library_fixture.h"

namespace library_test {
namespace {

// Presses twelve picture boxes in turn and compares the drag kind, the drag icon, the ColFill
// label and the enlarged preview with the row kept for each box in kSources. A left press starts a
// drag and a right press draws the preview through the engine, whose recorded calls show which
// part of the picture was read. A started drag has to be cancelled before the next box is pressed.
// The feedback tests mostly skip the mouse: they set gDragKind and call iconon and iconoff
// directly.
struct Source {
    const char* name;
    int kind;
    bool endsColFill;
    bool refusedWhilePanelOpen;
};

// The two flags are independent: Image8 ends ColFill and still drags while the processing panel is
// open, whereas Image12 does neither. The loops below cover just the boxes listed here, so a new
// drag source needs its own row.
const Source kSources[] = {
    {"Image2", 2, true, true},    {"Image3", 3, true, true},    {"Image4", 4, true, true},
    {"Image5", 5, true, true},    {"Image8", 11, true, false},  {"Image9", 12, true, false},
    {"Image10", 13, true, true},  {"Image11", 14, true, true},  {"Image12", 15, false, true},
    {"Image17", 16, false, true}, {"Image18", 17, false, true}, {"Image19", 18, false, true},
};

class DragSources : public LibraryFixture {
protected:
    // Finds the box by its name on the form, so the names in the table must match the controls.
    forms::ImageBox& box(const Source& s) const { return main().control<forms::ImageBox>(s.name); }
    // An empty box refuses to drag, so tests that expect a drag or a preview call this first.
    void fillAll(int width = 320, int height = 256)
    {
        for (const Source& s : kSources)
            box(s).setPicture(forms::Picture::create(width, height, kGreen));
    }
    void cancelDrag(forms::ImageBox& b) { b.Drag(forms::vbDragCancel); }
};

TEST_F(DragSources, ALeftPressStartsADragOfTheBoxsKindWithTheNoDropLook)
{
    fillAll();
    for (const Source& s : kSources) {
        // Neither this value nor the zero below is what a press leaves, so both checks depend on
        // this box's press and not on the box before it.
        state().canvas.gPasteSize = 77;
        state().canvas.gDragKind = 0;
        box(s).setDragIcon(main().Dir1.DragIcon());
        forms::sim::mouseDown(box(s), 1, 0, 5, 5);
        EXPECT_EQ(state().canvas.gDragKind, s.kind) << s.name;
        EXPECT_FLOAT_EQ(state().canvas.gPasteSize, 120) << s.name;
        EXPECT_TRUE(isCarry(box(s))) << s.name;
        cancelDrag(box(s));
    }
}

TEST_F(DragSources, APressEndsColFillWhereTheBoxDoesEvenWhenItRefuses)
{
    pictavo::FormMain& m = main();
    m.Frame9.setVisible(true); // every press but Image8's and Image9's is refused
    for (const Source& s : kSources) {
        // Lit again for each box, since an earlier press may have turned it off. Image2 must then
        // leave ToolOff, while Image12 must leave ToolOn.
        m.Label38.setBackColor(pictavo::ColourToolOn);
        forms::sim::mouseDown(box(s), 2, 0, 5, 5);
        // ColFill's own switch turns it off.
        EXPECT_EQ(m.Label38.BackColor(), s.endsColFill ? pictavo::ColourToolOff : pictavo::ColourToolOn) << s.name;
    }
}

TEST_F(DragSources, AnEmptyBoxOrTheOpenProcessingPanelRefusesTheDragAndThePreview)
{
    pictavo::FormMain& m = main();
    for (const Source& s : kSources) {
        state().canvas.gDragKind = 0;
        // The panel is still closed in this loop, so the empty box is the reason for the refusal.
        // The second loop turns this round, with filled boxes and the panel open.
        box(s).setPicture(forms::Picture());
        forms::sim::mouseDown(box(s), 1, 0, 5, 5);
        forms::sim::mouseDown(box(s), 2, 0, 5, 5);
        EXPECT_EQ(state().canvas.gDragKind, 0) << s.name;
        EXPECT_FALSE(m.Picture21.Visible()) << s.name;
    }
    fillAll();
    m.Frame9.setVisible(true);
    for (const Source& s : kSources) {
        state().canvas.gDragKind = 0;
        forms::sim::mouseDown(box(s), 1, 0, 5, 5);
        // Image8 still sets 11 and Image9 12; for the other boxes the kind stays 0.
        EXPECT_EQ(state().canvas.gDragKind, s.refusedWhilePanelOpen ? 0 : s.kind) << s.name;
        cancelDrag(box(s));
    }
}

TEST_F(DragSources, ARightPressShowsThePictureEnlargedAndLeavesTheDragAlone)
{
    pictavo::FormMain& m = main();
    fillAll();
    // Image19 drags as kind 18 with paste size 120, so a drag started by mistake would replace
    // both values.
    state().canvas.gDragKind = 5;
    state().canvas.gPasteSize = 90;
    engine_->clearCalls();
    forms::sim::mouseDown(m.Image19, 2, 0, 5, 5);
    EXPECT_TRUE(m.Picture21.Visible());
    const auto draws = engine_->calls("hvxDrawDIBdc");
    ASSERT_EQ(draws.size(), 1u);
    const std::string handle = std::to_string(m.Image19.Picture().Handle());
    // The handle shows that Image19's own picture is drawn. The braces before it hold the target
    // area and those after it the part of the picture that is read.
    EXPECT_NE(draws[0].find(",{84,4,712,503}," + handle + ",{0,0,320,256},4)"), std::string::npos) << draws[0];
    EXPECT_EQ(state().canvas.gDragKind, 5);
    EXPECT_FLOAT_EQ(state().canvas.gPasteSize, 90);

    // The middle button starts neither.
    m.Picture21.setVisible(false);
    forms::sim::mouseDown(m.Image19, 4, 0, 5, 5);
    EXPECT_FALSE(m.Picture21.Visible());
    EXPECT_EQ(state().canvas.gDragKind, 5);
}

TEST_F(DragSources, ThePreviewReadsNoFurtherThanTheThumbnailsOwnPicture)
{
    pictavo::FormMain& m = main();
    struct Case {
        int w, h;
        const char* source;
    };
    // Each side is limited on its own, the width to 320 and the height to 256: 324 x 200 is read
    // as 320 x 200, and 640 x 512 as 320 x 256.
    for (const Case c :
         {Case{100, 80, "{0,0,100,80}"}, Case{324, 200, "{0,0,320,200}"}, Case{640, 512, "{0,0,320,256}"}}) {
        m.Image3.setPicture(forms::Picture::create(c.w, c.h, kRed));
        engine_->clearCalls();
        forms::sim::mouseDown(m.Image3, 2, 0, 5, 5);
        const auto draws = engine_->calls("hvxDrawDIBdc");
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_NE(draws[0].find(std::string(",") + c.source + ",4)"), std::string::npos) << draws[0];
    }
}

class DragFeedback : public LibraryFixture {};

TEST_F(DragFeedback, IconOnAndOffSwitchTheSourceTheDragKindNames)
{
    pictavo::FormMain& m = main();
    struct Case {
        int kind;
        forms::Control* source;
    };
    const Case cases[] = {
        {2, &m.Image2},  {5, &m.Image5},   {8, &m.Picture1}, {10, &m.Image7},
        {11, &m.Image8}, {14, &m.Image11}, {15, &m.Image12}, {18, &m.Image19},
    };
    for (const Case& c : cases) {
        // No drag is running. iconon and iconoff find the source by this number alone.
        state().canvas.gDragKind = c.kind;
        library().iconon();
        EXPECT_TRUE(isRelease(*c.source)) << c.kind;
        // Emptied in between, so the look checked on Label4 must come from iconoff, which sets it
        // along with the source.
        m.Label4.setDragIcon(forms::Picture());
        library().iconoff();
        EXPECT_TRUE(isCarry(*c.source)) << c.kind;
        EXPECT_TRUE(isCarry(m.Label4)) << c.kind;
    }
}

TEST_F(DragFeedback, TheCallSignEndsWithItsOutlineAndKindZeroOnlyResetsTheColours)
{
    pictavo::FormMain& m = main();
    m.Text3.setDragIcon(m.Drive1.DragIcon());
    // Kind 19 differs from the picture boxes: iconon gives it the carry look instead of the
    // release look, and iconoff takes its icon away.
    state().canvas.gDragKind = 19;
    library().iconon();
    EXPECT_TRUE(isCarry(m.Text3));
    library().iconoff();
    EXPECT_FALSE(m.Text3.DragIcon());

    state().canvas.gDragKind = 0;
    m.Image2.setDragIcon(forms::Picture());
    m.Label12.setDragIcon(forms::Picture());
    library().iconon();
    library().iconoff();
    // Kind 0 names no source, so Image2 keeps its empty icon, while Label12 gets its look back
    // regardless.
    EXPECT_FALSE(m.Image2.DragIcon());
    EXPECT_TRUE(isCarry(m.Label12));
}

TEST_F(DragFeedback, AStripSlotOverTheFolderListShowsTheDropLookAndLosesItLeaving)
{
    pictavo::FormMain& m = main();
    forms::sim::click(m.Command20);
    m.Image3.setPicture(forms::Picture::create(320, 256, kRed));
    forms::sim::mouseDown(m.Image3, 1, 0, 5, 5);
    forms::sim::dragOver(m.Dir1, 3, 3);
    EXPECT_TRUE(isRelease(m.Image3));
    // Being over another control stands for leaving the folder list.
    forms::sim::dragOver(m.Label13, 3, 3);
    EXPECT_TRUE(isCarry(m.Image3));
    m.Image3.Drag(forms::vbDragCancel);
}

} // namespace
} // namespace library_test
