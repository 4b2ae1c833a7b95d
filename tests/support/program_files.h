/*
 * Encodes the pictures and groups first, lays the resource section out from their counts and
 * sizes, then puts the headers in front and notes where each part landed. Three kinds of position
 * occur: directories count from the start of the section, data entries hold addresses counted from
 * sectionRva, and the fields of ProgramFile count from the start of the file. Numbers are
 * little-endian throughout. A test takes the result of programFile(), changes a field with put16()
 * or put32() and writes it out with save().
 */
#pragma once

// Small Windows program files made in the test: a PE header, one resource section and in it group
// icons whose pictures are bitmaps of 4, 8, 24 or 32 bits or PNG files. The builder says where each
// part lies, so that a test can damage one field at a time.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/picbuf/picbuf.h"
#include "support/temp_folder.h"

namespace test_support {

using FileBytes = std::vector<unsigned char>;

// One picture of an icon: filled with colour (0xRRGGBB), its leftmost clearColumns columns clear.
struct IconPictureSpec {
    int width = 32;
    int height = 32;
    int bits = 8; // 4, 8, 24 or 32; PNG pictures are stored opaque
    bool png = false;
    std::uint32_t colour = 0xFF0000;
    // From 0 to width: the mask loop indexes its row by this count.
    int clearColumns = 0;
};

using IconGroupSpec = std::vector<IconPictureSpec>;

// programFile() fills the offsets once. They stay right while bytes are overwritten in place, but
// not after bytes are inserted or removed ahead of them.
struct ProgramFile {
    FileBytes bytes;
    // Where the parts lie in the file.
    std::size_t peHeader = 0;
    std::size_t optionalHeader = 0;
    std::size_t sectionHeader = 0;
    std::size_t resources = 0; // the resource section; the directories below lie in it
    std::size_t iconTypeDirectory = 0;
    std::size_t groupTypeDirectory = 0;
    std::size_t firstLanguageDirectory = 0;
    std::size_t firstDataEntry = 0; // of the first icon picture
    std::size_t firstGroupData = 0;
    std::size_t firstIconData = 0;

    // Overwrites and does not grow the file: at() throws std::out_of_range past the end.
    void put16(std::size_t at, unsigned value)
    {
        bytes.at(at) = static_cast<unsigned char>(value & 0xFF);
        bytes.at(at + 1) = static_cast<unsigned char>((value >> 8) & 0xFF);
    }
    void put32(std::size_t at, std::uint32_t value)
    {
        put16(at, value & 0xFFFF);
        put16(at + 2, value >> 16);
    }
    void save(const std::string& path) const
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

namespace program_files_detail {

inline void add16(FileBytes& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
inline void add32(FileBytes& out, std::uint32_t v)
{
    add16(out, v & 0xFFFF);
    add16(out, v >> 16);
}

// Goes through a file, since the picture buffer stores to a file name. picture.bits plays no part
// in the pixels; only the group entry states it.
inline FileBytes pngPicture(const IconPictureSpec& picture)
{
    const TempFolder folder("icon-png");
    const gdi::HBITMAP bitmap = gdi::CreateBitmap(picture.width, picture.height, 1, 32, nullptr);
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            view.pixels[y * view.stride + x] = 0xFF000000u | picture.colour;
    picbuf::PictureBuffer buffer;
    buffer.setPicture(bitmap);
    gdi::DeleteObject(bitmap);
    buffer.setFilename(folder.file("icon.png"));
    buffer.Store();
    std::ifstream in(folder.file("icon.png"), std::ios::binary);
    return FileBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A bitmap picture: header, palette (black, then the colour), colour rows and mask, bottom-up.
inline FileBytes bitmapPicture(const IconPictureSpec& picture)
{
    FileBytes out;
    add32(out, 40);
    add32(out, static_cast<std::uint32_t>(picture.width));
    // The height counts the colour rows and the mask rows together: 64 for a picture of 32.
    add32(out, static_cast<std::uint32_t>(picture.height * 2));
    add16(out, 1);
    add16(out, static_cast<unsigned>(picture.bits));
    // Among these zeros are the compression (none) and the count of colours used, where 0 means
    // the full palette: 16 entries for 4 bits, 256 for 8.
    for (int i = 0; i < 6; ++i)
        add32(out, 0);
    if (picture.bits <= 8)
        for (int i = 0; i < (1 << picture.bits); ++i)
            add32(out, i == 1 ? picture.colour : 0);
    // Rows are padded to whole 32-bit words. At width 33 and 4 bits that is (132 + 31) / 32 * 4 =
    // 20 bytes, and 8 for the mask.
    const std::size_t stride = (static_cast<std::size_t>(picture.width) * picture.bits + 31) / 32 * 4;
    const std::size_t maskStride = (static_cast<std::size_t>(picture.width) + 31) / 32 * 4;
    for (int y = picture.height - 1; y >= 0; --y) {
        FileBytes row(stride, 0);
        for (int x = 0; x < picture.width; ++x) {
            const bool clear = x < picture.clearColumns;
            switch (picture.bits) {
            // Two pixels share a byte, the left one in the high half: two opaque pixels give 0x11.
            case 4: row[x / 2] |= static_cast<unsigned char>((clear ? 0 : 1) << (x % 2 ? 0 : 4)); break;
            case 8: row[x] = clear ? 0 : 1; break;
            case 24:
                // Blue first: 0xFF0000 is stored as 00 00 FF.
                for (int c = 0; c < 3; ++c)
                    row[3 * x + c] = clear ? 0 : static_cast<unsigned char>(picture.colour >> (8 * c));
                break;
            default: {
                const std::uint32_t word = clear ? 0u : (0xFF000000u | picture.colour);
                std::memcpy(&row[4 * x], &word, 4);
            }
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        // A set mask bit means clear, and the leftmost pixel is the highest bit: three clear
        // columns give 0xE0.
        FileBytes row(maskStride, 0);
        // A 32-bit picture carries its own transparency; the mask stays clear for it.
        for (int x = 0; x < picture.clearColumns && picture.bits != 32; ++x)
            row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace program_files_detail

// A PE file (PE32, or PE32+ with wide) whose resource section holds the groups, numbered from 1 in
// that order, their pictures numbered from 1 across all groups.
inline ProgramFile programFile(const std::vector<IconGroupSpec>& groups, bool wide = false)
{
    using namespace program_files_detail;
    std::vector<FileBytes> pictures;
    std::vector<FileBytes> groupData;
    // Runs on across the groups, so that the ids in the group entries match those the icon
    // directory gives out below (index + 1).
    std::uint16_t nextId = 1;
    for (const IconGroupSpec& group : groups) {
        FileBytes g;
        add16(g, 0);
        add16(g, 1);
        add16(g, static_cast<unsigned>(group.size()));
        for (const IconPictureSpec& p : group) {
            pictures.push_back(p.png ? pngPicture(p) : bitmapPicture(p));
            // One byte for each side; 256 becomes 0, which the icon format reads as 256.
            g.push_back(static_cast<unsigned char>(p.width & 0xFF));
            g.push_back(static_cast<unsigned char>(p.height & 0xFF));
            g.push_back(0);
            g.push_back(0);
            add16(g, 1);
            add16(g, static_cast<unsigned>(p.bits));
            add32(g, static_cast<std::uint32_t>(pictures.back().size()));
            add16(g, nextId++);
        }
        groupData.push_back(g);
    }

    const std::size_t icons = pictures.size(), groupCount = groupData.size();
    // The resource section: root, the two type directories, a language directory and a data entry
    // for each resource, then the data.
    const std::size_t root = 0, iconType = 16 + 2 * 8, groupType = iconType + 16 + 8 * icons;
    // A directory is a header of 16 bytes and 8 for each entry, so a language directory with its
    // one entry takes 24; a data entry takes 16. One group of one icon gives iconType 32,
    // groupType 56, languages 80, entries 128 and data from 160.
    const std::size_t languages = groupType + 16 + 8 * groupCount;
    const std::size_t entries = languages + 24 * (icons + groupCount);
    std::size_t data = entries + 16 * (icons + groupCount);
    FileBytes section(data, 0);
    // The section's address in memory, unlike its file offset of 0x200: address 0x10A0 lies at
    // 0x2A0 in the file.
    const std::uint32_t sectionRva = 0x1000;
    auto at16 = [&](std::size_t o, unsigned v) {
        section[o] = static_cast<unsigned char>(v & 0xFF);
        section[o + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
    };
    auto at32 = [&](std::size_t o, std::uint32_t v) {
        at16(o, v & 0xFFFF);
        at16(o + 2, v >> 16);
    };
    std::vector<std::size_t> dataOffsets;
    // Aligns each blob to 4 bytes. dataOffsets fills in the order icons, then groups, and the loop
    // below relies on it.
    auto addData = [&](const FileBytes& blob) {
        while (section.size() % 4)
            section.push_back(0);
        dataOffsets.push_back(section.size());
        section.insert(section.end(), blob.begin(), blob.end());
    };
    for (const FileBytes& p : pictures)
        addData(p);
    for (const FileBytes& g : groupData)
        addData(g);

    // Offset 14 counts the entries known by number. They stand in ascending order, icons (3)
    // before group icons (14), and the high bit of an entry's offset marks a further directory.
    at16(root + 14, 2);
    at32(root + 16, 3);
    at32(root + 20, 0x80000000u | static_cast<std::uint32_t>(iconType));
    at32(root + 24, 14);
    at32(root + 28, 0x80000000u | static_cast<std::uint32_t>(groupType));
    at16(iconType + 14, static_cast<unsigned>(icons));
    at16(groupType + 14, static_cast<unsigned>(groupCount));
    // i runs over the icons, then the groups; ids start at 1 in each type. With 3 icons, i = 3 is
    // group 1.
    for (std::size_t i = 0; i < icons + groupCount; ++i) {
        const bool isIcon = i < icons;
        const std::size_t typeEntry = isIcon ? iconType + 16 + 8 * i : groupType + 16 + 8 * (i - icons);
        at32(typeEntry, static_cast<std::uint32_t>(isIcon ? i + 1 : i - icons + 1));
        const std::size_t language = languages + 24 * i, entry = entries + 16 * i;
        at32(typeEntry + 4, 0x80000000u | static_cast<std::uint32_t>(language));
        at16(language + 14, 1);
        at32(language + 16, 0x409);
        at32(language + 20, static_cast<std::uint32_t>(entry));
        const FileBytes& blob = isIcon ? pictures[i] : groupData[i - icons];
        at32(entry, sectionRva + static_cast<std::uint32_t>(dataOffsets[i]));
        at32(entry + 4, static_cast<std::uint32_t>(blob.size()));
    }

    ProgramFile file;
    FileBytes& out = file.bytes;
    out.assign(0x40, 0);
    out[0] = 'M';
    out[1] = 'Z';
    out[0x3C] = 0x40;
    file.peHeader = 0x40;
    add32(out, 0x00004550);
    add16(out, wide ? 0x8664 : 0x14C);
    add16(out, 1); // one section
    add32(out, 0);
    add32(out, 0);
    add32(out, 0);
    const unsigned optionalSize = wide ? 112 + 16 * 8 : 96 + 16 * 8;
    add16(out, optionalSize);
    add16(out, 0x2102);
    file.optionalHeader = out.size();
    out.resize(out.size() + optionalSize, 0);
    file.put16(file.optionalHeader, wide ? 0x20B : 0x10B);
    // The fixed part ends with the count of directories, 4 bytes before the table. At 8 bytes an
    // entry, the resource directory is the third, 16 bytes in.
    const std::size_t directories = file.optionalHeader + (wide ? 112 : 96);
    file.put32(directories - 4, 16);
    file.put32(directories + 16, sectionRva);
    file.put32(directories + 20, static_cast<std::uint32_t>(section.size()));
    file.sectionHeader = out.size();
    out.resize(out.size() + 40, 0);
    std::memcpy(&out[file.sectionHeader], ".rsrc", 5);
    file.resources = 0x200;
    file.put32(file.sectionHeader + 8, static_cast<std::uint32_t>(section.size()));
    file.put32(file.sectionHeader + 12, sectionRva);
    file.put32(file.sectionHeader + 16, static_cast<std::uint32_t>(section.size()));
    file.put32(file.sectionHeader + 20, static_cast<std::uint32_t>(file.resources));
    // The headers end at 0x160, or 0x170 with wide, so this only pads.
    out.resize(file.resources, 0);
    out.insert(out.end(), section.begin(), section.end());

    file.iconTypeDirectory = file.resources + iconType;
    file.groupTypeDirectory = file.resources + groupType;
    file.firstLanguageDirectory = file.resources + languages;
    file.firstDataEntry = file.resources + entries;
    file.firstIconData = file.resources + (icons ? dataOffsets.front() : 0);
    file.firstGroupData = file.resources + (groupCount ? dataOffsets[icons] : 0);
    return file;
}

// A program file of count icons, one picture each, icon n (from 0) filled with colourOf(n).
inline ProgramFile programFileOfIcons(int count, std::uint32_t (*colourOf)(int))
{
    // With one picture to a group, icon n has the number n + 1 both as picture and as group.
    std::vector<IconGroupSpec> groups;
    for (int n = 0; n < count; ++n)
        groups.push_back({IconPictureSpec{32, 32, 8, false, colourOf(n), 0}});
    return programFile(groups);
}

} // namespace test_support
