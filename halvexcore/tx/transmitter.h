#pragma once

// What the engine sends: a picture (VIS header, the mode's lines, then the identifications the
// TX control word asks for) or a steady tuning tone.

#include "halvexcore/tx/modulator.h"
#include "halvexcore/tx/picture_scan.h"

#include <span>
#include <string>
#include <vector>

namespace halvex::tx {

struct Ids {
    bool fsk = false;
    bool cw = false;
    std::string call; // sent by FSK ID, and by CW ID unless cwCall is set
    std::string cwCall;
    double cwHz = 800.0;
    double cwWpm = 12.0;
};

// The whole transmission of a picture, as a list of blocks.
Program pictureProgram(const Mode& mode, const Picture& picture, const Ids& ids);

class Transmitter {
public:
    explicit Transmitter(double sampleRate) : modulator_(sampleRate) {}

    void setSampleRate(double hz) { modulator_.setSampleRate(hz); }
    double sampleRate() const { return modulator_.sampleRate(); }

    // A new send replaces whatever is being sent.
    void sendPicture(const Mode& mode, const Picture& picture, const Ids& ids);
    void sendTone(double hz);
    void stop();

    bool busy() const { return modulator_.busy(); }
    // Still to be sent: infinite for a tone, 0 when idle.
    double remainingMs() const { return modulator_.remainingMs(); }

    // Fills out with the next samples (silence when idle); returns how many carried signal.
    std::size_t render(std::span<float> out) { return modulator_.render(out); }

    int linesSent() const { return modulator_.linesDone(); }
    // Lines already heard, with `latency` samples still waiting in the sound card's buffer.
    int linesPlayed(std::uint64_t latency) const;

private:
    Modulator modulator_;
};

// The samples of a whole picture transmission, for tools and tests.
std::vector<float> renderTransmission(int mode, const Picture& picture, double sampleRate, const Ids& ids = {});

} // namespace halvex::tx
