/*
 * Carries the engine from binding to deletion and ties the main window's controls to their
 * handlers. The constructor only wires events; bindAndStart() then checks the version, creates the
 * engine and its pictures, fills the mode list, restores the saved choices and shows the window.
 * The steps share the picture handles, modes and last option word in the engine state, which the
 * pump reads on each tick, so their order matters. deleteEngine() undoes createEngine() at
 * shutdown, stopping the pump first.
 */
#include "engine/engine_control.h"

#include <cmath>

#include "common/library_file.h"
#include "common/sound_problem.h"
#include "common/step_guard.h"
#include "common/tune_words.h"
#include "engine/engine_values.h"
#include "library/library.h"
#include "logbook/headers.h"
#include "logbook/logbook.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "platform/forms/units.h"
#include "platform/picbuf/picbuf.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"
#include "windows/form_setup.h"

namespace pictavo {
namespace {

// The last mode number asked for, itself included: at most 51 names are read.
constexpr int kModeListEnd = 50;
constexpr std::size_t kSoundProblemLength = 512;

// A half goes to the even neighbour: 100.5 gives 100 and 101.5 gives 102.
int innerPixels(float scaled) { return forms::roundHalfEven(scaled); }

} // namespace

EngineControl::EngineControl(FormMain& form, FormSetup& setup, FormCrop& crop, AppState& state, Engine& hvx,
                             Neighbours neighbours)
    : form_(form),
      setup_(setup),
      crop_(crop),
      state_(state),
      hvx_(hvx),
      logbook_(neighbours.logbook),
      tools_(neighbours.tools),
      library_(neighbours.library),
      picture_(neighbours.picture),
      autoSave_(neighbours.autoSave)
{
    // The handlers hold this pointer, so the forms must not raise events once this object is gone.
    wireEvents();
    wireSetupEvents();
    // Back to 0 when the library closes, which makes the pump draw the small displays again
    // instead of the large view.
    library_.libraryClosed = [this] { state_.engine.gLargeRxView = 0; };
}

void EngineControl::wireEvents()
{
    form_.Timer1.TimerEvent = [this] { Timer1_Timer(); };
    form_.Command3.Click = [this] { Command3_Click(); };
    form_.Command1.Click = [this] { Command1_Click(); };
    form_.Command7.Click = [this] { Command7_Click(); };
    form_.Command45.Click = [this] { Command45_Click(); };
    form_.Command11.Click = [this] { Command11_Click(); };
    form_.Command48.MouseDown = [this](int b, int s, float x, float y) { Command48_MouseDown(b, s, x, y); };
    form_.Command48.MouseUp = [this](int b, int s, float x, float y) { Command48_MouseUp(b, s, x, y); };
    form_.Command26.MouseDown = [this](int b, int s, float x, float y) { Command26_MouseDown(b, s, x, y); };
    form_.Command34.Click = [this] { Command34_Click(); };
    // The button takes pictures dropped from the desktop.
    form_.Command34.setOLEDropMode(forms::vbOLEDropManual);
    form_.Command34.OLEDragDrop = [this](const std::vector<std::string>& files, int&, int, int, float, float) {
        Command34_OLEDragDrop(files);
    };
    form_.Check7.Click = [this] { Check7_Click(); };
    form_.Check11.Click = [this] { Check11_Click(); };
    form_.Check12.Click = [this] { Check12_Click(); };
    form_.Check25.Click = [this] { Check25_Click(); };
    form_.Combo2.Click = [this] { Combo2_Click(); };
    // Press and move share one handler, so dragging across either display moves the notch as a
    // click does.
    for (forms::PictureBox* box : {&form_.Picture16, &form_.Picture17}) {
        box->MouseDown = [this](int b, int, float x, float) { notchByMouse(b, x); };
        box->MouseMove = [this](int b, int, float x, float) { notchByMouse(b, x); };
    }
    form_.Picture18.MouseDown = [this](int b, int s, float x, float y) { Picture18_MouseDown(b, s, x, y); };
    form_.Picture20.MouseDown = [this](int b, int s, float x, float y) { Picture20_MouseDown(b, s, x, y); };
    form_.Picture21.MouseDown = [this](int b, int s, float x, float y) { Picture21_MouseDown(b, s, x, y); };
    form_.copypaste.Click = [this] { copypaste_Click(); };
    form_.copyrx.Click = [this] { copyrx_Click(); };
    form_.copye.Click = [this] { copye_Click(); };
}

std::string EngineControl::EngineString(const char* pointer, std::size_t length)
{
    // The buffer starts as all NULs and keeps its full length, so callers may look at the first
    // character even when nothing was copied. The call is the unchecked one because bindAndStart()
    // reads the version before the engine is created.
    std::string buffer(length, '\0');
    hvx_.callUnchecked<hvx::StrCopy>(buffer.data(), static_cast<std::int32_t>(length), pointer);
    return buffer;
}

std::string EngineControl::EngineText(const std::string& engineString)
{
    // "AB" followed by 18 NULs gives "AB". Without a NUL, find returns npos and the whole string
    // is kept.
    return engineString.substr(0, engineString.find('\0'));
}

void EngineControl::GetModeImageSize()
{
    std::optional<std::int32_t> packed =
        hvx_.call<hvx::GetImageSize>(static_cast<std::int32_t>(state_.engine.gRxMode.Whole()));
    // Without an answer the previous width and height stay in force.
    if (!packed)
        return;
    const ModeSize size = SplitImageSize(*packed);
    state_.engine.gPicWidth = size.width;
    state_.engine.gPicHeight = size.height;
}

bool EngineControl::bindAndStart()
{
    // The version query is the binding's test, so it comes before the engine is created.
    std::optional<const char*> versionPointer = hvx_.callUnchecked<hvx::GetVersion>();
    if (versionPointer)
        version_ = EngineString(*versionPointer);
    skipOnError([&] {
        form_.setCaption("Pictavo+ Beta. 16/AUG/2002.  Halvex-Eng Ver:1.05 or better required. Version installed is: " +
                         EngineText(version_));
    });
    // A version that starts with a NUL is treated like a missing library. Returning here leaves
    // the engine uncreated and the main window unshown.
    if (!versionPointer || version_.empty() || version_[0] == '\0') {
        const HvxBinding& binding = hvx_.binding();
        forms::MsgBox(binding.libraryDamaged() ? DamagedEngineMessage(binding.failure()) : kEngineMissingMessage,
                      forms::vbOKOnly);
        return false;
    }

    // These three depend on their order: the names come from the created engine, and the restored
    // mode is checked against the filled list.
    createEngine();
    fillTxModeList();
    selectRestoredTxMode();
    // TX=RX restored before the engine existed showed the restored mode, while transmit sends the
    // engine's RX mode: the list must show the mode that is sent.
    if (form_.Check7.Value() == 1)
        skipOnError([&] { Check7_Click(); });
    skipOnError([&] { form_.Label37.setCaption(form_.Combo2.Text()); });
    hvx_.call<hvx::FillDIB>(state_.engine.hDibRx, 0);
    skipOnError([&] {
        std::optional<const char*> fsk = hvx_.call<hvx::SetFSKID>(nullptr);
        if (fsk)
            form_.Label56.setCaption(EngineText(EngineString(*fsk)));
    });
    CheckRxSettings();
    skipOnError([&] { form_.Image20.setPicture(form_.Image16.Picture()); });
    // Set before setSpectrumKind(), which may run the notch handler.
    state_.engine.gNotchHz = 50;
    setSpectrumKind();
    // Has to come before the canvas is copied to Image6 and, further down, into the engine's TX
    // picture; otherwise both would get the canvas without the stored picture.
    loadLastTxPicture();
    logbook_.ShowHeaders();
    skipOnError([&] { form_.Image6.setPicture(form_.Picture1.Image()); });
    skipOnError([&] { form_.Show(); });
    skipOnError([&] {
        const std::string title =
            "Set clock sample rate not above 11025+- for slower computers.     Halvex Engine VER: " +
            EngineText(version_);
        hvx_.call<hvx::SetOptionTitle>(title.c_str());
    });
    applySavedFontSlot();
    skipOnError([&] {
        const gdi::RECT canvasArea{0, 0, 320, 256};
        hvx_.call<hvx::DrawDIBbmp>(state_.engine.hDibTx, hvx::rect(&canvasArea),
                                   static_cast<std::int32_t>(form_.Picture1.Picture().Handle()), nullptr,
                                   HVX_DRAW_MODE);
    });
    reportSoundProblem();
    return true;
}

void EngineControl::loadLastTxPicture()
{
    // Through the picture buffer, for its size cap and its refusal of cut-off files. A file that is
    // there but cannot be shown is kept at shutdown instead of being replaced by the blank canvas.
    picbuf::PictureBuffer stored;
    stored.setFilename(forms::App::Path() + "/LastTXImage.bmp");
    try {
        stored.Load();
        form_.Picture1.setPicture(forms::Picture::adoptBitmap(stored.Picture()));
    } catch (const std::exception&) {
        // A file that does not exist leaves the flag alone, so a first run is not taken for an
        // unreadable picture.
        state_.engine.lastTxPictureUnreadable = forms::FileExists(stored.Filename());
    }
}

void EngineControl::createEngine()
{
    EngineState& e = state_.engine;
    // Whether this call gave an answer decides engineExists. Without one the function stops before
    // any picture is made.
    std::optional<std::int32_t> created = hvx_.callUnchecked<hvx::Create>(form_.hWnd(), 0);
    e.engineExists = created.has_value();
    if (!e.engineExists)
        return;
    // A picture that could not be made is held as handle 0, the value deleteEngine() also leaves
    // behind.
    e.hDibTx = hvx_.call<hvx::CreateDIB>(800, 616).value_or(0);
    e.hDibRx = hvx_.call<hvx::CreateDIB>(800, 616).value_or(0);
    hvx_.call<hvx::SetBitmap>(e.hDibRx, 0, e.hDibTx);
    // These three are made in the size of their boxes, because the small view draws them whole to
    // whole, with no rectangle on either side.
    auto displayPicture = [&](forms::PictureBox& box) {
        return hvx_.call<hvx::CreateDIB>(innerPixels(box.ScaleWidth()), innerPixels(box.ScaleHeight())).value_or(0);
    };
    e.hDibLevel = displayPicture(form_.Picture15);
    e.hDibSpectrum = displayPicture(form_.Picture16);
    e.hDibWaterfall = displayPicture(form_.Picture17);
    // The engine is given its pictures before Start, so it has them from its first job.
    hvx_.call<hvx::SetTuneBitmap>(e.hDibSpectrum, e.hDibWaterfall, e.hDibLevel);
    hvx_.call<hvx::SetSpecRange>(700, 2000);
    hvx_.call<hvx::Start>();
}

void EngineControl::fillTxModeList()
{
    for (int mode = 0; mode <= kModeListEnd; ++mode) {
        std::optional<const char*> name = hvx_.call<hvx::GetModeName>(mode);
        if (!name)
            return;
        const std::string text = EngineString(*name);
        // The first mode without a name ends the list. Skipping it instead would shift the later
        // entries, and selectRestoredTxMode() uses the mode number as the list position. If modes
        // 0 to 11 have names, the list gets 12 entries and mode 12 stops the loop.
        if (text[0] == '\0')
            return;
        skipOnError([&] { form_.Combo2.AddItem(EngineText(text)); });
    }
}

// With 12 entries, modes 0 to 11 are accepted and a restored 15 becomes mode 6. An empty list
// gives the range 0 to -1, which holds nothing, so the fallback is taken there too.
void EngineControl::selectRestoredTxMode()
{
    EngineState& e = state_.engine;
    // A restored mode the list does not hold would leave the engine sending a mode nobody chose:
    // it falls back as the mode list's own handler does.
    if (!e.gTxMode.WholeIn(0, form_.Combo2.ListCount() - 1))
        e.gTxMode = kFallbackTxMode;
    // Receiving starts out in the TX mode; the pump replaces it with the engine's own mode when a
    // reception starts.
    e.gRxMode = e.gTxMode;
    skipOnError([&] {
        const int position = static_cast<int>(e.gTxMode.Whole());
        // The fallback was not itself checked against the list: with six entries or fewer there is
        // no position 6, and the selection is left as it is.
        if (position < form_.Combo2.ListCount())
            form_.Combo2.setListIndex(position);
    });
}

void EngineControl::setSpectrumKind()
{
    EngineState& e = state_.engine;
    // Passing -1 asks for the word in force without changing it. If no answer comes, the last
    // known word is the base for the change below.
    e.gEngineResult = hvx_.call<hvx::SetTuneControl>(-1).value_or(e.gEngineResult);
    if (form_.Check11.Value() == 0) {
        e.gEngineResult = withSpectrumKind(e.gEngineResult, kTuneSpectrumFm);
        hvx_.call<hvx::SetTuneControl>(e.gEngineResult);
    } else {
        Check11_Click();
    }
    // Comes last, so a ticked FFT box is applied after the FM or notch setting above.
    if (form_.Check12.Value() == 1)
        Check12_Click();
}

void EngineControl::applySavedFontSlot()
{
    struct Slot {
        forms::CommandButton* button;
        int entry;
    };
    // Each slot starts seven entries after the one before, at 7 * n + 1: a saved 2 picks Command23
    // and entry 15 of both font arrays.
    const Slot slots[] = {{&form_.Command21, 1}, {&form_.Command25, 8}, {&form_.Command23, 15}, {&form_.Command24, 22}};
    const Variant& saved = state_.tools.mSavedFontSlot;
    const std::optional<double> number = saved.AsNumber();
    // Only the whole numbers 0 to 3 pass, which keeps the index below inside slots. A saved 1.5 or
    // 4 is ignored, and so is NaN, since it never equals its own floor.
    if (!number || *number < 0 || *number > 3 || *number != std::floor(*number))
        return;
    const Slot& slot = slots[static_cast<int>(*number)];
    tools_.fontbutton();
    skipOnError([&] { slot.button->setBackColor(ColourFontSlotChosen); });
    skipOnError([&] { form_.Text1.setFontName(state_.tools.gSavedFonts[slot.entry]); });
    skipOnError([&] { form_.Picture1.setFontName(state_.tools.gSavedFontProps[slot.entry]); });
}

void EngineControl::reportSoundProblem()
{
    // Once, over the main window: an operator must not take the engine's loopback for the radio.
    std::optional<const char*> problem = hvx_.call<hvx::GetSoundProblem>();
    if (!problem)
        return;
    // Asks for 512 characters, since the usual 20 are too few for a sentence. An empty text means
    // there is nothing to report, and no box appears.
    const std::string text = EngineText(EngineString(*problem, kSoundProblemLength));
    if (!text.empty())
        skipOnError([&] { forms::MsgBox(SoundProblemMessage(text, kEngineSettingsPlace), forms::vbExclamation); });
}

void EngineControl::deleteEngine()
{
    // The pump must not run against an engine that is going away.
    skipOnError([&] { form_.Timer1.setEnabled(false); });
    EngineState& e = state_.engine;
    // The engine goes before its pictures, because it was handed their handles and might still
    // draw into them.
    hvx_.call<hvx::Delete>();
    for (std::int32_t* dib : {&e.hDibRx, &e.hDibTx, &e.hDibSpectrum, &e.hDibWaterfall, &e.hDibLevel})
        hvx_.call<hvx::DeleteDIB>(*dib);
    // Cleared only after the last engine call of the shutdown.
    e.engineExists = false;
    // Zeroed so that no freed handle stays in the shared state.
    for (std::int32_t* dib : {&e.hDibRx, &e.hDibTx, &e.hDibSpectrum, &e.hDibWaterfall, &e.hDibLevel})
        *dib = 0;
}

void EngineControl::focusWaterfall()
{
    skipOnError([&] { form_.Picture17.SetFocus(); });
}

} // namespace pictavo
