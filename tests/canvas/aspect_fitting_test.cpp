// Fitting a picture of any size into the 320 x 256 box: the three rules, the 4:3 rule of a
// desktop drop, and the slots' fit of PicbufVisible's picture into Picture2.

#include "canvas_fixture.h"

#include "picture/aspect_fitting.h"

namespace canvas_test {
namespace {

using pictavo::FitPlacement;
using pictavo::FitRule;
using pictavo::Placement;

// Correct takes the smaller of the two scales and SpreadFill the larger, both centred; StretchFill
// ignores the shape. A negative corner means the picture hangs over the box on both sides.
TEST(FitPlacement, EachRulePlacesTheWholePictureAsItsShapeAsks)
{
    struct Case {
        FitRule rule;
        double w, h;
        Placement at;
    };
    // 640 x 480 has the scales 0.5 and 0.533: the smaller gives 320 x 240, centred at y 8. 1600 x
    // 900 under SpreadFill takes 256 / 900, so it is 4096 / 9 wide and starts at half of 320 less
    // that, about -67.56.
    const Case cases[] = {
        {FitRule::Correct, 320, 256, {0, 0, 320, 256}}, // 5:4 fills the box
        {FitRule::SpreadFill, 320, 256, {0, 0, 320, 256}},
        {FitRule::Correct, 640, 480, {0, 8, 320, 240}},
        {FitRule::Correct, 500, 500, {32, 0, 256, 256}},
        {FitRule::SpreadFill, 500, 500, {0, -32, 320, 320}},
        {FitRule::StretchFill, 500, 500, {0, 0, 320, 256}},
        {FitRule::Correct, 1000, 500, {0, 48, 320, 160}},
        {FitRule::SpreadFill, 1000, 500, {-96, 0, 512, 256}},
        {FitRule::Correct, 1600, 900, {0, 38, 320, 180}}, // 16:9
        {FitRule::SpreadFill, 1600, 900, {-67.5 - 1.0 / 18, 0, 4096.0 / 9, 256}},
        {FitRule::Correct, 500, 1000, {96, 0, 128, 256}}, // portrait 1:2
        {FitRule::SpreadFill, 500, 1000, {0, -192, 320, 640}},
        {FitRule::StretchFill, 500, 1000, {0, 0, 320, 256}},
    };
    for (const Case& c : cases) {
        const Placement p = FitPlacement(c.rule, c.w, c.h);
        // The comparison allows only rounding noise, so a placement rounded to whole pixels would
        // fail the 16:9 case.
        EXPECT_DOUBLE_EQ(p.x, c.at.x) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(p.y, c.at.y) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(p.width, c.at.width) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(p.height, c.at.height) << c.w << "x" << c.h;
    }
}

// 640 / 480 is 1.333 and lies inside; 133 / 100 and 1375 / 1000 are exactly the limits, and both
// are refused.
TEST(FitPlacement, OnlyShapesStrictlyBetween133And1375AreFourToThree)
{
    EXPECT_TRUE(pictavo::FourToThreePlacement(640, 480));
    EXPECT_FALSE(pictavo::FourToThreePlacement(133, 100));
    EXPECT_FALSE(pictavo::FourToThreePlacement(1375, 1000));
    // Below the 16-line band, the whole picture: none of its lines falls off the box.
    const Placement p = *pictavo::FourToThreePlacement(640, 480);
    EXPECT_DOUBLE_EQ(p.x, 0);
    // 16 + 240 is 256, so the picture ends on the box's last line. The Correct rule would centre
    // the same picture at y 8.
    EXPECT_DOUBLE_EQ(p.y, 16);
    EXPECT_DOUBLE_EQ(p.width, 320);
    EXPECT_DOUBLE_EQ(p.height, 240);
}

class AspectFitting : public CanvasFixture {
protected:
    // The chosen fit is carried by the labels' back colours, so exactly one is coloured as chosen
    // and the other two are switched off.
    void choose(forms::Label& fit)
    {
        for (forms::Label* label : {&window.Label70, &window.Label71, &window.Label72})
            label->setBackColor(label == &fit ? pictavo::ColourChosen : pictavo::ColourToolOff);
    }
    gdi::COLORREF fitted(int x, int y) const { return pixelOf(window.Picture2.Picture(), x, y); }
};

TEST_F(AspectFitting, ADroppedFourToThreePictureFitsWholeBelowABlackBand)
{
    choose(window.Label70);
    window.Picture2.setScaleMode(forms::vbPixels);
    window.PicbufVisible.setPicture(withPatch(640, 480, kRed, 0, 478, 640, 2, kBlue));
    picture->olepicturesize();
    EXPECT_EQ(fitted(100, 15), kBlack);
    EXPECT_EQ(fitted(100, 16), kRed);
    EXPECT_EQ(fitted(100, 254), kRed);
    EXPECT_EQ(fitted(100, 255), kBlue) << "the picture's last line";
    EXPECT_FALSE(window.Picture2.AutoRedraw());
}

TEST_F(AspectFitting, TheLibraryPreviewFillsTheMarginsWithTheSourcesCornerColour)
{
    choose(window.Label70);
    window.Picture2.setScaleMode(forms::vbPixels);
    window.Picture2.setAutoRedraw(true);
    // The green patch covers the first 4 x 4 pixels, so the pixel at 1, 1 differs from the rest
    // and shows where the margin colour was taken from.
    window.Picture13.setPicture(withPatch(500, 500, kBlue, 0, 0, 4, 4, kGreen));
    picture->imagecorrectaspect();
    // With AutoRedraw on, drawing goes into the control's Image, so that is read here. The picture
    // covers x 32 to 287, which puts 10 and 300 in the margins.
    const forms::Picture image = window.Picture2.Image();
    EXPECT_EQ(pixelOf(image, 10, 100), kGreen); // margin: the pixel at (1, 1)
    EXPECT_EQ(pixelOf(image, 160, 100), kBlue); // the picture, 256 wide from x 32
    EXPECT_EQ(pixelOf(image, 300, 100), kGreen);
}

} // namespace
} // namespace canvas_test
