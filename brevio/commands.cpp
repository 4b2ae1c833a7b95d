// The buttons of the RX and TX frames, the mode lists, the menus and the toolbar of RX options.
// Each command only asks the engine; the poll shows what the engine then does.

#include "brevio/terminal.h"

#include "platform/forms/clipboard.h"

namespace brevio {

// The choice rests on the status the last poll stored, so the button acts on the state its caption
// shows. The caption turns only when Timer_Timer sees the receiving bit change.
void Terminal::BRX_Click()
{
    if ((s_.EngineStatus & HVX_STATUS_RECEIVING) != 0) {
        engine_.hvxStopScan(-1);
    } else {
        engine_.hvxStartScan(selectedMode(form_.CbRX));
    }
}

void Terminal::BTX_Click()
{
    if ((s_.EngineStatus & HVX_STATUS_SENDING) != 0) {
        engine_.hvxSendStop();
    } else {
        engine_.hvxSendPic(selectedMode(form_.CbTX));
        s_.TxIsPicture = true;
    }
}

void Terminal::BTUNE_Click()
{
    if ((s_.EngineStatus & HVX_STATUS_SENDING) != 0) {
        engine_.hvxSendStop();
        if (!s_.TxIsPicture) {
            return; // the tone that was sounding is only stopped
        }
    }
    engine_.hvxSendTone(s_.TuneFreq);
    s_.TxIsPicture = false;
}

void Terminal::BTUNE_MouseDown(int button, int, float, float)
{
    if (button == forms::vbRightButton) {
        s_.TuneFreq = otherTuneFreq(s_.TuneFreq);
        UpdateControls();
    }
}

void Terminal::BRESYNC_Click() { engine_.hvxReSync(); }

void Terminal::CbRX_Click()
{
    const std::int32_t mode = selectedMode(form_.CbRX);
    // Timer_Timer stores the engine's mode in RxMode before it selects the list entry, so a click
    // event from that selection ends here and does not restart the reception that has just begun.
    if (mode == s_.RxMode) {
        return;
    }
    UpdateRxMode();
    if ((s_.EngineStatus & HVX_STATUS_RECEIVING) != 0) {
        // A running scan is stopped and started anew, so that the chosen mode applies at once;
        // UpdateRxMode has already set the picture size for it.
        engine_.hvxStopScan(1);
        engine_.hvxStartScan(mode);
    }
}

void Terminal::CbTX_Click()
{
    if (selectedMode(form_.CbTX) != s_.TxMode) {
        UpdateTxMode();
    }
}

void Terminal::showTxTab()
{
    // loadPictureOntoTx and KP_Click call PBPIC_Paint after this, and that paints by PicTab, so it
    // is set here directly.
    s_.PicTab = PicTabTx;
    form_.TabStrip.selectTab(PicTabTx);
}

void Terminal::loadPictureOntoTx(const std::function<void(gdi::HBITMAP picture, RECT& size)>& draw)
{
    // Emptied so that a cancelled dialog leaves no name; an earlier choice would otherwise be
    // loaded again.
    form_.OpenDialog.setFileName("");
    forms::Picture picture;
    try {
        form_.OpenDialog.ShowOpen();
        if (!form_.OpenDialog.FileName().empty()) {
            showTxTab();
            forms::Screen().setMousePointer(forms::vbHourglass);
            picture = forms::LoadPicture(form_.OpenDialog.FileName());
            RECT size{};
            if (engine_.hvxGetDIBSize(&size, picture.Handle()) != 0) {
                draw(picture.Handle(), size);
                // Must follow the drawing: it takes the finished TxDib as the source for later
                // mode changes.
                keepComposedTx();
                PBPIC_Paint();
            }
        }
    } catch (const EngineFailure&) {
        // EngineFailure is itself a std::exception, so without this handler the next one would
        // swallow it and the program would run on without its engine.
        throw;
    } catch (const std::exception&) {
        // A file that is no picture leaves the TX picture as it was.
    }
    forms::Screen().setMousePointer(forms::vbDefault);
}

void Terminal::KL_Click()
{
    loadPictureOntoTx([this](gdi::HBITMAP picture, RECT& size) {
        engine_.hvxDrawDIBbmp(s_.TxDib, &s_.TxImageRect, picture, &size, HVX_DRAW_MODE);
    });
}

void Terminal::KLO_Click()
{
    loadPictureOntoTx([this](gdi::HBITMAP picture, RECT& size) {
        const Offset at = overlayOffset(s_.TxImageRect, size);
        engine_.hvxDrawTransDIBbmp(s_.TxDib, at.x, at.y, picture, -1);
    });
}

void Terminal::keepComposedTx()
{
    // Created at the first composed picture and reused after that, with the same size as TxDib. A
    // handle of 0 means nothing has been composed, which fitComposedTxToMode and Form_Unload test.
    if (s_.TxComposedDib == 0) {
        s_.TxComposedDib = engine_.hvxCreateDIB(800, 616);
    }
    engine_.hvxDrawDIBbmp(s_.TxComposedDib, &s_.TxImageRect, s_.TxDib, &s_.TxImageRect, HVX_DRAW_MODE);
    s_.TxComposedRect = s_.TxImageRect;
}

void Terminal::fitComposedTxToMode()
{
    // Nothing composed yet, or a mode without a picture size: the TX picture stays as it is.
    if (s_.TxComposedDib == 0 || s_.TxImageRect.right <= 0 || s_.TxImageRect.bottom <= 0) {
        return;
    }
    // Scaling from the kept copy, not from TxDib, stops losses adding up: a picture composed at
    // 320x256, shown at 160x128 and back at 320x256 is drawn from the 320x256 copy both times.
    engine_.hvxDrawDIBbmp(s_.TxDib, &s_.TxImageRect, s_.TxComposedDib, &s_.TxComposedRect, HVX_DRAW_MODE);
}

bool Terminal::clipboardHasBitmap() const { return forms::Clipboard::GetFormat(forms::vbCFBitmap); }

void Terminal::KE_Click()
{
    const bool canPaste = clipboardHasBitmap();
    form_.KP.setEnabled(canPaste);
    form_.BPASTE.setEnabled(canPaste);
}

void Terminal::KC_Click()
{
    // A mode without a picture size has nothing to copy.
    if (s_.RxImageRect.right <= 0 || s_.RxImageRect.bottom <= 0) {
        return;
    }
    // RxDib is 800x616 whatever the mode, so the used part goes into a temporary DIB of its exact
    // size, deleted once hvxCopyDIB is done.
    const std::int32_t copy = engine_.hvxCreateDIB(s_.RxImageRect.right, s_.RxImageRect.bottom);
    engine_.hvxDrawDIBbmp(copy, &s_.RxImageRect, s_.RxDib, &s_.RxImageRect, HVX_DRAW_MODE);
    engine_.hvxCopyDIB(copy);
    engine_.hvxDeleteDIB(copy);
}

void Terminal::KP_Click()
{
    forms::Screen().setMousePointer(forms::vbHourglass);
    const std::int32_t pasted = engine_.hvxPasteDIB();
    if (pasted != 0) {
        showTxTab();
        RECT size{};
        if (engine_.hvxGetDIBSize(&size, pasted) != 0) {
            engine_.hvxDrawDIBbmp(s_.TxDib, &s_.TxImageRect, pasted, &size, HVX_DRAW_MODE);
            keepComposedTx();
            PBPIC_Paint();
        }
        // The pasted DIB is this method's to delete, and it is released even when its size could
        // not be read.
        engine_.hvxDeleteDIB(pasted);
    }
    forms::Screen().setMousePointer(forms::vbDefault);
}

void Terminal::setTuneControl(std::int32_t word)
{
    s_.TuneControl = word;
    engine_.hvxSetTuneControl(s_.TuneControl);
    UpdateViewMenu();
}

void Terminal::KV1_Click() { setTuneControl(tuneWordSpectrumOff(s_.TuneControl)); }
void Terminal::KV2_Click() { setTuneControl(tuneWordSpectrumFft(s_.TuneControl)); }
void Terminal::KV3_Click() { setTuneControl(tuneWordSpectrumFm(s_.TuneControl)); }

void Terminal::UpdateViewMenu()
{
    form_.KV1.setChecked(false);
    form_.KV2.setChecked(false);
    form_.KV3.setChecked(false);
    switch (viewMenuEntry(s_.TuneControl)) {
    case 2: form_.KV2.setChecked(true); break;
    case 3: form_.KV3.setChecked(true); break;
    default: form_.KV1.setChecked(true); break;
    }
}

void Terminal::KS_Click()
{
    if (engine_.hvxOption() == 0) {
        return;
    }
    // The option call may have changed the words. Passing -1 reads them back; a stale copy would
    // be written over the new settings at the next toolbar click.
    s_.TxControl = engine_.hvxSetTxControl(-1);
    s_.RxControl = engine_.hvxSetRxControl(-1);
    UpdateControls();
    ShowSampleFreqs();
}

void Terminal::TB_ButtonClick(forms::ToolbarButton& button)
{
    switch (button.Index()) {
    case 1:
        s_.RxControl = withBit(s_.RxControl, HVX_RX_AFC, button.Value() != 0);
        engine_.hvxSetRxControl(s_.RxControl);
        break;
    case 2:
        s_.RxControl = withBit(s_.RxControl, HVX_RX_LMS, button.Value() != 0);
        engine_.hvxSetRxControl(s_.RxControl);
        break;
    default:
        engine_.hvxCorrectSlant();
        ShowSampleFreqs();
        break;
    }
}

} // namespace brevio
