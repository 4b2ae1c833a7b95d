#pragma once

// The picture library on a started station in a temporary program folder: picture files made in
// temporary folders, the panel opened on them, and drags started as their sources start them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/tool_colours.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/simulation.h"
#include "platform/forms/system.h"
#include "station_fixture.h"

namespace library_test {

using shell_test::Station;
using test_support::pixelOf;
using test_support::TempFolder;
using Kind = forms::ScriptedDialogs::Kind;

constexpr gdi::COLORREF kRed = gdi::RGB(255, 0, 0);
constexpr gdi::COLORREF kGreen = gdi::RGB(0, 255, 0);
constexpr gdi::COLORREF kBlue = gdi::RGB(0, 0, 255);
constexpr gdi::COLORREF kBlack = 0;
constexpr forms::Colour kSavedViewColour = 0x80FF80;

class LibraryFixture : public shell_test::StationFixture {
protected:
    LibraryFixture();
    ~LibraryFixture() override;

    // A picture file of one colour; BMP through the forms layer, other types through a picture
    // buffer. Returns its full path.
    std::string writePicture(const std::string& folder, const std::string& name, int width, int height,
                             gdi::COLORREF colour) const;
    // A folder under the test's folder holding count BMP files "p00.bmp" ... of colours that
    // tell them apart (colourOf).
    std::string pictureFolder(const std::string& name, int count) const;
    static gdi::COLORREF colourOf(int n) { return gdi::RGB(10 + 20 * n, 255 - 20 * n, 7 * n); }

    // The panel open on folder with the first file highlighted and its first page built.
    void openLibraryOn(const std::string& folder);
    // The colour in the middle of a picture, or CLR_INVALID without one.
    static gdi::COLORREF middleOf(const forms::Picture& picture);

    // A drag inside the window of kind from source, dropped on target (passing over it first).
    void dragOnto(forms::Control& source, int kind, forms::Control& target);
    // Passes a drag of kind from source over target, without dropping; the drag stays active.
    void dragInto(forms::Control& source, int kind, forms::Control& target);
    void endDrag(forms::Control& target) { forms::sim::dropOn(target, 1, 1); }

    // The boxes of one kind shown so far.
    std::vector<forms::ScriptedDialogs::Record> boxes(Kind kind) const;
    bool isRelease(const forms::Control& c) const { return c.DragIcon().sameAs(main().Dir1.DragIcon()); }
    bool isCarry(const forms::Control& c) const { return c.DragIcon().sameAs(main().Drive1.DragIcon()); }

    // Whether the window of form is on the screen (not only marked visible).
    static bool onScreen(const forms::Form& form);

    pictavo::FormMain& main() const { return station->main; }
    pictavo::AppState& state() const { return station->state; }
    pictavo::Library& library() const { return station->library; }

    std::unique_ptr<Station> station;
};

} // namespace library_test
