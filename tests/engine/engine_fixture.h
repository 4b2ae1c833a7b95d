#pragma once

// Engine control on the real windows in a temporary program folder, with scripted dialogs and the
// scripted engine.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pictavo/station.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/simulation.h"
#include "scripted_engine.h"
#include "support/temp_folder.h"

namespace engine_test {

using test_support::TempFolder;

using EngineStation = pictavo::Station;

constexpr std::int32_t packedSize(std::int32_t width, std::int32_t height) { return height << 16 | width; }
constexpr forms::Colour kButtonFace = 0x8000000F;

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    // The scripted engine in the program folder with a version and these mode names.
    void scriptEngine(int namedModes = 8);
    // The start-up block; false when the program must end.
    bool start();
    // One pump tick with this status word.
    void tick(std::int32_t status);
    std::vector<std::string> calls(const std::string& prefix) const { return script->calls(prefix); }
    std::vector<std::string> prompts() const;
    // Files of a folder, in name order.
    static std::vector<std::string> filesOf(const std::string& folder);
    void touch(const std::string& path) const;

    TempFolder folder{"engine-control-test"};
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService dialogScope{dialogs};
    std::unique_ptr<testing_support::ScriptedEngine> script;
    // The station in the test's program folder, as the program builds it.
    std::unique_ptr<EngineStation> station = makeStation(folder.path());
    pictavo::FormMain& form = station->main;
    pictavo::FormSetup& setup = station->setup;
    pictavo::FormCrop& crop = station->crop;
    pictavo::AppState& state = station->state;
    pictavo::TextTools* tools = &station->tools;
    pictavo::Library* library = &station->library;
    pictavo::Canvas* canvas = &station->canvas;
    pictavo::EngineControl* engine = &station->engine;

private:
    static std::unique_ptr<EngineStation> makeStation(const std::string& programFolder);
};

// The modes of the scripted engine: 0 "Scottie 1" ... as names "Mode n" past the first few.
std::string modeName(int mode);

} // namespace engine_test
