#pragma once

// Brevio built in a temporary program folder with scripted dialogs and, unless a test leaves it
// out, the scripted engine in place of the engine library.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "brevio/brevio_main.h"
#include "brevio/engine.h"
#include "brevio/terminal.h"
#include "platform/forms/scripted_dialogs.h"
#include "scripted_engine.h"
#include "support/temp_folder.h"

namespace brevio_test {

using test_support::TempFolder;

// Status words of the poll.
constexpr std::int32_t Idle = 0x20;
constexpr std::int32_t Receiving = 0x22;
constexpr std::int32_t ReceptionStarts = 0x26;
constexpr std::int32_t Sending = 0x28;

constexpr std::int32_t size(std::int32_t width, std::int32_t height) { return height << 16 | width; }

class BrevioTest : public ::testing::Test {
protected:
    // Closes the window while the engine is still bound, as the operator would.
    void TearDown() override
    {
        if (window && window->Loaded() && !terminal->ended()) {
            forms::Unload(*window);
        }
    }

    // The scripted engine with a few named modes, mode 0 being "Scottie 1".
    void
    scriptEngine(const std::map<std::int32_t, std::string>& modes = defaultModes(),
                 testing_support::ScriptedEngine::Variant variant = testing_support::ScriptedEngine::Variant::Complete)
    {
        script = std::make_unique<testing_support::ScriptedEngine>(folder.path(), variant);
        script->setText("hvxGetVersion", "0.9");
        for (const auto& [number, name] : modes) {
            script->setText("hvxGetModeName:" + std::to_string(number), name);
        }
        script->setAnswer("hvxGetImageSize:4", size(320, 240));
        script->setAnswer("hvxGetModeSize:4", size(320, 240));
        script->setAnswer("hvxGetModeLength:4", 36000);
    }

    static std::map<std::int32_t, std::string> defaultModes()
    {
        return {{0, "Scottie 1"}, {1, "Scottie 2"}, {2, "Martin 1"}, {3, "Martin 2"}, {4, "Robot 36"}};
    }

    // Builds the window and loads it; the test fires the poll itself.
    void start()
    {
        window = std::make_unique<brevio::BrevioMain>();
        engine = std::make_unique<brevio::Engine>(folder.path());
        terminal = std::make_unique<brevio::Terminal>(*window, *engine);
        window->Show();
        window->Timer.setInterval(65535); // the test fires each poll itself
    }

    void tick(std::int32_t status)
    {
        script->queueAnswer("hvxDoJob", status);
        window->Timer.fire();
    }

    const brevio::WindowState& state() const { return terminal->state(); }

    TempFolder folder;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService dialogScope{dialogs};
    std::unique_ptr<testing_support::ScriptedEngine> script;
    std::unique_ptr<brevio::BrevioMain> window;
    std::unique_ptr<brevio::Engine> engine;
    std::unique_ptr<brevio::Terminal> terminal;
};

} // namespace brevio_test
