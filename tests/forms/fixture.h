/*
 * Supplies the shared starting point of these tests: a table describing a form with named
 * controls, and a fixture that builds the form from it. GoogleTest constructs a new fixture object
 * for each test, so changes to a control do not carry over to the next one. Tests reach their
 * controls by name through the fixture, then set properties, attach handlers or simulate input.
 * They also rely on the table's sizes, list items and start values, so a change to a row can alter
 * expected results elsewhere.
 */
#pragma once

// A form with one control of each kind, in pixels, for the layer's tests.

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/simulation.h"

namespace formstest {

using namespace forms;

// A row gives the kind, name, array index, parent, four position values and caption, then optional
// start properties. Index -1 marks a control outside any array; the three Option1 rows share a
// name and are told apart by 0, 1 and 2. A parent is named after its own row has appeared, as with
// Frame1 and "file".
inline FormLayout everyKindLayout()
{
    return {"FormT",
            "Test",
            {{"ClientWidth", 9000}, {"ClientHeight", 6000}, {"ScaleMode", vbPixels}},
            {
                {Kind::CommandButton, "Command1", -1, "FormT", 10, 10, 60, 25, "Go"},
                {Kind::CheckBox, "Check1", -1, "FormT", 10, 40, 80, 20, "Tick"},
                {Kind::Frame, "Frame1", -1, "FormT", 100, 10, 120, 100, "Group"},
                {Kind::OptionButton, "Option1", 0, "Frame1", 8, 16, 100, 20, "A", {{"Value", true}}},
                {Kind::OptionButton, "Option1", 1, "Frame1", 8, 40, 100, 20, "B"},
                {Kind::OptionButton, "Option1", 2, "Frame1", 8, 64, 100, 20, "C"},
                {Kind::OptionButton, "Option2", -1, "FormT", 10, 70, 80, 20, "Outside"},
                {Kind::TextBox, "Text1", -1, "FormT", 10, 120, 200, 21, ""},
                {Kind::TextBox, "Text2", -1, "FormT", 10, 150, 200, 60, "", {{"MultiLine", true}, {"ScrollBars", 2}}},
                {Kind::ComboBox, "Combo1", -1, "FormT", 230, 10, 120, 21, "", {{"List", {"one", "two", "three"}}}},
                {Kind::ComboBox, "Combo2", -1, "FormT", 230, 40, 120, 21, "", {{"Style", 2}, {"List", {"x", "y"}}}},
                {Kind::ListBox, "List1", -1, "FormT", 230, 70, 120, 80, "", {{"List", {"a", "b", "c"}}}},
                {Kind::HScrollBar, "HScroll1", -1, "FormT", 230, 160, 120, 17, "", {{"Min", 0}, {"Max", 100}}},
                {Kind::VScrollBar, "VScroll1", -1, "FormT", 360, 10, 17, 120, "", {{"Min", 10}, {"Max", -10}}},
                {Kind::Label, "Label1", -1, "FormT", 10, 220, 100, 17, "Label"},
                {Kind::PictureBox,
                 "Picture1",
                 -1,
                 "FormT",
                 390,
                 10,
                 164,
                 132,
                 "",
                 {{"ScaleMode", vbPixels}, {"BackColor", 0xFFFFFF}}},
                {Kind::ImageBox, "Image1", -1, "FormT", 390, 150, 32, 32, "", {{"Stretch", true}}},
                {Kind::Shape, "Shape1", -1, "FormT", 430, 150, 40, 40, "", {{"Shape", 3}, {"BorderWidth", 2}}},
                {Kind::Line, "Line1", -1, "FormT", 480, 150, 540, 190, "", {{"BorderColor", 255}}},
                {Kind::Timer, "Timer1", -1, "FormT", 0, 0, 0, 0, "", {{"Interval", 200}}},
                {Kind::TabStrip, "Tabs1", -1, "FormT", 10, 250, 200, 24, "", {{"Tabs", {"Sync", "RX", "TX"}}}},
                {Kind::ImageList, "Img1", -1, "FormT", 0, 0, 0, 0, ""},
                {Kind::Toolbar,
                 "TB",
                 -1,
                 "FormT",
                 230,
                 250,
                 81,
                 26,
                 "",
                 {{"ImageList", "Img1"}, {"Buttons", {"1:1:AFC", "1:2:LMS", "0:3:Slant"}}}},
                {Kind::Menu, "file", -1, "FormT", 0, 0, 0, 0, "&File"},
                {Kind::Menu, "loadpic", -1, "file", 0, 0, 0, 0, "Load Picture"},
                {Kind::Menu, "tooltipson", -1, "file", 0, 0, 0, 0, "Tool Tips ON", {{"Checked", true}}},
                {Kind::Menu, "exits", -1, "FormT", 0, 0, 0, 0, "Exit"},
            }};
}

// Test classes may derive from this to add recorders or handlers, since the form and the lookup
// are protected, not private.
class EveryKind : public ::testing::Test {
protected:
    // Built before the members of a derived fixture, which can therefore bind references to its
    // controls in their initialisers.
    Form form{everyKindLayout()};
    // The caller names the control type, which must fit the kind in the table. The reference is to
    // a control of this fixture's form, so it must not be kept beyond the test. An array element
    // needs its index: c<OptionButton>("Option1", 1) is the one captioned "B".
    template <class T>
    T& c(const char* name, int index = -1)
    {
        return form.control<T>(name, index);
    }
};

} // namespace formstest
