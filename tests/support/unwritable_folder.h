#pragma once

// A folder nothing can be written into, for as long as the guard lives. Its rights are taken away;
// the superuser (as the tests run in CI) writes in spite of rights, so this thread also gives up
// the capability that lets it, and takes it back at the end. Reading stays allowed.

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test_support {

class UnwritableFolder {
public:
    explicit UnwritableFolder(std::string folder) : folder_(std::move(folder))
    {
        struct stat info {};
        ::stat(folder_.c_str(), &info);
        mode_ = info.st_mode & 07777;
        ::chmod(folder_.c_str(), 0555);
        if (::geteuid() == 0)
            setOverride(false);
    }
    ~UnwritableFolder()
    {
        if (::geteuid() == 0)
            setOverride(true);
        ::chmod(folder_.c_str(), mode_);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    // Capabilities belong to a thread: the raw calls change this one's only.
    static void setOverride(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        if (on)
            data[0].effective |= data[0].permitted & (1u << CAP_DAC_OVERRIDE);
        else
            data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header, data);
    }

    std::string folder_;
    mode_t mode_ = 0755;
};

} // namespace test_support
