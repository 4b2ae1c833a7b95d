// Send Hi-Res: a picture shown in the crop window's 640 x 512 area and sent from there at the TX
// mode's full size, with a half-size copy left on the canvas.

#include "common/crop_area.h"
#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "engine/engine_values.h"
#include "library/library.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "tools/text_tools.h"
#include "windows/form_crop.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr const char* kQuestionTitle = "Send Full Picture Direct, untouched without edit.";
constexpr const char* kQuestion = "SEND THIS PICTURE NOW?\r"
                                  "For highest possible TX quality with Hi-Res picture input\r"
                                  "when using 640*496 modes or better.\r"
                                  "No edit is possible. You must make picture the correct size.\r"
                                  "Some parameters of the Halvex Engine may need to be changed\r"
                                  "for best RX quality in ideal RX conditions.";

// The buttons that sendHiRes hides while the question is open; closeCropWindow shows the same set
// again.
std::vector<forms::CommandButton*> cropButtons(FormCrop& crop)
{
    return {&crop.Command1, &crop.Command2, &crop.Command3, &crop.Command4,
            &crop.Command5, &crop.Command6, &crop.Command7, &crop.Command8};
}

} // namespace

void EngineControl::Command34_Click() { sendHiRes(true, {}); }

void EngineControl::Command34_OLEDragDrop(const std::vector<std::string>& files) { sendHiRes(false, files); }

// Backs up the canvas, loads the crop window, gets the picture into it and asks the operator; then
// it either sends or puts the canvas back. Past the first two tests there is no early return, so
// closeCropWindow runs for both outcomes and undoes the changes made to the window.
void EngineControl::sendHiRes(bool fromDialog, const std::vector<std::string>& files)
{
    if (!fromDialog && files.empty())
        return;
    // A running transmission, a request the pump has not seen yet, or a held tone: nothing changes.
    if (form_.transmitting() || sendRequested_ || state_.engine.gToneOn == 1)
        return;
    // The backup has a holder of its own: Picture14 carries the date-stamp strip.
    hiResBackup_ = form_.Picture1.Image().copy();
    FormCrop& crop = crop_;
    std::string caption;
    if (fromDialog) {
        skipOnError([&] {
            forms::Load(crop);
            // Saved for closeCropWindow to put back; a dropped file leaves the caption alone.
            caption = crop.Caption();
            crop.setCaption("TX Picture");
        });
    } else {
        skipOnError([&] { forms::Load(crop); });
    }
    skipOnError([&] {
        for (forms::CommandButton* b : cropButtons(crop))
            b->setVisible(false);
    });
    bool shown = false;
    if (fromDialog) {
        library_.loadpic_Click();
        forms::DoEvents();
        // The load command shows the window only when a picture was chosen.
        shown = crop.Visible();
    } else {
        // closeCropWindow moves the area back to 120.
        skipOnError([&] { crop.Picture1.setLeft(940); });
        // Only the first of several dropped files is used.
        shown = drawDroppedPicture(files.front());
    }
    // The question is not asked when there is no picture to show.
    const bool ok = shown && askToSendHiRes();
    if (!ok) {
        skipOnError([&] { crop.Hide(); });
        skipOnError([&] { form_.Picture1.setPicture(hiResBackup_); });
    } else {
        skipOnError([&] {
            // The whole crop area is scaled into the 320 x 256 canvas, so 640 x 512 becomes
            // exactly half in both directions. The canvas is filled with colour 0 first.
            const gdi::RECT cropArea{0, 0, static_cast<std::int32_t>(crop.Picture1.ScaleWidth()),
                                     static_cast<std::int32_t>(crop.Picture1.ScaleHeight())};
            const gdi::RECT canvasArea{0, 0, 320, 256};
            // AutoRedraw has to be on before the drawing, so that it lands in the Image that is
            // taken as the picture below.
            form_.Picture1.setAutoRedraw(true);
            form_.Picture1.Line(0, 0, 320, 256, 0, forms::LineBox::BF);
            hvx_.call<hvx::DrawDIBdc>(static_cast<std::int32_t>(form_.Picture1.hDC()), hvx::rect(&canvasArea),
                                      static_cast<std::int32_t>(crop.Picture1.Picture().Handle()), hvx::rect(&cropArea),
                                      HVX_DRAW_MODE);
            form_.Picture1.setPicture(form_.Picture1.Image());
            form_.Image6.setPicture(form_.Picture1.Image());
            form_.Picture1.setAutoRedraw(false);
        });
        if (form_.processingPanelOpen())
            tools_.Command13_Click();
        // What is sent is the crop window's own picture, not the small canvas copy. The handle
        // belongs to crop.Picture1, so closeCropWindow, which unloads that window, must come after
        // this call.
        sendFromPicture(static_cast<std::int32_t>(crop.Picture1.Picture().Handle()));
    }
    closeCropWindow(fromDialog, caption);
}

// Loads the file through PicbufVisible, parks it in Picture3 and draws it from there into the crop
// window. The result tells whether the file gave a picture.
bool EngineControl::drawDroppedPicture(const std::string& file)
{
    FormCrop& crop = crop_;
    // Stays empty if a step of the loading fails, so the one test below covers an error as well as
    // a file that gave nothing.
    forms::Picture picture;
    skipOnError([&] {
        form_.PicbufVisible.setFilename(file);
        // Sent from what the crop area shows.
        form_.PicbufVisible.Load({kCropAreaWidth, kCropAreaHeight});
        picture = form_.PicbufVisible.Picture();
    });
    if (!picture) {
        forms::MsgBox("Cannot read the picture " + file + ". Nothing is sent.", forms::vbOKOnly);
        return false;
    }
    skipOnError([&] {
        form_.Picture3.setAutoRedraw(true);
        // Picture3 supplies the handle that DrawDIBdc reads below, so it must be filled before the
        // drawing.
        form_.Picture3.setPicture(picture);
        crop.Show();
    });
    const int width = picture.pixelWidth();
    const int height = picture.pixelHeight();
    // Fitted as a loaded picture is: the whole picture inside the 640 x 512 area.
    const gdi::RECT fitted = FitIntoCropArea(width, height);
    const gdi::RECT whole{0, 0, width, height};
    skipOnError([&] {
        hvx_.call<hvx::DrawDIBdc>(static_cast<std::int32_t>(crop.Picture1.hDC()), hvx::rect(&fitted),
                                  static_cast<std::int32_t>(form_.Picture3.Picture().Handle()), hvx::rect(&whole),
                                  HVX_DRAW_MODE);
    });
    forms::DoEvents();
    skipOnError([&] {
        // sendHiRes scales and sends Picture(), not Image(), so what was just drawn has to be made
        // the picture here.
        crop.Picture1.setPicture(crop.Picture1.Image());
        crop.setVisible(true);
    });
    return true;
}

bool EngineControl::askToSendHiRes()
{
    state_.engine.gEngineResult = forms::MsgBox(kQuestion, forms::vbOKCancel, kQuestionTitle);
    // Only Cancel refuses; the raw answer also stays in gEngineResult.
    return state_.engine.gEngineResult != forms::vbCancel;
}

// Runs after sending and after a refusal alike. The steps are guarded separately, so that a
// failure in one group does not keep the next from running.
void EngineControl::closeCropWindow(bool fromDialog, const std::string& caption)
{
    FormCrop& crop = crop_;
    skipOnError([&] {
        for (forms::CommandButton* b : cropButtons(crop))
            b->setVisible(true);
        crop.Picture1.setLeft(120);
    });
    skipOnError([&] {
        // By now the canvas holds either the small copy or the restored backup; Image6 is brought
        // into line with it.
        form_.Picture1.setPicture(form_.Picture1.Image());
        form_.Image6.setPicture(form_.Picture1.Image());
    });
    if (fromDialog)
        skipOnError([&] { crop.setCaption(caption); });
    // Last of the window steps, because the ones above still use its controls.
    skipOnError([&] { forms::Unload(crop); });
    focusWaterfall();
}

} // namespace pictavo
