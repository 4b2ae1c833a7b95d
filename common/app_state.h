#pragma once

// The module-level state of Pictavo, one member per subsystem (one per line).

#include "common/canvas_state.h"
#include "common/engine_state.h"
#include "common/library_state.h"
#include "common/logbook_state.h"
#include "common/shell_state.h"
#include "common/tools_state.h"

#include <type_traits>

namespace pictavo {

struct AppState {
    ShellState shell;
    EngineState engine;
    CanvasState canvas;
    ToolsState tools;
    LibraryState library;
    LogbookState logbook;
};

// The state as one subsystem holds it: the part it owns to change, every other part to read only.
// A write to a neighbour's field does not compile; the neighbour is called to change it.
template <typename Own>
struct StateOf {
    template <typename Part>
    using Ref = std::conditional_t<std::is_same_v<Part, Own>, Part&, const Part&>;

    explicit StateOf(AppState& state)
        : shell(state.shell),
          engine(state.engine),
          canvas(state.canvas),
          tools(state.tools),
          library(state.library),
          logbook(state.logbook)
    {}

    Ref<ShellState> shell;
    Ref<EngineState> engine;
    Ref<CanvasState> canvas;
    Ref<ToolsState> tools;
    Ref<LibraryState> library;
    Ref<LogbookState> logbook;
};

} // namespace pictavo
