#pragma once

// Engine control on the real windows in a temporary program folder, with scripted dialogs,
// stand-ins for the neighbours' handlers that are not built yet, and the scripted engine.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "windows/form_crop.h"
#include "common/app_state.h"
#include "common/hvx_binding.h"
#include "engine/engine_control.h"
#include "windows/form_setup.h"
#include "library/library.h"
#include "logbook/headers.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/simulation.h"
#include "scripted_engine.h"
#include "windows/form_main.h"
#include "tools/text_tools.h"

namespace engine_test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct StandInTools : pictavo::TextTools {
    using TextTools::TextTools;
    int processingPanelCloses = 0;
    void Command13_Click() override { ++processingPanelCloses; }
};

struct StandInLibrary : pictavo::Library {
    using Library::Library;
    std::vector<std::string> calls;
    std::function<void()> loadPicture;
    void Text7_Click() override { calls.push_back("Text7_Click"); }
    void Text7_DblClick() override { calls.push_back("Text7_DblClick"); }
    void loadpic_Click() override
    {
        calls.push_back("loadpic_Click");
        if (loadPicture)
            loadPicture();
    }
};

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

    TempFolder folder;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService dialogScope{dialogs};
    std::unique_ptr<testing_support::ScriptedEngine> script;
    pictavo::FormMain form;
    pictavo::FormSetup setup;
    pictavo::FormCrop crop;
    pictavo::AppState state;
    std::unique_ptr<common::HvxBinding> hvx;
    std::unique_ptr<StandInTools> tools;
    std::unique_ptr<StandInLibrary> library;
    pictavo::Tools canvasTools;
    pictavo::Headers headers;
    std::unique_ptr<pictavo::Canvas> canvas;
    std::unique_ptr<pictavo::EngineControl> engine;
};

// The modes of the scripted engine: 0 "Scottie 1" ... as names "Mode n" past the first few.
std::string modeName(int mode);

} // namespace engine_test
