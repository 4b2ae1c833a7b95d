#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/forms/application.h"

int main(int argc, char** argv)
{
    // Tests never open a window on a desktop.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
