// Picture files as the picture buffer loads them, and as halvex-send reads them straight to a mode's
// size: the input's first byte chooses the file name's extension (some formats have no signature
// and are known by it), the rest is the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fuzz/input_file.h"
#include "platform/picbuf/picbuf.h"
#include "platform/picbuf/picture_sampled.h"

namespace {

constexpr std::array<const char*, 12> kExtensions = {"bmp", "dib", "rle", "jpg", "gif", "png",
                                                     "tif", "tga", "pcx", "ico", "cur", "wmf"};

const fuzz::InputFile& fileFor(std::uint8_t choice)
{
    static const std::vector<std::unique_ptr<fuzz::InputFile>> files = [] {
        std::vector<std::unique_ptr<fuzz::InputFile>> made;
        for (const char* extension : kExtensions)
            made.push_back(std::make_unique<fuzz::InputFile>(std::string("picture.") + extension));
        return made;
    }();
    return *files[choice % files.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const fuzz::InputFile& file = fileFor(data[0]);
    try {
        const picbuf::FilePicture sampled =
            picbuf::ReadPictureSampled(std::span(data + 1, size - 1), file.path(), 320, 256);
        if (sampled.width != 320 || sampled.height != 256 || sampled.words.size() != 320u * 256u)
            std::abort();
    } catch (const picbuf::Error&) {
    }
    picbuf::PictureBuffer buffer;
    buffer.setFilename(file.write(data + 1, size - 1));
    try {
        buffer.Load();
    } catch (const picbuf::Error&) {
        return 0;
    }
    if (!buffer.HasPicture() || buffer.Width() <= 0 || buffer.Height() <= 0 ||
        buffer.Width() > picbuf::kMaxPictureSide || buffer.Height() > picbuf::kMaxPictureSide)
        std::abort();
    return 0;
}
