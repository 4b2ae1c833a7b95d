#include "halvexcore/tx/transmitter.h"

#include "halvexcore/settings/settings.h"
#include "halvexcore/tx/cwid.h"
#include "halvexcore/tx/fskid.h"
#include "halvexcore/tx/vis.h"

#include <cmath>

namespace halvex::tx {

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

void Transmitter::stop()
{
    modulator_.stop();
}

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
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(program.totalMs() * sampleRate / 1000.0)) + 1);
    Modulator modulator(sampleRate);
    modulator.start(std::move(program));
    samples.resize(modulator.render(samples));
    return samples;
}

} // namespace halvex::tx
