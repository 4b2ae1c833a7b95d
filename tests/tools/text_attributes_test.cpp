// The attribute controls: the setting each stores, with which values, and the pending text shown
// again in it.

#include <functional>

#include "common/tool_colours.h"
#include "platform/forms/simulation.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Drives the attribute controls through their own events and checks the setting that results, or
// the ink left on the canvas. The first test runs a table of act and check closures, each against
// a station started for that row, so no setting leaks from one row into the next. The second runs
// its rows on one shared fixture, where settings carry over and only the canvas is cleared between
// rows. There the back colour of Command47 tells whether a text is pending.
class TextAttributes : public shell_test::StationFixture {};

TEST_F(TextAttributes, EachControlStoresItsSetting)
{
    // Each case on a station of its own, with a start-up's values and nothing pending.
    pictavo::FormMain* f = nullptr;
    // The closures in the table capture f and state by reference while both are still null. The
    // loop must point them at a station before it calls act or check.
    pictavo::AppState* state = nullptr;
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"outline colour 12 wraps to the first colour button", [&] { f->HScroll4.setValue(12); },
         [&] {
             EXPECT_EQ(f->HScroll4.Value(), 0);
             // Compared with the button's own colour, so the test holds for whatever palette the
             // buttons show. Position 0 pairs with Label1 and position 5 with Label6.
             EXPECT_EQ(f->Text8.BackColor(), f->Label1.BackColor());
         }},
        {"outline colour 5 takes the sixth colour button", [&] { f->HScroll4.setValue(5); },
         [&] { EXPECT_EQ(f->Text8.BackColor(), f->Label6.BackColor()); }},
        {"shadow depth 20: 400 copies", [&] { f->VScroll1.setValue(20); },
         [&] { EXPECT_TRUE(state->tools.gShadowDepth.Equals(400)); }},
        {"shadow depth 3: 9 copies",
         [&] {
             // Going to 20 first stores 400, so the 9 expected below (3 x 3) must come from the
             // second move.
             f->VScroll1.setValue(20);
             f->VScroll1.setValue(3);
         },
         [&] { EXPECT_TRUE(state->tools.gShadowDepth.Equals(9)); }},
        {"line step 0: the font size", [&] { f->VScroll3.setValue(0); },
         [&] { EXPECT_DOUBLE_EQ(state->tools.gTextStretch, 10); }},
        {"line step 9: 1.9 times the font size", [&] { f->VScroll3.setValue(9); },
         [&] { EXPECT_DOUBLE_EQ(state->tools.gTextStretch, 19); }},
        {"effect number while the effect is off", [&] { f->HScroll5.setValue(3); },
         [&] {
             // The bar has moved to 3, but with the switch off neither the text nor the colour
             // follows. 255 is 0x0000FF, the colour that number 1 gives further down.
             EXPECT_EQ(f->Text13.Text(), " Off");
             EXPECT_EQ(state->tools.gShadowEffectColour, 255);
         }},
        {"effect number while the effect is on",
         [&] {
             // The back colour is itself the switch that the bar's event reads. Setting it
             // directly turns the effect on without running the mouse handler, so the result comes
             // from the bar alone.
             f->Text13.setBackColor(pictavo::ColourToolOn);
             f->HScroll5.setValue(3);
         },
         [&] {
             EXPECT_EQ(f->Text13.Text(), "  3");
             EXPECT_EQ(state->tools.gShadowEffectColour, 0xBB000A);
         }},
        {"effect switched on", [&] { forms::sim::mouseDown(f->Text13, forms::vbLeftButton, 0, 2, 2); },
         [&] {
             EXPECT_EQ(f->Text13.BackColor(), pictavo::ColourToolOn);
             // On is held twice, in the back colour and in gShadowEffect, and both must change
             // together.
             EXPECT_TRUE(state->tools.gShadowEffect.Equals(1));
             EXPECT_EQ(f->Text13.Text(), "  1");
             EXPECT_EQ(state->tools.gShadowEffectColour, 0x0000FF);
         }},
        {"effect switched off",
         [&] {
             // The first press switches on and the second off, so the check sees a return from the
             // on state and not the start-up values.
             forms::sim::mouseDown(f->Text13, forms::vbLeftButton, 0, 2, 2);
             forms::sim::mouseDown(f->Text13, forms::vbLeftButton, 0, 2, 2);
         },
         [&] {
             EXPECT_EQ(f->Text13.BackColor(), pictavo::ColourToolOff);
             EXPECT_TRUE(state->tools.gShadowEffect.Equals(0));
             EXPECT_EQ(f->Text13.Text(), " Off");
         }},
        {"right button on the effect switch: the colour only",
         [&] {
             // Moving the bar while the effect is off does not store the colour, as the earlier
             // case shows. The 0x00FF00 of number 2 therefore comes from the right press.
             f->HScroll5.setValue(2);
             forms::sim::mouseDown(f->Text13, forms::vbRightButton, 0, 2, 2);
         },
         [&] {
             EXPECT_EQ(f->Text13.BackColor(), pictavo::ColourToolOff);
             EXPECT_EQ(state->tools.gShadowEffectColour, 0x00FF00);
         }},
        {"Bold sets the canvas font", [&] { f->Check6.setValue(forms::vbChecked); },
         [&] { EXPECT_TRUE(f->Picture1.FontBold()); }},
        {"Bold in Draw mode changes nothing",
         [&] {
             // Draw mode has to be on before the box is ticked, since the box's event looks at the
             // mode at that moment.
             f->Option8.setValue(true);
             f->Check6.setValue(forms::vbChecked);
         },
         [&] {
             EXPECT_FALSE(f->Picture1.FontBold());
             EXPECT_TRUE(Canvas(f->Picture1).otherThan(kGrey).empty());
         }},
        {"Under and Italic leave the canvas font",
         [&] {
             // Unlike Bold, these two are applied to the printed line only, so the canvas font
             // must stay plain.
             f->Check13.setValue(forms::vbChecked);
             f->Check14.setValue(forms::vbChecked);
         },
         [&] {
             EXPECT_FALSE(f->Picture1.FontUnderline());
             EXPECT_FALSE(f->Picture1.FontItalic());
         }},
        {"outline weight Fine to Thin", [&] { forms::sim::click(f->Label47); },
         [&] {
             EXPECT_EQ(f->Label47.Caption(), "Thin outline");
             EXPECT_TRUE(state->tools.gOutlineWeight.Equals(pictavo::OutlineThin));
         }},
        {"outline weight Fine, Thin, Bold and back",
         [&] {
             // Three clicks make one full round and end on the weight it began with.
             for (int i = 0; i < 3; ++i)
                 forms::sim::click(f->Label47);
         },
         [&] {
             EXPECT_EQ(f->Label47.Caption(), "Fine outline");
             EXPECT_TRUE(state->tools.gOutlineWeight.Equals(pictavo::OutlineFine));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto station = startStation();
        prepareTextTool(*station);
        // Both pointers lead into this pass's station, so they are set again on each pass and must
        // not be used after it ends.
        f = &station->main;
        state = &station->state;
        c.act();
        c.check();
    }
}

class AttributeRedraw : public ToolsFixture {};

TEST_F(AttributeRedraw, AChangeShowsThePendingTextAgainOrOnlyClearsWithNothingPending)
{
    struct Case {
        const char* name;
        bool pending;
        std::function<void()> act;
        gdi::COLORREF shows; // kGrey: nothing is left on the canvas
    };
    const Case cases[] = {
        {"Bold", true, [&] { f.Check6.setValue(forms::vbChecked); }, kTextColour},
        {"Italic", true, [&] { f.Check14.setValue(forms::vbChecked); }, kTextColour},
        {"shadow depth", true, [&] { f.VScroll1.setValue(5); }, kShadowColour},
        {"outline colour", true, [&] { f.HScroll4.setValue(1); }, kShadowColour},
        {"outline weight with nothing pending", false, [&] { forms::sim::click(f.Label47); }, kGrey},
        {"shadow depth with nothing pending", false, [&] { f.VScroll1.setValue(6); }, kGrey},
    };
    // SET is off while the shadow is switched on, so the preparation has no pending text to show.
    f.Command47.setBackColor(pictavo::ColourSetOff);
    f.Check17.setValue(forms::vbChecked);
    state.tools.gShadowDepth = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pend("Hi", 40, 40);
        // Lies well away from the text at (40, 40). In the rows with nothing pending it must
        // disappear too, which shows that the control clears the canvas even when it prints
        // nothing.
        f.Picture1.Line(200, 200, 210, 210, kTextColour, forms::LineBox::BF); // shown before
        // pend() leaves SET armed, so these rows disarm it and keep the text and its position.
        if (!c.pending)
            f.Command47.setBackColor(pictavo::ColourSetOff);
        c.act();
        const Canvas shown = canvas();
        if (c.shows == kGrey) {
            EXPECT_TRUE(shown.otherThan(kGrey).empty());
        } else {
            EXPECT_FALSE(shown.inkOf(c.shows).empty());
        }
        // Bold, Italic and the outline colour stay as earlier rows left them. The two shadow depth
        // rows use 5 and 6 so that the bar really changes each time.
        f.Picture1.Cls();
    }
}

} // namespace
} // namespace tools_test
