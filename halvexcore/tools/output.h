#pragma once

// Where a tool's file goes: a file, replaced whole once all of it is written (what stood there
// stays when anything fails, and only a regular file is ever replaced), or standard output, as it
// comes.

#include "platform/forms/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

namespace halvex::tools {

class Output {
public:
    // "-" is standard output. False, with the reason in problem(), when the file cannot be made.
    bool open(const std::string& name)
    {
        name_ = name;
        standard_ = name == "-";
        if (standard_)
            return true;
        if (file_.Open(name))
            return true;
        problem_ = file_.LastError();
        return false;
    }

    bool write(std::string_view bytes)
    {
        if (!standard_) {
            if (!file_.Write(bytes))
                problem_ = file_.LastError();
            return problem_.empty();
        }
        while (!bytes.empty() && problem_.empty()) {
            const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                problem_ = std::string("cannot write to standard output: ") + std::strerror(errno);
            else
                bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return problem_.empty();
    }

    // The file takes the place of what stood at its name; standard output has had it all.
    bool commit()
    {
        if (!problem_.empty())
            return false;
        if (standard_ || file_.Commit())
            return true;
        problem_ = file_.LastError();
        return false;
    }

    bool isStandardOutput() const { return standard_; }
    const std::string& name() const { return name_; }
    const std::string& problem() const { return problem_; }

private:
    std::string name_;
    bool standard_ = false;
    forms::AtomicFileWriter file_;
    std::string problem_;
};

} // namespace halvex::tools
