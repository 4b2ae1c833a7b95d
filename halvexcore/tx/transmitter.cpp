#include "halvexcore/tx/transmitter.h"

#include "halvexcore/settings/settings.h"
#include "halvexcore/tx/cwid.h"
#include "halvexcore/tx/fskid.h"
#include "halvexcore/tx/vis.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace halvex::tx {

namespace {

// A recording of minutes is tens of MB: faulted in 2 MB pages it costs a few page faults
// instead of one per 4 KiB. Only a hint; the memory works the same without it.
void inHugePages(void* memory, std::size_t bytes)
{
    constexpr std::uintptr_t kHuge = 2u << 20;
    const auto address = reinterpret_cast<std::uintptr_t>(memory);
    const auto from = (address + kHuge - 1) & ~(kHuge - 1);
    const auto to = (address + bytes) & ~(kHuge - 1);
    if (to > from)
        ::madvise(static_cast<char*>(memory) + (from - address), to - from, MADV_HUGEPAGE);
}

} // namespace

Program pictureProgram(const Mode& mode, const Picture& picture, const Ids& ids)
{
    Program program;
    appendVis(program, mode);
    appendPicture(program, mode, picture);
    // Calls beyond what the receiver takes are cut, as the settings cut the engine's own.
    if (ids.fsk && !ids.call.empty())
        appendFskId(program, ids.call.substr(0, kMaxFskCallLength));
    const std::string& cwCall = ids.cwCall.empty() ? ids.call : ids.cwCall;
    if (ids.cw && !cwCall.empty())
        appendCwId(program, cwCall.substr(0, kMaxCwCallLength), ids.cwHz, ids.cwWpm);
    return program;
}

void Transmitter::sendPicture(const Mode& mode, const Picture& picture, const Ids& ids)
{
    modulator_.start(pictureProgram(mode, picture, ids));
}

void Transmitter::sendTone(double hz)
{
    Program program;
    program.endless(hz);
    modulator_.start(std::move(program));
}

void Transmitter::stop() { modulator_.stop(); }

int Transmitter::linesPlayed(std::uint64_t latency) const
{
    const std::uint64_t done = modulator_.samplesRendered();
    return modulator_.linesDoneWithin(done > latency ? done - latency : 0);
}

std::vector<float> renderTransmission(int mode, const Picture& picture, double sampleRate, const Ids& ids)
{
    const Mode* m = findMode(mode);
    if (m == nullptr || sampleRate <= 0.0)
        return {};
    Program program = pictureProgram(*m, picture, ids);
    const auto total = static_cast<std::size_t>(std::ceil(program.totalMs() * sampleRate / 1000.0)) + 1;
    std::vector<float> samples;
    samples.reserve(total);
    inHugePages(samples.data(), total * sizeof(float));
    Modulator modulator(sampleRate);
    modulator.start(std::move(program));
    // Piece by piece, so that each piece is written while it is still in the cache from its
    // zeroing, instead of zeroing minutes of samples first and writing them afterwards.
    constexpr std::size_t kPiece = 16384;
    while (modulator.busy() && samples.size() < total) {
        const std::size_t from = samples.size();
        samples.resize(std::min(total, from + kPiece));
        const std::size_t carried = modulator.render(std::span(samples).subspan(from));
        samples.resize(from + carried);
    }
    return samples;
}

} // namespace halvex::tx
