#pragma once

// File access of the picture buffer: reading picture files safely and replacing files whole.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace picbuf::detail {

// Largest picture file read (an uncompressed picture at the pixel cap fits).
constexpr std::size_t kMaxPictureFileBytes = 256u * 1024u * 1024u;

// The whole content of a regular file; folders, devices, FIFOs and sockets are refused without
// being read. Throws picbuf::Error.
std::vector<unsigned char> readRegularFile(const std::string& path);

// Replaces the file whole (a temporary in the same folder, then a rename), so the target is either
// the old file or the whole new one. Throws picbuf::Error; no temporary is left.
void replaceFile(const std::string& path, std::span<const unsigned char> bytes);

} // namespace picbuf::detail
