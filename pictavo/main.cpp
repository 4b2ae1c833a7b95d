// Pictavo: the station program. Builds the windows and the subsystems, runs start-up, the event
// loop and, when the main window closes, shutdown.

#include "canvas/canvas.h"
#include "canvas/edit_modes.h"
#include "windows/form_crop.h"
#include "common/app_state.h"
#include "common/hvx_binding.h"
#include "engine/engine_control.h"
#include "windows/form_setup.h"
#include "library/library.h"
#include "logbook/logbook.h"
#include "platform/forms/application.h"
#include "platform/forms/system.h"
#include "windows/form2.h"
#include "windows/form_main.h"
#include "shell/station_shell.h"
#include "tools/text_tools.h"

int main(int argc, char** argv)
{
    forms::Application app(argc, argv);
    forms::App::setTitle("Pictavo");

    pictavo::AppState state;
    common::HvxBinding hvx(forms::App::Path());
    pictavo::FormMain formMain;
    pictavo::FormSetup formSetup;
    pictavo::FormCrop formCrop;
    pictavo::Form2 form2;

    pictavo::EngineControl engine(formMain, formSetup, state, hvx);
    pictavo::TextTools tools(formMain);
    pictavo::Library library(formMain, state);
    pictavo::Logbook logbook(formMain, formSetup, formCrop, state, engine);
    engine.setNeighbours(logbook, tools);
    pictavo::Canvas canvas(formMain, state, hvx, tools, logbook);
    engine.setNeighbours(logbook, tools, library, canvas, formCrop);
    pictavo::EditModes editModes;

    pictavo::StationShell shell({formMain, formSetup, formCrop, form2}, state,
                                {engine, canvas, editModes, tools, library, logbook}, {});
    forms::Load(formMain);
    if (shell.ended())
        return 0;
    return app.exec();
}
