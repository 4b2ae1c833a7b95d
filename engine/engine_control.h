#pragma once

// Engine control: the engine's life from its binding at start-up to its deletion at shutdown, the
// texts it returns, and the handlers start-up, the menus and the keys run. Handlers marked "later"
// are not built yet: they do nothing here and are virtual so that a stand-in can take their place.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "common/app_state.h"
#include "common/hvx_binding.h"

namespace pictavo {

class FormMain;
class FormSetup;
class Headers;
class TextTools;

// The message that ends the program when the engine library cannot be used.
inline constexpr const char* kEngineMissingMessage =
    "Halvexcore.DLL missing. Please install in Application Directory.";

class EngineControl {
public:
    EngineControl(FormMain& form, FormSetup& setup, AppState& state, common::HvxBinding& hvx);
    virtual ~EngineControl() = default;
    EngineControl(const EngineControl&) = delete;
    EngineControl& operator=(const EngineControl&) = delete;

    void setNeighbours(Headers& headers, TextTools& tools);

    // An engine call, made only while the engine exists (from hvxCreate to hvxDelete); otherwise,
    // or when the function cannot be bound, nothing is called and the result is empty.
    template <typename Fn, typename... Args>
    auto call(const char* name, Args&&... args)
    {
        using Result = decltype(std::declval<Fn>()(std::forward<Args>(args)...));
        if (!state_.engine.engineExists) {
            if constexpr (std::is_void_v<Result>)
                return false;
            else
                return std::optional<Result>{};
        }
        return hvx_.call<Fn>(name, std::forward<Args>(args)...);
    }

    // The engine text behind pointer, copied into 20 characters padded with NULs.
    std::string EngineString(const char* pointer);
    // The text as data: cut at its first NUL.
    static std::string EngineText(const std::string& engineString);
    // The version text as the version check got it (padded as EngineString pads it); the About box
    // shows it without calling an engine that may be gone.
    const std::string& versionText() const { return version_; }

    // The last block of start-up: binds, creates and starts the engine and shows the main window.
    // False when the library cannot be used: the message has been shown and the program must end.
    bool bindAndStart();

    // Shutdown: the pump stops, then the engine is deleted and its five pictures freed.
    void deleteEngine();

    // Handlers of other Parts (later).
    virtual void Timer1_Timer() {}
    virtual void Command1_Click() {}   // stop sending and receiving
    virtual void Command3_Click() {}   // transmit the canvas
    virtual void Command7_Click() {}   // force reception
    virtual void Check7_Click() {}     // TX=RX
    virtual void Check11_Click() {}    // notch
    virtual void Check12_Click() {}    // Spec FFT
    virtual void Check25_Click() {}    // Spec FM
    virtual void Combo2_Click() {}     // TX mode
    virtual void CheckRxSettings() {}
    virtual void copypaste_Click() {}  // the setup window
    virtual void copyrx_Click() {}
    virtual void copye_Click() {}

    // The setup window's maximum auto-save count.
    void Text4_Change();

private:
    void wireEvents();
    void createEngine();
    void fillTxModeList();
    void setSpectrumKind();
    void applySavedFontSlot();

    FormMain& form_;
    FormSetup& setup_;
    AppState& state_;
    common::HvxBinding& hvx_;
    Headers* headers_ = nullptr;
    TextTools* tools_ = nullptr;
    std::string version_;
};

} // namespace pictavo
