/*
 * Turns the main window's canvas into sets of pixels that the text tool tests can compare. A
 * Canvas copies the 320 by 256 picture once; inkOf and otherThan pick pixels out of that copy, and
 * shifted and joined build expected sets from them. The fixture starts a station and gives it
 * known colours, pend sets a text up as typed, and inkAlone draws one with DrawTextBlock to learn
 * its shape.
 */
#include "tools_fixture.h"

#include "common/tool_colours.h"

namespace tools_test {

// Pixel (x, y) lies at y * 320 + x, so (5, 2) is element 645; at() relies on the same rule.
Canvas::Canvas(const forms::PictureBox& box) : pixels_(320 * 256)
{
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            pixels_[static_cast<std::size_t>(y * 320 + x)] =
                static_cast<gdi::COLORREF>(box.Point(static_cast<float>(x), static_cast<float>(y)));
}

Ink Canvas::inkOf(gdi::COLORREF colour) const
{
    Ink ink;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            if (at(x, y) == colour)
                ink.insert({x, y});
    return ink;
}

Ink Canvas::otherThan(gdi::COLORREF colour) const
{
    Ink ink;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x)
            if (at(x, y) != colour)
                ink.insert({x, y});
    return ink;
}

// Pixels moved past an edge are dropped, not wrapped: (319, 0) with dx 1 vanishes.
Ink shifted(const Ink& ink, int dx, int dy)
{
    Ink moved;
    for (const auto& [x, y] : ink)
        if (x + dx >= 0 && x + dx < 320 && y + dy >= 0 && y + dy < 256)
            moved.insert({x + dx, y + dy});
    return moved;
}

Ink joined(const Ink& a, const Ink& b)
{
    Ink all = a;
    all.insert(b.begin(), b.end());
    return all;
}

void prepareTextTool(shell_test::Station& station)
{
    pictavo::FormMain& f = station.main;
    // No pump tick may run inside a handler's wait.
    f.Timer1.setEnabled(false);
    f.Picture1.setPicture(forms::Picture::create(320, 256, kGrey));
    f.Picture1.setForeColor(kTextColour);
    f.Picture1.setBackColor(kBackColour);
    station.state.tools.gTextSettings[7] = std::to_string(kTextColour);
    f.Picture1.setFontSize(10);
    f.Label1.setBackColor(kOutlineColour);
    station.state.tools.gShadowColour = static_cast<std::int32_t>(kShadowColour);
}

// station is declared first in the class, so it is started before the references bind into it.
ToolsFixture::ToolsFixture() : station(startStation()), f(station->main), state(station->state), tools(station->tools)
{
    prepareTextTool(*station);
}

void ToolsFixture::pend(const std::string& text, float x, float y)
{
    f.Text1.setText(text);
    state.canvas.gPendingText = text;
    state.canvas.gSelText.clear();
    state.canvas.gTextX = x;
    state.canvas.gTextY = y;
    f.Command47.setBackColor(pictavo::ColourToolOn);
}

// Restores the pending text, but gTextX and gTextY keep this call's position and the picture ends
// up cleared.
Ink ToolsFixture::inkAlone(const std::string& text, float x, float y)
{
    const std::string kept = state.canvas.gPendingText;
    state.canvas.gPendingText = text;
    state.canvas.gTextX = x;
    state.canvas.gTextY = y;
    f.Picture1.Cls();
    tools.DrawTextBlock();
    const Ink ink = canvas().inkOf(f.Picture1.ForeColor());
    f.Picture1.Cls();
    state.canvas.gPendingText = kept;
    return ink;
}

} // namespace tools_test
