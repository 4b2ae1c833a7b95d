#pragma once

// Engine control: the engine's life from its binding at start-up to its deletion at shutdown, the
// 200 ms pump, transmit and receive, the tuning displays, the mode list, the picture files, Send
// Hi-Res and the setup window's handlers. The handlers live in files by job (engine_pump.cpp,
// transmit_receive.cpp, tuning.cpp, modes_copies.cpp, picture_files.cpp, send_hires.cpp,
// option_words.cpp, setup_window.cpp).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/engine.h"
#include "common/hvx_calls.h"
#include "common/tool_colours.h"
#include "platform/forms/picture.h"

namespace pictavo {

class FormCrop;
class FormMain;
class FormSetup;
class Logbook;
class Library;
class PictureAutoSave;
class TextTools;
class TransmitPicture;

// The message that ends the program when the engine library cannot be used.
inline constexpr const char* kEngineMissingMessage = "Halvexcore.DLL missing. Please install in Application Directory.";

// Where the operator chooses the engine's sound device.
inline constexpr const char* kEngineSettingsPlace = "Setup, \"More Halvex Engine Setup\"";

// The TX mode taken when the chosen or restored one has no name in the engine.
inline constexpr int kFallbackTxMode = 6;

class EngineControl {
public:
    // The handlers of other subsystems that start-up, the pump, transmit and Send Hi-Res run.
    struct Neighbours {
        Logbook& logbook;
        TextTools& tools;
        Library& library;
        TransmitPicture& picture;
        PictureAutoSave& autoSave;
    };

    EngineControl(FormMain& form, FormSetup& setup, FormCrop& crop, AppState& state, Engine& hvx,
                  Neighbours neighbours);
    EngineControl(const EngineControl&) = delete;
    EngineControl& operator=(const EngineControl&) = delete;

    // The engine text behind pointer, copied into 20 characters (or length) padded with NULs.
    std::string EngineString(const char* pointer, std::size_t length = 20);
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

    // gRxMode's picture size into gPicWidth and gPicHeight.
    void GetModeImageSize();

    // The pump.
    void Timer1_Timer();

    // Transmit and receive.
    void Command3_Click();  // transmit the canvas
    void Command1_Click();  // stop sending and receiving
    void Command7_Click();  // force reception
    void Command45_Click(); // RE Sync
    void Command11_Click(); // Fix Slant
    void Command48_MouseDown(int button, int shift, float x, float y);
    void Command48_MouseUp(int button, int shift, float x, float y);

    // Tuning displays.
    void Check11_Click(); // notch
    void Check12_Click(); // spectrum by FFT
    void Check25_Click(); // spectrum by FM decoder
    void notchByMouse(int button, float x);
    void Picture18_MouseDown(int button, int shift, float x, float y);
    void Picture20_MouseDown(int button, int shift, float x, float y);
    void Picture21_MouseDown(int button, int shift, float x, float y);

    // Modes and copies.
    void Combo2_Click();
    void Check7_Click();
    void copye_Click();
    void copyrx_Click();

    // Picture files.
    void autoSaveReceivedPicture();
    void Command26_MouseDown(int button, int shift, float x, float y);

    // Send Hi-Res.
    void Command34_Click();
    void Command34_OLEDragDrop(const std::vector<std::string>& files);

    // Option words and the setup window.
    void CheckRxSettings();
    void CheckRxTxSettings();
    void sendControlWords();
    void sendLmsMode();
    void copypaste_Click(); // the setup window
    void Text4_Change();    // the setup window's maximum auto-save count

private:
    void wireEvents();
    void wireSetupEvents();
    void createEngine();
    void loadLastTxPicture();
    void fillTxModeList();
    void selectRestoredTxMode();
    void setSpectrumKind();
    void applySavedFontSlot();
    void reportSoundProblem();

    // Pump steps.
    bool pumpOnce(); // true when the engine has reports waiting
    void drawDisplays();
    void showFskId();
    void followSending();
    void followIdle();
    void followReceptionStart();
    void endTransmission();
    void endReception();
    void hideProgressLines();
    void tellReports();

    // The steps transmit and Send Hi-Res share once the TX picture's source is known; false when
    // the tone holds the transmitter.
    bool sendFromPicture(std::int32_t source);
    // The option word in force (hvx::SetRxControl, SetTxControl or SetLMS asked with -1), also
    // kept in gEngineResult.
    template <typename Entry>
    std::optional<std::int32_t> controlWord()
    {
        std::optional<std::int32_t> word = hvx_.call<Entry>(-1);
        if (word)
            state_.engine.gEngineResult = *word;
        return word;
    }

    // Send Hi-Res.
    void sendHiRes(bool fromDialog, const std::vector<std::string>& files);
    bool drawDroppedPicture(const std::string& file);
    void closeCropWindow(bool fromDialog, const std::string& caption);
    bool askToSendHiRes();

    // Setup window handlers.
    void setupCommand1_Click();
    void setupCommand3_Click();
    void setupText1_Change();
    void setupText3_Change();
    void setupText3_KeyPress();
    void radioGroup(std::initializer_list<int> others, int self);

    void focusWaterfall();

    FormMain& form_;
    FormSetup& setup_;
    FormCrop& crop_;
    StateOf<EngineState> state_;
    Engine& hvx_;
    Logbook& logbook_;
    TextTools& tools_;
    Library& library_;
    TransmitPicture& picture_;
    PictureAutoSave& autoSave_;
    std::string version_;
    // A tick that starts while another runs returns at once.
    bool pumping_ = false;
    // Set by a transmit request until the pump has seen the engine's answer to it.
    bool sendRequested_ = false;
    // Reports of the engine not yet told, and whether a box is telling them.
    std::deque<std::string> reports_;
    bool telling_ = false;
    // A backup of the canvas for Send Hi-Res's Cancel.
    forms::Picture hiResBackup_;
};

} // namespace pictavo
