#pragma once

// Keeps the demodulated samples of a whole reception (in memory or in a temporary file), so that
// slant correction and re-sync can draw the picture again with a better clock or phase.

#include "halvexcore/rx/phasor.h"
#include "halvexcore/rx/sample_history.h"

#include <cstdint>
#include <cstdio>
#include <memory>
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
    void append(Phasor v)
    {
        if (frozen_)
            return;
        const std::int64_t at = count_ % kRamChunk;
        if (kind_ == Kind::Ram && at != 0) {
            chunks_.back()[static_cast<std::size_t>(at)] = v;
            ++count_;
            return;
        }
        appendSlowly(v);
    }
    // Stops taking samples but keeps what it has for a later slant correction.
    void freeze() { frozen_ = true; }

    Kind kind() const { return kind_; }
    std::int64_t begin() const { return begin_; }
    std::int64_t end() const { return begin_ + count_; }

    // Copies samples [from, to) from the buffer or, for recent ones, from the history. False when
    // neither holds all of them.
    bool read(std::int64_t from, std::int64_t to, const History<Phasor>& history, std::vector<Phasor>& out);

private:
    static constexpr std::int64_t kRamChunk = 65536; // half a MiB, six seconds at 11025 Hz

    void appendSlowly(Phasor v); // off, into the file, or into a new chunk
    void flushPending();

    Kind kind_ = Kind::Off;
    bool frozen_ = false;
    std::int64_t begin_ = 0;
    std::int64_t count_ = 0;
    // In memory the samples go into chunks of a fixed size: a long picture never copies what it
    // holds into a larger block, and never holds more than one chunk it does not use.
    std::vector<std::unique_ptr<Phasor[]>> chunks_;
    std::FILE* file_ = nullptr;
    std::vector<Phasor> pending_; // not yet written to the file
};

} // namespace halvex::rx
