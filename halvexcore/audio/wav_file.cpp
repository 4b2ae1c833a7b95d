#include "halvexcore/audio/wav_file.h"

#include "platform/forms/atomic_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace halvex::audio {
namespace {

// libsndfile writes into memory through these; the bytes then go to the disk in one atomic step.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;
};

MemoryFile& memoryOf(void* user) { return *static_cast<MemoryFile*>(user); }

sf_count_t memoryLength(void* user) { return static_cast<sf_count_t>(memoryOf(user).bytes.size()); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    MemoryFile& m = memoryOf(user);
    const sf_count_t base = whence == SEEK_CUR ? m.position : whence == SEEK_END ? memoryLength(user) : 0;
    m.position = std::max<sf_count_t>(0, base + offset);
    return m.position;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user)
{
    MemoryFile& m = memoryOf(user);
    const sf_count_t available = std::max<sf_count_t>(0, memoryLength(user) - m.position);
    const sf_count_t n = std::min(count, available);
    std::memcpy(out, m.bytes.data() + m.position, static_cast<std::size_t>(n));
    m.position += n;
    return n;
}

sf_count_t memoryWrite(const void* in, sf_count_t count, void* user)
{
    MemoryFile& m = memoryOf(user);
    const auto end = static_cast<std::size_t>(m.position + count);
    if (end > m.bytes.size())
        m.bytes.resize(end);
    std::memcpy(m.bytes.data() + m.position, in, static_cast<std::size_t>(count));
    m.position += count;
    return count;
}

sf_count_t memoryTell(void* user) { return memoryOf(user).position; }

} // namespace

bool writeWavFile(const std::string& path, std::span<const float> samples, int rate, std::string& error)
{
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile memory;
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    if (!f) {
        error = std::string("cannot make a WAV file: ") + sf_strerror(nullptr);
        return false;
    }
    const auto count = static_cast<sf_count_t>(samples.size());
    const bool written = sf_write_float(f, samples.data(), count) == count;
    sf_close(f); // writes the header's lengths
    if (!written) {
        error = "cannot make a WAV file of " + std::to_string(samples.size()) + " samples";
        return false;
    }
    return forms::WriteFileAtomically(path, memory.bytes, &error);
}

} // namespace halvex::audio
