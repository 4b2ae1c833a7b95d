/*
 * Holds the main window's layout as tables of rows, one function to a region, and joins them into
 * a single layout on first use. Small lambdas give rows of one look a shared size and style, so a
 * row states just what differs. Down the window the numbers are pixels; across, they go through
 * u() to the window's own unit, except inside the canvas and the large preview, which are scaled
 * in pixels. Row order counts, because later rows lie over earlier ones. Starting colours and
 * captions are also state, which the window reads back to tell what is open or switched on.
 */
#include "windows/form_main_layout.h"

#include <string>

#include "common/tool_colours.h"
#include "platform/forms/types.h"
#include "windows/builtin_pictures.h"
#include "windows/state_captions.h"

namespace pictavo {

// The tables and pixel rows are laid out by hand to be read.
// clang-format off
namespace {

using forms::Kind;

// The window is drawn on a pixel grid; across, the table holds the window's own unit.
constexpr float u(float pixels) { return pixels * kMainTwipsPerUnitY / kMainTwipsPerUnitX; }
// Some panel rows are measured in twips; their boxes are scaled in pixels.
constexpr float tw(float twips) { return twips / 15.0f; }

// The form's own name, used as the container of controls that sit directly on the window. Rows
// inside a frame, picture box or menu name that one instead, and positions count from the
// container's corner.
const char* const kMain = "FormMain";

// The library's delete target and the RX strip's look the same.
const forms::Picture& deleteTarget()
{
    // DeleteTargetPicture() makes a new picture at each call, so the static keeps the first one
    // for the two rows that show it. It lasts until the program ends, which is what lets the
    // function return a reference.
    static const forms::Picture bin = DeleteTargetPicture();
    return bin;
}

// Rows: kind, name, index, container, left, top, width, height, caption or text, start properties.
std::vector<forms::ControlDef> menus()
{
    // Menus have no place of their own, so the four numbers are zero. The container column builds
    // the tree: a row in kMain is a title on the bar, a row in "file" or "help" is an entry under
    // that title. Titles stand before their entries. The two rows captioned "Help" differ by name:
    // help is the title, helpp the entry in it.
    return {
        {Kind::Menu, "file", -1, kMain, 0, 0, 0, 0, "File"},
        {Kind::Menu, "loadpic", -1, "file", 0, 0, 0, 0, "Load Picture to TX"},
        {Kind::Menu, "copyrx", -1, "file", 0, 0, 0, 0, "Copy RX Image"},
        {Kind::Menu, "copye", -1, "file", 0, 0, 0, 0, "Copy TX Image"},
        {Kind::Menu, "savepic", -1, "file", 0, 0, 0, 0, "Save TX  Picture"},
        {Kind::Menu, "selectsource", -1, "file", 0, 0, 0, 0, "Twain Select Source"},
        {Kind::Menu, "acquire", -1, "file", 0, 0, 0, 0, "Twain Acquire"},
        {Kind::Menu, "fonts", -1, kMain, 0, 0, 0, 0, "Fonts/Colors"},
        {Kind::Menu, "changefont", -1, "fonts", 0, 0, 0, 0, "Change Font"},
        {Kind::Menu, "savefontandcolor", -1, "fonts", 0, 0, 0, 0, "Save Font - RT click Font button"},
        {Kind::Menu, "savecolor", -1, "fonts", 0, 0, 0, 0, "Save Color"},
        {Kind::Menu, "header", -1, kMain, 0, 0, 0, 0, "Header"},
        {Kind::Menu, "makeheader16", -1, "header", 0, 0, 0, 0, "Make Header 16 line"},
        {Kind::Menu, "makeheader", -1, "header", 0, 0, 0, 0, "Make Header 32 line"},
        {Kind::Menu, "copypaste", -1, kMain, 0, 0, 0, 0, "Setup"},
        {Kind::Menu, "help", -1, kMain, 0, 0, 0, 0, "Help"},
        {Kind::Menu, "helpp", -1, "help", 0, 0, 0, 0, "Help"},
        {Kind::Menu, "tooltipson", -1, "help", 0, 0, 0, 0, "Tool Tips ON", {{"Checked", true}}},
        {Kind::Menu, "about", -1, "help", 0, 0, 0, 0, "About"},
        {Kind::Menu, "exits", -1, kMain, 0, 0, 0, 0, "Exit"},
    };
}

// The column of engine buttons at the left edge, the level meter under it and the buttons
// that send, open or paste pictures.
std::vector<forms::ControlDef> engineColumn()
{
    // The engine buttons are 35 high and step by 37, which leaves 2 pixels between them. The last
    // one ends at 265, the meter runs from 272 to 364, and the lower run of buttons starts at 372.
    const float x = u(2), w = u(38), h = 35;
    // Style 1 makes the button graphical; without it a classic command button ignores BackColor.
    // The colour is more than looks, because the window takes a red transmit button to mean that
    // something is being sent, so these rows start in ColourIdle.
    auto engine = [&](const char* name, float top, const char* caption, float fontSize = 8) {
        return forms::ControlDef{Kind::CommandButton, name, -1, kMain, x, top, w, h, caption,
                                 {{"Style", 1}, {"BackColor", ColourIdle}, {"FontSize", fontSize}}};
    };
    // Command20 and Command8 take their first captions from state_captions.h. The window knows an
    // open message list by its button's caption, so a literal typed here could drift away from the
    // shared wording. The control numbers follow no order down the column; find a row by its
    // caption.
    return {
        engine("Command3", 8, "TX"),
        engine("Command48", 45, "1750"),
        engine("Command11", 82, "Fix Slant"),
        engine("Command26", 119, "  T X      to   FTP", 7),   // its blanks break it into short lines
        engine("Command45", 156, "RE Sync"),
        engine("Command7", 193, "Force RX"),
        engine("Command1", 230, "RX"),
        {Kind::PictureBox, "Picture15", -1, kMain, u(11), 272, u(20), 92, "",
         {{"ScaleMode", forms::vbPixels}, {"BorderStyle", 1}, {"Appearance", 0}, {"BackColor", 0}}},
        {Kind::CommandButton, "Command34", -1, kMain, x, 372, w, h, "Send Hi-Res", {{"FontSize", 7}}},
        {Kind::CommandButton, "Command20", -1, kMain, x, 414, w, h, kLibraryClosedCaption,
         {{"Style", 1}, {"BackColor", ColourIdle},
          {"ToolTipText", "Opens the picture library, Click again to close it"}}},
        {Kind::CommandButton, "Command8", -1, kMain, x, 451, w, h, kMessagesClosedCaption,
         {{"Style", 1}, {"BackColor", ColourIdle}, {"ToolTipText", "Load Saved Messages"}}},
        {Kind::CommandButton, "Command22", -1, kMain, x, 488, w, h, "Paste TX"},
    };
}

// The receive side: the picture as it arrives, the tuning displays, the RX history, the TX
// mode and the call log.
std::vector<forms::ControlDef> receiveSide()
{
    const char* const mugTip = "Mugshot image if any, drag to main screen to view. Put mugfile in Pictavo "
                               "directory. Rename to  QQ9QQQ.jpg or appropriate callsign";
    const char* const wildTip = "For Wildcard search. Enter search string in call box and click this button. "
                                "Click again when finished. Wildcard may have up to 5 words seperated by commas.";
    // Four boxes of 81 pixels stand edge to edge from 42 to 366, together as wide as the receive
    // picture: 4 x 81 = 324. Stretch scales a picture to the box, so a whole frame fits into the
    // small size.
    auto history = [](const char* name, float left) {
        return forms::ControlDef{Kind::ImageBox, name, -1, kMain, u(left), 393, u(81), 65, "",
                                 {{"Stretch", true}, {"BorderStyle", 1}}};
    };
    // The receive picture's box is 324 x 260 because its border takes two pixels on each side,
    // leaving 320 x 256 for the image. The other rows stay within the same span, 42 to 366.
    // Check25 starts ticked: a check box holds 1 for that, where an option button holds true.
    // Combo2 has style 2, a list to choose from without free typing.
    return {
        {Kind::PictureBox, "Picture18", -1, kMain, u(42), 8, u(324), 260, "",
         {{"ScaleMode", forms::vbPixels}, {"Appearance", 1}, {"BorderStyle", 1}, {"BackColor", 0}}},
        {Kind::PictureBox, "Picture16", -1, kMain, u(42), 272, u(310), 58, "",
         {{"ScaleMode", forms::vbPixels}, {"BorderStyle", 1}, {"Appearance", 0}, {"BackColor", 0}}},
        {Kind::PictureBox, "Picture17", -1, kMain, u(42), 330, u(310), 35, "",
         {{"ScaleMode", forms::vbPixels}, {"BorderStyle", 1}, {"Appearance", 0}, {"BackColor", 0}}},
        {Kind::CheckBox, "Check11", -1, kMain, u(42), 371, u(54), 18, "Notch"},
        {Kind::CheckBox, "Check12", -1, kMain, u(98), 371, u(70), 18, "Spec FFT"},
        {Kind::CheckBox, "Check25", -1, kMain, u(170), 371, u(66), 18, "Spec FM", {{"Value", 1}}},
        {Kind::Label, "Label37", -1, kMain, u(240), 371, u(126), 18, "Scottie 1",
         {{"BorderStyle", 1}, {"Alignment", 2}}},
        history("Image12", 42),
        history("Image17", 123),
        history("Image18", 204),
        history("Image19", 285),
        {Kind::Label, "Label28", -1, kMain, u(42), 465, u(48), 17, "TX Mode"},
        {Kind::ComboBox, "Combo2", -1, kMain, u(90), 462, u(142), 21, "", {{"Style", 2}}},
        {Kind::CheckBox, "Check7", -1, kMain, u(236), 464, u(56), 18, "TX=RX"},
        {Kind::CheckBox, "Check8", -1, kMain, u(294), 464, u(72), 18, "Auto-Save"},
        {Kind::TextBox, "Text3", -1, kMain, u(42), 487, u(80), 19, "Type Call Sign",
         {{"ToolTipText", "Type callsign here for search or new entry"}}},
        {Kind::TextBox, "Text4", -1, kMain, u(124), 487, u(183), 19, "Search Information",
         {{"ToolTipText", "Callsign info. Type new or change if required"}, {"DragIcon", DragIconText()}}},
        // Small enough that the default call sign's two lines both fit the box's height.
        {Kind::Label, "Label56", -1, kMain, u(42), 509, u(80), 19, "",
         {{"BackColor", 0}, {"ForeColor", 0xC0C0}, {"Alignment", 2}, {"FontSize", 6}}},
        {Kind::CommandButton, "Command2", -1, kMain, u(124), 509, u(60), 19, "Save Call"},
        {Kind::CommandButton, "Command9", -1, kMain, u(186), 509, u(62), 19, "Delete Call",
         {{"ToolTipText", "Delete this call from the log"}}},
        {Kind::Label, "Label48", -1, kMain, u(250), 509, u(57), 19, "Wild Card",
         {{"BackColor", ColourToolOff}, {"Alignment", 2}, {"ToolTipText", wildTip}}},
        {Kind::ImageBox, "Image7", -1, kMain, u(309), 487, u(57), 41, "",
         {{"Stretch", true}, {"BorderStyle", 1}, {"ToolTipText", mugTip}}},
    };
}

// The transmit canvas, with the TX progress lines and the QSL quick-set panel floating on it.
std::vector<forms::ControlDef> canvas()
{
    const char* const canvasTip = "Drag with RT mouse button. Click RT mouse to erase unset text or graphics";
    const char* const frame5 = "Frame5";
    // The rows below the first are children of Picture1, or of Frame5 on it, so their numbers are
    // plain pixels without u(). The controls in Frame5 are mostly given in twips and go through
    // tw(): tw(1920) is 128 and tw(975) is 65, so "QSL at Top" runs from 128 to 193, and "QSL at
    // Bottom" from 200 to 265, inside the panel's 281. A line takes its place from its X and Y
    // properties, so its four ordinary numbers stay zero; both lines start hidden, with no length.
    return {
        {Kind::PictureBox, "Picture1", -1, kMain, kCanvasLeft, 8, kCanvasWidth, 260, "",
         {{"ScaleMode", forms::vbPixels}, {"Appearance", 1}, {"BorderStyle", 1}, {"BackColor", 0xFFFF},
          {"ForeColor", 238}, {"FontTransparent", true}, {"ToolTipText", canvasTip},
          {"MouseIcon", FillPointerIcon()}}},
        {Kind::Line, "Line1", -1, "Picture1", 0, 0, 0, 0, "",
         {{"X1", 2}, {"Y1", 0}, {"X2", 2}, {"Y2", 0}, {"BorderColor", 255}, {"BorderWidth", 3}, {"Visible", false}}},
        {Kind::Line, "Line2", -1, "Picture1", 0, 0, 0, 0, "",
         {{"X1", 2}, {"Y1", 0}, {"X2", 2}, {"Y2", 0}, {"BorderColor", 0xC000}, {"BorderWidth", 3}, {"Visible", false}}},
        {Kind::Frame, frame5, -1, "Picture1", 16, 40, 281, 145, "Quick set QSL details", {{"Visible", false}}},
        {Kind::Label, "Label51", -1, frame5, tw(360), tw(240), 110, 15, "Type Callsign in box"},
        {Kind::TextBox, "Text15", -1, frame5, tw(360), tw(480), tw(1455), 21, ""},
        {Kind::Label, "Label57", -1, frame5, tw(360), tw(1200), 110, 15, "Type RSV  in box"},
        {Kind::TextBox, "Text10", -1, frame5, tw(360), tw(1440), tw(1335), 21, "", {{"MaxLength", 3}}},
        {Kind::Label, "Label46", -1, frame5, tw(2400), tw(240), 110, 15, "Type Freq in box"},
        {Kind::TextBox, "Text9", -1, frame5, tw(2400), tw(480), tw(1215), 21, ""},
        {Kind::CommandButton, "Command33", -1, frame5, tw(2400), tw(1080), tw(1215), tw(375), "Cancel"},
        {Kind::CommandButton, "Command4", -1, frame5, tw(1920), tw(1560), tw(975), tw(495), "QSL at Top"},
        {Kind::CommandButton, "Command32", -1, frame5, tw(3000), tw(1560), tw(975), tw(495), "QSL at Bottom"},
    };
}

// Under the canvas: the text tool (framed by Shape2), the colour buttons, the item commands,
// the drawing tools (Shape1) and the overlay tools (Shape3).
std::vector<forms::ControlDef> textAndTools()
{
    const char* const textTip = "Multi Line OK, Click in Picture to Transfer Text  (text may be marked with mouse) "
                                "then Drag to Posn. Dbl click to Erase Text box. ";
    const char* const paletteTip = "LeftClick for TextColor, RightClick for Shadow Color";
    const char* const savedTipA = "Saved Color, LeftClick for TextColor, RightClick for Shadow Color";
    const char* const savedTipB = "Saved Color,LeftClick for TextColor, RightClick for Shadow Color";
    const char* const frame4 = "Frame4";
    // Labels that work as switches. The window takes a tool to be on while its label is red, so
    // they start in ColourToolOff. Label34 and Label31 also take their captions from
    // state_captions.h, as their wording tells the text's style and direction.
    auto toolLabel = [](const char* name, float left, float top, float width, const char* caption,
                        const char* tip) {
        return forms::ControlDef{Kind::Label, name, -1, kMain, u(left), top, u(width), 18, caption,
                                 {{"BackColor", ColourToolOff}, {"Alignment", 2}, {"BorderStyle", 1},
                                  {"ToolTipText", tip}}};
    };
    // Twelve swatches step by 27 pixels, 25 for the label and 2 for the gap. Slot 11 starts at 372
    // + 11 x 27 = 669 and ends at 694, in line with the drawn outlines. Colours are written blue,
    // green, red from the high byte down, so 0x80FF is full red with half green: orange. Slots 8
    // to 11, marked C1 to C4, are the saved colours.
    auto colour = [&](const char* name, int slot, forms::Colour c, const char* caption, const char* tip) {
        return forms::ControlDef{Kind::Label, name, -1, kMain, u(372 + slot * 27.0f), 406, u(25), 20, caption,
                                 {{"BackColor", c}, {"ForeColor", 0xC0C0}, {"Alignment", 2},
                                  {"BorderStyle", 1}, {"ToolTipText", tip}}};
    };
    auto savedFont = [](const char* name, float left, const char* caption) {
        return forms::ControlDef{Kind::CommandButton, name, -1, kMain, u(left), 380, u(30), 19, caption,
                                 {{"Style", 1}, {"BackColor", ColourIdle}, {"ToolTipText", "Saved Font"}}};
    };
    auto item = [](const char* name, float left, float width, const char* caption, const char* tip) {
        return forms::ControlDef{Kind::CommandButton, name, -1, kMain, u(left), 430, u(width), 20, caption,
                                 {{"ToolTipText", tip}}};
    };
    // The frame is what groups these four. Option buttons exclude one another within one
    // container, so placed on the window itself they would join Text, Draw, Overlays and Pic in
    // Pic, and picking a shadow direction would clear the chosen mode.
    auto direction = [&](const char* name, float left, float top) {
        return forms::ControlDef{Kind::OptionButton, name, -1, frame4, u(left), top, u(16), 15, "",
                                 {{"ToolTipText", "Direction of Shadow"}}};
    };
    // Three outlines mark the groups, each from 370 to 694 across: Shape2 from 270 to 403, Shape1
    // from 453 to 477, Shape3 from 479 to 527. The swatches and item commands lie between the
    // first two. Label33 starts hidden; once shown, it covers the drawing tools from the thickness
    // bar to Dejag, 420 to 692, but leaves the Draw option in view. Text6 reads 1 because HScroll1
    // starts at 1, so change the two together. The Locked boxes show a setting and take no typing.
    return {
        {Kind::Shape, "Shape2", -1, kMain, u(370), 270, u(324), 133, "", {{"BorderWidth", 1}}},
        {Kind::TextBox, "Text1", -1, kMain, u(372), 272, u(288), 43, "",
         {{"MultiLine", true}, {"BackColor", 0}, {"ForeColor", 0xC0C0}, {"FontSize", 12}, {"ToolTipText", textTip}}},
        {Kind::OptionButton, "Option1", -1, kMain, u(372), 317, u(44), 19, "Text",
         {{"BackColor", 0}, {"ForeColor", 0xFFFFFF}, {"Value", true},
          {"ToolTipText", "Text mode. Type in textbox or load from messages"}}},
        toolLabel("Label34", 418, 317, 64, kNormalTextCaption, "Style of text. "),
        {Kind::Label, "Label36", -1, kMain, u(484), 317, u(26), 18, "Try",
         {{"BackColor", ColourToolOn}, {"Alignment", 2}, {"BorderStyle", 1}}},
        toolLabel("Label31", 512, 317, 34, kHorizontalCaption, "Toggles text Horizontal or Vertical"),
        {Kind::CheckBox, "Check6", -1, kMain, u(548), 317, u(44), 18, "Bold", {{"ToolTipText", "Bold text on/off"}}},
        {Kind::CheckBox, "Check13", -1, kMain, u(594), 317, u(50), 18, "Under", {{"ToolTipText", "Underline Text"}}},
        {Kind::CheckBox, "Check14", -1, kMain, u(646), 317, u(46), 18, "Italic", {{"ToolTipText", "Italic Text"}}},

        {Kind::CheckBox, "Check15", -1, kMain, u(372), 338, u(60), 18, "Outline",
         {{"ToolTipText", "Make colored outline around text"}}},
        toolLabel("Label47", 434, 338, 64, "Fine outline", "Click to toggle Outline fine or bold"),
        {Kind::HScrollBar, "HScroll4", -1, kMain, u(500), 338, u(76), 17, "", {{"Min", 0}, {"Max", 12}, {"Value", 0}}},
        {Kind::TextBox, "Text8", -1, kMain, u(578), 338, u(18), 17, "",
         {{"Locked", true}, {"BackColor", 0x010101}, {"ToolTipText", "Outline color, scroll follows 12 colors below"}}},
        {Kind::CheckBox, "Check16", -1, kMain, u(600), 338, u(58), 18, "BkGnd",
         {{"ToolTipText", "Background fill color for text. Right click color with mouse"}}},
        {Kind::VScrollBar, "VScroll1", -1, kMain, u(662), 338, u(14), 64, "", {{"Min", 3}, {"Max", 20}, {"Value", 3}}},
        {Kind::VScrollBar, "VScroll3", -1, kMain, u(678), 338, u(14), 64, "",
         {{"Min", 0}, {"Max", 9}, {"Value", 0}, {"Visible", false}}},

        {Kind::CheckBox, "Check17", -1, kMain, u(372), 359, u(60), 18, "Shadow", {{"ToolTipText", "Make extrusion on text"}}},
        {Kind::TextBox, "Text13", -1, kMain, u(434), 359, u(30), 17, " Off",
         {{"Locked", true}, {"BackColor", ColourToolOff},
          {"ToolTipText", "When ON, use scroll bar to change text shadow effects."}}},
        {Kind::HScrollBar, "HScroll5", -1, kMain, u(466), 359, u(76), 17, "", {{"Min", 1}, {"Max", 5}, {"Value", 1}}},
        toolLabel("Label32", 546, 359, 34, "PatFil",
                  "Repalces color with pattern. Drag thumbnail picture, color button or anywhere in main screen "
                  "and drop on selected color in main screen"),
        toolLabel("Label38", 582, 359, 36, "ColFill",
                  "Drag color button and drop on picture. Color will be replaced. Good for multicolored text "
                  "characters."),
        {Kind::Frame, frame4, -1, kMain, u(620), 357, u(40), 45, ""},
        direction("Option2", 3, 11),
        direction("Option3", 21, 11),
        direction("Option4", 3, 27),
        direction("Option5", 21, 27),

        savedFont("Command21", 372, "F1"),
        savedFont("Command25", 404, "F2"),
        savedFont("Command23", 436, "F3"),
        savedFont("Command24", 468, "F4"),
        {Kind::Label, "Label25", -1, kMain, u(502), 380, u(56), 19, "Forecolor",
         {{"BackColor", 0xFF}, {"Alignment", 2}, {"BorderStyle", 1}}},
        {Kind::Label, "Label45", -1, kMain, u(560), 380, u(56), 19, "Backcolor",
         {{"BackColor", 0xFFFF}, {"Alignment", 2}, {"BorderStyle", 1}}},

        colour("Label1", 0, 0x010101, "", paletteTip),
        colour("Label2", 1, 0xFFFFFF, "", paletteTip),
        colour("Label3", 2, 0xFF, "", paletteTip),
        colour("Label4", 3, 0x80FF, "", paletteTip),
        colour("Label5", 4, 0xFFFF, "", paletteTip),
        colour("Label6", 5, 0xFF00, "", paletteTip),
        colour("Label7", 6, 0xFFFF00, "", paletteTip),
        colour("Label8", 7, 0xFF00FF, "", paletteTip),
        colour("Label9", 8, 0x80, "C1", savedTipA),
        colour("Label10", 9, 0x808080, "C2", savedTipA),
        colour("Label11", 10, 0x8080, "C3", savedTipB),
        colour("Label12", 11, 0x800080, "C4", savedTipB),

        item("Command6", 372, 44, "Bigger", "Click to make Bigger"),
        item("Command10", 418, 48, "Smaller", "Click to make Smaller"),
        item("Command44", 468, 40, "Rot R", "Rotates text or pictures clockwise"),
        item("Command46", 510, 40, "Rot L", "Rotates text or pictures anti-clockwise"),
        item("Command28", 552, 42, "Flip V", "Flip Picture, Pic in Pic or Overlays  Vertically"),
        item("Command29", 596, 42, "Flip H", "Flip Picture, Pic in Pic or Overlays  Horizontally"),
        {Kind::Label, "Label24", -1, kMain, u(640), 431, u(54), 18, "  Crop",
         {{"BackColor", ColourToolOff}, {"BorderStyle", 1},
          {"ToolTipText", "Mark area with mouse then release. Click rt button keeping left button pressed to cancel"}}},

        {Kind::Shape, "Shape1", -1, kMain, u(370), 453, u(324), 24, "", {{"BorderWidth", 1}}},
        {Kind::OptionButton, "Option8", -1, kMain, u(372), 456, u(46), 18, "Draw",
         {{"BackColor", 0}, {"ForeColor", 0xFFFFFF}, {"ToolTipText", "Draw mode. Draw on the picture with the mouse"}}},
        {Kind::HScrollBar, "HScroll1", -1, kMain, u(420), 456, u(56), 17, "", {{"Min", 1}, {"Max", 9}, {"Value", 1}}},
        {Kind::TextBox, "Text6", -1, kMain, u(478), 456, u(20), 17, " 1",
         {{"BackColor", 0}, {"ForeColor", 0xFFFFFF}, {"ToolTipText", "Draw line thickness"}}},
        toolLabel("Label29", 500, 456, 44, "Fix Col",
                  "For touch up. Color is where the mouse pointer is. Click mouse down, hold down and draw"),
        toolLabel("Label73", 546, 456, 100, "Remove noise lines",
                  "Remove noise lines.Use left button if OK above, use right button if OK below then click and "
                  "hold down, position cross over line, release."),
        toolLabel("Label35", 648, 456, 44, "Dejag", "Smooths jagged edges of the picture"),
        {Kind::Label, "Label33", -1, kMain, u(420), 456, u(272), 18, "",
         {{"BackColor", 0xFFFFFF}, {"BorderStyle", 1}, {"Visible", false}}},

        {Kind::Shape, "Shape3", -1, kMain, u(370), 479, u(324), 48, "", {{"BorderWidth", 1}}},
        {Kind::OptionButton, "Option6", -1, kMain, u(372), 482, u(66), 19, "Overlays",
         {{"BackColor", 0}, {"ForeColor", 0xFFFFFF}, {"ToolTipText", "Insert transparent overlays and frames"}}},
        {Kind::OptionButton, "Option7", -1, kMain, u(440), 482, u(70), 19, "Pic in Pic",
         {{"BackColor", 0}, {"ForeColor", 0xFFFFFF},
          {"ToolTipText", "Drag from \"import from\", thumbnail or load picture"}}},
        {Kind::CheckBox, "Check18", -1, kMain, u(514), 482, u(88), 19, "Follow Mouse",
         {{"ToolTipText", "Pic in Pic follows mouse and expands"}}},
        {Kind::CheckBox, "Check19", -1, kMain, u(604), 482, u(76), 19, "4 pics in 1",
         {{"ToolTipText", "Make 4 pix, drag a pix to each corner"}}},
        toolLabel("Label30", 372, 505, 74, "Make overlay",
                  "Draw outline in any color around object, then click here while SET is red"),
        toolLabel("Label14", 448, 505, 58, "%Blend >",
                  "Makes Ghost Overlay. Position and size overlay, then click Blend. Use slider to select ratio. "
                  "Click OOPS to try again."),
        {Kind::HScrollBar, "HScroll7", -1, kMain, u(508), 505, u(108), 17, "", {{"Min", 1}, {"Max", 10}, {"Value", 5}}},
        // As wide as the gap to the right column allows, so its arrows can be hit.
        {Kind::VScrollBar, "VScroll4", -1, kMain, u(680), 482, u(16), 43, "",
         {{"Min", 0}, {"Max", 30}, {"Value", 9}, {"Visible", false}}},
    };
}

// The thumbnail strip at the right edge, its two page bars and the commands below it.
std::vector<forms::ControlDef> rightColumn()
{
    // Slots are 85 high and step by 88, so four of them run from 8 to 357, just above the page
    // bars at 360. Their right edge, 696 + 101 = 797, is the window's full inside width.
    auto slot = [](const char* name, float top, const char* tip) {
        return forms::ControlDef{Kind::ImageBox, name, -1, kMain, u(696), top, u(101), 85, "",
                                 {{"Stretch", true}, {"BorderStyle", 1}, {"ToolTipText", tip}}};
    };
    const char* const slotTip = "Saved or RX thumbnail, drag to main screen. Drop a picture here to keep it";
    const char* const oopsTip =
        "OOPS! Click to restore orig pic after accidental wrong drag drop.  Will toggle between both";
    const char* const headerTip = "Adds Custom Header, Drag header and drop anywhere on picture";
    // Small commands under the page bars, in two columns or across the column.
    auto cell = [](Kind kind, const char* name, int column, float top, const char* caption,
                   std::vector<forms::Property> props = {}) {
        // Column 0 covers 696 to 745 and column 1 covers 748 to 797, so a pair is as wide as a
        // thumbnail. The kind is an argument because QSL and Date are labels and the other cells
        // are buttons.
        return forms::ControlDef{kind, name, -1, kMain, u(column == 0 ? 696 : 748), top, u(49), 19, caption,
                                 std::move(props)};
    };
    // Image20 starts hidden just left of the fourth slot, from 664 to 689. Text5 reads 1 because
    // HScroll2 starts at 1. Combo1 has style 0, an editable box, so it can open on a heading
    // whether or not the list holds it. A red SET means that an item waits to be committed, hence
    // its start in ColourSetOff. The two header buttons use the shared closed captions, since the
    // window tests their wording to tell whether the slots are open.
    return {
        slot("Image2", 8, slotTip),
        slot("Image3", 96, slotTip),
        slot("Image4", 184, slotTip),
        slot("Image5", 272, slotTip),
        {Kind::ImageBox, "Image20", -1, kMain, u(664), 272, u(25), 24, "",
         {{"Stretch", true}, {"Visible", false}, {"Picture", deleteTarget()}}},
        {Kind::HScrollBar, "HScroll2", -1, kMain, u(696), 360, u(74), 17, "",
         {{"Min", 1}, {"Max", 5}, {"Value", 1}, {"SmallChange", 1}, {"LargeChange", 1}}},
        {Kind::TextBox, "Text5", -1, kMain, u(772), 360, u(25), 17, "1",
         {{"BackColor", 0x80FF80}, {"Alignment", 2}, {"ToolTipText", "Saved Thumbnails, scroll for more"}}},
        {Kind::HScrollBar, "HScroll3", -1, kMain, u(696), 379, u(74), 17, "",
         {{"Min", 1}, {"Max", 999}, {"Value", 1}, {"SmallChange", 1}, {"LargeChange", 1}}},
        {Kind::TextBox, "Text7", -1, kMain, u(772), 379, u(25), 17, "R",
         {{"BackColor", ColourIdle}, {"Alignment", 2}, {"ToolTipText", "Brings up RX thumbnails of selected program"}}},
        cell(Kind::CommandButton, "Command47", 0, 400, "SET", {{"Style", 1}, {"BackColor", ColourSetOff}}),
        cell(Kind::CommandButton, "Command12", 1, 400, "Undo", {{"ToolTipText", "Erase Unset Text or Drawing"}}),
        {Kind::CommandButton, "Command31", -1, kMain, u(696), 421, u(101), 19, "OOPS!!",
         {{"Style", 1}, {"BackColor", OopsUnarmed}, {"ToolTipText", oopsTip}}},
        {Kind::ComboBox, "Combo1", -1, kMain, u(696), 442, u(101), 21, kThingsCaption,
         {{"Style", 0},
          {"List", {"X-Hatch", "Globe", "Ellipse", "Circle", "Box", "Test Patern", "User Color", "Black", "White",
                    "Red", "Green", "Blue"}}}},
        cell(Kind::Label, "Label54", 0, 466, " QSL",
             {{"BackColor", ColourToolOff}, {"BorderStyle", 1},
              {"ToolTipText", "Make QSL Overlay, Recipient is entry in call log or entered manually"}}),
        cell(Kind::Label, "Label53", 1, 466, " Date",
             {{"BackColor", ColourToolOff}, {"BorderStyle", 1}, {"ToolTipText", "Puts current date near bottom of picture"}}),
        cell(Kind::CommandButton, "Command37", 0, 487, kSlots16ClosedCaption,
             {{"Style", 1}, {"BackColor", ColourIdle}, {"ToolTipText", headerTip}}),
        cell(Kind::CommandButton, "Command35", 1, 487, kSlots32ClosedCaption,
             {{"Style", 1}, {"BackColor", ColourIdle}, {"ToolTipText", headerTip}}),
        cell(Kind::CommandButton, "Command13", 0, 508, "Adjust",
             {{"ToolTipText", "Click for brightness and contrast etc"}}),
        cell(Kind::CommandButton, "Command49", 1, 508, "Adj RX"),
    };
}

// The picture library panel, shown by Load Pic over the receive side.
std::vector<forms::ControlDef> library()
{
    // The container of the rows below, apart from the frame's own row, which sits on the window.
    // Positions count from the frame's corner, so moving the frame moves the whole panel.
    const char* const f = "Frame2";
    // The four boxes touch: 3 + 159 = 162 across and 16 + 129 = 145 down. They end at 274, just
    // above the labels at 278.
    auto thumb = [&](const char* name, float left, float top) {
        return forms::ControlDef{Kind::ImageBox, name, -1, f, u(left), top, u(159), 129, "",
                                 {{"Stretch", true}, {"BorderStyle", 1}}};
    };
    // The first two labels turn the page, the last three choose how a picture fills its place. Of
    // those three, Spread Fill alone starts in ColourChosen, so another starting choice means
    // moving that colour to its row.
    auto fitLabel = [&](const char* name, float left, float width, const char* caption, forms::Colour c) {
        return forms::ControlDef{Kind::Label, name, -1, f, u(left), 278, u(width), 18, caption,
                                 {{"BackColor", c}, {"Alignment", 2}, {"BorderStyle", 1}}};
    };
    // The column of type labels beside the file list.
    auto typeLabel = [&](const char* name, int row, const char* caption, forms::Colour c, bool visible = true,
                         const char* tip = "") {
        // Ten rows of 14.6 pixels add up to 146, the height of the file list beside them. Row 9
        // starts at 324 + 9 x 14.6 = 455.4 and ends at 469.4, just short of the list's end at 470;
        // a step of 15 would run past it.
        return forms::ControlDef{Kind::Label, name, -1, f, u(271), 324.0f + row * 14.6f, u(50), 14, caption,
                                 {{"BackColor", c}, {"Alignment", 2}, {"BorderStyle", 1}, {"Visible", visible},
                                  {"ToolTipText", tip}, {"FontSize", 7}}};
    };
    auto dirButton = [&](const char* name, int n, const char* caption) {
        // n counts from 1, so n - 1 gives the place in rows of four. Dir 6 has n - 1 = 5, which is
        // column 1, row 1: left 3 + 80 = 83 and top 474 + 22 = 496. The last button, n = 8, ends
        // at 321 across and 516 down, still inside the frame.
        const int column = (n - 1) % 4, row = (n - 1) / 4;
        forms::ControlDef def{Kind::CommandButton, name, -1, f, u(3.0f + column * 80), 474.0f + row * 22,
                              u(78), 20, caption};
        // The tip about saving a directory goes on the first six alone; Dir 7 and Dir 8 get no
        // properties at all.
        if (n <= 6)
            def.props.push_back({"ToolTipText", "Left click selects, Right click Saves Directory"});
        return def;
    };
    // The frame starts hidden and spans 42 to 366 across and 4 to 528 down. That is the whole
    // receive side, so while it is open it covers the tuning displays, the history and the call
    // log as well as the picture.
    return {
        {Kind::Frame, f, -1, kMain, u(42), 4, u(324), 524, "Drag and Drop Picture to Desired", {{"Visible", false}}},
        thumb("Image8", 3, 16),
        thumb("Image9", 162, 16),
        thumb("Image10", 3, 145),
        thumb("Image11", 162, 145),
        fitLabel("Label27", 3, 66, "<<<< Prev  4", ColourToolOff),
        fitLabel("Label13", 71, 66, " >>>> Next 4", ColourToolOff),
        fitLabel("Label70", 139, 44, "Correct", ColourToolOff),
        fitLabel("Label71", 185, 68, "Spread  Fill", ColourChosen),
        fitLabel("Label72", 255, 68, "Stretch  Fill", ColourToolOff),
        {Kind::DriveListBox, "Drive1", -1, f, u(3), 300, u(150), 21, "", {{"DragIcon", DragIconCarry()}}},
        {Kind::Label, "Label17", -1, f, u(157), 302, u(60), 18, "With Crop",
         {{"BackColor", ColourToolOff}, {"Alignment", 2}, {"BorderStyle", 1}}},
        {Kind::ImageBox, "Image16", -1, f, u(297), 298, u(24), 24, "", {{"Stretch", true}, {"Picture", deleteTarget()}}},
        {Kind::DirListBox, "Dir1", -1, f, u(3), 324, u(150), 146, "", {{"DragIcon", DragIconRelease()}}},
        {Kind::FileListBox, "File1", -1, f, u(157), 324, u(112), 146, "",
         {{"Pattern", "*.bmp;*.jpg;*.gif;*.dib;*.pcx;*.png;*tga;*.tif;*.ico;*.rle;*.wmf;*.cur;*.jpeg;*.jpe;*.jfif;*.tiff"},
          {"ToolTipText", "Drag from thumbnails at left to main or other thumbnail screen, Drop here for Save"}}},
        typeLabel("Label15", 0, "BMP", ColourToolOff),
        typeLabel("Label16", 1, "GIF", ColourToolOff, false),   // start-up shows it
        typeLabel("Label18", 2, "JPG", ColourToolOff),
        typeLabel("Label19", 3, "PCX", ColourToolOff),
        typeLabel("Label20", 4, "PNG", ColourToolOff),
        typeLabel("Label21", 5, "TGA", ColourToolOff),
        typeLabel("Label22", 6, "TIF", ColourToolOff),
        typeLabel("Label23", 7, " All Files", ColourChosen),
        typeLabel("Label43", 8, "Icons", ColourToolOff, true, "Shows the icons inside program files"),
        typeLabel("Label39", 9, "0", ColourToolOff),
        dirButton("Command14", 1, "Dir*1"),
        dirButton("Command15", 2, "Dir 2"),
        dirButton("Command16", 3, "Dir 3"),
        dirButton("Command17", 4, "Dir 4"),
        dirButton("Command18", 5, "Dir 5"),
        dirButton("Command19", 6, "Dir 6"),
        dirButton("Command5", 7, "Dir 7"),
        dirButton("Command30", 8, "Dir 8"),
    };
}

// Panels that open over other controls: the processing panel over the displays, the Save
// Color boxes over the text tool, the header-strip slots below or over the canvas.
std::vector<forms::ControlDef> panels()
{
    const char* const p = "Frame9";
    const char* const s = "Frame8";
    const char* const h = "Frame7";
    auto filter = [&](const char* name, float left, float top, float width, const char* caption) {
        return forms::ControlDef{Kind::CommandButton, name, -1, p, u(left), top, u(width), 22, caption};
    };
    // Row 4, EXIT, starts at 14 + 4 x 18 = 86 and ends at 103, inside the frame's 106. It is a
    // check box like the four above it, set apart by green instead of yellow.
    auto saveColour = [&](const char* name, int row, const char* caption, forms::Colour c) {
        return forms::ControlDef{Kind::CheckBox, name, -1, s, u(6), 14.0f + row * 18, u(176), 17, caption,
                                 {{"BackColor", c}}};
    };
    // The 32-line and the 16-line slots share one place; the 16-line group starts hidden.
    auto strip = [&](const char* name, float top, float height, bool visible) {
        // A strip is four pixels higher than the lines it holds, two for each border: 36 for 32
        // lines, 20 for 16. Because both groups use the same place, a switch between them has to
        // hide one group as it shows the other. AutoRedraw keeps what is drawn on a strip while it
        // is hidden or covered.
        return forms::ControlDef{Kind::PictureBox, name, -1, h, 0, top, kCanvasWidth, height, "",
                                 {{"ScaleMode", forms::vbPixels}, {"Appearance", 1}, {"BorderStyle", 1},
                                  {"AutoRedraw", true}, {"Visible", visible}}};
    };
    // The processing frame runs from 272 to 392, over the tuning displays and their check boxes,
    // and stops above the history at 393. The Save Color frame ends at 404, so the swatches at 406
    // stay in reach. optProcessor is one control array, indexed 0 to 2. The header frame starts
    // 120 high, enough for the strips, which end at 118 at the lowest; DONE starts at 122 and the
    // instructions reach 217, so the frame must be made taller to bring those two into view.
    return {
        {Kind::Frame, p, -1, kMain, u(42), 272, u(324), 120, "", {{"Visible", false}}},
        {Kind::OptionButton, "optProcessor", 0, p, u(6), 14, u(76), 18, "Contrast"},
        {Kind::OptionButton, "optProcessor", 1, p, u(84), 14, u(84), 18, "Brightness"},
        {Kind::OptionButton, "optProcessor", 2, p, u(170), 14, u(70), 18, "Gamma"},
        {Kind::HScrollBar, "HScroll6", -1, p, u(6), 36, u(312), 17, "", {{"Min", 0}, {"Max", 100}}},
        filter("Command39", 6, 58, 60, "Sharpen"),
        filter("Command41", 68, 58, 60, "Soften"),
        filter("Command42", 130, 58, 60, "Grey"),
        filter("Command43", 192, 58, 60, "Neg"),
        filter("Command50", 254, 58, 60, "Noise"),
        filter("Command40", 6, 84, 90, "Restore"),
        filter("Command38", 116, 84, 90, "Accept "),
        filter("Command27", 224, 84, 90, "Cancel"),

        {Kind::Frame, s, -1, kMain, u(506), 298, u(188), 106, "Save Color",
         {{"BackColor", ColourToolOff}, {"Visible", false}}},
        saveColour("Check20", 0, "Save   Color   to   C1", 0xFFFF),
        saveColour("Check21", 1, "Save   Color   to   C2", 0xFFFF),
        saveColour("Check22", 2, "Save   Color  to   C3", 0xFFFF),
        saveColour("Check23", 3, "Save   Color  to   C4", 0xFFFF),
        saveColour("Check24", 4, "EXIT", 0xFF00),

        {Kind::Frame, h, -1, kMain, kCanvasLeft, 266, kCanvasWidth, 120, "",
         {{"BorderStyle", 0}, {"Visible", false}}},
        strip("Picture4", 3, 36, true),
        strip("Picture5", 42, 36, true),
        strip("Picture6", 81, 36, true),
        strip("Picture7", 3, 20, false),
        strip("Picture8", 22, 20, false),
        strip("Picture9", 41, 20, false),
        strip("Picture10", 60, 20, false),
        strip("Picture11", 79, 20, false),
        strip("Picture12", 98, 20, false),
        {Kind::CommandButton, "Command36", -1, h, u(120), 122, u(81), 20, "DONE", {{"FontBold", true}}},
        // A smaller type, so the five instruction lines fit the box whole.
        {Kind::TextBox, "Text12", -1, h, 0, 144, kCanvasWidth, 73, "",
         {{"MultiLine", true}, {"Locked", true}, {"FontSize", 7}}},
    };
}

// Boxes the program draws and keeps pictures in without showing them, and the timers.
std::vector<forms::ControlDef> hiddenHolders()
{
    auto work = [](const char* name, float left, float width, float height, std::vector<forms::Property> extra) {
        // AutoRedraw is what makes a hidden box usable for drawing: the output goes to a lasting
        // image in memory, not just to the screen.
        forms::ControlDef row{Kind::PictureBox, name, -1, kMain, left, 8, width, height, "",
                              {{"ScaleMode", forms::vbPixels}, {"AutoRedraw", true}, {"Visible", false}}};
        row.props.insert(row.props.end(), extra.begin(), extra.end());
        return row;
    };
    auto holder = [](const char* name, float width, float height, forms::Picture picture = {}) {
        // With no picture passed, the default argument puts an empty one in the row. Image1 alone
        // is filled here, with the test card; the QSL label goes into Picture14, whose 250 x 96 is
        // that picture's size.
        return forms::ControlDef{Kind::ImageBox, name, -1, kMain, u(42), 8, u(width), height, "",
                                 {{"Visible", false}, {"Picture", picture}}};
    };
    // These rows overlap freely because they all start hidden; their sizes matter more than their
    // places. 320 x 256 is a full picture, and 324 x 260 is the same with its border. Intervals
    // are in milliseconds: Timer1 runs from the start, five times a second, while Timer2 waits
    // until it is enabled. The timers and the scanner have no size, hence the zeros.
    return {
        work("Picture19", u(42), u(324), 260, {{"Appearance", 1}, {"BorderStyle", 1}}),
        work("Picture2", 205.142f, u(340), 256, {{"BorderStyle", 0}}),
        work("Picture3", u(42), u(340), 256, {{"BorderStyle", 0}, {"AutoSize", true}}),
        work("Picture13", u(42), u(340), 256, {{"BorderStyle", 0}, {"AutoSize", true}}),
        work("Picture14", u(42), u(250), 96, {{"BorderStyle", 0}, {"Picture", QslLabelPicture()}}),
        work("Picture22", u(42), u(120), 96, {{"Appearance", 1}, {"BorderStyle", 1}}),
        holder("Image1", 320, 256, TestCardPicture()),
        holder("Image6", 320, 256),
        holder("Image13", 320, 256),
        holder("Image14", 320, 256),
        holder("Image15", 320, 256),
        {Kind::FileListBox, "File2", -1, kMain, u(42), 8, u(120), 100, "", {{"Visible", false}}},
        // The picture buffers show through these boxes; the processing panel shows the first one
        // over the RX display.
        {Kind::ImageBox, "PicbufVisible", -1, kMain, u(42), 8, u(324), 260, "",
         {{"Stretch", true}, {"BorderStyle", 1}, {"Visible", false}}},
        holder("PicbufEdit", 320, 256),
        holder("PicbufOriginal", 320, 256),
        {Kind::Timer, "Timer1", -1, kMain, 0, 0, 0, 0, "", {{"Interval", 200}, {"Enabled", true}}},
        {Kind::Timer, "Timer2", -1, kMain, 0, 0, 0, 0, "", {{"Interval", 500}, {"Enabled", false}}},
        {Kind::Twain, "Twiz1", -1, kMain, 0, 0, 0, 0, ""},
    };
}

// The panels that cover the upper part of the window: the message list, the large RX view and
// the enlarged preview. Last in the table, so they lie over everything they cover.
std::vector<forms::ControlDef> overlays()
{
    const char* const messagesTip = "Dbl Click anywhere in desired message to transfer to Text Box. Seperate "
                                    "messages with at least three\"---\", Multi Line Messages OK.";
    const float windowWide = kMainWindowWidth / kMainTwipsPerUnitX;
    // Text2 is given in twips and divided into units both ways. At 15 twips to a pixel it starts
    // at about 42 across and 8 down and is about 324 wide and 501 high, so it covers the receive
    // side. The two picture boxes are 512 high, twice a picture's 256 lines, which leaves the
    // lowest 18 of the window's 530 pixels showing. Text11 lies in Picture20, which is scaled in
    // pixels, so it needs no u().
    return {
        {Kind::TextBox, "Text2", -1, kMain, 632.0f / kMainTwipsPerUnitX, 120.0f / kMainTwipsPerUnitY,
         4858.0f / kMainTwipsPerUnitX, 7515.0f / kMainTwipsPerUnitY, "",
         {{"MultiLine", true}, {"ScrollBars", 2}, {"BackColor", 0xC0FFFF}, {"ForeColor", 0}, {"Visible", false},
          {"ToolTipText", messagesTip}}},
        {Kind::PictureBox, "Picture20", -1, kMain, 0, 0, windowWide, 512, "",
         {{"ScaleMode", forms::vbPixels}, {"AutoRedraw", true}, {"BackColor", 0}, {"Visible", false}}},
        {Kind::TextBox, "Text11", -1, "Picture20", 4, 8, 100, 21, "Mode",
         {{"BackColor", 0}, {"ForeColor", 0xC0C0}}},
        {Kind::PictureBox, "Picture21", -1, kMain, 0, 0, windowWide, 512, "",
         {{"ScaleMode", forms::vbPixels}, {"AutoRedraw", true}, {"BackColor", 0}, {"Visible", false}}},
    };
}

forms::FormLayout buildLayout()
{
    forms::FormLayout layout;
    layout.name = kMain;
    layout.caption = "Pictavo";
    // A window of 12075 x 8700 twips keeps 797 x 530 pixels inside its frame, title and menu bar.
    const float clientWidth = 797 * 15.0f, clientHeight = 530 * 15.0f;
    // In twips the client area is 797 x 15 = 11955 by 530 x 15 = 7950. The scale properties give
    // the same lengths in the window's own units, which is what makes a position from u() land on
    // its pixel, so both pairs are worked out from the same two values. KeyPreview lets the form
    // see a key before the control that has the focus.
    layout.props = {
        {"ClientWidth", clientWidth},
        {"ClientHeight", clientHeight},
        {"ScaleWidth", clientWidth / kMainTwipsPerUnitX},
        {"ScaleHeight", clientHeight / kMainTwipsPerUnitY},
        {"KeyPreview", true},
        {"BorderStyle", 1},
        {"FontName", "Arial"},   // the classic default face is not installed; Arial keeps its widths
        {"FontSize", 8},
    };
    // The braced list holds pointers to functions, which must share one signature for its type to
    // be deduced, so a region function cannot take arguments. The order sets what lies on top: a
    // panel has to come after the controls it opens over. Each part() result lives until its inner
    // loop ends, so its rows can be moved out instead of copied.
    for (auto part : {menus, engineColumn, receiveSide, canvas, textAndTools, rightColumn, library, panels,
                      hiddenHolders, overlays})
        for (auto& row : part())
            layout.controls.push_back(std::move(row));
    return layout;
}

} // namespace

// buildLayout() runs at the first call; later calls return the same object, which lasts until the
// program ends. FormMain's members reach their controls by the names in these tables, so a renamed
// or removed row needs a matching change there.
const forms::FormLayout& formMainLayout()
{
    static const forms::FormLayout layout = buildLayout();
    return layout;
}

// clang-format on

} // namespace pictavo
