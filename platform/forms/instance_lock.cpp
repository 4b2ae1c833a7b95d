/*
 * Takes a non-blocking exclusive flock on a file in the constructor and keeps the descriptor open
 * for as long as the object holds the lock.
 */
#include "platform/forms/instance_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace forms {

InstanceLock::InstanceLock(const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/." + name + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); // a read-only folder may still hold the file
    if (fd_ < 0) {
        acquired_ = true;
        return;
    }
    int result;
    do
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    // Only EWOULDBLOCK means another holder; a different flock error still counts as acquired, and
    // the descriptor stays open until destruction.
    acquired_ = result == 0 || errno != EWOULDBLOCK;
    if (!acquired_) {
        ::close(fd_);
        fd_ = -1;
    }
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing drops the lock
}

} // namespace forms
