// Pictavo: the station program. Builds the station, runs start-up, the event loop and, when the
// main window closes, shutdown.

#include "pictavo/station.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/system.h"
#include "platform/forms/termination_signals.h"

int main(int argc, char** argv)
{
    forms::Application app(argc, argv);
    forms::App::setTitle("Pictavo");
    // Logout, shutdown or Ctrl-C close the station as its close box does: the session is kept.
    const forms::TerminationSignals closeOnTermination;

    pictavo::Station station(forms::App::Path());
    forms::Load(station.main);
    if (station.shell.ended())
        return station.shell.endStatus();
    const int code = app.exec();
    // A session whose state could not be saved does not end as a success.
    return code != 0 || station.shell.savedEverything() ? code : 1;
}
