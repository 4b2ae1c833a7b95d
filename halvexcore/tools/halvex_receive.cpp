// halvex-receive [--rate HZ] IN.wav OUT.png
//
// Runs a recording through the engine's own receive path (the recording as its sound device, on
// the virtual clock), writes the first picture received at its mode's size and prints the mode, the
// lines received and the FSK identification.

#include "halvexcore/audio/file_device.h"
#include "halvexcore/dibs.h"
#include "halvexcore/halvexcore.h"
#include "halvexcore/instance.h"
#include "halvexcore/modes.h"
#include "halvexcore/settings/settings.h"
#include "halvexcore/tools/arguments.h"
#include "platform/picbuf/picbuf.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kJobMs = 200;
constexpr double kTailSeconds = 5.0; // silence after the recording, so a cut-off picture still ends
constexpr double kIdentificationSeconds = 11.0;
constexpr int kCutShort = 3; // exit code of a picture that ended before its last line

void usage() { std::fprintf(stderr, "usage: halvex-receive [--rate HZ] IN.wav OUT.png\n"); }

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
    // The recording is opened once, here, and the engine hears it as its sound device.
    auto recording = std::make_unique<halvex::audio::FileDevice>(in, "", rate);
    if (!recording->failure().empty()) {
        std::fprintf(stderr, "halvex-receive: %s\n", recording->failure().c_str());
        return 1;
    }
    const halvex::audio::FileDevice& heard = *recording;
    setenv("HALVEXCORE_CLOCK", ("virtual:" + std::to_string(kJobMs)).c_str(), 1);

    halvex::Settings settings;
    settings.sampleRate = rate;
    halvex::Engine engine(settings);
    engine.create();
    const gdi::HBITMAP rx = halvex::dibs::create(800, 616);
    engine.setBitmaps(rx, 0, 0);
    if (!engine.start(std::move(recording))) {
        std::fprintf(stderr, "halvex-receive: the engine did not start\n");
        return 1;
    }

    int mode = -1;
    int lines = 0;
    std::string fskId;
    bool receiving = false;
    bool ended = false;
    double sinceEnd = 0.0;
    // As long as the recording lasts, then the tail.
    for (double afterRecording = 0.0; afterRecording < kTailSeconds;) {
        const std::int32_t status = engine.doJob();
        if (heard.inputFinished())
            afterRecording += kJobMs / 1000.0;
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
            // The first picture stays as it is: a picture after it is not drawn over it.
            engine.forgetPicture(rx);
        }
        receiving = nowReceiving;
        if (ended && (sinceEnd += kJobMs / 1000.0) > kIdentificationSeconds)
            break;
    }
    if (mode < 0) {
        std::fprintf(stderr, "halvex-receive: no picture found in %s\n", in.c_str());
        return 1;
    }
    if (!ended) // still running when the recording ran out
        lines = engine.position(0);
    // The samples the receiver kept for the picture go before the picture file is encoded.
    engine.shutdown();

    const halvex::Mode& m = *halvex::findMode(mode);
    const gdi::HBITMAP out = halvex::dibs::create(m.width, m.height);
    const gdi::PixelView o = gdi::LockBitmap(out);
    const gdi::PixelView v = gdi::LockBitmap(rx);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            o.pixels[static_cast<std::ptrdiff_t>(y) * o.stride + x] =
                v.pixels[static_cast<std::ptrdiff_t>(y) * v.stride + x];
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
    // The picture is written all the same, but a script must not take a part for the whole.
    if (lines < m.height) {
        std::fprintf(stderr, "halvex-receive: the picture was cut short: %d of %d lines\n", lines, m.height);
        return kCutShort;
    }
    return 0;
}
