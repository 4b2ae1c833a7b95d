// A long session of library browsing: the file thumbnails paged through a folder of pictures of
// every type the library reads and the picture buffer writes (GIF it does not), sound and damaged ones (cut off, and BMPs whose headers lie about
// their compression, palette and size), round after round. Reports the station's resident memory
// at the start, every so many rounds and at the end: memory that climbs with the rounds is a leak,
// memory that levels off is the allocator's working set.
//
//   build/bench/bench_library_browsing [--rounds N]

#include "bench/support/arguments.h"
#include "bench/support/devkit_names.h"
#include "bench/support/temp_folder.h"
#include "devkit/receiving_station.h"

#include "platform/forms/application.h"
#include "platform/forms/simulation.h"
#include "platform/gdi/gdi.h"
#include "platform/picbuf/picbuf.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

void writePicture(const std::string& path, int width, int height, int seed)
{
    const gdi::HBITMAP bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            view.pixels[static_cast<std::ptrdiff_t>(y) * view.stride + x] =
                0xFF000000u | static_cast<std::uint32_t>(((x * (seed + 1)) & 0xFF) << 16 |
                                                         ((y * 3 + seed) & 0xFF) << 8 | ((x ^ y) & 0xFF));
    picbuf::PictureBuffer buffer;
    buffer.setPicture(bitmap);
    gdi::DeleteObject(bitmap);
    buffer.setFilename(path);
    buffer.Store();
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// The folder: for each type two sound pictures and one cut off at half; BMPs that lie besides.
void makeFolder(const std::filesystem::path& folder)
{
    for (const char* type : {"bmp", "jpg", "png", "tif", "tga", "pcx"}) {
        for (int n = 0; n < 2; ++n)
            writePicture((folder / ("sound" + std::to_string(n) + "." + type)).string(), 640, 480, n);
        const std::string whole = readAll(folder / (std::string("sound0.") + type));
        writeAll(folder / (std::string("cut.") + type), whole.substr(0, whole.size() / 2));
    }
    const std::string bmp = readAll(folder / "sound0.bmp");
    struct Lie {
        const char* name;
        void (*change)(std::string&);
    };
    const Lie lies[] = {
        {"rle8", [](std::string& b) { put16(b, 28, 8), put32(b, 30, 1); }},
        {"rle4", [](std::string& b) { put16(b, 28, 4), put32(b, 30, 2); }},
        {"bitfields", [](std::string& b) { put32(b, 30, 3); }},
        {"palette", [](std::string& b) { put16(b, 28, 8), put32(b, 46, 0xFFFFFF); }},
        {"huge", [](std::string& b) { put32(b, 18, 30000), put32(b, 22, 30000); }},
        {"offset", [](std::string& b) { put32(b, 10, 0x7FFFFFF0); }},
    };
    for (const Lie& lie : lies) {
        std::string bytes = bmp;
        lie.change(bytes);
        writeAll(folder / ("lies-" + std::string(lie.name) + ".bmp"), bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::Application app(argc, argv);
    const int rounds = bench::optionArgument(argc, argv, "--rounds", 300);

    bench::TempFolder folder("bench-library-browsing");
    const std::filesystem::path pictures = std::filesystem::path(folder.path()) / "pictures";
    std::filesystem::create_directories(pictures);
    makeFolder(pictures);

    const std::string programFolder = (std::filesystem::path(folder.path()) / "station").string();
    std::filesystem::create_directories(programFolder);
    bench::ReceivingStation::installEngine(programFolder);
    bench::ReceivingStation station(programFolder, "", 200);
    if (!station.start())
        return 1;
    pictavo::FormMain& m = station.station().main;
    station.runEvents();
    if (m.Command20.Caption() == "Load Pic")
        forms::sim::click(m.Command20);
    m.File1.setPattern("*.*");
    m.Dir1.setPath(pictures.string());
    station.runEvents();
    const int files = m.File1.ListCount();
    std::printf("%d files; station started: %.0f MB resident\n", files, residentMb());
    std::printf("%7s %8s %12s\n", "round", "pages", "resident_MB");

    const Clock::time_point start = Clock::now();
    long pages = 0;
    const int every = std::max(1, rounds / 12);
    for (int round = 1; round <= rounds; ++round) {
        m.File1.setListIndex(0);
        for (int page = 0; page * 4 < files; ++page) {
            forms::sim::click(m.Label13);
            ++pages;
        }
        station.runEvents();
        if (round == 1 || round % every == 0 || round == rounds)
            std::printf("%7d %8ld %12.1f\n", round, pages, residentMb());
    }
    std::printf("%ld pages in %.1f s\n", pages, std::chrono::duration<double>(Clock::now() - start).count());
    station.close();
    return 0;
}
