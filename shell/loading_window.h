#pragma once

// The loading window's banner: "LOADING ... Pictavo" swinging once around the window's centre
// over the test card, 18 frames, played inside the window's load.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/forms/picture.h"

namespace pictavo {

class Form2;

inline constexpr const char* kBannerText = "LOADING                 Pictavo";

class LoadingBanner {
public:
    struct Point {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    // What one frame drew: its escapement in tenths of a degree and where the text began.
    struct Frame {
        std::int32_t escapement = 0;
        float x = 0;
        float y = 0;
    };
    using TickSource = std::function<std::uint32_t()>;

    // background gives the picture the banner turns over (the main window's test card).
    LoadingBanner(Form2& form, std::function<forms::Picture()> background, TickSource ticks = {});

    void Form_Load();
    void Form_Resize();
    void Form_Unload();

    const std::vector<Frame>& frames() const { return frames_; }
    const std::array<Point, 37>& offsets() const { return mBannerOffsets; }
    std::int32_t radius() const { return mBannerRadius; }

private:
    void buildlookuptable();
    void drawrotatedtext(const std::int32_t& angle);
    void runmain();

    Form2& form_;
    std::function<forms::Picture()> background_;
    TickSource ticks_;
    std::array<Point, 37> mBannerOffsets{}; // entries 1 to 36
    std::int32_t mBannerRadius = 0;
    std::int32_t mCentreX = 0;
    std::int32_t mCentreY = 0;
    bool mClosing = false;
    std::int32_t mBannerStep = 0;
    std::vector<Frame> frames_;
};

} // namespace pictavo
