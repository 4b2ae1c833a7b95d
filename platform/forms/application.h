#pragma once

#include <memory>

namespace forms {

// The one application object of a program: create it first in main(), run its loop last.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the last form closes or quit() is called.
    int exec();
    static void quit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace forms
