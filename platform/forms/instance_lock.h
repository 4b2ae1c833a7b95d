#pragma once

#include <string>

namespace forms {

// A lock held by one running copy of a program per program folder: an flock on the file
// ".<name>.lock" in that folder. The kernel drops it when the holder ends, however it ends.
class InstanceLock {
public:
    InstanceLock(const std::string& folder, const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another holder has it. When the lock file can be neither created nor opened (a
    // folder without rights), nobody can be told apart, so the lock counts as taken by us.
    bool Acquired() const { return acquired_; }

private:
    int fd_ = -1;
    bool acquired_ = false;
};

} // namespace forms
