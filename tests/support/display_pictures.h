#pragma once

// The tuning displays' pictures as the tests read them, and when two of them agree: the rounding
// of two equally right spectra may move a waterfall pixel by one level and a spectrum bar by one
// pixel, which nobody can see, so the comparisons allow that much and no more.

#include "platform/gdi/gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace test_support {

struct DisplayPicture {
    int width, height;
    std::vector<std::uint32_t> pixels;

    DisplayPicture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0xFF123456u) {}
    gdi::PixelView view() { return {pixels.data(), width, height, width, false}; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int brightness(int x, int y) const
    {
        const std::uint32_t p = at(x, y);
        return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
    }
    // The colour most of the top row has.
    std::uint32_t background() const
    {
        std::map<std::uint32_t, int> count;
        for (int x = 0; x < width; ++x)
            ++count[at(x, 0)];
        return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })
            ->first;
    }
    // Height of the drawn column: rows from the bottom that differ from the background.
    int column(int x) const
    {
        const std::uint32_t bg = background();
        int n = 0;
        for (int y = height - 1; y >= 0 && at(x, y) != bg; --y)
            ++n;
        return n;
    }
    int tallestColumn() const
    {
        int best = 0;
        for (int x = 1; x < width; ++x)
            if (column(x) > column(best))
                best = x;
        return best;
    }
};

// Each channel of each pixel within one level; rows from firstRow to endRow (all when endRow < 0).
inline ::testing::AssertionResult withinOneLevel(const DisplayPicture& a, const DisplayPicture& b, int firstRow = 0,
                                                 int endRow = -1)
{
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    const int end = endRow < 0 ? a.height : std::min(endRow, a.height);
    for (int y = firstRow; y < end; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int shift : {0, 8, 16, 24}) {
                const int p = static_cast<int>((a.at(x, y) >> shift) & 0xFF);
                const int q = static_cast<int>((b.at(x, y) >> shift) & 0xFF);
                if (std::abs(p - q) > 1)
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                         << a.at(x, y) << " against " << b.at(x, y);
            }
    return ::testing::AssertionSuccess();
}

// The same background and trace colours, and each column's bar within one pixel of the other's.
inline ::testing::AssertionResult barsWithinOnePixel(const DisplayPicture& a, const DisplayPicture& b)
{
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    if (a.background() != b.background())
        return ::testing::AssertionFailure() << "backgrounds differ";
    for (int x = 0; x < a.width; ++x) {
        if (std::abs(a.column(x) - b.column(x)) > 1)
            return ::testing::AssertionFailure()
                   << "column " << x << " is " << a.column(x) << " high against " << b.column(x);
        for (int y = 0; y < a.height; ++y)
            if (a.at(x, y) != a.background() && b.at(x, y) != b.background() && a.at(x, y) != b.at(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " in another colour";
    }
    return ::testing::AssertionSuccess();
}

} // namespace test_support
