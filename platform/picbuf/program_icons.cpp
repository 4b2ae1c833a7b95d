#include "platform/picbuf/program_icons.h"

#include <exception>

#include "platform/picbuf/file_io.h"
#include "platform/picbuf/icon_image.h"
#include "platform/picbuf/le_bytes.h"
#include "platform/picbuf/pe_resources.h"

namespace picbuf {
namespace {

using detail::FileRange;
using detail::IconImageInfo;
using detail::LittleEndianBytes;
using detail::Malformed;

// All pictures of all icons together, checked before any is chosen; no real file comes near it.
constexpr std::uint64_t kMostIconPictures = 1u << 16;

struct Candidate {
    FileRange range;
    IconImageInfo info;
};

bool betterThan(const IconImageInfo& a, const IconImageInfo& b)
{
    const long long areaA = static_cast<long long>(a.width) * a.height,
                    areaB = static_cast<long long>(b.width) * b.height;
    return areaA != areaB ? areaA > areaB : a.bitsPerPixel > b.bitsPerPixel;
}

class IconDirectoryReader {
public:
    explicit IconDirectoryReader(const std::vector<unsigned char>& bytes) : file_(bytes) {}

    // The picture of an icon whose pictures are these ranges: each one must be a sound picture.
    FileRange choose(const std::vector<FileRange>& pictures)
    {
        if (pictures.empty())
            throw Malformed{};
        std::optional<Candidate> best;
        for (const FileRange& range : pictures) {
            if (++picturesSeen_ > kMostIconPictures)
                throw Malformed{};
            const std::optional<IconImageInfo> info = detail::iconImageInfo(file_.span(range.offset, range.size));
            if (!info)
                throw Malformed{};
            if (!best || betterThan(*info, best->info))
                best = Candidate{range, *info};
        }
        return best->range;
    }

    // An icon or cursor file: one icon with one or more pictures.
    std::vector<FileRange> iconFilePictures() const
    {
        std::vector<FileRange> pictures;
        for (std::uint16_t i = 0, count = file_.u16(4); i < count; ++i) {
            const std::uint64_t entry = 6 + 16u * i;
            pictures.push_back({file_.u32(entry + 12), file_.u32(entry + 8)});
        }
        return pictures;
    }

    // A group icon's directory names its pictures by the number of their icon resource.
    std::vector<FileRange> groupPictures(const FileRange& group, const detail::ResourcesOfType& icons) const
    {
        const LittleEndianBytes g(file_.span(group.offset, group.size));
        if (g.u16(0) != 0 || g.u16(2) != 1)
            throw Malformed{};
        std::vector<FileRange> pictures;
        for (std::uint16_t i = 0, count = g.u16(4); i < count; ++i) {
            const auto found = icons.byId.find(g.u16(6 + 14u * i + 12));
            if (found == icons.byId.end())
                throw Malformed{};
            pictures.push_back(found->second);
        }
        return pictures;
    }

    bool isIconFile() const { return file_.has(0, 6) && file_.u16(0) == 0 && (file_.u16(2) == 1 || file_.u16(2) == 2); }

private:
    LittleEndianBytes file_;
    std::uint64_t picturesSeen_ = 0;
};

} // namespace

ProgramIcons ProgramIcons::Read(const std::string& path) noexcept
{
    ProgramIcons icons;
    try {
        icons.bytes_ = detail::readRegularFile(path);
        IconDirectoryReader reader(icons.bytes_);
        std::vector<FileRange> chosen;
        if (detail::isPeFile(icons.bytes_)) {
            const detail::ResourcesOfType groups = detail::peResourcesOfType(icons.bytes_, detail::kResourceGroupIcon);
            const detail::ResourcesOfType pictures =
                groups.inOrder.empty() ? detail::ResourcesOfType{}
                                       : detail::peResourcesOfType(icons.bytes_, detail::kResourceIcon);
            for (const FileRange& group : groups.inOrder)
                chosen.push_back(reader.choose(reader.groupPictures(group, pictures)));
        } else if (reader.isIconFile()) {
            chosen.push_back(reader.choose(reader.iconFilePictures()));
        }
        for (const FileRange& range : chosen)
            icons.pictures_.push_back({range.offset, range.size});
    } catch (const Malformed&) {
        return {};
    } catch (const std::exception&) {
        return {};
    }
    if (icons.pictures_.empty())
        icons.bytes_.clear();
    return icons;
}

Icon ProgramIcons::Extract(int index) const noexcept
{
    if (index < 0 || index >= Count())
        return {};
    const Picture& picture = pictures_[static_cast<std::size_t>(index)];
    try {
        return detail::decodeIconImage(LittleEndianBytes(bytes_).span(picture.offset, picture.size));
    } catch (const Malformed&) {
        return {};
    } catch (const std::exception&) {
        return {};
    }
}

bool DrawIconEx(gdi::HDC hdc, int x, int y, const Icon& icon, int width, int height)
{
    const gdi::PixelView target = gdi::LockBitmap(gdi::GetCurrentBitmap(hdc));
    if (!target || target.monochrome || !icon || width <= 0 || height <= 0 ||
        icon.argb.size() != static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
        return false;
    for (int dy = 0; dy < height; ++dy) {
        const int ty = y + dy;
        if (ty < 0 || ty >= target.height)
            continue;
        const long long sy = static_cast<long long>(dy) * icon.height / height;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(ty) * target.stride;
        for (int dx = 0; dx < width; ++dx) {
            const int tx = x + dx;
            if (tx < 0 || tx >= target.width)
                continue;
            const long long sx = static_cast<long long>(dx) * icon.width / width;
            const std::uint32_t source = icon.argb[static_cast<std::size_t>(sy * icon.width + sx)];
            const std::uint32_t alpha = source >> 24;
            if (alpha == 0)
                continue;
            std::uint32_t blended = 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const std::uint32_t s = (source >> shift) & 0xFF, d = (row[tx] >> shift) & 0xFF;
                blended |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
            }
            row[tx] = blended;
        }
    }
    return true;
}

} // namespace picbuf
