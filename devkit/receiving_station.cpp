// The whole station on a recording, for the station's tests and benchmarks.

#include "devkit/receiving_station.h"

#include <cstdlib>
#include <filesystem>

#include "common/auto_save_names.h"
#include "devkit/program_folder.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/forms/system.h"

namespace devkit {
namespace {

// Runs a whole station inside the calling process, fed from a recording and moved on by the caller
// one pump tick at a time. The constructor puts the sound source and clock into the environment
// before it builds the station; the destructor closes the window, destroys the station and only
// then removes them. start() has to come before the ticks, since it loads the main window and
// records the picture that keptAPicture() compares with. The variables belong to the process, so
// two stations alive together would share the later one's settings.
pictavo::StationShell::Options shutdownWaiting(int ms)
{
    pictavo::StationShell::Options options;
    options.shutdownWait = std::chrono::milliseconds(ms);
    return options;
}

} // namespace

void ReceivingStation::installEngine(const std::string& programFolder)
{
    std::filesystem::copy_file(builtProgramFolder() / "libhalvexcore.so",
                               std::filesystem::path(programFolder) / "libhalvexcore.so",
                               std::filesystem::copy_options::overwrite_existing);
}

ReceivingStation::ReceivingStation(const std::string& programFolder, const std::string& recording, int msPerJob,
                                   int shutdownWaitMs)
{
    // The final 1 replaces a value already in the environment. With recording "a.wav" and msPerJob
    // 200 the two values are "file:a.wav" and "virtual:200".
    setenv("HALVEXCORE_AUDIO", ("file:" + recording).c_str(), 1);
    setenv("HALVEXCORE_CLOCK", ("virtual:" + std::to_string(msPerJob)).c_str(), 1);
    forms::App::setPath(programFolder);
    forms::App::setTitle("Pictavo");
    station_ = std::make_unique<pictavo::Station>(programFolder, shutdownWaiting(shutdownWaitMs));
}

ReceivingStation::~ReceivingStation()
{
    close();
    station_.reset();
    unsetenv("HALVEXCORE_AUDIO");
    unsetenv("HALVEXCORE_CLOCK");
}

bool ReceivingStation::start()
{
    forms::Load(station_->main);
    // A picture already shown after start-up is the baseline, so it does not count as a reception.
    newest_ = station_->main.Image12.Picture();
    return !station_->shell.ended();
}

void ReceivingStation::autoSave(int maximum)
{
    station_->main.Check8.setValue(1);
    // Written straight into the engine state, without going through the setup window's box.
    station_->state.engine.gAutoSaveMax = maximum;
}

void ReceivingStation::tick()
{
    firePump();
    runEvents();
}

void ReceivingStation::firePump()
{
    forms::Timer& pump = station_->main.Timer1;
    // Enabled only for the tick: the event loop must not fire it on its own clock in between.
    pump.setEnabled(true);
    pump.fire();
    pump.setEnabled(false);
}

void ReceivingStation::runEvents() { forms::DoEvents(); }

bool ReceivingStation::keptAPicture()
{
    // Compared with the last picture reported, not with the last tick: a second call without a new
    // picture returns false.
    const forms::Picture shown = station_->main.Image12.Picture();
    if (shown.sameAs(newest_))
        return false;
    newest_ = shown;
    return true;
}

bool ReceivingStation::close()
{
    // A window already closed counts as closed, so the destructor can call this again after a test
    // has done so.
    if (!station_ || !station_->main.Loaded())
        return true;
    return forms::Unload(station_->main);
}

std::string ReceivingStation::autoSaveFolder() const
{
    return pictavo::AutoSaveFolderPath(station_->state.engine.gAutoSaveDir);
}

} // namespace devkit
