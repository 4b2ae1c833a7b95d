#include "picture_fixtures.h"

#include <zlib.h>

#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace picbuf_test {

Image makeImage(int width, int height, const std::function<std::uint32_t(int x, int y)>& colourAt)
{
    Image image{width, height, {}};
    image.rgb.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgb.push_back(colourAt(x, y) & 0xFFFFFFu);
        }
    }
    return image;
}

Image rampImage(int width, int height)
{
    return makeImage(width, height, [=](int x, int y) {
        const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / (width - 1));
        const std::uint32_t g = static_cast<std::uint32_t>(y * 255 / (height - 1));
        const std::uint32_t b = (x < width / 2) ? 40u : 200u;
        return (r << 16) | (g << 8) | b;
    });
}

Image noiseImage(int width, int height)
{
    std::uint32_t state = 12345;
    return makeImage(width, height, [&](int, int) {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    });
}

Bitmap::Bitmap(const Image& image) : handle_(gdi::CreateBitmap(image.width, image.height, 1, 32, nullptr))
{
    const gdi::PixelView view = gdi::LockBitmap(handle_);
    if (!view) {
        throw std::runtime_error("cannot make a test bitmap");
    }
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            view.pixels[y * view.stride + x] = 0xFF000000u | image.at(x, y);
        }
    }
}

Bitmap::~Bitmap()
{
    if (handle_ != 0) {
        gdi::DeleteObject(handle_);
    }
}

Image Bitmap::image() const { return imageOfBitmap(handle_); }

Image imageOfBitmap(gdi::HBITMAP bitmap)
{
    const gdi::PixelView view = gdi::LockBitmap(bitmap);
    if (!view) {
        return {};
    }
    return makeImage(view.width, view.height, [&](int x, int y) { return view.pixels[y * view.stride + x]; });
}

void put(picbuf::PictureBuffer& buffer, const Image& image)
{
    const Bitmap bitmap(image);
    buffer.setPicture(bitmap.get());
}

Image pictureOf(const picbuf::PictureBuffer& buffer)
{
    const Bitmap bitmap(buffer.Picture());
    return bitmap.image();
}

namespace {

template <typename Combine>
void forEachChannelPair(const Image& a, const Image& b, Combine combine)
{
    if (a.width != b.width || a.height != b.height) {
        throw std::runtime_error("pictures of different sizes");
    }
    for (std::size_t i = 0; i < a.rgb.size(); ++i) {
        combine(red(a.rgb[i]), red(b.rgb[i]));
        combine(green(a.rgb[i]), green(b.rgb[i]));
        combine(blue(a.rgb[i]), blue(b.rgb[i]));
    }
}

} // namespace

int maxChannelError(const Image& a, const Image& b)
{
    int worst = 0;
    forEachChannelPair(a, b, [&](int p, int q) { worst = std::max(worst, std::abs(p - q)); });
    return worst;
}

double meanChannelError(const Image& a, const Image& b)
{
    double sum = 0;
    forEachChannelPair(a, b, [&](int p, int q) { sum += std::abs(p - q); });
    return sum / (3.0 * static_cast<double>(a.rgb.size()));
}

double meanLevel(const Image& image)
{
    double sum = 0;
    for (const std::uint32_t pixel : image.rgb) {
        sum += red(pixel) + green(pixel) + blue(pixel);
    }
    return sum / (3.0 * static_cast<double>(image.rgb.size()));
}

void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

void add16(Bytes& out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void add32(Bytes& out, std::uint32_t value)
{
    add16(out, value & 0xFFFF);
    add16(out, value >> 16);
}

void set32(Bytes& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
    }
}

// Distinct colours of the picture in order of first appearance, and each pixel's index.
struct Palette {
    std::vector<std::uint32_t> colours;
    std::vector<unsigned> indexes;
};

Palette paletteOf(const Image& image, std::size_t largest)
{
    Palette palette;
    std::map<std::uint32_t, unsigned> seen;
    for (const std::uint32_t pixel : image.rgb) {
        auto [where, isNew] = seen.try_emplace(pixel, static_cast<unsigned>(palette.colours.size()));
        if (isNew) {
            palette.colours.push_back(pixel);
        }
        palette.indexes.push_back(where->second);
    }
    if (palette.colours.size() > largest) {
        throw std::runtime_error("too many colours for the fixture format");
    }
    return palette;
}

// Packs codes of a fixed width, least significant bit first, as GIF does.
class BitPacker {
public:
    void add(unsigned code, int width)
    {
        for (int i = 0; i < width; ++i) {
            if (bit_ == 0) {
                bytes_.push_back(0);
            }
            bytes_.back() |= static_cast<unsigned char>(((code >> i) & 1u) << bit_);
            bit_ = (bit_ + 1) % 8;
        }
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
    int bit_ = 0;
};

void addGifHeader(Bytes& out, int width, int height, const std::vector<std::uint32_t>& colours)
{
    for (const char c : std::string("GIF89a")) {
        out.push_back(static_cast<unsigned char>(c));
    }
    add16(out, static_cast<unsigned>(width));
    add16(out, static_cast<unsigned>(height));
    out.push_back(0xF1); // global table of 4 colours
    out.push_back(0);
    out.push_back(0);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t colour = i < colours.size() ? colours[i] : 0;
        out.push_back(static_cast<unsigned char>(red(colour)));
        out.push_back(static_cast<unsigned char>(green(colour)));
        out.push_back(static_cast<unsigned char>(blue(colour)));
    }
    out.push_back(0x2C);
    add16(out, 0);
    add16(out, 0);
    add16(out, static_cast<unsigned>(width));
    add16(out, static_cast<unsigned>(height));
    out.push_back(0);
}

void addGifData(Bytes& out, const Bytes& codes)
{
    out.push_back(2); // minimum code size
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, codes.size() - at);
        out.push_back(static_cast<unsigned char>(length));
        out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                   codes.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(0);
    out.push_back(0x3B);
}

} // namespace

Bytes gifFile(const Image& image)
{
    const Palette palette = paletteOf(image, 4);
    Bytes out;
    addGifHeader(out, image.width, image.height, palette.colours);
    // A clear code before every second pixel keeps the code width at 3 bits, so no compression is needed.
    constexpr unsigned clear = 4;
    constexpr unsigned end = 5;
    BitPacker codes;
    for (std::size_t i = 0; i < palette.indexes.size(); ++i) {
        if (i % 2 == 0) {
            codes.add(clear, 3);
        }
        codes.add(palette.indexes[i], 3);
    }
    codes.add(end, 3);
    addGifData(out, codes.bytes());
    return out;
}

Bytes gifHeaderOnly(int width, int height)
{
    Bytes out;
    addGifHeader(out, width, height, {0xFFFFFF});
    BitPacker codes;
    codes.add(4, 3);
    codes.add(0, 3);
    codes.add(5, 3);
    addGifData(out, codes.bytes());
    return out;
}

namespace {

void addBig32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void addPngChunk(Bytes& out, const char* type, const Bytes& data)
{
    addBig32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    addBig32(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

} // namespace

Bytes blackPngFile(std::uint32_t width, std::uint32_t height, std::optional<std::uint32_t> rowsGiven)
{
    Bytes header;
    addBig32(header, width);
    addBig32(header, height);
    header.insert(header.end(), {1, 0, 0, 0, 0}); // one bit, grey, deflate, no filter, no interlace
    // Row by row through the deflater, so that not even the test holds the raw picture.
    const Bytes row(1 + (width + 7) / 8, 0);
    Bytes deflated;
    z_stream z{};
    deflateInit(&z, 9);
    Bytes chunk(1 << 16);
    const std::uint32_t rows = rowsGiven.value_or(height);
    for (std::uint32_t y = 0; y <= rows; ++y) {
        const bool last = y == rows;
        z.next_in = const_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            deflated.insert(deflated.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    addPngChunk(out, "IHDR", header);
    addPngChunk(out, "IDAT", deflated);
    addPngChunk(out, "IEND", {});
    return out;
}

Bytes tiffHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t value;
    };
    const Entry entries[] = {
        {256, 4, width}, {257, 4, height}, {258, 3, 8},
        {259, 3, 1},     {262, 3, 2},      {273, 4, 8},
        {277, 3, 3},     {278, 4, height}, {279, 4, width * height * 3},
    };
    Bytes out = {'I', 'I', 42, 0};
    add32(out, 8);
    add16(out, static_cast<std::uint16_t>(std::size(entries)));
    for (const Entry& e : entries) {
        add16(out, e.tag);
        add16(out, e.type);
        add32(out, 1);
        add32(out, e.value); // a short sits in the low half, as little-endian files keep it
    }
    add32(out, 0);
    return out;
}

Bytes cmykTiffFile(const std::vector<std::uint32_t>& inks)
{
    const auto width = static_cast<std::uint32_t>(inks.size());
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t value;
    };
    constexpr std::uint32_t kPixelsAt = 8 + 2 + 9 * 12 + 4; // after the header and the one directory
    const Entry entries[] = {
        {256, 4, width},     {257, 4, 1}, {258, 3, 8}, {259, 3, 1},         {262, 3, 5}, // separated: CMYK
        {273, 4, kPixelsAt}, {277, 3, 4}, {278, 4, 1}, {279, 4, width * 4},
    };
    Bytes out = {'I', 'I', 42, 0};
    add32(out, 8);
    add16(out, static_cast<std::uint16_t>(std::size(entries)));
    for (const Entry& e : entries) {
        add16(out, e.tag);
        add16(out, e.type);
        add32(out, 1);
        add32(out, e.value);
    }
    add32(out, 0);
    for (const std::uint32_t ink : inks)
        for (const int shift : {24, 16, 8, 0})
            out.push_back(static_cast<unsigned char>(ink >> shift));
    return out;
}

Bytes iconFile(const Image& image, bool cursor, int clearColumns)
{
    const std::size_t maskRowBytes = static_cast<std::size_t>((image.width + 31) / 32 * 4);
    const std::size_t pixelBytes = static_cast<std::size_t>(image.width) * image.height * 4;
    const std::size_t resourceBytes = 40 + pixelBytes + maskRowBytes * image.height;
    Bytes out;
    add16(out, 0);
    add16(out, cursor ? 2 : 1);
    add16(out, 1);
    out.push_back(static_cast<unsigned char>(image.width));
    out.push_back(static_cast<unsigned char>(image.height));
    out.push_back(0);
    out.push_back(0);
    add16(out, cursor ? 0 : 1);  // hot spot x or planes
    add16(out, cursor ? 0 : 32); // hot spot y or bits
    add32(out, static_cast<std::uint32_t>(resourceBytes));
    add32(out, 22);
    add32(out, 40);
    add32(out, static_cast<std::uint32_t>(image.width));
    add32(out, static_cast<std::uint32_t>(image.height * 2)); // colour and mask halves
    add16(out, 1);
    add16(out, 32);
    for (int i = 0; i < 6; ++i) {
        add32(out, 0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            add32(out, (x < clearColumns ? 0u : 0xFF000000u) | image.at(x, y));
        }
    }
    out.insert(out.end(), maskRowBytes * image.height, 0);
    return out;
}

namespace {

void addBitmapInfoHeader(Bytes& out, const Image& image, unsigned bits, unsigned compression, std::uint32_t dataBytes,
                         std::uint32_t colours)
{
    add32(out, 40);
    add32(out, static_cast<std::uint32_t>(image.width));
    add32(out, static_cast<std::uint32_t>(image.height)); // bottom-up rows
    add16(out, 1);
    add16(out, bits);
    add32(out, compression);
    add32(out, dataBytes);
    add32(out, 2835);
    add32(out, 2835);
    add32(out, colours);
    add32(out, 0);
}

} // namespace

Bytes rle8BitmapFile(const Image& image)
{
    const Palette palette = paletteOf(image, 256);
    Bytes data;
    for (int y = image.height - 1; y >= 0; --y) {
        int x = 0;
        while (x < image.width) {
            const unsigned index = palette.indexes[static_cast<std::size_t>(y) * image.width + x];
            int run = 1;
            while (x + run < image.width && run < 255 &&
                   palette.indexes[static_cast<std::size_t>(y) * image.width + x + run] == index) {
                ++run;
            }
            data.push_back(static_cast<unsigned char>(run));
            data.push_back(static_cast<unsigned char>(index));
            x += run;
        }
        data.push_back(0);
        data.push_back(0); // end of line
    }
    data.push_back(0);
    data.push_back(1); // end of picture

    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(palette.colours.size() * 4);
    Bytes out{'B', 'M'};
    add32(out, 0); // file size, set below
    add32(out, 0);
    add32(out, 14 + 40 + paletteBytes);
    addBitmapInfoHeader(out, image, 8, 1, static_cast<std::uint32_t>(data.size()),
                        static_cast<std::uint32_t>(palette.colours.size()));
    for (const std::uint32_t colour : palette.colours) {
        add32(out, colour); // B, G, R, 0 in memory
    }
    out.insert(out.end(), data.begin(), data.end());
    set32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

Bytes headerlessDibFile(const Image& image)
{
    const std::size_t rowBytes = static_cast<std::size_t>((image.width * 3 + 3) / 4 * 4);
    Bytes out;
    addBitmapInfoHeader(out, image, 24, 0, static_cast<std::uint32_t>(rowBytes * image.height), 0);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            out.push_back(static_cast<unsigned char>(blue(pixel)));
            out.push_back(static_cast<unsigned char>(green(pixel)));
            out.push_back(static_cast<unsigned char>(red(pixel)));
        }
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

Bytes wmfFile(std::uint32_t fillRgb)
{
    constexpr unsigned extent = 100;
    Bytes records;
    auto record = [&](unsigned function, std::initializer_list<unsigned> parameters) {
        add32(records, static_cast<std::uint32_t>(3 + parameters.size()));
        add16(records, function);
        for (const unsigned parameter : parameters) {
            add16(records, parameter);
        }
    };
    const std::uint32_t colourRef = static_cast<std::uint32_t>(red(fillRgb)) |
                                    (static_cast<std::uint32_t>(green(fillRgb)) << 8) |
                                    (static_cast<std::uint32_t>(blue(fillRgb)) << 16);
    record(0x020B, {0, 0});                                      // window origin
    record(0x020C, {extent, extent});                            // window extent
    record(0x02FC, {0, colourRef & 0xFFFF, colourRef >> 16, 0}); // solid brush
    record(0x012D, {0});                                         // select it
    record(0x041B, {extent, extent, 0, 0});                      // rectangle
    record(0x0000, {});                                          // end

    Bytes out;
    add32(out, 0x9AC6CDD7u); // placeable header
    add16(out, 0);
    add16(out, 0);
    add16(out, 0);
    add16(out, extent);
    add16(out, extent);
    add16(out, 96); // units per inch
    add32(out, 0);
    unsigned checksum = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        checksum ^= static_cast<unsigned>(out[i] | (out[i + 1] << 8));
    }
    add16(out, checksum);

    const std::uint32_t headerWords = 9;
    add16(out, 1); // in memory
    add16(out, headerWords);
    add16(out, 0x0300);
    add32(out, static_cast<std::uint32_t>(headerWords + records.size() / 2));
    add16(out, 1); // objects
    add32(out, 7); // largest record in words
    add16(out, 0);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

Bytes emfFile()
{
    Bytes out;
    add32(out, 1); // header record
    add32(out, 88);
    out.resize(40, 0);
    for (const char c : std::string(" EMF")) {
        out.push_back(static_cast<unsigned char>(c));
    }
    out.resize(88, 0);
    return out;
}

} // namespace picbuf_test
