#pragma once

// Pictavo's station built in a temporary program folder, with scripted dialogs, a scripted engine
// and the program's own subsystems.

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

// One run of the program, built as the program builds it.
struct Station : pictavo::Station {
    Station(const std::string& folder, pictavo::StationShell::Options options);

    void start();
    // The operator closes the main window; true when it closed.
    bool close();
};

class StationFixture : public testing::Test {
protected:
    StationFixture();
    ~StationFixture() override;

    // A station in the program folder; the loading banner runs on a fast clock.
    std::unique_ptr<Station> makeStation(float twipsPerPixel = 15, int shutdownWaitMs = 0);
    std::unique_ptr<Station> startStation(float twipsPerPixel = 15, int shutdownWaitMs = 0);
    // A station started in another program folder, which becomes the program's folder.
    std::unique_ptr<Station> startStationIn(const std::string& folder);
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
