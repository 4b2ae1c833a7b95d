// The geometry the program relies on: the window's units, the canvas, the display boxes, the
// thumbnail boxes, the panels and the crop box; and a layout without overlaps that fits the
// screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/form2.h"
#include "windows/form_crop.h"
#include "windows/form_main.h"
#include "windows/form_main_layout.h"
#include "windows/form_setup.h"

namespace {

using forms::Kind;

constexpr float kPixelsPerUnitX = pictavo::kMainTwipsPerUnitX / 15.0f;

// Left and width of a main-window control in pixels.
float pxLeft(const forms::Control& c) { return c.Left() * kPixelsPerUnitX; }
float pxWidth(const forms::Control& c) { return c.Width() * kPixelsPerUnitX; }

TEST(Geometry, MainWindowUnitsAndSize)
{
    pictavo::FormMain form;
    EXPECT_FLOAT_EQ(form.ScaleX(1, forms::vbUser, forms::vbTwips), 14.039f);
    EXPECT_FLOAT_EQ(form.ScaleY(1, forms::vbUser, forms::vbTwips), 15.0f);
    // The window start-up sets (12075 x 8700 twips) fits a 1280 x 800 screen.
    EXPECT_LE(pictavo::kMainWindowWidth / 15, 1280);
    // At 15 twips to the pixel the window takes 805 x 580 pixels.
    EXPECT_LE(pictavo::kMainWindowHeight / 15, 800);
    // The inner area is counted in the window's own units, so it is turned into twips before it is
    // held against the outer size.
    EXPECT_LE(form.ScaleWidth() * pictavo::kMainTwipsPerUnitX, pictavo::kMainWindowWidth);
    EXPECT_LE(form.ScaleHeight() * pictavo::kMainTwipsPerUnitY, pictavo::kMainWindowHeight);
}

TEST(Geometry, CanvasAndDisplayBoxes)
{
    pictavo::FormMain form;
    EXPECT_FLOAT_EQ(form.Picture1.Left(), 395.0f);
    EXPECT_FLOAT_EQ(form.Picture1.Top(), 8.0f);
    EXPECT_FLOAT_EQ(form.Picture1.Width(), 346.177f);
    EXPECT_FLOAT_EQ(form.Picture1.Height(), 260.0f);
    // The canvas has a scale of its own: outside it is 324 x 260 pixels, inside 320 x 256, which
    // leaves four pixels on each axis outside the drawing area.
    EXPECT_FLOAT_EQ(form.Picture1.ScaleWidth(), 320.0f);
    EXPECT_FLOAT_EQ(form.Picture1.ScaleHeight(), 256.0f);

    struct Inner {
        forms::PictureBox* box;
        float width, height;
    };
    const Inner inner[] = {
        {&form.Picture15, 18, 90},   {&form.Picture16, 308, 56},  {&form.Picture17, 308, 33},
        {&form.Picture18, 320, 256}, {&form.Picture19, 320, 256},
    };
    for (const Inner& i : inner) {
        // ScaleWidth and ScaleHeight count in the box's own scale mode, so the sizes below are
        // pixels only if this holds.
        EXPECT_EQ(i.box->ScaleMode(), forms::vbPixels) << i.box->Name();
        EXPECT_FLOAT_EQ(i.box->ScaleWidth(), i.width) << i.box->Name();
        EXPECT_FLOAT_EQ(i.box->ScaleHeight(), i.height) << i.box->Name();
    }
    // The large panels cover the window's upper 512 lines from its top left corner.
    for (forms::PictureBox* panel : {&form.Picture20, &form.Picture21}) {
        EXPECT_FLOAT_EQ(panel->Left(), 0) << panel->Name();
        EXPECT_FLOAT_EQ(panel->Top(), 0) << panel->Name();
        EXPECT_FLOAT_EQ(panel->Height(), 512) << panel->Name();
        // A panel may be wider than the window's inside but not narrower, or a strip of the window
        // would stay uncovered beside it.
        EXPECT_GE(panel->Width(), form.ScaleWidth()) << panel->Name();
    }
    // The message list at its design place, 632, 120 twips, 4858 x 7515 twips.
    EXPECT_NEAR(form.Text2.Left() * 14.039f, 632, 0.1);
    EXPECT_NEAR(form.Text2.Top() * 15, 120, 0.1);
    // The width is stored in units, about 346.04 for 4858 twips, so the way back to twips needs a
    // tolerance.
    EXPECT_NEAR(form.Text2.Width() * 14.039f, 4858, 0.1);
    EXPECT_NEAR(form.Text2.Height() * 15, 7515, 0.1);
}

TEST(Geometry, PictureBoxesOfTheStripsAndTheLibrary)
{
    pictavo::FormMain form;
    struct Box {
        forms::Control* box;
        float left, top, width, height; // pixels; left < 0: not fixed
    };
    const Box boxes[] = {
        {&form.Image2, 696, 8, 101, 85},   {&form.Image3, 696, 96, 101, 85},  {&form.Image4, 696, 184, 101, 85},
        {&form.Image5, 696, 272, 101, 85}, {&form.Image20, 664, 272, 25, 24}, {&form.Image8, -1, -1, 159, 129},
        {&form.Image9, -1, -1, 159, 129},  {&form.Image10, -1, -1, 159, 129}, {&form.Image11, -1, -1, 159, 129},
        {&form.Image12, -1, -1, 81, 65},   {&form.Image17, -1, -1, 81, 65},   {&form.Image18, -1, -1, 81, 65},
        {&form.Image19, -1, -1, 81, 65},   {&form.Image7, -1, -1, 57, 41},
    };
    for (const Box& b : boxes) {
        // A left of -1 switches off the check of top as well; the size is still checked.
        if (b.left >= 0) {
            // Horizontal values pass through the unit factor and carry its rounding, hence the
            // tolerance; vertical ones are pixels already and are compared directly.
            EXPECT_NEAR(pxLeft(*b.box), b.left, 0.01) << b.box->Name();
            EXPECT_FLOAT_EQ(b.box->Top(), b.top) << b.box->Name();
        }
        EXPECT_NEAR(pxWidth(*b.box), b.width, 0.01) << b.box->Name();
        EXPECT_FLOAT_EQ(b.box->Height(), b.height) << b.box->Name();
    }
    // The library thumbnails stand 2 x 2, the RX history in one row, newest at the left.
    EXPECT_FLOAT_EQ(form.Image8.Top(), form.Image9.Top());
    EXPECT_LT(form.Image8.Left(), form.Image9.Left());
    // Image10 starts the second row below Image8, and Image11 stands in the column of Image9.
    EXPECT_FLOAT_EQ(form.Image10.Left(), form.Image8.Left());
    EXPECT_GT(form.Image10.Top(), form.Image8.Top());
    EXPECT_FLOAT_EQ(form.Image11.Left(), form.Image9.Left());
    // The array runs from left to right, so each Left must exceed the one before it. That alone
    // would still let neighbours overlap; expectTidy looks for that.
    const forms::Control* history[] = {&form.Image12, &form.Image17, &form.Image18, &form.Image19};
    for (int i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(history[i]->Top(), history[0]->Top());
        EXPECT_GT(history[i]->Left(), history[i - 1]->Left());
    }
}

TEST(Geometry, HeaderSlotPanelAndQslPanel)
{
    pictavo::FormMain form;
    EXPECT_FLOAT_EQ(form.Frame7.Left(), form.Picture1.Left());
    EXPECT_NEAR(pxWidth(form.Frame7), 324, 0.01);
    EXPECT_FLOAT_EQ(form.Frame7.Top(), 266);
    EXPECT_FLOAT_EQ(form.Frame7.Height(), 120);
    struct Slot {
        forms::PictureBox* box;
        float top, height;
    };
    // Two sets of slots use the same area of the 120-line panel: three of 36 lines, a step of 39
    // apart, the last ending at 117, and six of 20 lines, a step of 19 apart, the last ending at
    // 118. expectTidy therefore accepts them only while the two sets are not visible together.
    const Slot slots[] = {
        {&form.Picture4, 3, 36},   {&form.Picture5, 42, 36},  {&form.Picture6, 81, 36},
        {&form.Picture7, 3, 20},   {&form.Picture8, 22, 20},  {&form.Picture9, 41, 20},
        {&form.Picture10, 60, 20}, {&form.Picture11, 79, 20}, {&form.Picture12, 98, 20},
    };
    for (const Slot& s : slots) {
        EXPECT_FLOAT_EQ(s.box->Left(), 0) << s.box->Name();
        EXPECT_FLOAT_EQ(s.box->Top(), s.top) << s.box->Name();
        EXPECT_NEAR(pxWidth(*s.box), 324, 0.01) << s.box->Name();
        EXPECT_FLOAT_EQ(s.box->Height(), s.height) << s.box->Name();
    }
    EXPECT_NEAR(pxLeft(form.Command36), 120, 0.01);
    EXPECT_FLOAT_EQ(form.Command36.Top(), 122);
    EXPECT_FLOAT_EQ(form.Text12.Top(), 144);
    EXPECT_FLOAT_EQ(form.Text12.Height(), 73);

    EXPECT_FLOAT_EQ(form.Frame5.Left(), 16);
    EXPECT_FLOAT_EQ(form.Frame5.Top(), 40);
    EXPECT_FLOAT_EQ(form.Frame5.Width(), 281);
    EXPECT_FLOAT_EQ(form.Frame5.Height(), 145);
}

TEST(Geometry, CropWindowAndLoadingWindow)
{
    pictavo::FormCrop crop;
    EXPECT_EQ(crop.ScaleMode(), forms::vbPixels);
    EXPECT_FLOAT_EQ(crop.ScaleWidth(), 756);
    EXPECT_FLOAT_EQ(crop.ScaleHeight(), 534);
    EXPECT_FLOAT_EQ(crop.Picture1.Left(), 8);
    EXPECT_FLOAT_EQ(crop.Picture1.Top(), 8);
    EXPECT_FLOAT_EQ(crop.Picture1.Width(), 644);
    EXPECT_FLOAT_EQ(crop.Picture1.Height(), 516);
    // Twice the canvas's 320 x 256 on both axes, so the crop box keeps the proportions of the
    // transmitted picture.
    EXPECT_FLOAT_EQ(crop.Picture1.ScaleWidth(), 640);
    EXPECT_FLOAT_EQ(crop.Picture1.ScaleHeight(), 512);
    EXPECT_TRUE(crop.Picture1.AutoRedraw());
    EXPECT_EQ(crop.Picture1.BackColor(), 0u);
    EXPECT_EQ(crop.Picture1.ForeColor(), 255u);

    pictavo::Form2 loading;
    EXPECT_EQ(loading.ScaleMode(), forms::vbPixels);
    EXPECT_FLOAT_EQ(loading.ScaleWidth(), 320);
    EXPECT_FLOAT_EQ(loading.ScaleHeight(), 256);
    EXPECT_EQ(loading.ForeColor(), 255u);
}

// Holds edges, not sizes; right and bottom equal width and height only because inside() starts at
// 0, 0.
struct Rect {
    float left, top, right, bottom;
};

// Decides what expectTidy looks at. A kind not named here counts as taking room, so a new kind is
// checked until it is listed. Shape passes too, and the pair loop treats it separately.
bool takesRoom(const forms::Control& c)
{
    switch (c.kind()) {
    case Kind::Menu:
    case Kind::Timer:
    case Kind::Line: return false;
    default: return true;
    }
}

// The inside of a container in the unit of its controls.
Rect inside(const forms::Control& container)
{
    // Controls on a surface are placed in its inner scale, so the canvas offers 320 x 256 and not
    // its outer 346.177 x 260. Other containers are measured by their outer size.
    if (auto* surface = dynamic_cast<const forms::Surface*>(&container))
        return {0, 0, surface->ScaleWidth(), surface->ScaleHeight()};
    return {0, 0, container.Width(), container.Height()};
}

// Visible controls that share a container never overlap (a Shape only frames a group), and
// lie inside their container.
void expectTidy(const forms::Form& form)
{
    std::vector<const forms::Control*> all;
    for (const forms::Control* c : form.Controls())
        if (takesRoom(*c))
            all.push_back(c);
    // Absorbs float rounding, so controls that exactly touch an edge or each other still pass.
    const float slack = 0.01f;
    for (const forms::Control* c : all) {
        // The slot panel grows to 226 or 242 lines in the header editor; DONE and the
        // instructions lie below its 120 lines of the slot view.
        if (c->Container()->Name() == "Frame7" && (c->Name() == "Command36" || c->Name() == "Text12"))
            continue;
        // The large panels are as wide as the window's outside; they are shown only on demand.
        if (!c->Visible())
            continue;
        // Every control that gets this far must have a container, since it is dereferenced without
        // a check.
        const Rect room = inside(*c->Container());
        EXPECT_GE(c->Left(), room.left - slack) << form.Name() << "." << c->Name();
        EXPECT_GE(c->Top(), room.top - slack) << form.Name() << "." << c->Name();
        EXPECT_LE(c->Left() + c->Width(), room.right + slack) << form.Name() << "." << c->Name();
        EXPECT_LE(c->Top() + c->Height(), room.bottom + slack) << form.Name() << "." << c->Name();
    }
    // This loop runs over the full list again, so the two controls excused from the bounds check
    // above are still tested for overlap when visible.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const forms::Control& a = *all[i];
            const forms::Control& b = *all[j];
            // Positions in different containers have different origins and cannot be compared.
            if (a.Container() != b.Container() || !a.Visible() || !b.Visible())
                continue;
            // Only a Shape paired with another kind is let off; two Shapes must still stay apart.
            if ((a.kind() == Kind::Shape) != (b.kind() == Kind::Shape))
                continue;
            // Two boxes are apart as soon as one lies wholly to one side of the other. Image2 ends
            // at 8 + 85 = 93 and Image3 starts at 96, so the third condition alone settles that
            // pair.
            const bool apart = a.Left() + a.Width() <= b.Left() + slack || b.Left() + b.Width() <= a.Left() + slack ||
                               a.Top() + a.Height() <= b.Top() + slack || b.Top() + b.Height() <= a.Top() + slack;
            EXPECT_TRUE(apart) << form.Name() << ": " << a.Name() << " overlaps " << b.Name();
        }
}

TEST(Geometry, EveryWindowIsLaidOutWithoutOverlaps)
{
    // The windows are built but not shown, so the visibility tested is the one each control has
    // after construction. EXPECT does not stop the run, so one pass reports all misplaced
    // controls.
    pictavo::FormMain main;
    expectTidy(main);
    pictavo::FormSetup setup;
    expectTidy(setup);
    pictavo::FormCrop crop;
    expectTidy(crop);
}

} // namespace
