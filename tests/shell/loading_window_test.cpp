// The loading banner: 18 frames turning to level, paced by the millisecond counter whatever its value.

#include <gtest/gtest.h>

#include <memory>

#include "platform/forms/form.h"
#include "shell/loading_window.h"
#include "windows/form2.h"

namespace shell_test {
namespace {

using pictavo::LoadingBanner;

// Drives the banner with made-up clocks and reads back the frames and offsets it recorded while
// forms::Load ran. Each banner takes its time only from the function handed to its constructor, so
// a test decides how fast time goes, and the checks come after the load, when all 18 frames are
// drawn.
TEST(LoadingBannerTest, EighteenFramesTurnToLevelWhateverTheCounter)
{
    // With 7 added per look, the second start passes 0x80000000 at the third look and the third
    // wraps past zero at the fifth, so the pacing must hold across the sign bit and the overflow.
    const std::uint32_t starts[] = {0, 0x7FFFFFF0u, 0xFFFFFFE0u};
    for (std::uint32_t start : starts) {
        SCOPED_TRACE(start);
        pictavo::Form2 form;
        auto clock = std::make_shared<std::uint32_t>(start);
        std::vector<std::uint32_t> drawnAt;
        LoadingBanner banner(form, {}, [clock] { return *clock += 7; });
        forms::Load(form);
        const auto& frames = banner.frames();
        ASSERT_EQ(frames.size(), 18u);
        EXPECT_EQ(banner.radius(), 155);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Frame 0 stands at 1700 and frame 17 at 1700 - 1700 = 0, which is level; frame i
            // takes offset i + 1.
            EXPECT_EQ(frames[i].escapement, 1700 - 100 * static_cast<int>(i));
            const LoadingBanner::Point& offset = banner.offsets()[i + 1];
            EXPECT_FLOAT_EQ(frames[i].x, 160.0f + offset.x);
            EXPECT_FLOAT_EQ(frames[i].y, 128.0f + offset.y - 46);
        }
        EXPECT_EQ(frames.back().escapement, 0);
        EXPECT_TRUE(form.Visible());
    }
}

TEST(LoadingBannerTest, OffsetsLieOnTheCircleClockwise)
{
    pictavo::Form2 form;
    LoadingBanner banner(form, {}, [] {
        static std::uint32_t t = 0;
        return t += 100;
    });
    forms::Load(form);
    const auto& o = banner.offsets();
    EXPECT_EQ(o[1].x, 155);
    EXPECT_EQ(o[1].y, 0);
    EXPECT_EQ(o[10].x, 0); // 90 degrees: straight down
    EXPECT_EQ(o[10].y, 155);
    EXPECT_EQ(o[19].x, -155);
    EXPECT_EQ(o[4].x, 134); // 30 degrees, rounded
    EXPECT_EQ(o[4].y, 78);
}

TEST(LoadingBannerTest, FramesComeNoFasterThanOneIn36Milliseconds)
{
    pictavo::Form2 form;
    std::uint32_t now = 1000;
    std::vector<std::uint32_t> times;
    LoadingBanner* self = nullptr;
    LoadingBanner banner(form, {}, [&] {
        ++now; // one millisecond per look at the clock
        // Stores the first look after each new frame; self stays null until the banner is
        // constructed.
        if (self != nullptr && times.size() < self->frames().size())
            times.push_back(now);
        return now;
    });
    self = &banner;
    forms::Load(form);
    ASSERT_EQ(banner.frames().size(), 18u);
    // The last frame may have no look after it, so 17 times are enough.
    ASSERT_GE(times.size(), 17u);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 36u) << i;
}

} // namespace
} // namespace shell_test
