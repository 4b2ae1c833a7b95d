// The picture-buffer control on a form: pictures in and out as forms pictures, its image box
// showing the picture (also inside the change event), and the box taking its place and visibility.

#include "picture_fixtures.h"

#include "platform/forms/forms.h"
#include "platform/picbuf/picbuf_control.h"

#include <gtest/gtest.h>

using namespace picbuf_test;

namespace {

forms::FormLayout bufferLayout()
{
    return {"FormP",
            "Buffers",
            {{"ClientWidth", 9000}, {"ClientHeight", 6000}, {"ScaleMode", forms::vbPixels}},
            {{forms::Kind::ImageBox, "PicbufVisible", -1, "FormP", 10, 10, 320, 256, ""},
             {forms::Kind::PictureBox,
              "Picture1",
              -1,
              "FormP",
              340,
              10,
              37,
              23,
              "",
              {{"ScaleMode", forms::vbPixels}, {"BackColor", 0xFFFFFF}, {"AutoRedraw", true}}}}};
}

Image imageOf(const forms::Picture& picture) { return imageOfBitmap(picture.Handle()); }

class PicbufOnAForm : public ::testing::Test {
protected:
    // The order of these members matters: box and canvas are references to controls of form, and
    // buffer is built on box, so form has to be constructed first.
    forms::Form form{bufferLayout()};
    forms::ImageBox& box = form.control<forms::ImageBox>("PicbufVisible");
    forms::PictureBox& canvas = form.control<forms::PictureBox>("Picture1");
    picbuf::Picbuf buffer{box};
};

} // namespace

TEST_F(PicbufOnAForm, TakesAPictureBoxImageAsItIsAndGivesCopies)
{
    canvas.PSet(3, 4, 0x0000FF); // red as &H00BBGGRR
    const Image drawn = imageOf(canvas.Image());
    buffer.setPicture(canvas.Image());
    canvas.PSet(5, 5, 0x0000FF); // later drawing stays out of the buffer

    const Image taken = imageOf(buffer.Picture());
    ASSERT_EQ(taken.width, drawn.width);
    ASSERT_EQ(taken.height, drawn.height);
    // PSet takes red in the low byte, while Image holds it in the high byte of 0xRRGGBB, so the
    // point drawn as 0x0000FF reads back as 0xFF0000.
    EXPECT_EQ(taken.at(3, 4), 0xFF0000u);
    // White is the BackColor of Picture1; red here would mean that the buffer still shared its
    // pixels with the canvas.
    EXPECT_EQ(taken.at(5, 5), 0xFFFFFFu);
    EXPECT_FALSE(buffer.Picture().sameAs(buffer.Picture()));

    buffer.setPicture(forms::Picture());
    EXPECT_FALSE(buffer.Picture());
}

TEST_F(PicbufOnAForm, TheBoxShowsEveryNewPictureBeforeTheEventRuns)
{
    int raised = 0;
    Image shownInside;
    buffer.PictureChanged = [&] {
        ++raised;
        shownInside = imageOf(box.Picture());
    };

    // Nothing has been drawn on the canvas, so the picture is white and Negative turns it black.
    // Each of the two calls has to raise the event once.
    buffer.setPicture(canvas.Image());
    buffer.Negative();

    EXPECT_EQ(raised, 2);
    EXPECT_EQ(imageOf(box.Picture()).at(0, 0), 0x000000u);
    // shownInside keeps what the box held during the last event. Had the event run before the box
    // was updated, it would still be the white picture and differ from the black one in the
    // buffer.
    EXPECT_EQ(shownInside.rgb, imageOf(buffer.Picture()).rgb);
}

TEST_F(PicbufOnAForm, VisibleAndMoveApplyToTheBox)
{
    buffer.setVisible(false);
    EXPECT_FALSE(box.Visible());
    buffer.setVisible(true);
    EXPECT_TRUE(buffer.Visible());

    buffer.Move(395, 8);
    EXPECT_EQ(box.Left(), 395.0f);
    EXPECT_EQ(box.Top(), 8.0f);
    EXPECT_EQ(buffer.Left(), 395.0f);
    EXPECT_EQ(buffer.Top(), 8.0f);
}
