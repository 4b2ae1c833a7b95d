#include "engine/engine_control.h"

#include <cmath>
#include <exception>

#include "engine/form_setup.h"
#include "logbook/headers.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "platform/gdi/gdi.h"
#include "shell/form_main.h"
#include "tools/text_tools.h"

namespace pictavo {
namespace {

using IntFn0 = std::int32_t (*)();
using IntFn1 = std::int32_t (*)(std::int32_t);
using IntFn2 = std::int32_t (*)(std::int32_t, std::int32_t);
using IntFn3 = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t);
using TextFn0 = const char* (*)();
using TextFn1 = const char* (*)(std::int32_t);
using SetTextFn = const char* (*)(const char*);
using StrCopyFn = std::int32_t (*)(char*, std::int32_t, const char*);
using DrawBmpFn = std::int32_t (*)(std::int32_t, const gdi::RECT*, std::int32_t, const gdi::RECT*, std::int32_t);
using TitleFn = std::int32_t (*)(const char*);

constexpr std::size_t kEngineStringLength = 20;
constexpr int kModeListEnd = 50;
constexpr std::int32_t kGreen = 0xC000;

template <typename Step>
void step(Step&& s) noexcept
{
    try {
        s();
    } catch (const std::exception&) {
        // A step that fails is skipped; start-up goes on.
    }
}

int innerPixels(float scaled) { return static_cast<int>(std::lrint(scaled)); }

} // namespace

EngineControl::EngineControl(FormMain& form, FormSetup& setup, AppState& state, common::HvxBinding& hvx)
    : form_(form), setup_(setup), state_(state), hvx_(hvx)
{
    wireEvents();
}

void EngineControl::setNeighbours(Headers& headers, TextTools& tools)
{
    headers_ = &headers;
    tools_ = &tools;
}

void EngineControl::wireEvents()
{
    form_.Timer1.TimerEvent = [this] { Timer1_Timer(); };
    form_.Check7.Click = [this] { Check7_Click(); };
    form_.Check11.Click = [this] { Check11_Click(); };
    form_.Check12.Click = [this] { Check12_Click(); };
    form_.Check25.Click = [this] { Check25_Click(); };
    form_.Combo2.Click = [this] { Combo2_Click(); };
    form_.Command1.Click = [this] { Command1_Click(); };
    form_.Command3.Click = [this] { Command3_Click(); };
    form_.Command7.Click = [this] { Command7_Click(); };
    form_.copypaste.Click = [this] { copypaste_Click(); };
    form_.copyrx.Click = [this] { copyrx_Click(); };
    form_.copye.Click = [this] { copye_Click(); };
    setup_.Text4.Change = [this] { Text4_Change(); };
}

std::string EngineControl::EngineString(const char* pointer)
{
    std::string buffer(kEngineStringLength, '\0');
    hvx_.call<StrCopyFn>("hvxStrCopy", buffer.data(), static_cast<std::int32_t>(kEngineStringLength), pointer);
    return buffer;
}

std::string EngineControl::EngineText(const std::string& engineString)
{
    return engineString.substr(0, engineString.find('\0'));
}

void EngineControl::Text4_Change()
{
    state_.station.gAutoSaveMax = Variant::Text(setup_.Text4.Text()).AsNumber().value_or(0.0);
    setup_.Text4.setBackColor(0xFFFFFF);
}

bool EngineControl::bindAndStart()
{
    // The version query is the binding's test, so it comes before the engine is created.
    std::optional<const char*> versionPointer = hvx_.call<TextFn0>("hvxGetVersion");
    if (versionPointer)
        version_ = EngineString(*versionPointer);
    step([&] {
        form_.setCaption("Pictavo+ Beta. 16/AUG/2002.  Halvex-Eng Ver:1.05 or better required. Version installed is: " +
                         version_);
    });
    if (!versionPointer || version_.empty() || version_[0] == '\0') {
        forms::MsgBox(kEngineMissingMessage, forms::vbOKOnly);
        return false;
    }

    createEngine();
    fillTxModeList();
    StationState& st = state_.station;
    step([&] { st.gRxMode = st.gTxMode; });
    step([&] { form_.Combo2.setListIndex(static_cast<int>(st.gTxMode.Whole())); });
    step([&] { form_.Label37.setCaption(form_.Combo2.Text()); });
    call<IntFn2>("hvxFillDIB", state_.engine.hDibRx, 0);
    step([&] {
        std::optional<const char*> fsk = call<SetTextFn>("hvxSetFSKID", static_cast<const char*>(nullptr));
        if (fsk)
            form_.Label56.setCaption(EngineText(EngineString(*fsk)));
    });
    CheckRxSettings();
    step([&] { form_.Image20.setPicture(form_.Image16.Picture()); });
    st.gNotchHz = 50;
    setSpectrumKind();
    step([&] { form_.Picture1.setPicture(forms::LoadPicture(forms::App::Path() + "/LastTXImage.bmp")); });
    if (headers_ != nullptr)
        headers_->ShowHeaders();
    step([&] { form_.Image6.setPicture(form_.Picture1.Image()); });
    step([&] { form_.Show(); });
    step([&] {
        st.gWorkText = version_;
        const std::string title =
            "Set clock sample rate not above 11025+- for slower computers.     Halvex Engine VER: " +
            EngineText(st.gWorkText);
        call<TitleFn>("hvxSetOptionTitle", title.c_str());
    });
    applySavedFontSlot();
    step([&] {
        state_.canvas.gDstRect = {0, 0, 320, 256};
        call<DrawBmpFn>("hvxDrawDIBbmp", state_.engine.hDibTx, &state_.canvas.gDstRect,
                        static_cast<std::int32_t>(form_.Picture1.Picture().Handle()),
                        static_cast<const gdi::RECT*>(nullptr), 4);
    });
    return true;
}

void EngineControl::createEngine()
{
    EngineState& e = state_.engine;
    std::optional<std::int32_t> created = hvx_.call<IntFn2>("hvxCreate", form_.hWnd(), 0);
    e.engineExists = created.has_value();
    if (!e.engineExists)
        return;
    e.hDibTx = call<IntFn2>("hvxCreateDIB", 800, 616).value_or(0);
    e.hDibRx = call<IntFn2>("hvxCreateDIB", 800, 616).value_or(0);
    call<IntFn3>("hvxSetBitmap", e.hDibRx, 0, e.hDibTx);
    e.hDibLevel = call<IntFn2>("hvxCreateDIB", innerPixels(form_.Picture15.ScaleWidth()),
                               innerPixels(form_.Picture15.ScaleHeight()))
                      .value_or(0);
    e.hDibSpectrum = call<IntFn2>("hvxCreateDIB", innerPixels(form_.Picture16.ScaleWidth()),
                                  innerPixels(form_.Picture16.ScaleHeight()))
                         .value_or(0);
    e.hDibWaterfall = call<IntFn2>("hvxCreateDIB", innerPixels(form_.Picture17.ScaleWidth()),
                                   innerPixels(form_.Picture17.ScaleHeight()))
                          .value_or(0);
    call<IntFn3>("hvxSetTuneBitmap", e.hDibSpectrum, e.hDibWaterfall, e.hDibLevel);
    call<IntFn2>("hvxSetSpecRange", 700, 2000);
    call<IntFn0>("hvxStart");
}

void EngineControl::fillTxModeList()
{
    for (int mode = 0; mode <= kModeListEnd; ++mode) {
        std::optional<const char*> name = call<TextFn1>("hvxGetModeName", mode);
        if (!name)
            return;
        const std::string text = EngineString(*name);
        if (text[0] == '\0')
            return;
        step([&] { form_.Combo2.AddItem(EngineText(text)); });
    }
}

void EngineControl::setSpectrumKind()
{
    StationState& st = state_.station;
    st.gEngineResult = call<IntFn1>("hvxSetTuneControl", -1).value_or(st.gEngineResult);
    if (form_.Check11.Value() == 0) {
        st.gEngineResult = static_cast<std::int32_t>((static_cast<std::uint32_t>(st.gEngineResult) & 0xFFFFFFC8u) | 0x25u);
        call<IntFn1>("hvxSetTuneControl", st.gEngineResult);
    } else {
        Check11_Click();
    }
    if (form_.Check12.Value() == 1)
        Check12_Click();
}

void EngineControl::applySavedFontSlot()
{
    struct Slot {
        forms::CommandButton* button;
        int entry;
    };
    const Slot slots[] = {{&form_.Command21, 1}, {&form_.Command25, 8}, {&form_.Command23, 15}, {&form_.Command24, 22}};
    const Variant& saved = state_.station.mSavedFontSlot;
    const std::optional<double> number = saved.AsNumber();
    if (!number || *number < 0 || *number > 3 || *number != std::floor(*number))
        return;
    const Slot& slot = slots[static_cast<int>(*number)];
    if (tools_ != nullptr)
        tools_->fontbutton();
    step([&] { slot.button->setBackColor(kGreen); });
    step([&] { form_.Text1.setFontName(state_.station.gSavedFonts[slot.entry]); });
    step([&] { form_.Picture1.setFontName(state_.station.gSavedFontProps[slot.entry]); });
}

void EngineControl::deleteEngine()
{
    // The pump must not run against an engine that is going away.
    step([&] { form_.Timer1.setEnabled(false); });
    EngineState& e = state_.engine;
    call<IntFn0>("hvxDelete");
    for (std::int32_t* dib : {&e.hDibRx, &e.hDibTx, &e.hDibSpectrum, &e.hDibWaterfall, &e.hDibLevel})
        call<IntFn1>("hvxDeleteDIB", *dib);
    e.engineExists = false;
    for (std::int32_t* dib : {&e.hDibRx, &e.hDibTx, &e.hDibSpectrum, &e.hDibWaterfall, &e.hDibLevel})
        *dib = 0;
}

} // namespace pictavo
