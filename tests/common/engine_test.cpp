// The engine object every subsystem holds: a call reaches the library only while the engine
// exists, whatever the caller; only the engine's own life is called before and after.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/engine.h"
#include "common/hvx_calls.h"
#include "scripted_engine.h"
#include "support/temp_folder.h"

namespace {

namespace hvx = pictavo::hvx;
using test_support::TempFolder;

TEST(Engine, CallsReachTheLibraryOnlyFromCreateToDelete)
{
    TempFolder folder;
    testing_support::ScriptedEngine script(folder.path());
    script.setAnswer("hvxDoJob", 0x22);
    pictavo::EngineState state;
    pictavo::Engine engine(folder.path(), state);

    struct Phase {
        const char* name;
        bool exists;
    };
    const Phase phases[] = {{"before hvxCreate", false}, {"while the engine exists", true}, {"after hvxDelete", false}};
    for (const Phase& phase : phases) {
        state.engineExists = phase.exists;
        script.clearCalls();
        const auto job = engine.call<hvx::DoJob>(1);
        const auto stopped = engine.call<hvx::SendStop>();
        EXPECT_EQ(job, phase.exists ? std::optional<std::int32_t>{0x22} : std::nullopt) << phase.name;
        EXPECT_EQ(stopped.has_value(), phase.exists) << phase.name;
        const std::vector<std::string> expected =
            phase.exists ? std::vector<std::string>{"hvxDoJob(1)", "hvxSendStop()"} : std::vector<std::string>{};
        EXPECT_EQ(script.calls(), expected) << phase.name;
        // The version check tests the binding before there is an engine.
        EXPECT_TRUE(engine.callUnchecked<hvx::GetVersion>()) << phase.name;
    }
}

} // namespace
