#pragma once

// Small drawing surfaces for the gdi tests: a memory DC with its own bitmap, freed at scope end.

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_qt.h"

namespace gdi_test {

struct Surface {
    gdi::HDC dc = 0;
    gdi::HBITMAP bitmap = 0;
    gdi::HBITMAP previous = 0;

    Surface(int width, int height, bool monochrome, gdi::COLORREF fill = gdi::RGB(0, 0, 0))
    {
        dc = gdi::CreateCompatibleDC(0);
        bitmap = monochrome ? gdi::CreateBitmap(width, height, 1, 1, nullptr)
                            : gdi::qt::createColourBitmap(width, height, fill);
        previous = gdi::SelectObject(dc, bitmap);
        if (monochrome)
            gdi::PatBlt(dc, 0, 0, width, height, fill == gdi::RGB(255, 255, 255) ? gdi::WHITENESS : gdi::BLACKNESS);
    }
    ~Surface()
    {
        gdi::SelectObject(dc, previous);
        gdi::DeleteObject(bitmap);
        gdi::DeleteDC(dc);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    gdi::COLORREF at(int x, int y) const { return gdi::GetPixel(dc, x, y); }
    void set(int x, int y, gdi::COLORREF colour) const { gdi::SetPixel(dc, x, y, colour); }
    void fill(gdi::COLORREF colour) const { gdi::qt::dcImage(dc)->fill(gdi::ColourToPixel(colour)); }

    // Paints rows of characters, each standing for the colour the legend gives it.
    template <typename Legend>
    void paint(const std::vector<std::string>& rows, Legend legend) const
    {
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
                set(x, y, legend(rows[y][x]));
    }

    // Reads the surface back as rows of the characters in names, the last one whose legend colour
    // matches winning; '?' where none does.
    template <typename Legend>
    std::vector<std::string> read(int width, int height, const std::string& names, Legend legend) const
    {
        std::vector<std::string> rows(static_cast<std::size_t>(height),
                                      std::string(static_cast<std::size_t>(width), '?'));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (char c : names)
                    if (at(x, y) == legend(c))
                        rows[y][x] = c;
        return rows;
    }
};

} // namespace gdi_test
