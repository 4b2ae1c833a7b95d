// The main of every test program: Qt's offscreen platform and a data folder of the run's own.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "support/temp_folder.h"

int main(int argc, char** argv)
{
    // Tests never open a window on a desktop.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A file a test moves to the trash never reaches the user's own trash.
    const std::string data = test_support::makeTempFolder("pictavo-test-data");
    if (data.empty())
        return 1;
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    int result = 1;
    {
        forms::Application app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    test_support::removeTempFolder(data);
    return result;
}
