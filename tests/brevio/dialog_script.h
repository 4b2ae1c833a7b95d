#pragma once

// Scripted dialogs for the tests, installed for the fixture's lifetime: each box is recorded and
// the open-file boxes are answered from a queue.

#include <memory>
#include <string>
#include <vector>

namespace brevio_test {

struct DialogBox {
    bool messageBox = false;   // else an open-file box
    std::string prompt;
    std::string title;
    std::string filter;
};

class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void answerFile(const std::string& path);
    void cancelFile();
    std::vector<DialogBox> boxes() const;
    void clear();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace brevio_test
