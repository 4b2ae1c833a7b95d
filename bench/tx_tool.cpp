// halvex-send run as people run it: the CPU time and the peak memory of the tool's process for a
// PD290 transmission (nearly five minutes) from a photograph-like picture, and for a picture far
// larger than any mode's (8192 x 6144, a small PNG file).
//
// Counters: "audio_s_per_cpu_s" seconds of audio per second of the tool's CPU; "peak_MiB" the
// tool's peak resident memory; "idle_MiB" its peak for the shortest transmission from the
// smallest picture (libraries, start-up and the small constant); "samples_MiB" what the
// recording's samples take as 32-bit floats, which a tool holding the whole transmission would
// need on top; "picture_KiB" the picture file's size.

#include "bench/support/devkit_names.h"
#include "devkit/radio_channel.h"
#include "devkit/sound_file.h"
#include "tool_process.h"

#include "platform/picbuf/picbuf.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kPd290 = 19;

std::filesystem::path temporary(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("bench-tx-tool-" + std::to_string(::getpid()) + "-" + name);
}

bool writePicture(const std::filesystem::path& path, int width, int height, bool photo)
{
    const halvex::tx::Picture p = photo ? bench::photoPicture(width, height) : halvex::tx::Picture{width, height, {}};
    const gdi::HBITMAP bitmap = gdi::CreateBitmap(width, height, 1, 32, nullptr);
    const gdi::PixelView v = gdi::LockBitmap(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            v.pixels[static_cast<std::ptrdiff_t>(y) * v.stride + x] =
                photo ? p.pixels[static_cast<std::size_t>(y) * width + x]
                      : 0xFF000000u | static_cast<std::uint32_t>((y * 255 / height) << 16) | 0x50C8u;
    picbuf::PictureBuffer buffer;
    buffer.setPicture(bitmap);
    buffer.setFilename(path.string());
    buffer.setImageFormat(picbuf::ImageFormatPng);
    buffer.Store();
    return true;
}

void SendPicture(benchmark::State& state, int mode, int rate, int width, int height, bool photo)
{
    const std::filesystem::path picture = temporary("picture.png"), small = temporary("small.png"),
                                out = temporary("out.wav");
    if (!bench::inChildProcess(
            [&] { return writePicture(picture, width, height, photo) && writePicture(small, 160, 120, false); })) {
        state.SkipWithError("cannot write the pictures");
        return;
    }
    const std::vector<std::string> args = {"--mode",         std::to_string(mode), "--rate", std::to_string(rate),
                                           picture.string(), out.string()};
    // Robot 8 B/W from a picture of its own size: the least a run can take.
    const double pictureKb = static_cast<double>(std::filesystem::file_size(picture)) / 1024.0;
    const double idle =
        bench::runProgram("halvex-send", {"--mode", "Robot 8 B/W", small.string(), out.string()}).peakMiB;
    double audioSeconds = 0.0, cpuSeconds = 0.0, peak = 0.0, seconds = 0.0;
    bool ok = true;
    for (auto _ : state) {
        const bench::ProcessRun r = bench::runProgram("halvex-send", args);
        ok = ok && r.ok;
        seconds = bench::wavSeconds(out);
        peak = std::max(peak, r.peakMiB);
        audioSeconds += seconds;
        cpuSeconds += r.cpuSeconds;
        state.SetIterationTime(r.cpuSeconds);
    }
    for (const auto& p : {picture, small, out})
        std::filesystem::remove(p);
    if (!ok)
        state.SkipWithError("halvex-send failed");
    state.counters["audio_s_per_cpu_s"] = cpuSeconds > 0.0 ? audioSeconds / cpuSeconds : 0.0;
    state.counters["peak_MiB"] = peak;
    state.counters["idle_MiB"] = idle;
    state.counters["samples_MiB"] = seconds * rate * sizeof(float) / (1024.0 * 1024.0);
    state.counters["picture_KiB"] = pictureKb;
}

} // namespace

BENCHMARK_CAPTURE(SendPicture, PD290_11025, kPd290, 11025, 800, 616, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SendPicture, PD290_48000, kPd290, 48000, 800, 616, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Scottie 1 from a gradient of 8192 x 6144 pixels in a PNG file of some 150 KB.
BENCHMARK_CAPTURE(SendPicture, Huge_Scottie1_11025, 0, 11025, 8192, 6144, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
