#include "halvexcore/audio/device_closing.h"

#include <atomic>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace halvex::audio {
namespace {

std::atomic<int> closesLeftBehind{0};

struct Closing {
    std::mutex mutex;
    std::condition_variable done;
    bool closed = false;
    bool leftBehind = false;
};

// The program may unload the engine next; the thread left closing must find its code there.
void keepLibraryLoaded()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&keepLibraryLoaded), &info) && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

void closeDevice(std::unique_ptr<Device> device, std::chrono::milliseconds deadline)
{
    if (!device)
        return;
    auto closing = std::make_shared<Closing>();
    std::thread closer([closing, device = std::move(device)]() mutable {
        device.reset();
        const std::lock_guard lock(closing->mutex);
        closing->closed = true;
        if (closing->leftBehind)
            --closesLeftBehind;
        closing->done.notify_all();
    });
    std::unique_lock lock(closing->mutex);
    if (closing->done.wait_for(lock, deadline, [&] { return closing->closed; })) {
        lock.unlock();
        closer.join();
        return;
    }
    closing->leftBehind = true;
    ++closesLeftBehind;
    lock.unlock();
    keepLibraryLoaded();
    closer.detach();
}

bool devicesStillClosing() { return closesLeftBehind.load() > 0; }

} // namespace halvex::audio
