// The pictures the windows carry from the start.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gdi/gdi.h"
#include "windows/form_main.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(const forms::Picture& picture, int x, int y)
{
    const gdi::PixelView view = gdi::LockBitmap(picture.Handle());
    const std::uint32_t p = view.pixels[y * view.stride + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

TEST(Pictures, TestCardIsAColourCardOfTheCanvasSize)
{
    pictavo::FormMain form;
    const forms::Picture card = form.Image1.Picture();
    ASSERT_TRUE(card);
    EXPECT_EQ(card.pixelWidth(), 320);
    EXPECT_EQ(card.pixelHeight(), 256);
    // Red, green and blue bars at the upper left; grey rings in the middle.
    const Rgb red = pixelAt(card, 12, 20), green = pixelAt(card, 24, 20), blue = pixelAt(card, 36, 20);
    EXPECT_TRUE(red.r == 255 && red.g == 0 && red.b == 0);
    EXPECT_TRUE(green.r == 0 && green.g == 255 && green.b == 0);
    EXPECT_TRUE(blue.r == 0 && blue.g == 0 && blue.b == 255);
    const Rgb centre = pixelAt(card, 160, 128);
    EXPECT_TRUE(centre.r == centre.g && centre.g == centre.b);
}

TEST(Pictures, QslLabelIsOrangeShadingToWhiteInsideABlueFrame)
{
    pictavo::FormMain form;
    const forms::Picture label = form.Picture14.Picture();
    ASSERT_TRUE(label);
    EXPECT_EQ(label.pixelWidth(), 250);
    EXPECT_EQ(label.pixelHeight(), 96);
    for (auto [x, y] : {std::pair{0, 0}, {249, 95}, {125, 0}, {0, 48}}) {
        const Rgb frame = pixelAt(label, x, y);
        EXPECT_TRUE(frame.r == 0 && frame.g == 0 && frame.b == 213) << x << "," << y;
    }
    const Rgb line = pixelAt(label, 125, 3);
    EXPECT_TRUE(line.r == 213 && line.g == 0 && line.b == 0);
    const Rgb centre = pixelAt(label, 125, 48), edge = pixelAt(label, 6, 48);
    EXPECT_GT(centre.g, 240);
    EXPECT_GT(centre.b, 240);
    EXPECT_EQ(edge.r, 255);
    EXPECT_LT(edge.g, 150);
    EXPECT_LT(edge.b, 40);
}

TEST(Pictures, DragLooksAndDeleteTargets)
{
    pictavo::FormMain form;
    const forms::Picture carry = form.Drive1.DragIcon(), release = form.Dir1.DragIcon(), text = form.Text4.DragIcon();
    for (const forms::Picture& icon : {carry, release, text}) {
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon.pixelWidth(), 32);
        EXPECT_EQ(icon.pixelHeight(), 32);
    }
    EXPECT_FALSE(carry.sameAs(release));
    // The Undo button has no drag icon: copying it clears a source's icon.
    EXPECT_FALSE(form.Command12.DragIcon());
    // Both delete targets look the same.
    ASSERT_TRUE(form.Image16.Picture());
    EXPECT_TRUE(form.Image16.Picture().sameAs(form.Image20.Picture()));
    // The canvas's own pointer picture is the fill tools' pointer.
    EXPECT_EQ(form.Picture1.MouseIcon().pixelWidth(), 32);
}

TEST(Pictures, BuiltInPicturesArePartOfTheDesign)
{
    // An unloaded form comes back as its layout describes it, pictures included.
    pictavo::FormMain form;
    form.Show();
    form.Image1.setPicture(forms::Picture());
    form.Drive1.setDragIcon(forms::Picture());
    ASSERT_TRUE(forms::Unload(form));
    forms::Load(form);
    EXPECT_EQ(form.Image1.Picture().pixelWidth(), 320);
    EXPECT_EQ(form.Drive1.DragIcon().pixelWidth(), 32);
    EXPECT_EQ(form.Picture14.Picture().pixelWidth(), 250);
}

} // namespace
