#pragma once

// Pictavo's station built in a temporary program folder, with scripted dialogs, a scripted engine
// and stand-ins that record the handlers of other subsystems that are not built yet.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/hvx_calls.h"
#include "pictavo/station.h"
#include "platform/forms/dialog_service.h"
#include "platform/forms/scripted_dialogs.h"
#include "scripted_engine.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

namespace shell_test {

using test_support::pixelOf;
using test_support::TempFolder;

using CallLog = std::vector<std::string>;

// Every stand-in of one station writes into this log, in the order the handlers ran.
CallLog& recordedCalls();

struct RecordingEngine : pictavo::EngineControl {
    using EngineControl::EngineControl;
    // Stand-ins that call the engine as the real handlers will, through the guard.
    void Timer1_Timer() override { note("Timer1_Timer"); call<common::hvx::DoJob>(1); }
    void Command1_Click() override { note("Command1_Click"); call<common::hvx::SendStop>(); }
    void Command3_Click() override { note("Command3_Click"); call<common::hvx::SendPic>(0); }
    void Command7_Click() override { note("Command7_Click"); call<common::hvx::StartScan>(0); }
    void Check11_Click() override { note("Check11_Click"); call<common::hvx::SetNotch>(50); }
    void Check12_Click() override { note("Check12_Click"); call<common::hvx::SetTuneControl>(0x12); }
    void copypaste_Click() override { note("copypaste_Click"); }
    void copyrx_Click() override { note("copyrx_Click"); }
    void copye_Click() override { note("copye_Click"); }
    static void note(const char* name) { recordedCalls().push_back(name); }
};

struct RecordingMakeup {
    using EngineType = RecordingEngine;
    using ToolsType = pictavo::TextTools;
    using LibraryType = pictavo::Library;
    using LogbookType = pictavo::Logbook;
};

// One run of the program, built as the program builds it, with the stand-ins above.
struct Station : pictavo::BasicStation<RecordingMakeup> {
    Station(const std::string& folder, pictavo::StationShell::Options options);

    CallLog& log = recordedCalls();

    void start();
    // The operator closes the main window; true when it closed.
    bool close();
    // Handler names recorded, without the pump's ticks.
    CallLog handlers() const;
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

    TempFolder folder_{"shell-test"};
    std::shared_ptr<forms::ScriptedDialogs> dialogs_;
    std::unique_ptr<forms::ScopedDialogService> scope_;
    std::unique_ptr<testing_support::ScriptedEngine> engine_;
};

// The lines of a file written with CR LF line ends.
std::vector<std::string> splitLines(const std::string& text);


} // namespace shell_test
