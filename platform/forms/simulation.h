#pragma once

// Drives real controls as the operator would, without a desktop and without blocking: each call
// delivers the input through the same paths as the window system does and returns when every
// handler it raised has returned. Coordinates are in the control's own scale.

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Control;
class ComboBox;
class Form;
class ListBox;
class Menu;
class ScrollBar;
class TabStrip;
class Toolbar;

namespace sim {

// Mouse. click presses and releases the left button in the middle of the control (a check box
// toggles, an option button becomes selected, a command button raises Click after MouseUp).
void click(Control& control, int button = 1, int shift = 0);
void dblClick(Control& control);
void mouseDown(Control& control, int button, int shift, float x, float y);
void mouseMove(Control& control, int button, int shift, float x, float y); // button: those held
void mouseUp(Control& control, int button, int shift, float x, float y);

// Keys go to the control as if it had the focus (it gets it first), through the form's key
// preview. keyCode is a vbKey code; shift a mask. Letters with vbCtrlMask give KeyPress 1..26.
void pressKey(Control& control, int keyCode, int shift = 0);
void typeText(Control& control, std::string_view text); // one key press per character

// An in-window drag that a handler began with Drag: the pointer moves over target (DragOver with
// vbEnter on first arrival, vbLeave to the previous target, vbOver after) and is released there
// (DragDrop on target, which may be the source itself).
void dragOver(Control& target, float x, float y);
void dropOn(Control& target, float x, float y);
// Presses the left button on source (its MouseDown handler may begin a drag), then moves over
// target and releases there; without a drag it is a plain press, move and release on source.
void dragAndDrop(Control& source, Control& target, float x, float y);

// Files dropped from the desktop onto a control whose OLEDropMode is manual.
void dropFiles(Control& target, const std::vector<std::string>& files, float x = 0, float y = 0);

// The operator chooses an item, a scroll position, a menu item, a tab, a toolbar button.
void chooseItem(ComboBox& combo, int index);
void chooseItem(ListBox& list, int index);
void editText(ComboBox& combo, const std::string& text); // typing into the combo's edit field
void dragThumb(ScrollBar& bar, int value);               // Scroll while dragging, Change on release
void clickArrow(ScrollBar& bar, bool towardsMax);        // SmallChange
void chooseMenu(Menu& item);
void clickTab(TabStrip& strip, int index);
void clickButton(Toolbar& bar, int index);

// The operator closes the window (QueryUnload with vbFormControlMenu).
void closeWindow(Form& form);

} // namespace sim
} // namespace forms
