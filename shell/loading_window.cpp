/*
 * Plays the banner inside the form's Load event: the offsets are worked out first, then a loop
 * draws the turned text step by step and pumps events between steps. Resize and Unload reach the
 * running loop through members it reads again, the centre and the closing flag. Load returns once
 * the frames are done, the form unloads or drawing fails.
 */
#include "shell/loading_window.h"

#include <cmath>
#include <cstring>
#include <exception>

#include "platform/forms/screen.h"
#include "platform/forms/units.h"
#include "platform/gdi/gdi.h"
#include "windows/form2.h"

namespace pictavo {
namespace {

constexpr double kPi = 3.141593;
// Eighteen steps of 100 tenths of a degree take the escapement from 1700 in the first frame to 0
// in the last, so the text ends level.
constexpr int kFrameCount = 18;
constexpr std::uint32_t kFrameSpacingMs = 35;

} // namespace

LoadingBanner::LoadingBanner(Form2& form, std::function<forms::Picture()> background, TickSource ticks)
    : form_(form),
      background_(std::move(background)),
      ticks_(ticks ? std::move(ticks) : TickSource(gdi::GetTickCount))
{
    form_.Load = [this] { Form_Load(); };
    form_.Resize = [this] { Form_Resize(); };
    form_.Unload = [this](int&) { Form_Unload(); };
}

void LoadingBanner::Form_Load()
{
    mClosing = false;
    mBannerStep = 0;
    frames_.clear();
    form_.setForeColor(255);
    // Half the text's length at 10 units a character, the width asked of the font;
    // buildlookuptable needs it set first.
    mBannerRadius = static_cast<std::int32_t>(std::strlen(kBannerText)) * 10 / 2;
    buildlookuptable();
    runmain();
}

void LoadingBanner::Form_Resize()
{
    mCentreX = forms::roundHalfEven(form_.ScaleWidth() / 2);
    mCentreY = forms::roundHalfEven(form_.ScaleHeight() / 2);
}

void LoadingBanner::Form_Unload() { mClosing = true; }

void LoadingBanner::buildlookuptable()
{
    int angle = 0;
    for (int k = 1; k <= 36; ++k) {
        const double radians = angle * kPi / 180;
        mBannerOffsets[static_cast<std::size_t>(k)] = {forms::roundHalfEven(mBannerRadius * std::cos(radians)),
                                                       forms::roundHalfEven(mBannerRadius * std::sin(radians))};
        angle = angle % 360 + 10;
    }
}

void LoadingBanner::drawrotatedtext(const std::int32_t& angle)
{
    const gdi::HFONT font = gdi::CreateFontA(40, 10, angle, 0, 0, 0, 0, 0, 0, 7, 16, 2, 4, "Arial");
    const gdi::HDC dc = form_.hDC();
    const gdi::HGDIOBJ previous = gdi::SelectObject(dc, font);
    // Runs 1 to 36 and round again, never 0; after a load's reset, 18 frames use entries 1 to 18,
    // which are 0 to 170 degrees.
    mBannerStep = mBannerStep % 36 + 1;
    const Point& offset = mBannerOffsets[static_cast<std::size_t>(mBannerStep)];
    const float x = static_cast<float>(mCentreX + offset.x);
    const float y = static_cast<float>(mCentreY + offset.y - 46);
    form_.setCurrentX(x);
    form_.setCurrentY(y);
    form_.Print(kBannerText);
    frames_.push_back({angle, x, y});
    // The font must leave the device context before it is deleted.
    gdi::SelectObject(dc, previous);
    gdi::DeleteObject(font);
}

void LoadingBanner::runmain()
{
    try {
        form_.Show();
        Form_Resize();
        std::int32_t angle = 1800;
        form_.setFontTransparent(true);
        form_.setAutoRedraw(true);
        if (background_)
            form_.setPicture(background_());
        int frames = 0;
        std::uint32_t drawnAt = 0;
        while (!mClosing) {
            if (frames >= kFrameCount)
                break;
            // Unsigned difference: the counter's wrap-around changes nothing.
            if (frames == 0 || static_cast<std::uint32_t>(ticks_() - drawnAt) > kFrameSpacingMs) {
                angle = angle % 3600 - 100;
                form_.Cls();
                drawrotatedtext(angle);
                // Read after drawing, so the gap counts from the end of a frame: drawn at
                // 0xFFFFFFF0, the next is due at 0x14, 36 ms on.
                drawnAt = ticks_();
                ++frames;
            }
            forms::DoEvents();
        }
    } catch (const std::exception&) {
        // The banner is decoration: a failure only ends it.
    }
}

} // namespace pictavo
