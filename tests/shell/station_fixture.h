#pragma once

// Pictavo's station built in a temporary program folder, with scripted dialogs, a scripted engine
// and stand-ins that record the handlers of other subsystems that are not built yet.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/edit_modes.h"
#include "windows/form_crop.h"
#include "common/app_state.h"
#include "common/hvx_binding.h"
#include "engine/engine_control.h"
#include "windows/form_setup.h"
#include "library/library.h"
#include "logbook/logbook.h"
#include "platform/forms/dialog_service.h"
#include "platform/forms/scripted_dialogs.h"
#include "scripted_engine.h"
#include "windows/form2.h"
#include "windows/form_main.h"
#include "shell/station_shell.h"
#include "tools/text_tools.h"

namespace shell_test {

using CallLog = std::vector<std::string>;

struct RecordingEngine : pictavo::EngineControl {
    RecordingEngine(pictavo::FormMain& f, pictavo::FormSetup& s, pictavo::AppState& a, common::HvxBinding& h,
                    CallLog& log)
        : EngineControl(f, s, a, h), log_(log)
    {
    }
    using Fn0 = std::int32_t (*)();
    using Fn1 = std::int32_t (*)(std::int32_t);
    // Stand-ins that call the engine as the real handlers will, through the guard.
    void Timer1_Timer() override { note("Timer1_Timer"); call<Fn1>("hvxDoJob", 1); }
    void Command1_Click() override { note("Command1_Click"); call<Fn0>("hvxSendStop"); }
    void Command3_Click() override { note("Command3_Click"); call<Fn1>("hvxSendPic", 0); }
    void Command7_Click() override { note("Command7_Click"); call<Fn1>("hvxStartScan", 0); }
    void Check11_Click() override { note("Check11_Click"); call<Fn1>("hvxSetNotch", 50); }
    void Check12_Click() override { note("Check12_Click"); call<Fn1>("hvxSetTuneControl", 0x12); }
    void copypaste_Click() override { note("copypaste_Click"); }
    void copyrx_Click() override { note("copyrx_Click"); }
    void copye_Click() override { note("copye_Click"); }
    void note(const char* name) { log_.push_back(name); }
    CallLog& log_;
};

struct RecordingTools : pictavo::TextTools {
    RecordingTools(pictavo::FormMain& f, CallLog& log) : TextTools(f), log_(log) {}
    void Label36_Click() override { log_.push_back("Label36_Click"); }
    void Option1_Click() override { log_.push_back("Option1_Click"); }
    void Label32_Click() override { log_.push_back("Label32_Click"); }
    void Label38_Click() override { log_.push_back("Label38_Click"); }
    void changefont_Click() override { log_.push_back("changefont_Click"); }
    void savefontandcolor_Click() override { log_.push_back("savefontandcolor_Click"); }
    void savecolor_Click() override { log_.push_back("savecolor_Click"); }
    CallLog& log_;
};

struct RecordingLibrary : pictavo::Library {
    RecordingLibrary(pictavo::FormMain& f, pictavo::AppState& a, CallLog& log) : Library(f, a), log_(log) {}
    void loadpic_Click() override { log_.push_back("loadpic_Click"); }
    void savepic_Click() override { log_.push_back("savepic_Click"); }
    void selectsource_Click() override { log_.push_back("selectsource_Click"); }
    void acquire_Click() override { log_.push_back("acquire_Click"); }
    CallLog& log_;
};

struct RecordingLogbook : pictavo::Logbook {
    RecordingLogbook(pictavo::FormMain& f, pictavo::FormSetup& s, pictavo::FormCrop& c, pictavo::AppState& a,
                     pictavo::EngineControl& e, CallLog& log)
        : Logbook(f, s, c, a, e), log_(log)
    {
    }
    void makeheader_Click() override { log_.push_back("makeheader_Click"); }
    void makeheader16_Click() override { log_.push_back("makeheader16_Click"); }
    CallLog& log_;
};

struct RecordingModes : pictavo::EditModes {
    RecordingModes(pictavo::FormMain& f, CallLog& log) : form_(f), log_(log) {}
    void Option6_Click() override { log_.push_back("Option6_Click"); }
    void Option7_Click() override { log_.push_back("Option7_Click"); }
    void Check19_Click() override
    {
        log_.push_back("Check19_Click(" + std::to_string(form_.Check19.Value()) + ")");
    }
    pictavo::FormMain& form_;
    CallLog& log_;
};

// One run of the program: its windows, subsystems and shell.
struct Station {
    explicit Station(const std::string& folder, pictavo::StationShell::Options options);

    CallLog log;
    pictavo::AppState state;
    common::HvxBinding hvx;
    pictavo::FormMain main;
    pictavo::FormSetup setup;
    pictavo::FormCrop crop;
    pictavo::Form2 loading;
    RecordingEngine engine;
    RecordingTools tools;
    RecordingLibrary library;
    RecordingLogbook logbook;
    pictavo::Canvas canvas;
    RecordingModes modes;
    pictavo::StationShell shell;

    void start();
    // The operator closes the main window; true when it closed.
    bool close();
    // Handler names recorded, without the pump's ticks.
    CallLog handlers() const;
};

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class StationFixture : public testing::Test {
protected:
    StationFixture();
    ~StationFixture() override;

    // A station in the program folder; the loading banner runs on a fast clock.
    std::unique_ptr<Station> makeStation(float twipsPerPixel = 15, int shutdownWaitMs = 0);
    std::unique_ptr<Station> startStation(float twipsPerPixel = 15, int shutdownWaitMs = 0);
    // A first run closed at once leaves the default files.
    void runOnceAndClose();

    std::string file(const std::string& name) const { return folder_.path() + "/" + name; }
    bool exists(const std::string& name) const;
    std::optional<std::string> contents(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;
    std::vector<std::string> stateLines() const;
    // Replaces line n (1-based) of the state file.
    void setStateLine(int n, const std::string& text) const;
    std::vector<std::string> engineCallsSince(const std::string& first) const;

    TempFolder folder_;
    std::shared_ptr<forms::ScriptedDialogs> dialogs_;
    std::unique_ptr<forms::ScopedDialogService> scope_;
    std::unique_ptr<testing_support::ScriptedEngine> engine_;
};

// The lines of a file written with CR LF line ends.
std::vector<std::string> splitLines(const std::string& text);

// One pixel of a picture, read through a memory DC.
gdi::COLORREF pixelOf(const forms::Picture& picture, int x, int y);

} // namespace shell_test
