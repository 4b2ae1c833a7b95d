#pragma once

// The station: the state, the engine binding, the windows and every subsystem. Each subsystem is
// given the neighbours it calls when it is made, and those are made before it, so a missing wire
// cannot exist and no part is used before it is made. main() builds the station with the real
// subsystems; a test names stand-ins for some of them in their place.

#include <string>
#include <utility>

#include "canvas/canvas.h"
#include "common/app_state.h"
#include "common/engine.h"
#include "engine/engine_control.h"
#include "library/library.h"
#include "logbook/logbook.h"
#include "picture/picture_auto_save.h"
#include "picture/transmit_picture.h"
#include "shell/station_shell.h"
#include "tools/text_tools.h"
#include "windows/form2.h"
#include "windows/form_crop.h"
#include "windows/form_main.h"
#include "windows/form_setup.h"

namespace pictavo {

// The subsystems a station is made of. A stand-in derives from the subsystem it replaces and is
// made with the same arguments.
struct StationMakeup {
    using EngineType = EngineControl;
    using ToolsType = TextTools;
    using LibraryType = Library;
    using LogbookType = Logbook;
};

template <typename Makeup = StationMakeup>
class BasicStation {
public:
    // The parts are made in the order they are declared, each after every part it is given, from
    // the transmit picture up to the shell.
    explicit BasicStation(const std::string& programFolder, StationShell::Options options = {})
        : hvx(programFolder, state.engine),
          picture(main, state, hvx),
          autoSave(main, state),
          tools(main, state, hvx, picture, autoSave),
          logbook(main, setup, crop, state, hvx, {picture, tools}),
          library(main, crop, state, hvx, tools, logbook, picture),
          engine(main, setup, crop, state, hvx, {logbook, tools, library, picture, autoSave}),
          canvas(main, crop, state, hvx, picture, tools, logbook, library),
          shell({main, setup, crop, loading}, state, hvx, {picture, engine, canvas, tools, library, logbook},
                std::move(options))
    {}
    BasicStation(const BasicStation&) = delete;
    BasicStation& operator=(const BasicStation&) = delete;

    AppState state;
    Engine hvx;
    FormMain main;
    FormSetup setup;
    FormCrop crop;
    Form2 loading;
    TransmitPicture picture;
    PictureAutoSave autoSave;
    typename Makeup::ToolsType tools;
    typename Makeup::LogbookType logbook;
    typename Makeup::LibraryType library;
    typename Makeup::EngineType engine;
    Canvas canvas;
    StationShell shell;
};

using Station = BasicStation<>;

} // namespace pictavo
