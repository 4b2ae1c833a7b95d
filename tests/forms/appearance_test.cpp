// What the operator sees: colours painted as set, boxes that follow their pictures, and a drag
// that follows the real pointer.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "fixture.h"
#include "platform/forms/control_impl.h"

namespace formstest {
namespace {

// Samples one point, at half the width and a quarter of the height, so it lies above the true
// centre. A 60 by 25 image is read at (30, 6), since 25 / 4 rounds down.
QColor centreColour(Control& c)
{
    QWidget* w = c.impl().widget();
    const QImage shot = w->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 4);
}

TEST_F(EveryKind, AGraphicalButtonShowsItsBackColor)
{
    auto& b = c<CommandButton>("Command1");
    // With no caption, no text can land on the sampled pixel.
    b.setCaption("");
    b.setStyle(1);
    // Colours keep red in the lowest byte, so 255 is pure red and matches QColor(255, 0, 0). Green
    // is the middle byte, which is why 0x00FF00 reads the same in both notations.
    b.setBackColor(255);
    EXPECT_EQ(centreColour(b), QColor(255, 0, 0));
    b.setBackColor(0x00FF00);
    EXPECT_EQ(centreColour(b), QColor(0, 255, 0));
}

// Pixels of the control's image drawn in black or nearly so: its text, while it is enabled.
int blackPixels(Control& c)
{
    const QImage shot = c.impl().widget()->grab().toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor p = shot.pixelColor(x, y);
            // The three channels must each be below 60: (59, 59, 59) counts, a middle grey such as
            // (128, 128, 128) does not. This is what separates black text from disabled text.
            count += p.red() < 60 && p.green() < 60 && p.blue() < 60 ? 1 : 0;
        }
    return count;
}

// A disabled control draws its text grey whatever its ForeColor, as the classic platform does.
TEST_F(EveryKind, ADisabledControlShowsItsTextGrey)
{
    auto& graphical = c<CommandButton>("Command1");
    graphical.setStyle(1);
    // A white face keeps the background out of the count of dark pixels.
    graphical.setBackColor(0xFFFFFF);
    // No row is selected, so the list's text is not drawn in selection colours. The drop-down list
    // below needs the opposite, a chosen item, or it would have no text to draw.
    c<ListBox>("List1").setListIndex(-1);
    c<ComboBox>("Combo2").setListIndex(0);
    Control* controls[] = {&c<CommandButton>("Command1"), &c<CheckBox>("Check1"), &c<OptionButton>("Option2"),
                           &c<Label>("Label1"),           &c<ListBox>("List1"),   &c<ComboBox>("Combo2")};
    form.Show();
    for (Control* control : controls) {
        control->setForeColor(0);
        // The enabled count proves that there is black text to lose; without it, the zero expected
        // after disabling would also hold for a control that draws nothing.
        EXPECT_GT(blackPixels(*control), 5) << control->Name() << " enabled";
        control->setEnabled(false);
        EXPECT_EQ(blackPixels(*control), 0) << control->Name() << " disabled";
    }
    // A standard button too, and after a ForeColor set while disabled.
    auto& standard = c<CommandButton>("Command1");
    // The loop left this button disabled. ForeColor is set in that state and must not show yet,
    // but it has to be kept: the black text appears once the button is enabled again.
    standard.setStyle(0);
    standard.setForeColor(0);
    EXPECT_EQ(blackPixels(standard), 0);
    standard.setEnabled(true);
    EXPECT_GT(blackPixels(standard), 5);
}

TEST_F(EveryKind, APictureBoxShowsItsImageAndTransientLayer)
{
    auto& pic = c<PictureBox>("Picture1");
    pic.setBorderStyle(0);
    // With AutoRedraw off, the drawing goes to the transient layer, which the Refresh below throws
    // away.
    pic.setAutoRedraw(false);
    // The corners are inclusive: 0 to 163 and 0 to 131 cover the whole 164 by 132 box now that it
    // has no border. 0xFF0000 is blue, as red is the low byte.
    pic.Line(0, 0, 163, 131, 0xFF0000, LineBox::BF);
    const QImage shot = pic.impl().widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(80, 60), QColor(0, 0, 255));
    pic.Refresh();
    // Once the transient layer is gone, the white BackColor given in the layout shows again.
    EXPECT_EQ(pic.impl().widget()->grab().toImage().pixelColor(80, 60), QColor(255, 255, 255));
}

TEST_F(EveryKind, AutoSizedBoxesTakeThePicturesSize)
{
    auto& pic = c<PictureBox>("Picture1"); // 2-pixel border each side
    // AutoSize fits the inside to the picture and adds the border outside it: 40 + 2 * 2 = 44 wide
    // and 30 + 2 * 2 = 34 high, while ScaleWidth stays at the picture's 40.
    pic.setAutoSize(true);
    pic.setPicture(Picture::create(40, 30, 0));
    EXPECT_FLOAT_EQ(pic.Width(), 44);
    EXPECT_FLOAT_EQ(pic.Height(), 34);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 40);

    auto& image = c<ImageBox>("Image1");
    image.setStretch(false);
    image.setPicture(Picture::create(20, 10, 0));
    EXPECT_FLOAT_EQ(image.Width(), 20);
    image.setStretch(true);
    // The unstretched box had shrunk to 20 wide, so it gets a size of its own before the picture
    // is set again; 64 can then only come from this Move.
    image.Move(0, 0, 64, 64);
    image.setPicture(Picture::create(20, 10, 0));
    EXPECT_FLOAT_EQ(image.Width(), 64) << "a stretching box keeps its size";
}

TEST_F(EveryKind, ADragFollowsTheRealPointerAcrossControls)
{
    form.Show();
    auto& image = c<ImageBox>("Image1");
    auto& target = c<CommandButton>("Command1");
    std::vector<int> states;
    int drops = 0;
    target.DragOver = [&](Control&, float, float, int state) { states.push_back(state); };
    // Compares addresses, so a drop counts only if the source handed over is the very control that
    // began the drag.
    target.DragDrop = [&](Control& source, float, float) { drops += &source == &image; };
    image.Drag(vbBeginDrag);

    QWidget* src = image.impl().widget();
    QWidget* dst = target.impl().widget();
    const QPointF over = QPointF(dst->mapToGlobal(QPoint(5, 5)));
    // The events go to the source's widget although the pointer is over the target. The local
    // position is therefore converted to the source's coordinates, and the target has to be found
    // from the global one.
    QMouseEvent move(QEvent::MouseMove, src->mapFromGlobal(over), over, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(src, &move);
    // Finding the target depends on the platform reporting the widget under a point. Where it does
    // not, the test is skipped before the release is sent.
    if (QApplication::widgetAt(over.toPoint()) != dst)
        GTEST_SKIP() << "this platform plugin does not report the widget under a point";
    QMouseEvent release(QEvent::MouseButtonRelease, src->mapFromGlobal(over), over, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(src, &release);
    // The release happens at the point of the move, so a single enter is expected, with no over or
    // leave before the drop.
    EXPECT_EQ(states, (std::vector<int>{vbEnter}));
    EXPECT_EQ(drops, 1);
    form.Hide();
}

} // namespace
} // namespace formstest

namespace formstest {
namespace {

TEST_F(EveryKind, OptionAndCheckBoxesFillTheirRectangleWithBackColor)
{
    for (const char* name : {"Check1", "Option2"}) {
        Control& box = *form.findControl(name);
        box.setBackColor(0x000000);
        const QImage shot = box.impl().widget()->grab().toImage();
        // Reads a pixel by the top right corner, (78, 1) in an 80 by 20 image, so the fill must
        // reach the edges of the rectangle and not just surround the mark.
        EXPECT_EQ(shot.pixelColor(shot.width() - 2, 1), QColor(0, 0, 0)) << name;
    }
}

// The fallback works property by property: "Own" sets just a size, 7, and still takes the name
// Arial from the form.
TEST(FormFont, ControlsWithoutAFontOfTheirOwnTakeTheFormsFont)
{
    const FormLayout layout{"F",
                            "",
                            {{"FontName", "Arial"}, {"FontSize", 12}},
                            {
                                {Kind::Label, "Plain", -1, "F", 0, 0, 10, 10, ""},
                                {Kind::Label, "Own", -1, "F", 0, 0, 10, 10, "", {{"FontSize", 7}}},
                            }};
    Form form(layout);
    EXPECT_EQ(form.control<Label>("Plain").FontName(), "Arial");
    EXPECT_FLOAT_EQ(form.control<Label>("Plain").FontSize(), 12);
    EXPECT_FLOAT_EQ(form.control<Label>("Own").FontSize(), 7);
    EXPECT_EQ(form.control<Label>("Own").FontName(), "Arial");
}

TEST(FormFont, ANameOfNoFaceIsRefusedAndTheFontStays)
{
    const FormLayout layout{"F", "", {{"FontName", "Arial"}}, {{Kind::TextBox, "Text1", -1, "F", 0, 0, 10, 10, ""}}};
    Form form(layout);
    auto& box = form.control<TextBox>("Text1");
    for (const char* name : {"", "   "}) {
        try {
            box.setFontName(name);
            // Reached only if the setter did not throw. An empty name and one of blanks must both
            // be refused, and the inherited Arial must remain after either attempt.
            ADD_FAILURE() << "accepted \"" << name << "\"";
        } catch (const Error& e) {
            EXPECT_EQ(e.Number(), errInvalidPropertyValue);
        }
        EXPECT_EQ(box.FontName(), "Arial");
    }
    box.setFontName("Courier New");
    EXPECT_EQ(box.FontName(), "Courier New");
}

TEST(DesignPictures, PictureStartPropertiesComeBackAfterUnload)
{
    const Picture icon = Picture::create(32, 32, 0x00FF00);
    const FormLayout layout{
        "F",
        "",
        {},
        {{Kind::ImageBox,
          "Image1",
          -1,
          "F",
          0,
          0,
          32,
          32,
          "",
          {{"Picture", icon}, {"DragIcon", icon}, {"MouseIcon", icon}, {"MousePointer", vbCustom}}}}};
    Form form(layout);
    auto& image = form.control<ImageBox>("Image1");
    EXPECT_TRUE(image.Picture().sameAs(icon));
    // Picture and DragIcon are cleared from code before the load, so finding the icon in them
    // after Unload shows that the start values were applied again. MousePointer is left alone and
    // must simply still hold its start value.
    image.setPicture(Picture());
    image.setDragIcon(Picture());
    Load(form);
    Unload(form);
    EXPECT_TRUE(image.Picture().sameAs(icon));
    EXPECT_TRUE(image.DragIcon().sameAs(icon));
    EXPECT_EQ(image.MousePointer(), vbCustom);
}

TEST(TransparentColour, LeavesThatColourOutWhereThePictureIsShown)
{
    Picture p = Picture::create(4, 4, 0xFFFFFF);
    // Index 5 in a bitmap 4 pixels wide is row 1, column 1 (1 * 4 + 1), the pixel checked at (1,
    // 1) below. The lock is a temporary, released at the end of this statement.
    gdi::LockBitmap(p.Handle()).pixels[5] = gdi::ColourToPixel(0x0000FF);
    const Picture icon = p.withTransparentColour(0xFFFFFF);
    // The transparent version is a separate bitmap; the original keeps its own handle.
    EXPECT_NE(icon.Handle(), p.Handle());
    const FormLayout layout{"F",
                            "",
                            {{"BackColor", 0x00FF00}, {"ScaleMode", vbPixels}},
                            {{Kind::ImageBox, "Image1", -1, "F", 0, 0, 4, 4, "", {{"Picture", icon}}}}};
    Form form(layout);
    form.Show();
    // The image box sits at (0, 0) in a form scaled in pixels, so picture and form coordinates
    // agree. The form is grabbed, not the box, so that its green can show through the left-out
    // white.
    const QImage shot = form.impl().widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0, 255, 0)) << "white is left out";
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(255, 0, 0));
    form.Hide();
}

TEST_F(EveryKind, WindowHandlesLeadToTheDrawingSurface)
{
    auto& pic = c<PictureBox>("Picture1");
    EXPECT_EQ(WindowDC(pic.hWnd()), pic.hDC());
    EXPECT_EQ(WindowDC(form.hWnd()), form.hDC());
    EXPECT_EQ(WindowDC(c<CommandButton>("Command1").hWnd()), 0) << "a button has no surface";
    // A handle that belongs to no window gives 0, the same answer as a window without a surface.
    EXPECT_EQ(WindowDC(-12345), 0);
    EXPECT_NE(pic.hWnd(), form.hWnd());
    pic.PSet(3, 3, 0x0000FF); // transient, AutoRedraw is off
    gdi::SetPixel(WindowDC(pic.hWnd()), 4, 4, 0xFF0000);
    // Drawing through the raw surface bypasses the control, so the box is told of it before Point
    // reads the pixel back.
    WindowChanged(pic.hWnd());
    EXPECT_EQ(pic.Point(4, 4), 0xFF0000);
    // Nothing is expected afterwards: the call merely has to return for an unknown handle.
    WindowChanged(-1);
}

} // namespace
} // namespace formstest
