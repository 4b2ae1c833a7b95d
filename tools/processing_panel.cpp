// The image-processing panel on the canvas or the received picture: the slider of contrast,
// brightness and gamma, the filters, Restore, Accept and Cancel; and the blend ratio slider.

#include <cmath>

#include "common/hvx_calls.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "picture/engine_pictures.h"
#include "picture/picture_auto_save.h"
#include "picture/transmit_picture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
// The middle fits all three adjustments: 50 / 100 gives the 0.5 that contrast and brightness start
// from, 50 / 10 the 5.0 of gamma.
constexpr int kSliderMiddle = 50;
constexpr int kContrast = 0;
constexpr int kBrightness = 1;
constexpr int kGamma = 2;
// A slider position, not a gamma: HScroll6_Change divides by 10, so position 10 stands for 1.0.
constexpr int kGammaLowest = 10;

// Runs a control's own click handler, as another handler runs it.
template <typename Control>
void runClick(Control& control)
{
    // A control without a handler is passed over; an empty one is not called.
    if (control.Click)
        control.Click();
}
} // namespace

// The handlers capture this, so the TextTools object has to live as long as these controls can
// raise events.
void TextTools::wirePanelEvents()
{
    f_.Command13.Click = [this] { skipOnError([&] { Command13_Click(); }); };
    f_.Command49.Click = [this] { skipOnError([&] { Command49_Click(); }); };
    // index is captured by value, because the loop variable is gone by the time a click comes.
    for (int index = 0; index < 3; ++index)
        f_.optProcessor(index).Click = [this, index] { skipOnError([&] { optProcessor_Click(index); }); };
    f_.HScroll6.Change = [this] { skipOnError([&] { HScroll6_Change(); }); };
    f_.PicbufEdit.PictureChanged = [this] { skipOnError([&] { PicbufEdit_PictureChanged(); }); };
    f_.Command39.Click = [this] { skipOnError([&] { Command39_Click(); }); };
    f_.Command41.Click = [this] { skipOnError([&] { Command41_Click(); }); };
    f_.Command42.Click = [this] { skipOnError([&] { Command42_Click(); }); };
    f_.Command43.Click = [this] { skipOnError([&] { Command43_Click(); }); };
    f_.Command50.Click = [this] { skipOnError([&] { Command50_Click(); }); };
    f_.Command40.Click = [this] { skipOnError([&] { Command40_Click(); }); };
    f_.Command38.Click = [this] { skipOnError([&] { Command38_Click(); }); };
    f_.Command27.Click = [this] { skipOnError([&] { Command27_Click(); }); };
    f_.HScroll7.Change = [this] { skipOnError([&] { HScroll7_Change(); }); };
    // Scroll and Change share one method, so the blend also follows the bar while it is being
    // dragged.
    f_.HScroll7.Scroll = [this] { skipOnError([&] { HScroll7_Change(); }); };
}

// Changes only what is seen: gToolState, gProcessSource and the buffers stay as they are, and a
// caller that ends the processing resets them itself.
void TextTools::hidePanel()
{
    f_.Frame9.setVisible(false);
    f_.PicbufVisible.setVisible(false);
}

// PicbufOriginal is the base, PicbufEdit the working copy and PicbufVisible the picture shown; all
// three start out equal.
void TextTools::loadPanelBuffers(const forms::Picture& picture)
{
    f_.PicbufOriginal.setPicture(picture);
    f_.PicbufEdit.setPicture(picture);
    f_.PicbufVisible.setPicture(picture);
}

void TextTools::placePanel(float left, float top)
{
    f_.Frame9.Move(left, top);
    constexpr float kBuffersTop = 8;
    for (picbuf::Picbuf* buffer : {&f_.PicbufOriginal, &f_.PicbufEdit, &f_.PicbufVisible})
        buffer->Move(left, kBuffersTop);
}

void TextTools::openPanel()
{
    t_.gProcContrast = 0.5;
    t_.gProcBrightness = 0.5;
    t_.gProcGamma = 5.0;
    // Set after the three values, because moving the slider can raise HScroll6_Change, which
    // computes with them.
    f_.HScroll6.setValue(kSliderMiddle);
    t_.gToolState = ToolPanelOpen;
    f_.PicbufVisible.setVisible(true);
    f_.Frame9.setVisible(true);
    focusTextBox();
}

void TextTools::Command13_Click()
{
    // These clicks run before the panel is tested, so they also happen when this click only closes
    // the panel.
    if (f_.libraryOpen())
        runClick(f_.Command20);
    f_.Label24.setBackColor(ColourToolOff);
    if (f_.headerSlotsOpen(true))
        runClick(f_.Command35);
    if (f_.headerSlotsOpen(false))
        runClick(f_.Command37);
    if (f_.processingPanelOpen()) {
        hidePanel();
        focusTextBox();
        return;
    }
    t_.gProcessSource = SourceTxPicture;
    placePanel(395, 295); // over the canvas
    if (f_.Option6.Value() || f_.Option7.Value())
        Option1_Click();
    forms::DoEvents();
    // Switched off again, since a handler that ran inside DoEvents may have changed it.
    f_.Label24.setBackColor(ColourToolOff);
    if (f_.Frame7.Visible())
        runClick(f_.Command36);
    // Discards text that is drawn but not set. It has to come before the canvas is read, or that
    // text would enter Image13 and the buffers.
    picture_.Command12_Click();
    hold(f_.Image13, f_.Picture1.Image());
    loadPanelBuffers(f_.Picture1.Image());
    openPanel();
}

// Works as a toggle like Command13_Click, but on the received picture. gProcessSource records the
// choice, and Restore and Accept read it later.
void TextTools::Command49_Click()
{
    if (f_.processingPanelOpen()) {
        hidePanel();
        t_.gProcessSource = SourceTxPicture;
        focusTextBox();
        return;
    }
    t_.gProcessSource = SourceRxPicture;
    placePanel(45, 272); // over the received picture
    f_.Picture19.Cls();
    const EngineState& e = app_.engine;
    // The received picture at the size it was received in, whatever mode was sent since.
    const int width = e.rxPicWidth > 0 ? e.rxPicWidth : e.gPicWidth;
    const int height = e.rxPicHeight > 0 ? e.rxPicHeight : e.gPicHeight;
    const gdi::RECT received{0, 0, width, height};
    const gdi::RECT panelArea{0, 0, 320, 256};
    // Picture19 gets the received area drawn into 320 by 256 and keeps it unprocessed;
    // Command40_Click copies it from there again.
    hvx_.call<hvx::DrawDIBdc>(static_cast<std::int32_t>(f_.Picture19.hDC()), hvx::rect(&panelArea), e.hDibRx,
                              hvx::rect(&received), HVX_DRAW_MODE);
    loadPanelBuffers(f_.Picture19.Image());
    openPanel();
}

// Puts the slider where the chosen adjustment was left; HScroll6_Change asks the option buttons
// which value a movement belongs to.
void TextTools::optProcessor_Click(int index)
{
    if (index == kContrast) {
        // Rounded, not cut: 0.29 * 100 is slightly below 29 in floating point, and a plain cast
        // would move the slider to 28.
        f_.HScroll6.setValue(static_cast<int>(std::lround(t_.gProcContrast * 100)));
    } else if (index == kBrightness) {
        f_.HScroll6.setMin(0);
        f_.HScroll6.setValue(static_cast<int>(std::lround(t_.gProcBrightness * 100)));
    } else if (index == kGamma) {
        f_.HScroll6.setMin(kGammaLowest);
        f_.HScroll6.setValue(static_cast<int>(std::lround(t_.gProcGamma * 10)));
    }
}

// One movement makes two changes to PicbufEdit: the adjustment, which PicbufEdit_PictureChanged
// shows, and the return to the base, which it ignores. Position 70 means contrast or brightness
// 0.7, or gamma 7.0.
void TextTools::HScroll6_Change()
{
    const int value = f_.HScroll6.Value();
    if (f_.optProcessor(kContrast).Value()) {
        t_.gProcContrast = value / 100.0;
        // Contrast and brightness are applied together, so moving one keeps the other. Gamma below
        // is applied to the base alone.
        f_.PicbufEdit.ContrastBrightness(t_.gProcContrast, t_.gProcBrightness);
    } else if (f_.optProcessor(kBrightness).Value()) {
        t_.gProcBrightness = value / 100.0;
        f_.PicbufEdit.ContrastBrightness(t_.gProcContrast, t_.gProcBrightness);
    } else if (f_.optProcessor(kGamma).Value()) {
        t_.gProcGamma = value / 10.0;
        f_.PicbufEdit.Gamma(t_.gProcGamma);
    }
    // The working copy goes back to the base, so the next change starts from it again.
    t_.gProcResetPending = true;
    // The flag must be set before this line; otherwise the event would put the unadjusted base
    // over the result just shown.
    f_.PicbufEdit.setPicture(f_.PicbufOriginal.Picture());
}

// The flag swallows a single event and is then cleared, so exactly one setPicture may follow each
// time it is set.
void TextTools::PicbufEdit_PictureChanged()
{
    if (!t_.gProcResetPending)
        f_.PicbufVisible.setPicture(f_.PicbufEdit.Picture());
    else
        t_.gProcResetPending = false;
}

// Call it after the filter has changed PicbufVisible. Whatever the slider last showed becomes part
// of the base together with the filter.
void TextTools::filterApplied()
{
    // The filtered picture is the slider's new base: filters add up.
    f_.PicbufOriginal.setPicture(f_.PicbufVisible.Picture());
    f_.PicbufEdit.setPicture(f_.PicbufVisible.Picture());
    focusTextBox();
}

// The filters work on PicbufVisible, not PicbufEdit, because PicbufEdit has already gone back to
// the base and no longer holds the slider's adjustment.
void TextTools::Command39_Click()
{
    f_.PicbufVisible.Sharpen();
    filterApplied();
}

void TextTools::Command41_Click()
{
    f_.PicbufVisible.Soften();
    filterApplied();
}

void TextTools::Command42_Click()
{
    f_.PicbufVisible.Grey();
    filterApplied();
}

void TextTools::Command43_Click()
{
    f_.PicbufVisible.Negative();
    filterApplied();
}

void TextTools::Command50_Click()
{
    f_.PicbufVisible.NoiseFilter();
    filterApplied();
}

void TextTools::ResetScrollDefaults()
{
    f_.HScroll6.setValue(kSliderMiddle);
    t_.gProcContrast = 0.5;
    t_.gProcBrightness = 0.5;
    t_.gProcGamma = 5.0;
}

void TextTools::Command40_Click()
{
    // Comes before the buffers are loaded: moving the slider can still draw an adjustment of the
    // old base, which the pictures set below then replace.
    ResetScrollDefaults();
    const forms::Picture source =
        t_.gProcessSource == SourceRxPicture ? f_.Picture19.Image().copy() : f_.Picture1.Image().copy();
    f_.PicbufVisible.setPicture(source);
    f_.PicbufEdit.setPicture(source);
    f_.PicbufOriginal.setPicture(source);
    focusTextBox();
}

// Only the hiding is guarded, so the turn is forgotten and the state set to ToolIdle after it in
// either case.
void TextTools::closePanelAtRest()
{
    skipOnError([&] { hidePanel(); });
    picture_.forgetTurn();
    t_.gToolState = ToolIdle;
}

// Uses the same size rule as Command49_Click, so the 320 by 256 panel picture goes back over the
// area it was drawn from.
void TextTools::takeIntoReceivedPicture(const forms::Picture& accepted)
{
    // A reception under way owns the engine's RX picture: its lines are not overwritten.
    if (f_.receiving())
        return;
    const EngineState& e = app_.engine;
    const int width = e.rxPicWidth > 0 ? e.rxPicWidth : e.gPicWidth;
    const int height = e.rxPicHeight > 0 ? e.rxPicHeight : e.gPicHeight;
    // Back to the size it was received in, so the RX views, Copy RX and the next Adj RX show the result.
    const gdi::RECT received{0, 0, width, height};
    engine_pictures::hvxDrawDIBbmp(hvx_, e.hDibRx, &received, accepted.Handle(), nullptr, HVX_DRAW_MODE);
}

void TextTools::Command38_Click()
{
    if (t_.gProcessSource != SourceRxPicture) {
        skipOnError([&] { setPictureFrom(f_.Picture1, f_.PicbufVisible.Picture()); });
        skipOnError([&] { makePermanent(f_.Picture1); });
        // Image6 has to follow the canvas, because endTrial copies Image6 back and would otherwise
        // return the unprocessed picture.
        skipOnError([&] { hold(f_.Image6, f_.Picture1.Image()); });
        closePanelAtRest();
    } else {
        // The row moves up from its oldest end: 18 to 19, 17 to 18, 12 to 17. In the opposite
        // order one picture would fill every place.
        skipOnError([&] { f_.Image19.setPicture(f_.Image18.Picture()); });
        skipOnError([&] { f_.Image18.setPicture(f_.Image17.Picture()); });
        skipOnError([&] { f_.Image17.setPicture(f_.Image12.Picture()); });
        const forms::Picture accepted = f_.PicbufVisible.Picture();
        skipOnError([&] { f_.Image12.setPicture(accepted); });
        skipOnError([&] { takeIntoReceivedPicture(accepted); });
        // Stored and pruned as a received picture is; nothing is written or deleted without Auto-Save.
        if (f_.Check8.Value() == forms::vbChecked) {
            skipOnError([&] { autoSave_.autoSavePicture(accepted); });
            // Asked for after the save; an empty notice shows no box. The panel is still open
            // while the message is up.
            if (const std::string notice = autoSave_.takeNotice(); !notice.empty())
                skipOnError([&] { forms::MsgBox(notice, forms::vbExclamation); });
        }
        t_.gProcessSource = SourceTxPicture;
        closePanelAtRest();
    }
    skipOnError([&] { f_.File2.Refresh(); });
    focusTextBox();
}

// Nothing has to be undone, since the slider and filters change only the buffers, not the canvas
// or the received picture.
void TextTools::Command27_Click()
{
    t_.gProcessSource = SourceTxPicture;
    closePanelAtRest();
    focusTextBox();
}

void TextTools::HScroll7_Change()
{
    // Ten percent a step: position 3 gives 30.
    const int percent = f_.HScroll7.Value() * 10;
    picture_.weighBlend(percent);
}

} // namespace pictavo
