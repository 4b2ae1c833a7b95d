// The main of every test program: Qt's offscreen platform and a data folder of the run's own.

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "support/temp_folder.h"

int main(int argc, char** argv)
{
    // Tests never open a window on a desktop.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A file a test moves to the trash never reaches the user's own trash.
    const test_support::TempFolder data("pictavo-test-data");
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    forms::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
