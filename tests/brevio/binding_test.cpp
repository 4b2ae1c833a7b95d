/*
 * Checks how HvxBinding reports failure in two cases: a library absent from the program folder,
 * and a function that a present library lacks.
 */
#include <gtest/gtest.h>

#include "common/hvx_binding.h"
#include "scripted_engine.h"
#include "support/temp_folder.h"

namespace {

using test_support::TempFolder;

using DoJob = std::int32_t (*)(std::int32_t);

TEST(HvxBinding, AMissingLibraryFailsEveryCallWithoutCrashing)
{
    TempFolder folder;
    pictavo::HvxBinding binding(folder.path());
    EXPECT_FALSE(binding.call<DoJob>("hvxDoJob", 1));
    EXPECT_TRUE(binding.libraryMissing());
    EXPECT_EQ(binding.failedFunction(), "hvxDoJob");
    EXPECT_NE(binding.failure().find("libhalvexcore.so"), std::string::npos) << binding.failure();
    EXPECT_FALSE(binding.call<std::int32_t (*)()>("hvxStart"));
}

TEST(HvxBinding, CallsTheProgramFoldersLibraryAndNamesAMissingFunction)
{
    TempFolder folder;
    testing_support::ScriptedEngine engine(folder.path());
    engine.queueAnswer("hvxDoJob", 0x22);

    pictavo::HvxBinding binding(folder.path());
    EXPECT_EQ(binding.call<DoJob>("hvxDoJob", 1), 0x22);
    // The one queued answer went to the first call, so this one gets the scripted engine's answer
    // for an empty queue.
    EXPECT_EQ(binding.call<DoJob>("hvxDoJob", 1), 0x20);
    EXPECT_EQ(engine.calls("hvxDoJob"), (std::vector<std::string>{"hvxDoJob(1)", "hvxDoJob(1)"}));

    EXPECT_FALSE(binding.call<DoJob>("hvxNoSuchFunction", 1));
    // The library did load; this flag is what tells a missing function from a missing library.
    EXPECT_FALSE(binding.libraryMissing());
    EXPECT_EQ(binding.failedFunction(), "hvxNoSuchFunction");
    EXPECT_TRUE(binding.call<DoJob>("hvxGetPos", 0)) << "one missing function leaves the others usable";
}

} // namespace
