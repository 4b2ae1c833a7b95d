#include "canvas_fixture.h"

#include <filesystem>
#include <unistd.h>

#include "support/program_folder.h"

namespace canvas_test {
namespace {

struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::string engineFolder()
{
    static const TemporaryFolder folder{[] {
        const auto dir = std::filesystem::temp_directory_path() / ("canvas-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(test_support::builtProgramFolder() / "libhalvexcore.so", dir / "libhalvexcore.so",
                                   std::filesystem::copy_options::overwrite_existing);
        return dir;
    }()};
    return folder.path.string();
}

} // namespace

forms::Picture plain(int width, int height, gdi::COLORREF colour)
{
    return forms::Picture::create(width, height, colour);
}

forms::Picture withPatch(int width, int height, gdi::COLORREF colour, int left, int top, int patchWidth,
                         int patchHeight, gdi::COLORREF patch)
{
    forms::Picture p = forms::Picture::create(width, height, colour);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    for (int y = top; y < top + patchHeight && y < height; ++y)
        for (int x = left; x < left + patchWidth && x < width; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(patch);
    return p;
}

gdi::COLORREF bitmapPixel(gdi::HBITMAP bitmap, int x, int y)
{
    const gdi::PixelView v = gdi::LockBitmap(bitmap);
    if (!v || x < 0 || y < 0 || x >= v.width || y >= v.height)
        return gdi::CLR_INVALID;
    return gdi::PixelToColour(v.pixels[y * v.stride + x]);
}

gdi::COLORREF pixelOf(const forms::Picture& picture, int x, int y) { return bitmapPixel(picture.Handle(), x, y); }

bool allOf(const forms::Picture& picture, int left, int top, int width, int height, gdi::COLORREF colour)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (pixelOf(picture, x, y) != colour)
                return false;
    return true;
}

bool samePixels(const forms::Picture& a, const forms::Picture& b)
{
    if (!a || !b || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight())
        return false;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            if (pixelOf(a, x, y) != pixelOf(b, x, y))
                return false;
    return true;
}

CanvasFixture::CanvasFixture() : hvx(engineFolder())
{
    state.engine.gPicWidth = 320;
    state.engine.gPicHeight = 256;
    state.engine.engineExists = true;
    state.engine.hDibTx =
        hvx.call<std::int32_t (*)(std::int32_t, std::int32_t)>("hvxCreateDIB", 800, 616).value_or(0);
    state.tools.gTextSettings[7] = "238";
    fillTx(kBlack);
    canvas = std::make_unique<pictavo::Canvas>(ui, state, hvx, tools, headers);
}

CanvasFixture::~CanvasFixture()
{
    canvas.reset();
    hvx.call<std::int32_t (*)(std::int32_t)>("hvxDeleteDIB", state.engine.hDibTx);
}

void CanvasFixture::fillTx(gdi::COLORREF colour)
{
    hvx.call<std::int32_t (*)(std::int32_t, std::int32_t)>("hvxFillDIB", state.engine.hDibTx,
                                                            static_cast<std::int32_t>(colour));
}

} // namespace canvas_test
