#pragma once

// Scripted dialogs for the canvas tests: every message box is recorded and answered at once.

#include <memory>
#include <string>
#include <vector>

namespace canvas_test {

class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The prompts of the message boxes shown so far, each with its buttons ("prompt|0").
    std::vector<std::string> messageBoxes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace canvas_test
