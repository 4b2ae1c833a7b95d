/*
 * Runs engine control on the program's real windows against a scripted library in a temporary
 * folder. The station is built first, then the constructor detaches the window's start-up and
 * shutdown handlers and stops the pump timer. A test normally calls scriptEngine, then start, then
 * clicks controls and uses tick to play one pump pass with a status it chooses; the script's log
 * and the recorded dialogs show the result.
 */
#include "engine_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/forms/system.h"
#include "support/temp_folder.h"

namespace engine_test {

std::string modeName(int mode)
{
    static const char* const named[] = {"Scottie 1", "Scottie 2", "Martin 1", "Martin 2",
                                        "Robot 36",  "Robot 72",  "PD 90",    "PD 120"};
    return mode < 8 ? named[mode] : "Mode " + std::to_string(mode);
}

std::unique_ptr<EngineStation> EngineFixture::makeStation(const std::string& programFolder)
{
    forms::App::setPath(programFolder);
    forms::App::setTitle("Pictavo");
    return std::make_unique<EngineStation>(programFolder);
}

EngineFixture::EngineFixture()
{
    // These tests run engine control's own start-up block; showing the window must not run the
    // shell's start-up and shutdown around it.
    form.Load = nullptr;
    form.QueryUnload = nullptr;
    form.Unload = nullptr;
    // The pump is fired by the tests, never by the clock inside a handler.
    form.Timer1.setEnabled(false);
    state.engine.gAutoSaveMax = 9000;
    state.engine.gAutoSaveQuality = 65;
    state.engine.gToneHz = 1750;
}

EngineFixture::~EngineFixture()
{
    // The body runs before the members are destroyed, so the engine is deleted while the script
    // and the program folder still exist.
    engine->deleteEngine();
    forms::Unload(crop);
}

void EngineFixture::scriptEngine(int namedModes)
{
    script = std::make_unique<testing_support::ScriptedEngine>(folder.path());
    script->setText("hvxGetVersion", "1.10");
    for (int mode = 0; mode < namedModes; ++mode)
        script->setText("hvxGetModeName:" + std::to_string(mode), modeName(mode));
    script->setAnswer("hvxGetImageSize", packedSize(320, 256));
    // Height in the upper half, width in the lower: 240 << 16 | 320 = 15728960. Mode 4 is the
    // exception to the general 320 x 256.
    script->setAnswer("hvxGetImageSize:4", packedSize(320, 240));
}

bool EngineFixture::start()
{
    const bool started = engine->bindAndStart();
    if (script)
        script->clearCalls();
    return started;
}

void EngineFixture::tick(std::int32_t status)
{
    // Queued before the timer fires, so that this tick's hvxDoJob call gets it.
    script->queueAnswer("hvxDoJob", status);
    form.Timer1.setEnabled(true);
    form.Timer1.fire();
    form.Timer1.setEnabled(false);
}

std::vector<std::string> EngineFixture::prompts() const
{
    std::vector<std::string> result;
    for (const auto& r : dialogs->records())
        result.push_back(r.prompt);
    return result;
}

std::vector<std::string> EngineFixture::filesOf(const std::string& path)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    // A directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

void EngineFixture::touch(const std::string& path) const { std::ofstream(path) << "x"; }

} // namespace engine_test
