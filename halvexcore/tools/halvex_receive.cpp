// halvex-receive [--rate HZ] IN.wav OUT.png
//
// Runs a recording through the engine's own receive path (the recording as its sound card, on the
// virtual clock), writes the first picture received at its mode's size and prints the mode, the
// lines received and the FSK identification.

#include "halvexcore/dibs.h"
#include "halvexcore/halvexcore.h"
#include "halvexcore/instance.h"
#include "halvexcore/modes.h"
#include "halvexcore/settings/settings.h"
#include "halvexcore/tools/arguments.h"
#include "platform/picbuf/picbuf.h"

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kJobMs = 200;
constexpr double kTailSeconds = 5.0;          // silence after the recording, so a cut-off picture still ends
constexpr double kIdentificationSeconds = 11.0;

void usage() { std::fprintf(stderr, "usage: halvex-receive [--rate HZ] IN.wav OUT.png\n"); }

double recordingSeconds(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        return -1.0;
    sf_close(f);
    return info.samplerate > 0 ? static_cast<double>(info.frames) / info.samplerate : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    int rate = 11025;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rate" && i + 1 < argc) {
            if (!halvex::tools::readRate("halvex-receive", argv[++i], rate))
                return 2;
        } else if (arg.starts_with("--")) {
            usage();
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) {
        usage();
        return 2;
    }
    const std::string& in = files[0];
    const double seconds = recordingSeconds(in);
    if (seconds < 0.0) {
        std::fprintf(stderr, "halvex-receive: cannot read %s\n", in.c_str());
        return 1;
    }
    // The device selection separates input and output with a comma.
    if (in.find(',') != std::string::npos) {
        std::fprintf(stderr, "halvex-receive: the recording's path must not contain a comma\n");
        return 1;
    }
    setenv("HALVEXCORE_AUDIO", ("file:" + in).c_str(), 1);
    setenv("HALVEXCORE_CLOCK", ("virtual:" + std::to_string(kJobMs)).c_str(), 1);

    halvex::Settings settings;
    settings.sampleRate = rate;
    halvex::Engine engine(settings);
    engine.create();
    const gdi::HBITMAP rx = halvex::dibs::create(800, 616);
    engine.setBitmaps(rx, 0, 0);
    if (!engine.start()) {
        std::fprintf(stderr, "halvex-receive: the engine did not start\n");
        return 1;
    }

    int mode = -1;
    int lines = 0;
    std::string fskId;
    bool receiving = false;
    bool ended = false;
    double sinceEnd = 0.0;
    std::vector<std::uint32_t> picture;   // the first picture, kept when it ends
    const auto jobs = static_cast<long>(std::ceil((seconds + kTailSeconds) * 1000.0 / kJobMs));
    for (long job = 0; job < jobs; ++job) {
        const std::int32_t status = engine.doJob();
        if ((status & HVX_STATUS_RX_STARTED) && mode < 0)
            mode = engine.rxMode();
        if (status & HVX_STATUS_FSKID) {
            fskId = engine.receivedFskId();
            if (ended)
                break;
        }
        const bool nowReceiving = (status & HVX_STATUS_RECEIVING) != 0;
        if (mode >= 0 && !ended && receiving && !nowReceiving) {
            ended = true;
            lines = engine.position(0);
            const gdi::PixelView v = gdi::LockBitmap(rx);
            picture.assign(v.pixels, v.pixels + static_cast<std::ptrdiff_t>(v.stride) * v.height);
        }
        receiving = nowReceiving;
        if (ended && (sinceEnd += kJobMs / 1000.0) > kIdentificationSeconds)
            break;
    }
    if (mode < 0) {
        std::fprintf(stderr, "halvex-receive: no picture found in %s\n", in.c_str());
        return 1;
    }
    if (!ended) {   // still running when the recording ran out
        lines = engine.position(0);
        const gdi::PixelView v = gdi::LockBitmap(rx);
        picture.assign(v.pixels, v.pixels + static_cast<std::ptrdiff_t>(v.stride) * v.height);
    }

    const halvex::Mode& m = *halvex::findMode(mode);
    const gdi::HBITMAP out = halvex::dibs::create(m.width, m.height);
    const gdi::PixelView o = gdi::LockBitmap(out);
    const gdi::PixelView v = gdi::LockBitmap(rx);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            o.pixels[static_cast<std::ptrdiff_t>(y) * o.stride + x] = picture[static_cast<std::size_t>(y) * v.stride + x];
    picbuf::PictureBuffer buffer;
    buffer.setPicture(out);
    buffer.setFilename(files[1]);
    buffer.setImageFormat(picbuf::ImageFormatPng);
    try {
        buffer.Store();
    } catch (const picbuf::Error& e) {
        std::fprintf(stderr, "halvex-receive: %s\n", e.what());
        return 1;
    }
    std::printf("mode: %s\nlines: %d\nFSK ID: %s\n", m.name, lines, fskId.c_str());
    return 0;
}
