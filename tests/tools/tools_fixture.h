#pragma once

// The station started in a temporary program folder, its canvas a plain grey picture with a pending
// text tool: SET armed, Text mode, a small font. Pixels are read as the operator sees them.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "station_fixture.h"

namespace tools_test {

using Point = std::pair<int, int>;
using Ink = std::set<Point>;

constexpr gdi::COLORREF kGrey = gdi::RGB(128, 128, 128);
constexpr gdi::COLORREF kTextColour = gdi::RGB(200, 0, 0);
constexpr gdi::COLORREF kBackColour = gdi::RGB(255, 255, 0);
constexpr gdi::COLORREF kOutlineColour = gdi::RGB(0, 0, 255);
constexpr gdi::COLORREF kShadowColour = gdi::RGB(0, 160, 0);

// The canvas as shown, 320 x 256.
class Canvas {
public:
    explicit Canvas(const forms::PictureBox& box);
    gdi::COLORREF at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * 320 + x)]; }
    Ink inkOf(gdi::COLORREF colour) const;
    // Pixels that differ from colour.
    Ink otherThan(gdi::COLORREF colour) const;

private:
    std::vector<gdi::COLORREF> pixels_;
};

Ink shifted(const Ink& ink, int dx, int dy);
Ink joined(const Ink& a, const Ink& b);

// A started station made ready for the text tools: the grey canvas, the colours, a 10-point font.
void prepareTextTool(shell_test::Station& station);

class ToolsFixture : public shell_test::StationFixture {
protected:
    ToolsFixture();

    Canvas canvas() const { return Canvas(f.Picture1); }
    // A text pending at (x, y): the text box holds it, SET is armed, nothing drawn yet.
    void pend(const std::string& text, float x, float y);
    // The ink of text printed alone at (x, y) in the text colour, the canvas cleared after.
    Ink inkAlone(const std::string& text, float x, float y);
    void setFontSize(float points) { f.Picture1.setFontSize(points); }

    std::unique_ptr<shell_test::Station> station;
    pictavo::FormMain& f;
    pictavo::AppState& state;
    pictavo::TextTools& tools;
};

} // namespace tools_test
