// The ELF headers of a shared library read and checked against the file's size before the loader
// maps it.

#include "common/library_file.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pictavo {
namespace {

// The headers of this process's own kind: a library of another kind cannot be loaded anyway.
using ElfHeader = std::conditional_t<sizeof(void*) == 8, Elf64_Ehdr, Elf32_Ehdr>;
using SegmentHeader = std::conditional_t<sizeof(void*) == 8, Elf64_Phdr, Elf32_Phdr>;
constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        // Without blocking: a FIFO at the library's name must not hang the start.
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK))
    {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would hold the same descriptor, and both destructors would close it.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Whether [offset, offset + length) lies inside a file of size bytes, without overflow.
bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    // The subtraction cannot wrap because offset <= size is tested first, whereas offset + length
    // could. With size 100, offset 90 and length 20, 20 <= 10 fails, so the range is outside.
    return offset <= size && length <= size - offset;
}

// Fills the whole buffer or returns false. pread may deliver fewer bytes than asked, so the loop
// moves pointer, offset and remaining length on together; a result of 0 means the file ended
// early.
bool readAt(int fd, void* into, std::size_t length, std::uint64_t offset)
{
    auto* bytes = static_cast<char*>(into);
    while (length > 0) {
        const ssize_t got = ::pread(fd, bytes, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        length -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

std::string cutOff(const std::string& what, std::uint64_t size)
{
    return "it is cut off: " + what + " lies beyond its end (" + std::to_string(size) + " bytes)";
}

} // namespace

std::string LibraryFileProblem(const std::string& path)
{
    struct stat info {};
    // An absent file yields the empty text, so HvxBinding::open goes on to dlopen and reports the
    // loader's own reason.
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : "it cannot be read: " + std::string(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return "it is not a regular file";
    const OpenFile file(path);
    if (file.fd() < 0)
        return "it cannot be read: " + std::string(std::strerror(errno));
    // The path may name another file by the time it is opened, so type and size are taken again
    // from the descriptor that all later reads use.
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode))
        return "it is not a regular file";
    const auto size = static_cast<std::uint64_t>(info.st_size);

    ElfHeader header{};
    if (size < sizeof header || !readAt(file.fd(), &header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "it is not a library (no ELF header)";
    // The class has to match before the table fields below are used, since their offsets and
    // widths differ between 32-bit and 64-bit headers.
    if (header.e_ident[EI_CLASS] != kOwnClass || header.e_type != ET_DYN)
        return "it is not a library of this computer's kind";
    // The table is read straight into an array of SegmentHeader, which works only if the file's
    // entries have exactly that size.
    if (header.e_phentsize != sizeof(SegmentHeader) || header.e_phnum == 0)
        return "its program headers are damaged";
    const std::uint64_t segmentsBytes = std::uint64_t{header.e_phnum} * sizeof(SegmentHeader);
    if (!inside(header.e_phoff, segmentsBytes, size))
        return cutOff("its table of segments", size);
    // An offset of 0 means the file has no section table.
    if (header.e_shoff != 0 && !inside(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize, size))
        return cutOff("its table of sections", size);

    std::vector<SegmentHeader> segments(header.e_phnum);
    if (!readAt(file.fd(), segments.data(), static_cast<std::size_t>(segmentsBytes), header.e_phoff))
        return "it cannot be read: " + std::string(std::strerror(errno));
    for (const SegmentHeader& segment : segments) {
        const bool mapped = segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC || segment.p_type == PT_INTERP;
        // p_filesz counts the bytes taken from the file. p_memsz may rightly be larger, as the
        // loader fills the rest with zeros, so it is not compared with the size.
        if (mapped && !inside(segment.p_offset, segment.p_filesz, size))
            return cutOff("a part that is loaded", size);
    }
    return {};
}

} // namespace pictavo
