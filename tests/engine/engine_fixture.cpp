#include "engine_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/forms/system.h"
#include "support/temp_folder.h"

namespace engine_test {

TempFolder::TempFolder() : path_(test_support::makeTempFolder("engine-control-test"))
{
    // Without a folder every file of the test would land in the root folder.
    if (path_.empty())
        throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() { test_support::removeTempFolder(path_); }

std::string modeName(int mode)
{
    static const char* const named[] = {"Scottie 1", "Scottie 2", "Martin 1", "Martin 2", "Robot 36",
                                        "Robot 72",  "PD 90",     "PD 120"};
    return mode < 8 ? named[mode] : "Mode " + std::to_string(mode);
}

EngineFixture::EngineFixture()
{
    forms::App::setPath(folder.path());
    forms::App::setTitle("Pictavo");
    hvx = std::make_unique<common::HvxBinding>(folder.path());
    tools = std::make_unique<StandInTools>(form);
    library = std::make_unique<StandInLibrary>(form, state);
    canvas = std::make_unique<pictavo::Canvas>(form, state, *hvx, canvasTools, headers);
    engine = std::make_unique<pictavo::EngineControl>(form, setup, state, *hvx);
    engine->setNeighbours(headers, *tools, *library, *canvas, crop);
    // The pump is fired by the tests, never by the clock inside a handler.
    form.Timer1.setEnabled(false);
    state.engine.gAutoSaveMax = 9000;
    state.engine.gAutoSaveQuality = 65;
    state.engine.gToneHz = 1750;
}

EngineFixture::~EngineFixture()
{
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
    std::sort(names.begin(), names.end());
    return names;
}

void EngineFixture::touch(const std::string& path) const { std::ofstream(path) << "x"; }

} // namespace engine_test
