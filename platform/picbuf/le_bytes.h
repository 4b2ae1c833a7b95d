#pragma once

// Little-endian fields of a file held in memory, each read checked against the end: a field that
// does not lie wholly inside throws Malformed. For the readers of icon directories and picture headers.

#include <cstdint>
#include <span>

namespace picbuf::detail {

struct Malformed {};

class LittleEndianBytes {
public:
    explicit LittleEndianBytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::uint64_t size() const { return bytes_.size(); }
    bool has(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    std::span<const unsigned char> span(std::uint64_t offset, std::uint64_t length) const
    {
        if (!has(offset, length))
            throw Malformed{};
        return bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }
    std::uint8_t u8(std::uint64_t offset) const { return span(offset, 1)[0]; }
    std::uint16_t u16(std::uint64_t offset) const
    {
        const auto b = span(offset, 2);
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }
    std::uint32_t u32(std::uint64_t offset) const
    {
        const auto b = span(offset, 4);
        return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
               (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }
    std::int32_t i32(std::uint64_t offset) const { return static_cast<std::int32_t>(u32(offset)); }

private:
    std::span<const unsigned char> bytes_;
};

} // namespace picbuf::detail
