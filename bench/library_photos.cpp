// The picture library and the canvas with camera photographs: a page of file thumbnails of one and
// of four 12-megapixel JPEGs, such a photograph dropped on the canvas and loaded through "Load
// Image", and a nearly flat 8192 x 6144 PNG dropped on the canvas. Times are medians of the runs;
// memory is the station's resident set after each step and its peak during it. The photographs
// are made at the start in a folder of the run's own and removed at the end.
//
//   build/bench/bench_library_photos [--runs N]

#include "bench/support/arguments.h"
#include "bench/support/devkit_names.h"
#include "bench/support/temp_folder.h"
#include "devkit/receiving_station.h"
#include "timings.h"

#include "platform/forms/application.h"
#include "platform/forms/simulation.h"
#include "platform/gdi/gdi.h"
#include "platform/picbuf/picbuf.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Resident and peak memory of this process, in MB; the peak counts from the last resetPeak().
double statusMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtod(line.c_str() + std::strlen(field), nullptr) / 1024.0;
    return 0.0;
}
double residentMb() { return statusMb("VmRSS:"); }
double peakMb() { return statusMb("VmHWM:"); }
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A picture file of the given size written by the picture buffer; colourAt gives 0x00RRGGBB.
void writePicture(const std::string& path, int width, int height, int jpegQuality,
                  const std::function<std::uint32_t(int, int)>& colourAt)
{
    const gdi::HBITMAP bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            view.pixels[static_cast<std::ptrdiff_t>(y) * view.stride + x] = 0xFF000000u | colourAt(x, y);
    picbuf::PictureBuffer buffer;
    buffer.setPicture(bitmap);
    gdi::DeleteObject(bitmap);
    buffer.setWriteCompression(jpegQuality);
    buffer.setFilename(path);
    buffer.Store();
}

// Sky, hills and fine texture with sensor noise: a camera JPEG's size and detail.
std::uint32_t photoAt(int x, int y)
{
    static std::uint32_t seed = 12345;
    seed = seed * 1664525u + 1013904223u;
    const int noise = static_cast<int>(seed >> 28) - 8;
    const double hill = 1500.0 + 300.0 * std::sin(x / 400.0) + 80.0 * std::sin(x / 37.0);
    const double texture = 20.0 * std::sin(x / 3.1) * std::sin(y / 2.7);
    int r, g, b;
    if (y < hill) {
        r = 90 + y / 20;
        g = 140 + y / 25;
        b = 230 - y / 30;
    } else {
        const int field = (x % 700) / 10, slope = y / 40;
        r = static_cast<int>(60 + texture + field);
        g = static_cast<int>(110 + texture + slope);
        b = static_cast<int>(40 + texture / 2);
    }
    const auto channel = [&](int v) { return static_cast<std::uint32_t>(std::clamp(v + noise, 0, 255)); };
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

// A plain background with a few coloured blocks: a huge picture in a small file.
std::uint32_t flatAt(int x, int y)
{
    if ((x / 1024 + y / 1024) % 5 == 0)
        return 0xC04020u;
    return 0x204080u;
}

struct Step {
    explicit Step(const char* what) : name(what) {}
    const char* name;
    std::vector<double> ms;
    double residentMb = 0.0, peakMb = 0.0;
};

template <typename F>
void measure(Step& step, bench::ReceivingStation& station, F&& run)
{
    resetPeak();
    const Clock::time_point start = Clock::now();
    run();
    step.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    station.runEvents();
    step.residentMb = std::max(step.residentMb, residentMb());
    step.peakMb = std::max(step.peakMb, peakMb());
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::Application app(argc, argv);
    const int runs = bench::optionArgument(argc, argv, "--runs", 5);

    bench::TempFolder folder("bench-library-photos");
    const std::filesystem::path one = std::filesystem::path(folder.path()) / "one";
    const std::filesystem::path four = std::filesystem::path(folder.path()) / "four";
    std::filesystem::create_directories(one);
    std::filesystem::create_directories(four);
    const std::string photo = (one / "photo.jpg").string();
    writePicture(photo, 4000, 3000, 92, photoAt);
    for (int n = 1; n <= 4; ++n)
        std::filesystem::copy_file(photo, four / ("photo" + std::to_string(n) + ".jpg"));
    const std::string flat = (std::filesystem::path(folder.path()) / "flat.png").string();
    writePicture(flat, 8192, 6144, 0, flatAt);
    std::printf("photograph 4000 x 3000, %.1f MB; flat PNG 8192 x 6144, %.0f KB\n",
                static_cast<double>(std::filesystem::file_size(photo)) / 1e6,
                static_cast<double>(std::filesystem::file_size(flat)) / 1e3);

    const std::string programFolder = (std::filesystem::path(folder.path()) / "station").string();
    std::filesystem::create_directories(programFolder);
    bench::ReceivingStation::installEngine(programFolder);
    bench::ReceivingStation station(programFolder, "", 200);
    if (!station.start())
        return 1;
    pictavo::FormMain& m = station.station().main;
    station.runEvents();
    const double startedMb = residentMb();

    const auto showPage = [&](const std::filesystem::path& where) {
        if (m.Command20.Caption() == "Load Pic")
            forms::sim::click(m.Command20);
        m.Dir1.setPath(where.string());
        m.File1.setListIndex(0);
        forms::sim::click(m.Label13);
    };
    Step pageOfOne{"page of 1 thumbnail"}, pageOfFour{"page of 4 thumbnails"}, dropPhoto{"photo dropped"},
        loadPhoto{"photo loaded"}, dropFlat{"flat PNG dropped"};
    bool shown = true;
    for (int run = 0; run < runs; ++run) {
        measure(pageOfOne, station, [&] { showPage(one); });
        measure(pageOfFour, station, [&] { showPage(four); });
        shown = shown && m.Image11.Picture();
    }
    // The library closed, as for a drop from the desktop.
    if (m.Command20.Caption() != "Load Pic")
        forms::sim::click(m.Command20);
    for (int run = 0; run < runs; ++run) {
        measure(dropPhoto, station, [&] { forms::sim::dropFiles(m.Picture1, {photo}, 100, 100); });
        measure(loadPhoto, station, [&] {
            station.dialogs().answerFile(photo);
            forms::sim::chooseMenu(m.loadpic);
        });
        measure(dropFlat, station, [&] { forms::sim::dropFiles(m.Picture1, {flat}, 100, 100); });
    }
    for (int tick = 0; tick < 10; ++tick)
        station.tick();
    const double settledMb = residentMb();

    std::printf("station started: %.0f MB resident\n", startedMb);
    std::printf("%-22s %5s %10s %10s %12s %9s\n", "", "runs", "median_ms", "worst_ms", "resident_MB", "peak_MB");
    for (const Step* step : {&pageOfOne, &pageOfFour, &dropPhoto, &loadPhoto, &dropFlat})
        std::printf("%-22s %5zu %10.1f %10.1f %12.0f %9.0f\n", step->name, step->ms.size(), bench::median(step->ms),
                    bench::slowest(step->ms), step->residentMb, step->peakMb);
    std::printf("after 10 pump ticks: %.0f MB resident\n", settledMb);
    station.close();
    return shown ? 0 : 1;
}
