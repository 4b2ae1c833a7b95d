#pragma once

// Pictavo's whole station in a program folder of its own, started as the program starts, on the
// real engine receiving a recording on the virtual clock. The pump is fired here, one tick at a
// time, instead of by the event loop's 200 ms timer; the events each tick leaves are then run.
// Dialogs are scripted and nothing waits.

#include <memory>
#include <string>

#include "pictavo/station.h"
#include "platform/forms/dialog_service.h"
#include "platform/forms/scripted_dialogs.h"

namespace devkit {

class ReceivingStation {
public:
    // The engine library copied from the build's program folder into programFolder.
    static void installEngine(const std::string& programFolder);

    // The station of programFolder (with its engine installed) hearing recording ("" for silence);
    // every pump tick moves the engine's clock on by msPerJob of it. The close waits shutdownWaitMs
    // with events running, as the program's own does; none by default.
    ReceivingStation(const std::string& programFolder, const std::string& recording, int msPerJob,
                     int shutdownWaitMs = 0);
    ~ReceivingStation();
    ReceivingStation(const ReceivingStation&) = delete;
    ReceivingStation& operator=(const ReceivingStation&) = delete;

    // The shell's start-up, as loading the main window runs it; false when it ended the program.
    bool start();
    // The operator ticks Auto-Save and sets the largest number of files it keeps.
    void autoSave(int maximum);
    // One pump tick and the events it left.
    void tick();
    // The pump tick alone, then the events.
    void firePump();
    void runEvents();
    // Whether the last tick ended a reception that the station kept (a new newest RX picture).
    bool keptAPicture();
    // The operator closes the main window; true when it closed.
    bool close();

    pictavo::Station& station() { return *station_; }
    const forms::ScriptedDialogs& dialogs() const { return *dialogs_; }
    forms::ScriptedDialogs& dialogs() { return *dialogs_; }
    // The folder received pictures are auto-saved in, with its full path.
    std::string autoSaveFolder() const;

private:
    std::shared_ptr<forms::ScriptedDialogs> dialogs_ = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService dialogScope_{dialogs_};
    std::unique_ptr<pictavo::Station> station_;
    forms::Picture newest_;
};

} // namespace devkit
