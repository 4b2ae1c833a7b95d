// The station started on a state file of any bytes and closed again, in a program folder of its
// own with the real engine on the loopback device: what start-up applies from the state file to
// the windows, and what shutdown writes back, must hold whatever the file says.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <dlfcn.h>

#include "fuzz/input_file.h"
#include "pictavo/station.h"
#include "platform/forms/application.h"
#include "platform/forms/dialog_service.h"
#include "platform/forms/form.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/simulation.h"
#include "platform/forms/system.h"
#include "shell/state_file.h"

namespace {

constexpr const char* kEngineLibrary = "libhalvexcore.so";

std::shared_ptr<forms::ScriptedDialogs>& dialogs()
{
    static auto answers = std::make_shared<forms::ScriptedDialogs>();
    return answers;
}

const fuzz::InputFile& stateFile()
{
    static const fuzz::InputFile file(pictavo::kStateFileName);
    return file;
}

// Each start finds only the engine and the state file: nothing a run before left behind.
void emptyProgramFolder(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != kEngineLibrary)
            std::filesystem::remove_all(entry.path());
}

pictavo::StationShell::Options fastOptions()
{
    pictavo::StationShell::Options options;
    options.twipsPerPixel = [] { return 15.0f; };
    options.shutdownWait = std::chrono::milliseconds(0);
    auto clock = std::make_shared<std::uint32_t>(0);
    options.ticks = [clock] { return *clock += 20; };
    return options;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("HALVEXCORE_AUDIO", "loopback", 1);
    setenv("HALVEXCORE_CLOCK", "virtual:200", 1);
    // Never destroyed: it would go after the toolkit's own statics at exit.
    static const forms::Application* application = new forms::Application(*argc, *argv);
    (void)application;
    static forms::ScopedDialogService scripted(dialogs());
    // The engine is loaded before fuzzing starts and stays: the fuzzer counts in its code, which
    // must not go away with each station.
    const auto beside = std::filesystem::canonical("/proc/self/exe").parent_path() / kEngineLibrary;
    const auto inFolder = std::filesystem::path(stateFile().folder()) / kEngineLibrary;
    std::filesystem::create_symlink(beside, inFolder);
    if (::dlopen(inFolder.c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Start-up enters the program folder; the fuzzer's own paths may be relative to where it was.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    const std::string& folder = stateFile().folder();
    emptyProgramFolder(folder);
    stateFile().write(data, size);
    forms::App::setPath(folder);
    dialogs()->clear();
    {
        pictavo::Station station(folder, fastOptions());
        forms::Load(station.main);
        if (!station.shell.ended())
            forms::sim::closeWindow(station.main);
    }
    std::filesystem::current_path(workingFolder);
    return 0;
}
