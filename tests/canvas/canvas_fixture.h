#pragma once

// The main window, the real engine library opened by name from a program folder of its own, and
// scripted dialogs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "pictavo/station.h"
#include "picture/canvas_model.h"
#include "support/pixels.h"

namespace canvas_test {

// The real logbook, counting how often the canvas asks for the header.
struct CountingHeaders : pictavo::Logbook {
    using Logbook::Logbook;
    int shown = 0;
    void ShowHeaders() override
    {
        ++shown;
        Logbook::ShowHeaders();
    }
};

struct CanvasTestMakeup : pictavo::StationMakeup {
    using LogbookType = CountingHeaders;
};
using CanvasStation = pictavo::BasicStation<CanvasTestMakeup>;

constexpr gdi::COLORREF kRed = gdi::RGB(255, 0, 0);
constexpr gdi::COLORREF kGreen = gdi::RGB(0, 255, 0);
constexpr gdi::COLORREF kBlue = gdi::RGB(0, 0, 255);
constexpr gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF kBlack = 0;
constexpr gdi::COLORREF kGrey = gdi::RGB(128, 128, 128);

// A picture of one colour, optionally with a rectangle of another.
forms::Picture plain(int width, int height, gdi::COLORREF colour);
forms::Picture withPatch(int width, int height, gdi::COLORREF colour, int left, int top, int patchWidth,
                         int patchHeight, gdi::COLORREF patch);
using test_support::bitmapPixel;
using test_support::pixelOf;
// Whether every pixel of the rectangle of picture has colour.
bool allOf(const forms::Picture& picture, int left, int top, int width, int height, gdi::COLORREF colour);
bool samePixels(const forms::Picture& a, const forms::Picture& b);

class CanvasFixture : public testing::Test {
protected:
    CanvasFixture();
    ~CanvasFixture() override;

    // The canvas as committed (its base picture), its image, and what the operator sees.
    gdi::COLORREF basePixel(int x, int y) const { return pixelOf(ui.Picture1.Picture(), x, y); }
    gdi::COLORREF imagePixel(int x, int y) const { return pixelOf(ui.Picture1.Image(), x, y); }
    gdi::COLORREF shownPixel(int x, int y) const
    {
        return static_cast<gdi::COLORREF>(ui.Picture1.Point(static_cast<float>(x), static_cast<float>(y)));
    }
    gdi::COLORREF txPixel(int x, int y) const { return bitmapPixel(state.engine.hDibTx, x, y); }
    // What the operator sees of the canvas, the pending item's layer included.
    std::vector<gdi::COLORREF> shownPixels() const;
    void setCanvas(const forms::Picture& picture) { ui.Picture1.setPicture(picture); }
    void makePending() { ui.Command47.setBackColor(pictavo::ColourToolOn); }
    bool setIsOff() const { return ui.Command47.BackColor() == pictavo::ColourSetOff; }
    void fillTx(gdi::COLORREF colour);
    // "Use Header Always" ticked with the 16-line header of one colour chosen at the top (rows 0 to
    // 15) or at the bottom (rows 240 to 255).
    void useHeaderAlways(bool atTop, gdi::COLORREF colour);

    DialogScript dialogs;
    // The station with the real engine library in a program folder of its own.
    std::unique_ptr<CanvasStation> station;
    pictavo::FormMain& window;
    pictavo::CanvasControls ui;
    pictavo::AppState& state;
    pictavo::HvxBinding& hvx;
    pictavo::TextTools& tools;
    CountingHeaders& headers;
    pictavo::TransmitPicture* picture;
    pictavo::Canvas* canvas;
};

} // namespace canvas_test
