/*
 * Builds the station that the canvas tests run against and supplies helpers that make and compare
 * pictures pixel by pixel. The constructor copies the engine library into a temporary folder,
 * builds the station on it and creates the 800 x 616 transmit picture, which the destructor
 * deletes. Tests then work the controls or the station's parts and read pixels back from the
 * canvas or from that transmit picture.
 */
#include "canvas_fixture.h"

#include <filesystem>

#include "common/hvx_calls.h"
#include "devkit/program_folder.h"
#include "support/devkit_names.h"
#include "support/temp_folder.h"

namespace canvas_test {
namespace {

std::string engineFolder()
{
    // One folder for the whole run: the engine library is loaded once per process.
    static const test_support::TempFolder folder("canvas-test");
    // The static makes the copy a one-time step; copy_file throws on failure, so no path is
    // returned without the library in it.
    static const bool copied =
        std::filesystem::copy_file(test_support::builtProgramFolder() / "libhalvexcore.so",
                                   folder.file("libhalvexcore.so"), std::filesystem::copy_options::overwrite_existing);
    (void)copied;
    return folder.path();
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
    // Clipped at the right and bottom only: left and top must not be negative.
    for (int y = top; y < top + patchHeight && y < height; ++y)
        for (int x = left; x < left + patchWidth && x < width; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(patch);
    return p;
}

bool allOf(const forms::Picture& picture, int left, int top, int width, int height, gdi::COLORREF colour)
{
    // Nothing is clipped here, and a rectangle of no width or height passes.
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (pixelOf(picture, x, y) != colour)
                return false;
    return true;
}

bool samePixels(const forms::Picture& a, const forms::Picture& b)
{
    // Two empty pictures count as different, so a missing picture cannot pass as a match.
    if (!a || !b || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight())
        return false;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            if (pixelOf(a, x, y) != pixelOf(b, x, y))
                return false;
    return true;
}

// The members dialogs and station are declared before the references, so the scripted dialogs are
// in place while the station is built, and the references bind into a finished station.
CanvasFixture::CanvasFixture()
    : station(std::make_unique<CanvasStation>(engineFolder())),
      window(station->main),
      ui(pictavo::canvasControlsOf(window)),
      state(station->state),
      hvx(station->hvx.binding()),
      tools(station->tools),
      headers(station->logbook),
      picture(&station->picture),
      canvas(&station->canvas)
{
    // The pump is not part of these tests: no tick may run inside a handler's DoEvents.
    window.Timer1.setEnabled(false);
    state.engine.gPicWidth = 320;
    state.engine.gPicHeight = 256;
    state.engine.engineExists = true;
    state.engine.hDibTx = hvx.call<pictavo::hvx::CreateDIB>(800, 616).value_or(0);
    state.tools.gTextSettings[7] = "238";
    fillTx(kBlack);
}

// The body runs before station is released, so the binding can still take the call.
CanvasFixture::~CanvasFixture() { hvx.call<pictavo::hvx::DeleteDIB>(state.engine.hDibTx); }

std::vector<gdi::COLORREF> CanvasFixture::shownPixels() const
{
    std::vector<gdi::COLORREF> pixels;
    // Row by row: pixel (5, 2) lands at index 2 * 320 + 5 = 645.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            pixels.push_back(shownPixel(x, y));
    return pixels;
}

void CanvasFixture::fillTx(gdi::COLORREF colour)
{
    hvx.call<pictavo::hvx::FillDIB>(state.engine.hDibTx, static_cast<std::int32_t>(colour));
}

void CanvasFixture::useHeaderAlways(bool atTop, gdi::COLORREF colour)
{
    window.Picture7.setPicture(plain(320, 16, colour));
    state.logbook.gHeaderIndex = atTop ? 7 : 16;
    station->setup.Check27.setValue(forms::vbChecked);
}

} // namespace canvas_test
