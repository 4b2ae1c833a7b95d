#include "platform/picbuf/picture_file.h"

#include "platform/picbuf/file_io.h"
#include "platform/picbuf/picture_codec.h"
#include "platform/picbuf/picture_format.h"

namespace picbuf {

FilePicture ReadPictureFile(const std::string& path, NeededSize needed)
{
    return ReadPictureFromBytes(detail::readRegularFile(path), path, needed);
}

FilePicture ReadPictureFromBytes(std::span<const unsigned char> bytes, const std::string& path, NeededSize needed)
{
    const std::string decoder = detail::decoderFor(bytes, path);
    std::vector<std::uint8_t> alpha;
    detail::Pixels pixels = detail::decodePicture(bytes, decoder, path, &alpha, needed);

    FilePicture picture;
    picture.width = pixels.width;
    picture.height = pixels.height;
    picture.words = std::move(pixels.words);
    if (alpha.size() == picture.words.size()) {
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            picture.words[i] = (picture.words[i] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha[i]) << 24);
            picture.transparent = picture.transparent || alpha[i] != 0xFF;
        }
    }
    return picture;
}

} // namespace picbuf
