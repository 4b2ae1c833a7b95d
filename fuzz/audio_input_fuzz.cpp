// The engine's audio input: any bytes as the recording the file device reads (every format the
// sound-file library knows), received on the virtual clock with the displays attached, as
// halvex-receive and the programs run it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/input_file.h"
#include "halvexcore/audio/file_device.h"
#include "halvexcore/dibs.h"
#include "halvexcore/instance.h"
#include "halvexcore/settings/settings.h"

namespace {

constexpr int kJobMs = 200;
// A few bytes of a compressed format can hold hours of sound; a minute shows what the receiver
// makes of any of it.
constexpr int kMostJobs = 60 * 1000 / kJobMs;
// Jobs after the recording ended, so that what it left half done goes on for a while.
constexpr int kJobsAfterEnd = 3;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("HALVEXCORE_CLOCK", "virtual:200", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::InputFile file("recording.wav");
    auto recording = std::make_unique<halvex::audio::FileDevice>(file.write(data, size), "", 11025);
    if (!recording->failure().empty())
        return 0;
    const halvex::audio::FileDevice& heard = *recording;

    halvex::Engine engine(halvex::Settings{});
    engine.create();
    const gdi::HBITMAP rx = halvex::dibs::create(800, 616);
    const gdi::HBITMAP sync = halvex::dibs::create(200, 256);
    const gdi::HBITMAP spectrum = halvex::dibs::create(256, 64);
    const gdi::HBITMAP waterfall = halvex::dibs::create(256, 64);
    const gdi::HBITMAP level = halvex::dibs::create(16, 100);
    engine.setBitmaps(rx, sync, 0);
    engine.setTuneBitmaps(spectrum, waterfall, level);
    if (!engine.start(std::move(recording)))
        std::abort();
    int afterEnd = 0;
    for (int job = 0; job < kMostJobs && afterEnd < kJobsAfterEnd; ++job) {
        engine.doJob();
        engine.receivedFskId();
        if (heard.inputFinished())
            ++afterEnd;
    }
    engine.shutdown();
    for (const gdi::HBITMAP dib : {rx, sync, spectrum, waterfall, level})
        halvex::dibs::destroy(dib);
    return 0;
}
