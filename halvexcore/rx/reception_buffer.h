#pragma once

// Keeps the demodulated samples of a whole reception (in memory or in a temporary file), so that
// slant correction and re-sync can draw the picture again with a better clock or phase.

#include "halvexcore/rx/phasor.h"
#include "halvexcore/rx/sample_history.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace halvex::rx {

class ReceptionBuffer {
public:
    enum class Kind { Off, Ram, File };

    ReceptionBuffer() = default;
    ~ReceptionBuffer();
    ReceptionBuffer(const ReceptionBuffer&) = delete;
    ReceptionBuffer& operator=(const ReceptionBuffer&) = delete;

    // Starts keeping samples from index `from` on; what the history still holds of them is taken
    // over at once.
    void start(Kind kind, std::int64_t from, const History<Phasor>& history);
    void append(Phasor v);
    // Stops taking samples but keeps what it has for a later slant correction.
    void freeze() { frozen_ = true; }

    Kind kind() const { return kind_; }
    std::int64_t begin() const { return begin_; }
    std::int64_t end() const { return begin_ + count_; }

    // Copies samples [from, to) from the buffer or, for recent ones, from the history. False when
    // neither holds all of them.
    bool read(std::int64_t from, std::int64_t to, const History<Phasor>& history, std::vector<Phasor>& out);

private:
    void flushPending();

    Kind kind_ = Kind::Off;
    bool frozen_ = false;
    std::int64_t begin_ = 0;
    std::int64_t count_ = 0;
    std::vector<Phasor> ram_;
    std::FILE* file_ = nullptr;
    std::vector<Phasor> pending_;   // not yet written to the file
};

} // namespace halvex::rx
