/*
 * Finds resources in a program file held in memory. PeFile reads the headers once, keeping the
 * section table and the address and size of the resource directory, and afterwards turns load
 * addresses into file ranges. peResourcesOfType then walks the directory tree with offsets that
 * count from the start of the resource directory, and converts each data address back through
 * PeFile. Reads go through LittleEndianBytes, so an offset outside the file ends in Malformed.
 */
#include "platform/picbuf/pe_resources.h"

#include "platform/picbuf/le_bytes.h"

namespace picbuf::detail {
namespace {

constexpr std::uint32_t kPeSignature = 0x00004550; // "PE\0\0"
constexpr std::uint16_t kOptionalHeader32 = 0x10B;
constexpr std::uint16_t kOptionalHeader64 = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint16_t kMostSections = 96; // the format's own limit
constexpr std::uint32_t kSubdirectoryFlag = 0x80000000u;
constexpr std::uint32_t kNamedFlag = 0x80000000u;

// One section header reduced to what the address conversion needs: where the section is loaded,
// and how many bytes it has in the file and where.
struct Section {
    std::uint64_t virtualAddress;
    std::uint64_t rawSize;
    std::uint64_t rawOffset;
};

class PeFile {
public:
    explicit PeFile(std::span<const unsigned char> bytes) : file_(bytes) { readHeaders(); }

    bool hasResources() const { return resourceSize_ > 0; }

    // The resource section's bytes: directory offsets count from their start.
    LittleEndianBytes resourceSection() const
    {
        // The view runs from the directory's address to the end of its section's bytes; the
        // directory's stated size is not used as a limit.
        const FileRange whole = rangeOf(resourceRva_, 0, true);
        return LittleEndianBytes(file_.span(whole.offset, whole.size));
    }

    // A data range given by its address once loaded; it must lie in one section's bytes in the file.
    FileRange rangeOf(std::uint64_t rva, std::uint64_t size, bool toSectionEnd = false) const
    {
        for (const Section& s : sections_) {
            // The first comparison keeps the subtraction from wrapping below zero. An address
            // beyond the section's bytes in the file matches nothing and ends in Malformed.
            if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize)
                continue;
            const std::uint64_t inSection = rva - s.virtualAddress;
            const std::uint64_t length = toSectionEnd ? s.rawSize - inSection : size;
            // With a section loaded at 0x3000 and stored at 0x1200, address 0x3010 gives file
            // offset 0x1210. The length is compared with the remaining bytes, so no sum of the two
            // can overflow.
            if (length > s.rawSize - inSection || !file_.has(s.rawOffset + inSection, length))
                throw Malformed{};
            return {s.rawOffset + inSection, length};
        }
        throw Malformed{};
    }

private:
    void readHeaders()
    {
        // The old header keeps the offset of the PE signature at 0x3C.
        const std::uint64_t pe = file_.u32(0x3C);
        if (file_.u32(pe) != kPeSignature)
            throw Malformed{};
        const std::uint64_t coff = pe + 4;
        const std::uint16_t sectionCount = file_.u16(coff + 2);
        const std::uint16_t optionalSize = file_.u16(coff + 16);
        const std::uint64_t optional = coff + 20;
        std::uint64_t directories = 0, directoryCount = 0;
        // The two header forms differ in the width of some fields, so the directory count and the
        // table after it lie 16 bytes further on in the 64-bit one.
        switch (file_.u16(optional)) {
        case kOptionalHeader32:
            directoryCount = optional + 92;
            directories = optional + 96;
            break;
        case kOptionalHeader64:
            directoryCount = optional + 108;
            directories = optional + 112;
            break;
        default: throw Malformed{};
        }
        if (sectionCount > kMostSections || directories > optional + optionalSize)
            throw Malformed{};
        // The section table starts where the optional header ends by its stated size, not at a
        // fixed distance.
        const std::uint64_t sectionTable = optional + optionalSize;
        for (std::uint16_t i = 0; i < sectionCount; ++i) {
            const std::uint64_t s = sectionTable + 40u * i;
            sections_.push_back({file_.u32(s + 12), file_.u32(s + 16), file_.u32(s + 20)});
        }
        const std::uint64_t entry = directories + 8u * kResourceDirectoryIndex;
        // Directory entries are 8 bytes long, so the resource entry starts 16 bytes into the
        // table. It must be both counted and inside the optional header; otherwise the sizes stay
        // 0 and hasResources is false.
        if (file_.u32(directoryCount) <= kResourceDirectoryIndex || entry + 8 > optional + optionalSize)
            return; // no resource directory
        resourceRva_ = file_.u32(entry);
        resourceSize_ = resourceRva_ == 0 ? 0 : file_.u32(entry + 4);
    }

    LittleEndianBytes file_;
    std::vector<Section> sections_;
    std::uint64_t resourceRva_ = 0;
    std::uint64_t resourceSize_ = 0;
};

struct DirectoryEntry {
    std::uint32_t name;   // a number, or kNamedFlag with an offset to a name
    std::uint32_t target; // kSubdirectoryFlag with an offset, or the offset of a data entry
};

std::vector<DirectoryEntry> entriesOf(const LittleEndianBytes& section, std::uint64_t directory)
{
    // Entries with names and entries with numbers are counted apart but stored in one run after
    // the 16-byte directory header. A count larger than the section can hold stops at the first
    // read past the end.
    const std::uint64_t count = std::uint64_t{section.u16(directory + 12)} + section.u16(directory + 14);
    std::vector<DirectoryEntry> entries;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t e = directory + 16 + 8 * i;
        entries.push_back({section.u32(e), section.u32(e + 4)});
    }
    return entries;
}

DirectoryEntry firstEntryOf(const LittleEndianBytes& section, std::uint64_t directory)
{
    // Without this check, an empty directory would have the bytes after it taken for an entry.
    if (section.u16(directory + 12) == 0 && section.u16(directory + 14) == 0)
        throw Malformed{};
    return {section.u32(directory + 16), section.u32(directory + 20)};
}

std::uint64_t subdirectoryOf(const DirectoryEntry& entry)
{
    if ((entry.target & kSubdirectoryFlag) == 0)
        throw Malformed{};
    return entry.target & ~kSubdirectoryFlag;
}

} // namespace

bool isPeFile(std::span<const unsigned char> bytes)
{
    const LittleEndianBytes file(bytes);
    // Having 0x40 bytes guarantees that the reads at 0 and 0x3C succeed, so a short file gives
    // false here instead of throwing.
    if (!file.has(0, 0x40) || file.u16(0) != 0x5A4D) // "MZ"
        return false;
    const std::uint64_t pe = file.u32(0x3C);
    return file.has(pe, 4) && file.u32(pe) == kPeSignature;
}

ResourcesOfType peResourcesOfType(std::span<const unsigned char> bytes, std::uint16_t type)
{
    const PeFile pe(bytes);
    ResourcesOfType found;
    if (!pe.hasResources())
        return found;
    const LittleEndianBytes section = pe.resourceSection();
    // Type, name, language: three levels walked once each, the first type entry and the first
    // language only, so directories that point back at one another cannot make the walk loop or
    // multiply.
    for (const DirectoryEntry& typeEntry : entriesOf(section, 0)) {
        // A type with a text name has the top bit set and so cannot equal a 16-bit number.
        if (typeEntry.name != type)
            continue;
        for (const DirectoryEntry& nameEntry : entriesOf(section, subdirectoryOf(typeEntry))) {
            const DirectoryEntry language = firstEntryOf(section, subdirectoryOf(nameEntry));
            if ((language.target & kSubdirectoryFlag) != 0)
                throw Malformed{};
            // The data entry is located by an offset in the section, but the address it holds is a
            // load address and needs the section table to become a file offset.
            const FileRange range = pe.rangeOf(section.u32(language.target), section.u32(language.target + 4));
            found.inOrder.push_back(range);
            // For a repeated number emplace keeps the first range, while inOrder receives them
            // all.
            if ((nameEntry.name & kNamedFlag) == 0 && nameEntry.name <= 0xFFFF)
                found.byId.emplace(static_cast<std::uint16_t>(nameEntry.name), range);
        }
        break;
    }
    return found;
}

} // namespace picbuf::detail
