#pragma once

// The module-level state of Pictavo, one member per subsystem (one per line).

#include "common/canvas_state.h"
#include "common/engine_state.h"
#include "common/library_state.h"
#include "common/logbook_state.h"
#include "common/shell_state.h"
#include "common/tools_state.h"

namespace pictavo {

struct AppState {
    ShellState shell;
    EngineState engine;
    CanvasState canvas;
    ToolsState tools;
    LibraryState library;
    LogbookState logbook;
};

} // namespace pictavo
