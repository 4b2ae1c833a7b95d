// The picture view with its tabs, the tuning displays, the frequency scale, the notch by mouse,
// the TX progress line and the clock captions. The engine draws every picture; these only copy.

#include "brevio/terminal.h"
#include "platform/forms/units.h"

namespace brevio {

void Terminal::TabStrip_Click()
{
    for (std::int32_t tab = 1; tab <= 3; ++tab) {
        if (form_.TabStrip.TabSelected(tab)) {
            s_.PicTab = tab;
            break;
        }
    }
    // Painted even when no tab reads as selected; PicTab then keeps its last value.
    PBPIC_Paint();
}

void Terminal::PBPIC_Paint()
{
    if (!form_.PBPIC.Visible()) {
        return;
    }
    const gdi::HDC dc = form_.PBPIC.hDC();
    switch (s_.PicTab) {
    case PicTabSync: engine_.hvxDrawDIBdc(dc, &s_.PicViewRect, s_.SyncDib, &s_.SyncRect, HVX_DRAW_MODE); break;
    case PicTabRx: engine_.hvxDrawDIBdc(dc, &s_.PicViewRect, s_.RxDib, &s_.RxImageRect, HVX_DRAW_MODE); break;
    default:
        engine_.hvxDrawDIBdc(dc, &s_.PicViewRect, s_.TxDib, &s_.TxImageRect, HVX_DRAW_MODE);
        // The fresh copy has wiped out the progress line. Row -1 tells UpdateTxCursor that there
        // is nothing to erase; an old row would make it XOR a stray line onto the picture.
        s_.TxCursorRow = -1;
        break;
    }
    form_.PBPIC.Refresh();
}

namespace {
void paintDisplay(Engine& engine, forms::PictureBox& box, std::int32_t dib, RECT& rect)
{
    if (!box.Visible()) {
        return;
    }
    // Source and target are the same rectangle, so the copy is unscaled; Form_Load creates each
    // tuning DIB at the scale size of its box for this.
    engine.hvxDrawDIBdc(box.hDC(), &rect, dib, &rect, HVX_DRAW_MODE);
    box.Refresh();
}
} // namespace

void Terminal::PBSPEC_Paint() { paintDisplay(engine_, form_.PBSPEC, s_.SpecDib, s_.SpecRect); }
void Terminal::PBWATER_Paint() { paintDisplay(engine_, form_.PBWATER, s_.WaterDib, s_.WaterRect); }
void Terminal::PBLEVEL_Paint() { paintDisplay(engine_, form_.PBLEVEL, s_.LevelDib, s_.LevelRect); }

void Terminal::PBFQ_Paint()
{
    form_.PBFQ.Cls();
    for (std::int32_t hz : {1200, 1500, 1900, 2300}) {
        DrawFreqMark(hz);
    }
}

void Terminal::DrawFreqMark(std::int32_t hz)
{
    const std::string text = std::to_string(hz);
    const std::int32_t width = forms::roundHalfEven(form_.PBFQ.ScaleWidth());
    const std::int32_t centre = frequencyMarkCentre(hz, s_.SpecLowFreq, s_.SpecSpan, width);
    form_.PBFQ.setCurrentX(
        static_cast<float>(frequencyMarkLeft(centre, forms::roundHalfEven(form_.PBFQ.TextWidth(text)))));
    form_.PBFQ.setCurrentY(0);
    form_.PBFQ.Print(text);
}

void Terminal::PBSPEC_MouseDown(int button, int, float x, float)
{
    if (button == forms::vbLeftButton) {
        s_.NotchFreq = notchFromX(x, s_.SpecLowFreq, s_.SpecSpan, s_.SpecRect.right);
        engine_.hvxSetNotch(s_.NotchFreq);
        return;
    }
    // Another button toggles the notch: -1 reads it, 0 switches it off, and NotchFreq, untouched
    // by the switching, brings it back where it was.
    if (engine_.hvxSetNotch(-1) != 0) {
        engine_.hvxSetNotch(0);
    } else {
        engine_.hvxSetNotch(s_.NotchFreq);
    }
}

void Terminal::PBSPEC_MouseMove(int button, int shift, float x, float y)
{
    // Restricted to the left button, since passing on moves with another button held would toggle
    // the notch again and again.
    if (button == forms::vbLeftButton) {
        PBSPEC_MouseDown(button, shift, x, y);
    }
}

void Terminal::PBWATER_MouseDown(int button, int shift, float x, float y) { PBSPEC_MouseDown(button, shift, x, y); }
void Terminal::PBWATER_MouseMove(int button, int shift, float x, float y) { PBSPEC_MouseMove(button, shift, x, y); }

void Terminal::DrawTxCursor(std::int32_t row)
{
    if (row < 0) {
        return;
    }
    s_.TxCursorRow = row;
    forms::PictureBox& box = form_.PBPIC;
    box.setForeColor(forms::vbWhite);
    // XOR drawing makes the line its own eraser: a second call with the same row restores the
    // picture beneath, with no repaint.
    box.setDrawMode(forms::vbXorPen);
    const auto y = static_cast<float>(s_.PicViewRect.top + row);
    box.Line(static_cast<float>(s_.PicViewRect.left), y, static_cast<float>(s_.PicViewRect.right), y);
    box.setDrawMode(forms::vbCopyPen);
}

void Terminal::UpdateTxCursor(int move)
{
    if (s_.PicTab != PicTabTx || !s_.TxIsPicture || !form_.PBPIC.Visible()) {
        return;
    }
    if (move == 0) {
        // A move of 0 removes the line by repainting, as at the end of a transmission.
        PBPIC_Paint();
        return;
    }
    const std::optional<std::int32_t> row = txCursorRow(s_.TxPos, s_.TxImageRect.bottom);
    if (!row) {
        return;
    }
    if (s_.TxCursorRow >= 0) {
        if (s_.TxCursorRow == *row) {
            return;
        }
        DrawTxCursor(s_.TxCursorRow);
    }
    DrawTxCursor(*row);
}

void Terminal::ShowSampleFreqs()
{
    const std::int32_t master = engine_.hvxGetSampleFreq(0);
    // Kept so that the poll can notice a changed RX clock. The TX value is an offset, added to the
    // master clock below.
    s_.RxSampleFreq = engine_.hvxGetSampleFreq(2);
    form_.FrameRX.setCaption(rxFrameCaption(s_.RxSampleFreq, master));
    form_.FrameTX.setCaption(txFrameCaption(engine_.hvxGetSampleFreq(1) + master));
}

} // namespace brevio
