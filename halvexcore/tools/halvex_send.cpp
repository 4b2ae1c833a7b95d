// halvex-send [--mode NAME|NUMBER] [--fskid CALL] [--cwid CALL] [--rate HZ] PICTURE OUT.wav
//
// Sends a picture file through the engine's transmitter into a WAV file: the picture is fitted
// to the mode's size in an engine picture, read the way a send reads it, and modulated with the
// identifications asked for.

#include "halvexcore/audio/wav_file.h"
#include "halvexcore/dibs.h"
#include "halvexcore/modes.h"
#include "halvexcore/settings/settings.h"
#include "halvexcore/tools/arguments.h"
#include "halvexcore/tx/transmitter.h"
#include "platform/picbuf/picbuf.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

void usage()
{
    std::fprintf(stderr, "usage: halvex-send [--mode NAME|NUMBER] [--fskid CALL] [--cwid CALL] [--rate HZ] "
                         "PICTURE OUT.wav\nmodes:\n");
    for (int m = 0; m < halvex::modeCount(); ++m)
        std::fprintf(stderr, "  %2d  %s\n", m, halvex::findMode(m)->name);
}

bool sameName(const std::string& a, const char* b)
{
    const std::string other = b;
    if (a.size() != other.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

// A mode number, or a mode name in any case.
std::optional<int> findMode(const std::string& text)
{
    if (const auto n = halvex::tools::number(text); n && halvex::findMode(*n))
        return n;
    for (int m = 0; m < halvex::modeCount(); ++m)
        if (sameName(text, halvex::findMode(m)->name))
            return m;
    return std::nullopt;
}

// The call as the transmitter sends it, said on stderr when it is cut.
std::string limitedCall(const char* kind, const std::string& call, std::size_t limit)
{
    if (call.size() <= limit)
        return call;
    std::fprintf(stderr, "halvex-send: the %s call is cut to %zu characters: %s\n", kind, limit,
                 call.substr(0, limit).c_str());
    return call.substr(0, limit);
}

} // namespace

int main(int argc, char** argv)
{
    int mode = 0;
    int rate = 11025;
    halvex::tx::Ids ids;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--mode" && hasValue) {
            const auto m = findMode(argv[++i]);
            if (!m) {
                std::fprintf(stderr, "halvex-send: unknown mode %s\n", argv[i]);
                usage();
                return 2;
            }
            mode = *m;
        } else if (arg == "--fskid" && hasValue) {
            ids.fsk = true;
            ids.call = limitedCall("FSK", argv[++i], halvex::kMaxFskCallLength);
        } else if (arg == "--cwid" && hasValue) {
            ids.cw = true;
            ids.cwCall = limitedCall("CW", argv[++i], halvex::kMaxCwCallLength);
        } else if (arg == "--rate" && hasValue) {
            if (!halvex::tools::readRate("halvex-send", argv[++i], rate))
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

    picbuf::PictureBuffer buffer;
    buffer.setFilename(files[0]);
    try {
        buffer.Load();
    } catch (const picbuf::Error& e) {
        std::fprintf(stderr, "halvex-send: %s\n", e.what());
        return 1;
    }
    if (!buffer.HasPicture()) {
        std::fprintf(stderr, "halvex-send: no picture in %s\n", files[0].c_str());
        return 1;
    }

    // The picture stretched over the mode's area of a TX picture, as the programs draw it.
    const halvex::Mode& m = *halvex::findMode(mode);
    const gdi::HBITMAP loaded = buffer.Picture();
    const gdi::HBITMAP txPicture = halvex::dibs::create(800, 616);
    const auto whole = halvex::dibs::sizeOf(loaded);
    if (!whole || !halvex::dibs::stretchInto(txPicture, {0, 0, m.width, m.height}, loaded, *whole)) {
        std::fprintf(stderr, "halvex-send: cannot draw %s\n", files[0].c_str());
        return 1;
    }
    const halvex::tx::Picture picture = halvex::tx::snapshot(gdi::LockBitmap(txPicture), m.width, m.height);
    std::vector<float> samples = halvex::tx::renderTransmission(mode, picture, rate, ids);
    // Half a second of silence after the last tone: decoders that read files finish a line only
    // when time goes on past it.
    samples.resize(samples.size() + static_cast<std::size_t>(rate / 2), 0.0f);

    // Only a new path or a regular file is written: a folder, FIFO, device or link to nothing stays.
    if (std::string error; !halvex::audio::writeWavFile(files[1], samples, rate, error)) {
        std::fprintf(stderr, "halvex-send: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %s, %.1f s at %d Hz\n", files[1].c_str(), m.name, samples.size() / static_cast<double>(rate),
                rate);
    return 0;
}
