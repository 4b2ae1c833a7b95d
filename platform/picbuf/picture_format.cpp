#include "platform/picbuf/picture_format.h"

#include "platform/picbuf/picbuf.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace picbuf::detail {
namespace {

// The program's own default: a store with no choice of type writes BMP, which every reader takes.
constexpr const char* kFallbackEncoder = "BMP3";

std::string notImplemented(std::string_view what, std::string_view action)
{
    return std::string(what) + " " + std::string(action) + " not implemented. Use another format.";
}

StoreFormat formatForCode(int code, const std::string& path)
{
    switch (code) {
    case ImageFormatTiff: return {"TIFF", false};
    case ImageFormatTarga: return {"TGA", false};
    // A DIB file is a BMP file by another name; the version 3 header is the one every reader knows.
    case ImageFormatBmp:
    case ImageFormatDib: return {"BMP3", false};
    case ImageFormatPcx: return {"PCX", false};
    case ImageFormatJpeg: return {"JPEG", true};
    case ImageFormatPng: return {"PNG", false};
    case ImageFormatGif: throw Error(forms::errInvalidProcedureCall, notImplemented("GIF", "save"));
    case ImageFormatFif: throw Error(forms::errInvalidProcedureCall, notImplemented("FIF", "save"));
    default:
        throw Error(forms::errInvalidPropertyValue,
                    "Invalid picture format code " + std::to_string(code) + " for " + path);
    }
}

int codeForExtension(const std::string& extension)
{
    struct Entry {
        const char* extension;
        int code;
    };
    static constexpr std::array<Entry, 11> table{{
        {"tif", ImageFormatTiff},
        {"tiff", ImageFormatTiff},
        {"tga", ImageFormatTarga},
        {"bmp", ImageFormatBmp},
        {"gif", ImageFormatGif},
        {"dib", ImageFormatDib},
        {"pcx", ImageFormatPcx},
        {"jpg", ImageFormatJpeg},
        {"jpeg", ImageFormatJpeg},
        {"fif", ImageFormatFif},
        {"png", ImageFormatPng},
    }};
    for (const Entry& entry : table) {
        if (extension == entry.extension) {
            return entry.code;
        }
    }
    return ImageFormatByExtension;
}

bool startsWith(std::span<const unsigned char> head, std::initializer_list<unsigned char> signature,
                std::size_t offset = 0)
{
    if (head.size() < offset + signature.size()) {
        return false;
    }
    return std::equal(signature.begin(), signature.end(), head.begin() + static_cast<std::ptrdiff_t>(offset));
}

bool looksLikePcx(std::span<const unsigned char> head)
{
    // Manufacturer 10, a known version, run-length or no encoding, and a plausible bit depth.
    if (head.size() < 128 || head[0] != 0x0A) {
        return false;
    }
    const unsigned version = head[1];
    const unsigned encoding = head[2];
    const unsigned bits = head[3];
    return (version <= 5 && version != 1) && encoding <= 1 && (bits == 1 || bits == 2 || bits == 4 || bits == 8);
}

// Icons and cursors share a signature with some Targa headers, so the first directory entry must
// make sense too: a count of pictures, a zero reserved byte, and picture data past the directory.
bool looksLikeIconDirectory(std::span<const unsigned char> head, unsigned char type)
{
    if (!startsWith(head, {0, 0, type, 0}) || head.size() < 22) {
        return false;
    }
    const unsigned count = head[4] | (head[5] << 8);
    const unsigned long offset =
        head[18] | (head[19] << 8) | (head[20] << 16) | (static_cast<unsigned long>(head[21]) << 24);
    return count >= 1 && head[9] == 0 && offset >= 6 + 16ul * count && offset < head.size();
}

bool looksLikeEmf(std::span<const unsigned char> head)
{
    return startsWith(head, {0x01, 0x00, 0x00, 0x00}) && startsWith(head, {' ', 'E', 'M', 'F'}, 40);
}

bool looksLikeHeaderlessDib(std::span<const unsigned char> head)
{
    // A bare BITMAPINFOHEADER (its size field 40) with one plane.
    return startsWith(head, {40, 0, 0, 0}) && head.size() >= 16 && head[12] == 1 && head[13] == 0;
}

} // namespace

std::string extensionOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool isKnownImageFormatCode(int code)
{
    switch (code) {
    case ImageFormatByExtension:
    case ImageFormatTiff:
    case ImageFormatTarga:
    case ImageFormatBmp:
    case ImageFormatGif:
    case ImageFormatDib:
    case ImageFormatPcx:
    case ImageFormatJpeg:
    case ImageFormatFif:
    case ImageFormatPng: return true;
    default: return false;
    }
}

StoreFormat storeFormatFor(int imageFormatCode, const std::string& path)
{
    if (imageFormatCode != ImageFormatByExtension) {
        return formatForCode(imageFormatCode, path);
    }
    const int byExtension = codeForExtension(extensionOf(path));
    if (byExtension == ImageFormatByExtension) {
        return {kFallbackEncoder, false};
    }
    return formatForCode(byExtension, path);
}

std::string decoderFor(std::span<const unsigned char> head, const std::string& path)
{
    const std::string extension = extensionOf(path);
    if (extension == "emf" || looksLikeEmf(head)) {
        throw Error(forms::errInvalidPicture, notImplemented("EMF", "load"));
    }
    if (extension == "fif") {
        throw Error(forms::errInvalidPicture, notImplemented("FIF", "load"));
    }

    // Content first, so that a misnamed file still reads as what it is.
    if (startsWith(head, {'B', 'M'}))
        return "BMP";
    if (startsWith(head, {0xFF, 0xD8, 0xFF}))
        return "JPEG";
    if (startsWith(head, {'G', 'I', 'F', '8', '7', 'a'}) || startsWith(head, {'G', 'I', 'F', '8', '9', 'a'}))
        return "GIF";
    if (startsWith(head, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}))
        return "PNG";
    if (startsWith(head, {'I', 'I', 42, 0}) || startsWith(head, {'M', 'M', 0, 42}))
        return "TIFF";
    if (looksLikeIconDirectory(head, 1))
        return "ICO";
    if (looksLikeIconDirectory(head, 2))
        return "CUR";
    if (startsWith(head, {0xD7, 0xCD, 0xC6, 0x9A}) || startsWith(head, {1, 0, 9, 0, 0, 3}) ||
        startsWith(head, {2, 0, 9, 0, 0, 3})) {
        return "WMF";
    }
    if (looksLikePcx(head))
        return "PCX";

    // Formats without a signature are taken by their name.
    if (extension == "tga")
        return "TGA";
    if ((extension == "dib" || extension == "rle") && looksLikeHeaderlessDib(head))
        return "DIB";

    throw Error(forms::errInvalidPicture, "Not a picture file of a known format: " + path);
}

} // namespace picbuf::detail
