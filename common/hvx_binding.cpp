#include "common/hvx_binding.h"

#include <dlfcn.h>

#include "common/library_file.h"

#include <utility>

namespace pictavo {

HvxBinding::HvxBinding(std::string programFolder, std::string fileName)
{
    if (!programFolder.empty() && programFolder.back() != '/') {
        programFolder += '/';
    }
    path_ = std::move(programFolder) + std::move(fileName);
}

HvxBinding::~HvxBinding()
{
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

bool HvxBinding::open()
{
    if (!openTried_) {
        openTried_ = true;
        // A cut file would end the process inside the loader, so it is checked first.
        if (std::string problem = LibraryFileProblem(path_); !problem.empty()) {
            libraryMissing_ = libraryDamaged_ = true;
            failure_ = path_ + ": " + problem;
            return false;
        }
        // Only the program folder's copy counts: a path, never a search of the library path.
        handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            libraryMissing_ = true;
            const char* reason = dlerror();
            failure_ = reason != nullptr ? reason : path_;
        }
    }
    return handle_ != nullptr;
}

void* HvxBinding::lookup(const char* name)
{
    if (auto found = functions_.find(name); found != functions_.end()) {
        return found->second;
    }
    if (!open()) {
        failedFunction_ = name;
        return nullptr;
    }
    dlerror();
    void* address = dlsym(handle_, name);
    if (address == nullptr) {
        failedFunction_ = name;
        failure_ = std::string("no function ") + name + " in " + path_;
        return nullptr;
    }
    functions_.emplace(name, address);
    return address;
}

} // namespace pictavo
