// Start-up, the 200 ms poll that follows the engine, the state procedures and shutdown.

#include "brevio/terminal.h"

#include "common/sound_problem.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/units.h"

namespace brevio {

namespace {
std::int32_t scaleSize(float value) { return forms::roundHalfEven(value); }
} // namespace

void Terminal::Form_Load()
{
    // The state is set before the engine exists and the lists are filled, because painting and
    // click handlers that run during loading read it.
    s_.ClipPollCountdown = 0;
    s_.SpecLowFreq = 700;
    s_.SpecSpan = 2000;
    s_.TxIsPicture = false;
    s_.TuneFreq = 1750;
    s_.PicTab = PicTabRx;
    form_.TabStrip.selectTab(PicTabRx);

    engine_.hvxCreate(form_.hWnd(), 0);
    engine_.hvxSetSpecRange(s_.SpecLowFreq, s_.SpecSpan);

    s_.TxControl = engine_.hvxSetTxControl(-1);
    s_.RxControl = engine_.hvxSetRxControl(-1);
    s_.TuneControl = engine_.hvxSetTuneControl(-1);
    // 0 stands for an idle engine, so the first status with a receiving or sending bit counts as a
    // change in the poll.
    s_.EngineStatus = 0;

    form_.setCaption(windowCaption(engine_.BrevioEngineString(engine_.hvxGetVersion())));

    // The RX and TX pictures live in DIBs of one fixed size; RxImageRect and TxImageRect mark the
    // part a mode uses, so a mode change needs no new DIB.
    s_.RxDib = engine_.hvxCreateDIB(800, 616);
    engine_.hvxFillDIB(s_.RxDib, engine_.hvxGetClearColor());
    s_.TxDib = engine_.hvxCreateDIB(800, 616);
    s_.SyncDib = engine_.hvxCreateDIB(320, 256);
    s_.SpecDib = engine_.hvxCreateDIB(scaleSize(form_.PBSPEC.ScaleWidth()), scaleSize(form_.PBSPEC.ScaleHeight()));
    s_.WaterDib = engine_.hvxCreateDIB(scaleSize(form_.PBWATER.ScaleWidth()), scaleSize(form_.PBWATER.ScaleHeight()));
    s_.LevelDib = engine_.hvxCreateDIB(scaleSize(form_.PBLEVEL.ScaleWidth()), scaleSize(form_.PBLEVEL.ScaleHeight()));

    s_.PicViewRect = pictureViewRect(scaleSize(form_.PBPIC.ScaleWidth()), scaleSize(form_.PBPIC.ScaleHeight()));
    // Starting values: UpdateRxMode and UpdateTxMode below replace the two image rectangles, while
    // SyncRect keeps 320x256.
    s_.SyncRect = s_.RxImageRect = s_.TxImageRect = RECT{0, 0, 320, 256};
    s_.LevelRect = RECT{0, 0, scaleSize(form_.PBLEVEL.ScaleWidth()), scaleSize(form_.PBLEVEL.ScaleHeight())};
    s_.SpecRect = RECT{0, 0, scaleSize(form_.PBSPEC.ScaleWidth()), scaleSize(form_.PBSPEC.ScaleHeight())};
    s_.WaterRect = RECT{0, 0, scaleSize(form_.PBWATER.ScaleWidth()), scaleSize(form_.PBWATER.ScaleHeight())};

    // The engine gets its drawing targets here, before hvxStart sets it running.
    engine_.hvxSetBitmap(s_.RxDib, s_.SyncDib, s_.TxDib);
    engine_.hvxSetTuneBitmap(s_.SpecDib, s_.WaterDib, s_.LevelDib);

    modes_ =
        buildModeList([this](std::int32_t mode) { return engine_.BrevioEngineString(engine_.hvxGetModeName(mode)); });
    for (const std::string& name : modes_.names) {
        form_.CbTX.AddItem(name);
        form_.CbRX.AddItem(name);
    }
    if (!modes_.names.empty()) {
        form_.CbTX.setListIndex(modes_.defaultPosition);
        form_.CbRX.setListIndex(modes_.defaultPosition);
    }

    form_.TB.Buttons(1).setValue((s_.RxControl & HVX_RX_AFC) != 0 ? forms::tbrPressed : forms::tbrUnpressed);
    form_.TB.Buttons(2).setValue((s_.RxControl & HVX_RX_LMS) != 0 ? forms::tbrPressed : forms::tbrUnpressed);
    form_.TB.Buttons(3).setEnabled(false);

    // These need the selected list entries and the control words read above, so they come after
    // both.
    UpdateRxMode();
    UpdateTxMode();
    UpdateControls();
    UpdateViewMenu();
    ShowSampleFreqs();
    engine_.hvxStart();
    PBFQ_Paint();
    // Asked after hvxStart, and last, so that the window is complete behind a message box.
    reportSoundProblem();
}

void Terminal::reportSoundProblem()
{
    const std::string problem = engine_.hvxGetSoundProblem();
    if (!problem.empty())
        forms::MsgBox(pictavo::SoundProblemMessage(problem, "Option, \"Setup SSTV engine\""), forms::vbExclamation,
                      "Brevio");
}

void Terminal::Timer_Timer()
{
    // The bits of this status drive the rest of the poll: redrawn pictures and positions are
    // handled whenever their bit is set, button captions and mode changes only when the word
    // differs from the last one.
    const std::int32_t status = engine_.hvxDoJob(1);

    if ((status & HVX_STATUS_RX_REDRAWN) != 0) {
        // RX drawing does not alter the TX picture, and repainting that would wipe out the
        // progress line.
        if (s_.PicTab != PicTabTx) {
            PBPIC_Paint();
        }
        if (engine_.hvxGetSampleFreq(2) != s_.RxSampleFreq && (s_.RxControl & HVX_RX_AUTO_SLANT) != 0) {
            ShowSampleFreqs();
        }
    }
    if ((status & HVX_STATUS_TUNING) != 0) {
        PBSPEC_Paint();
        PBWATER_Paint();
    }
    PBLEVEL_Paint();

    if ((status & HVX_STATUS_RECEIVING) != 0) {
        // RxPos keeps its last value once the receiving bit drops; receptionComplete below judges
        // the ended reception by it.
        s_.RxPos = engine_.hvxGetPos(0);
        form_.TB.Buttons(3).setEnabled(slantUsable(s_.RxPos, s_.RxControl));
    }
    if ((status & HVX_STATUS_SENDING) != 0) {
        s_.TxPos = engine_.hvxGetPos(1);
        if (s_.PicTab == PicTabTx) {
            UpdateTxCursor(1);
        }
    }

    if (status != s_.EngineStatus) {
        const std::int32_t before = s_.EngineStatus & (HVX_STATUS_RECEIVING | HVX_STATUS_SENDING);
        const std::int32_t now = status & (HVX_STATUS_RECEIVING | HVX_STATUS_SENDING);
        // Stored before UpdateControls, which reads it for the captions; before and now hold the
        // two bits that matter to the buttons.
        s_.EngineStatus = status;
        if ((status & HVX_STATUS_RX_STARTED) != 0) {
            s_.RxMode = engine_.hvxGetMode(0);
            selectMode(form_.CbRX, s_.RxMode);
            UpdateRxMode();
        }
        if (before != now) {
            UpdateControls();
            const bool receptionEnded = (before & HVX_STATUS_RECEIVING) != 0 && (now & HVX_STATUS_RECEIVING) == 0;
            if (receptionEnded && receptionComplete(s_.RxPos, s_.RxImageRect.bottom)) {
                KC_Click();
                selectMode(form_.CbTX, s_.RxMode);
            }
            const bool transmissionEnded = (before & HVX_STATUS_SENDING) != 0 && (now & HVX_STATUS_SENDING) == 0;
            if (transmissionEnded) {
                UpdateTxCursor(0);
            }
        }
        if ((status & HVX_STATUS_FSKID) != 0) {
            form_.LID.setCaption(engine_.BrevioEngineString(engine_.hvxGetFSKID()));
        }
    }

    if (clipboardPollDue(s_.ClipPollCountdown)) {
        form_.BPASTE.setEnabled(clipboardHasBitmap());
    }
    if ((status & HVX_STATUS_REPORT) != 0) {
        // Comes last because its message box lets further polls run inside this one; by now s_
        // holds the new status.
        tellReports();
    }
}

// What the engine reports as it happens (a transmission it could not key, a sound device lost or
// back), once each, in a box of its own. A box lets the poll run: what comes meanwhile waits its
// turn.
void Terminal::tellReports()
{
    // The engine's reports are fetched even while a box is open, so a nested poll adds them to the
    // queue and leaves; the loop of the outer call shows them when its box closes.
    for (std::string report = engine_.hvxGetReport(); !report.empty(); report = engine_.hvxGetReport()) {
        reports_.push_back(report);
    }
    if (telling_) {
        return;
    }
    telling_ = true;
    while (!reports_.empty()) {
        const std::string text = reports_.front();
        reports_.pop_front();
        const bool back = text.starts_with("The sound device is back");
        forms::MsgBox(text, back ? forms::vbInformation : forms::vbExclamation, "Brevio");
    }
    telling_ = false;
}

void Terminal::UpdateControls()
{
    // Works from s_ alone, so the state must be changed before the call. While sending, BTUNE is
    // disabled and BTX reads "Stop", so BTX ends a tone as well.
    const bool sending = (s_.EngineStatus & HVX_STATUS_SENDING) != 0;
    form_.BTX.setCaption(sending ? "Stop" : "TX");
    form_.CbTX.setEnabled(!sending);
    form_.BTUNE.setEnabled(!sending);

    const bool receiving = (s_.EngineStatus & HVX_STATUS_RECEIVING) != 0;
    form_.BRX.setCaption(receiving ? "Stop" : "RX");
    form_.BRESYNC.setEnabled(receiving);

    form_.BTUNE.setCaption(std::to_string(s_.TuneFreq));
    form_.LID.setEnabled((s_.RxControl & HVX_RX_FSKID) != 0);
}

void Terminal::UpdateRxMode()
{
    s_.RxMode = selectedMode(form_.CbRX);
    s_.RxImageRect = imageRect(engine_.hvxGetImageSize(s_.RxMode));
}

void Terminal::UpdateTxMode()
{
    s_.TxMode = selectedMode(form_.CbTX);
    s_.TxImageRect = imageRect(engine_.hvxGetImageSize(s_.TxMode));
    const std::int32_t size = engine_.hvxGetModeSize(s_.TxMode);
    form_.LSTX.setCaption(txModeCaption(size, engine_.hvxGetModeLength(s_.TxMode)));
    // Needs the new TxImageRect, and must run before the repaint, which would otherwise show the
    // picture at the old scale.
    fitComposedTxToMode();
    if (s_.PicTab == PicTabTx) {
        PBPIC_Paint();
    }
}

void Terminal::Form_Unload()
{
    // The timer stops first, so that no poll calls a deleted engine.
    form_.Timer.setEnabled(false);
    if (ended_) {
        return;
    }
    // The engine is deleted before the DIBs it was given to draw into.
    engine_.hvxDelete();
    for (std::int32_t dib : {s_.RxDib, s_.TxDib, s_.SyncDib, s_.SpecDib, s_.WaterDib, s_.LevelDib}) {
        engine_.hvxDeleteDIB(dib);
    }
    if (s_.TxComposedDib != 0) {
        engine_.hvxDeleteDIB(s_.TxComposedDib);
    }
}

std::int32_t Terminal::selectedMode(const forms::ComboBox& list) const
{
    const int position = list.ListIndex();
    // No selection, position -1, or a position beyond the list is returned unchanged as the mode
    // number.
    if (position < 0 || position >= static_cast<int>(modes_.numbers.size())) {
        return position;
    }
    return modes_.numbers[static_cast<std::size_t>(position)];
}

void Terminal::selectMode(forms::ComboBox& list, std::int32_t mode)
{
    // A mode the engine reports but does not name has no list position: the list keeps its own.
    if (std::optional<int> position = modes_.positionOf(mode)) {
        list.setListIndex(*position);
    }
}

} // namespace brevio
