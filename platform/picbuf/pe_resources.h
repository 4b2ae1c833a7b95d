#pragma once

// The resource directory of a Windows program file (PE: .exe, .dll), read from its bytes without
// loading it. Every offset and size is checked against the file and its sections.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace picbuf::detail {

// Where a resource's data lies in the file.
struct FileRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

struct ResourcesOfType {
    std::vector<FileRange> inOrder;          // every resource of the type, in directory order
    std::map<std::uint16_t, FileRange> byId; // those with a number for a name
};

constexpr std::uint16_t kResourceIcon = 3;
constexpr std::uint16_t kResourceGroupIcon = 14;

// Whether the bytes start like a PE file (the old header's "MZ" and a "PE" signature after it).
bool isPeFile(std::span<const unsigned char> bytes);

// The resources of one type, each in its first language. None when the file has no resources of
// that type. Throws Malformed for a directory, entry or data range that does not lie in the file.
ResourcesOfType peResourcesOfType(std::span<const unsigned char> bytes, std::uint16_t type);

} // namespace picbuf::detail
