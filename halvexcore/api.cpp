// The C interface: checks every argument and hands the call to the one engine of the process.

#include "halvexcore/halvexcore.h"

#include "halvexcore/dibs.h"
#include "halvexcore/instance.h"
#include "halvexcore/modes.h"
#include "halvexcore/settings/settings_dialog.h"
#include "halvexcore/version.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/forms/clipboard.h"
#include "platform/forms/window_lookup.h"

using halvex::Engine;

namespace {

// Offers the engine as plain C functions that take and return integers, handles and C strings.
// Each call that reaches the engine first takes the lock from locked(), then gets the single
// Engine from engine(), which builds it on first use. Mode lookups and drawing work on the mode
// table and on picture handles alone, and so run without the lock. Bad arguments are answered with
// 0 or an empty string, never with an exception of their own.
std::recursive_mutex& apiMutex()
{
    // Built on the first call, so it is ready even if another static object calls in during
    // start-up.
    static std::recursive_mutex m;
    return m;
}

// Settings are read when the engine is first touched, from the file beside the library; a file
// that cannot be read is told as the first report.
Engine& engine()
{
    // Must stand before the engine: the engine's initialiser writes the problem text into it.
    static std::string settingsProblem;
    static Engine e(halvex::loadSettings(halvex::settingsFile(), &settingsProblem), halvex::settingsFile());
    // A static initialiser runs once per process, so the problem is reported a single time however
    // often engine() is called.
    static const bool told = [] {
        if (!settingsProblem.empty())
            e.report(settingsProblem);
        return true;
    }();
    (void)told;
    return e;
}

// For 320 by 256 this gives 256 * 65536 + 320 = 16777536. The mask keeps the width out of the
// height's half.
std::int32_t packSize(int width, int height) { return (height << 16) | (width & 0xFFFF); }

std::optional<halvex::dibs::Rect> rectArg(const HvxRect* r, gdi::HBITMAP of)
{
    // A null rectangle stands for the whole bitmap. Otherwise the address of left is passed on as
    // the start of the four numbers, so the fields of HvxRect must stay adjacent and in order.
    return halvex::dibs::rectOrWhole(r ? &r->left : nullptr, of);
}

std::optional<halvex::dibs::Rect> dcRect(const HvxRect* r, gdi::HDC dc)
{
    // A given rectangle needs no bitmap to measure, hence the 0. Without one, the bitmap selected
    // into the context sets the size; if there is none, the result is empty and the caller returns
    // 0.
    if (r)
        return halvex::dibs::rectOrWhole(&r->left, 0);
    const gdi::HBITMAP target = gdi::GetCurrentBitmap(dc);
    return target ? halvex::dibs::sizeOf(target) : std::nullopt;
}

gdi::COLORREF transparentColour(std::int32_t transparent, gdi::HBITMAP source)
{
    // -1 asks for the colour of the source's first pixel. It has to be tested before the mask,
    // which would turn it into 0xFFFFFF, plain white.
    if (transparent != -1)
        return static_cast<gdi::COLORREF>(transparent) & 0xFFFFFF;
    const gdi::PixelView view = gdi::LockBitmap(source);
    // A bitmap that can't be locked gives black.
    return view ? gdi::PixelToColour(view.pixels[0]) : 0;
}

// One call at a time: the settings dialog's event loop may let a timer call in again on the same
// thread, hence a recursive mutex.
std::unique_lock<std::recursive_mutex> locked() { return std::unique_lock(apiMutex()); }

} // namespace

extern "C" {

int32_t hvxCreate(int32_t, int32_t)
{
    const auto lock = locked();
    engine().create();
    return 1;
}

int32_t hvxStart(void)
{
    const auto lock = locked();
    return engine().start() ? 1 : 0;
}

int32_t hvxDelete(void)
{
    // The Engine object itself lives until the process ends, so a later hvxCreate works on the
    // same one.
    const auto lock = locked();
    engine().shutdown();
    return 1;
}

// Returns the number of bytes copied without the terminator. With a size of 4, "hello" becomes
// "hel" and the result is 3; a null text gives an empty string and 0.
int32_t hvxStrCopy(char* buffer, int32_t size, const char* text)
{
    if (!buffer || size <= 0)
        return 0;
    const std::size_t length = text ? std::strlen(text) : 0;
    const std::size_t n = std::min(length, static_cast<std::size_t>(size - 1));
    // Also keeps a null text away from memcpy, since its length is 0.
    if (n > 0)
        std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return static_cast<int32_t>(n);
}

const char* hvxGetVersion(void) { return halvex::kVersion; }

const char* hvxGetModeName(int32_t mode)
{
    const halvex::Mode* m = halvex::findMode(mode);
    return m ? m->name : "";
}

int32_t hvxGetMode(int32_t)
{
    // This is the receive mode, which is what sendFromPicture picks up when it sends in the mode
    // received.
    const auto lock = locked();
    return engine().rxMode();
}

int32_t hvxGetImageSize(int32_t mode)
{
    const halvex::Mode* m = halvex::findMode(mode);
    return m ? packSize(m->width, m->height) : 0;
}

int32_t hvxGetModeSize(int32_t mode)
{
    const halvex::Mode* m = halvex::findMode(mode);
    return m ? packSize(m->shownWidth, m->shownHeight) : 0;
}

// The length is in milliseconds, rounded to the nearest whole one; an unknown mode gives 0.
int32_t hvxGetModeLength(int32_t mode)
{
    const halvex::Mode* m = halvex::findMode(mode);
    return m ? static_cast<int32_t>(std::lround(halvex::imageMs(*m))) : 0;
}

int32_t hvxSetRxControl(int32_t word)
{
    const auto lock = locked();
    return engine().rxControl(word);
}

int32_t hvxSetTxControl(int32_t word)
{
    const auto lock = locked();
    return engine().txControl(word);
}

int32_t hvxSetLMS(int32_t mode)
{
    const auto lock = locked();
    return engine().lmsMode(mode);
}

int32_t hvxSetTuneControl(int32_t word)
{
    const auto lock = locked();
    return engine().tuneControl(word);
}

int32_t hvxSetNotch(int32_t hz)
{
    const auto lock = locked();
    return engine().notch(hz);
}

int32_t hvxSetSpecRange(int32_t lowHz, int32_t spanHz)
{
    const auto lock = locked();
    return engine().specRange(lowHz, spanHz) ? 1 : 0;
}

int32_t hvxSetBitmap(int32_t rx, int32_t sync, int32_t tx)
{
    const auto lock = locked();
    return engine().setBitmaps(rx, sync, tx) ? 1 : 0;
}

int32_t hvxSetTuneBitmap(int32_t spectrum, int32_t waterfall, int32_t level)
{
    const auto lock = locked();
    return engine().setTuneBitmaps(spectrum, waterfall, level) ? 1 : 0;
}

int32_t hvxCreateDIB(int32_t width, int32_t height) { return halvex::dibs::create(width, height); }

int32_t hvxDeleteDIB(int32_t dib)
{
    // The lock spans both the freeing and forgetPicture, so no job can run in between with a
    // handle that is already gone.
    const auto lock = locked();
    // Only pictures the engine created or adopted may be freed here; other handles are refused and
    // left intact.
    if (!halvex::dibs::owned(dib) || !halvex::dibs::destroy(dib))
        return 0;
    engine().forgetPicture(dib);
    return 1;
}

int32_t hvxFillDIB(int32_t dib, int32_t colour)
{
    return halvex::dibs::fill(dib, static_cast<gdi::COLORREF>(colour)) ? 1 : 0;
}

int32_t hvxGetClearColor(void) { return 0; }

int32_t hvxGetDIBSize(HvxRect* size, int32_t dib)
{
    const auto r = halvex::dibs::sizeOf(dib);
    // On failure the caller's rectangle is not written to.
    if (!size || !r)
        return 0;
    *size = {0, 0, r->right, r->bottom};
    return 1;
}

int32_t hvxCopyDIB(int32_t dib)
{
    if (!halvex::dibs::isColourBitmap(dib))
        return 0;
    return forms::Clipboard::SetData(dib) ? 1 : 0;
}

int32_t hvxPasteDIB(void)
{
    const gdi::HBITMAP picture = forms::Clipboard::GetData();
    if (!picture)
        return 0;
    // A copy the engine owns, so hvxDeleteDIB frees it like any engine picture.
    halvex::dibs::adopt(picture);
    return picture;
}

// Either rectangle may be null, for the whole target or the whole source. The last argument, the
// drawing mode, is ignored.
int32_t hvxDrawDIBbmp(int32_t dib, const HvxRect* dst, int32_t source, const HvxRect* src, int32_t)
{
    const auto d = rectArg(dst, dib);
    const auto s = rectArg(src, source);
    if (!d || !s)
        return 0;
    return halvex::dibs::stretchInto(dib, *d, source, *s) ? 1 : 0;
}

int32_t hvxDrawDIBdc(int32_t dc, const HvxRect* dst, int32_t source, const HvxRect* src, int32_t)
{
    if (!gdi::IsDC(dc))
        return 0;
    const auto d = dcRect(dst, dc);
    const auto s = rectArg(src, source);
    if (!d || !s)
        return 0;
    return halvex::dibs::stretch(dc, *d, source, *s) ? 1 : 0;
}

// Draws through hvxDrawDIBdc on the window's own context. The window is told of a change only if
// something was drawn.
int32_t hvxDrawDIBwnd(int32_t window, const HvxRect* dst, int32_t source, const HvxRect* src, int32_t mode)
{
    const gdi::HDC dc = forms::WindowDC(window);
    if (!dc)
        return 0;
    const int32_t drawn = hvxDrawDIBdc(dc, dst, source, src, mode);
    if (drawn)
        forms::WindowChanged(window);
    return drawn;
}

int32_t hvxDrawTransDIBdc(int32_t dc, int32_t x, int32_t y, int32_t source, int32_t transparent)
{
    // The source is checked first because transparentColour may have to lock it to read a pixel.
    if (!gdi::IsDC(dc) || !gdi::IsBitmap(source))
        return 0;
    const gdi::HBITMAP target = gdi::GetCurrentBitmap(dc);
    return halvex::dibs::drawTransparent(target, x, y, source, transparentColour(transparent, source)) ? 1 : 0;
}

int32_t hvxDrawTransDIBbmp(int32_t dib, int32_t x, int32_t y, int32_t source, int32_t transparent)
{
    if (!gdi::IsBitmap(source))
        return 0;
    return halvex::dibs::drawTransparent(dib, x, y, source, transparentColour(transparent, source)) ? 1 : 0;
}

int32_t hvxSendPic(int32_t mode)
{
    const auto lock = locked();
    return engine().sendPicture(mode) ? 1 : 0;
}

int32_t hvxSendTone(int32_t hz)
{
    const auto lock = locked();
    return engine().sendTone(hz) ? 1 : 0;
}

int32_t hvxSendStop(void)
{
    const auto lock = locked();
    engine().sendStop();
    return 1;
}

int32_t hvxStartScan(int32_t mode)
{
    const auto lock = locked();
    return engine().startScan(mode) ? 1 : 0;
}

// The argument is ignored, and the result is 1 whether or not a scan was running.
int32_t hvxStopScan(int32_t)
{
    const auto lock = locked();
    engine().stopScan();
    return 1;
}

int32_t hvxReSync(void)
{
    const auto lock = locked();
    return engine().reSync() ? 1 : 0;
}

int32_t hvxCorrectSlant(void)
{
    const auto lock = locked();
    return engine().correctSlant() ? 1 : 0;
}

int32_t hvxDoJob(int32_t)
{
    const auto lock = locked();
    // Handed on as the engine gives it, not reduced to 1 or 0 like most results here.
    return engine().doJob();
}

int32_t hvxGetPos(int32_t which)
{
    const auto lock = locked();
    return engine().position(which);
}

const char* hvxGetFSKID(void)
{
    const auto lock = locked();
    // The caller gets a pointer, not a copy, and the lock ends with this call. Copy the text, for
    // example with hvxStrCopy, before another call can change it.
    return engine().receivedFskId().c_str();
}

const char* hvxSetFSKID(const char* call)
{
    const auto lock = locked();
    // A null call only reads. Either way the answer is the call sign the engine now holds, so a
    // caller can see what was kept.
    if (call)
        engine().setFskCall(call);
    return engine().fskCall().c_str();
}

int32_t hvxGetSampleFreq(int32_t which)
{
    const auto lock = locked();
    return engine().sampleFreq(which);
}

const char* hvxGetSoundProblem(void)
{
    const auto lock = locked();
    return engine().soundProblem().c_str();
}

const char* hvxGetReport(void)
{
    const auto lock = locked();
    return engine().nextReport().c_str();
}

int32_t hvxOption(void)
{
    // Held for as long as the dialog is open: calls from other threads that need the engine wait
    // until it closes.
    const auto lock = locked();
    return halvex::showSettingsDialog(engine()) ? 1 : 0;
}

int32_t hvxSetOptionTitle(const char* title)
{
    const auto lock = locked();
    // A null title is refused and the earlier one stays.
    if (!title)
        return 0;
    engine().setOptionTitle(title);
    return 1;
}

} // extern "C"
