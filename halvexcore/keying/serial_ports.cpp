// Serial ports found in /dev and /sys.

#include "halvexcore/keying/serial_ports.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace halvex::keying {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> sorted(const fs::path& folder, const std::string& prefix)
{
    std::vector<std::string> found;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path().string());
    std::sort(found.begin(), found.end());
    return found;
}

// A built-in port is listed only with a UART behind it (the kernel makes ttyS0 to ttyS31 anyway).
bool hasUart(const std::string& device)
{
    std::ifstream type("/sys/class/tty/" + fs::path(device).filename().string() + "/type");
    int kind = 0;
    return type >> kind && kind != 0;
}

} // namespace

std::vector<std::string> serialPorts()
{
    std::vector<std::string> ports = sorted("/dev/serial/by-id", "");
    for (const char* prefix : {"ttyUSB", "ttyACM"})
        for (const std::string& p : sorted("/dev", prefix))
            ports.push_back(p);
    for (const std::string& p : sorted("/dev", "ttyS"))
        if (hasUart(p))
            ports.push_back(p);
    return ports;
}

} // namespace halvex::keying
