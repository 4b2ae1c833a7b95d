// Every control the program's handlers name exists on its window, with its kind, container,
// caption and start state; tool tips sit exactly on the controls of the tool-tip table.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "windows/form2.h"
#include "windows/form_crop.h"
#include "windows/form_main.h"
#include "windows/form_setup.h"

namespace {

using forms::Kind;

// Names separated by blanks; "optProcessor(0..2)" stands for an array.
struct Group {
    // The direct parent by name. Controls that sit on the window itself carry the window's own
    // name here.
    const char* container;
    Kind kind;
    const char* names;
};

// The table has to be complete, because expectControls also fails on a control that it does not
// list. A control added to the window needs its name here, under its kind and direct container;
// the order of names and rows does not matter.
const Group kFormMainControls[] = {
    {"FormMain", Kind::CommandButton,
     "Command1 Command2 Command3 Command6 Command7 Command8 Command9 Command10 Command11 Command12 Command13 "
     "Command20 Command21 Command22 Command23 Command24 Command25 Command26 Command28 Command29 Command31 "
     "Command34 Command35 Command37 Command44 Command45 Command46 Command47 Command48 Command49"},
    {"Frame2", Kind::CommandButton, "Command5 Command14 Command15 Command16 Command17 Command18 Command19 Command30"},
    {"Frame5", Kind::CommandButton, "Command4 Command32 Command33"},
    {"Frame7", Kind::CommandButton, "Command36"},
    {"Frame9", Kind::CommandButton, "Command27 Command38 Command39 Command40 Command41 Command42 Command43 Command50"},
    {"FormMain", Kind::CheckBox,
     "Check6 Check7 Check8 Check11 Check12 Check13 Check14 Check15 Check16 Check17 "
     "Check18 Check19 Check25"},
    {"Frame8", Kind::CheckBox, "Check20 Check21 Check22 Check23 Check24"},
    {"FormMain", Kind::OptionButton, "Option1 Option6 Option7 Option8"},
    {"Frame4", Kind::OptionButton, "Option2 Option3 Option4 Option5"},
    {"Frame9", Kind::OptionButton, "optProcessor(0..2)"},
    {"FormMain", Kind::Label,
     "Label1 Label2 Label3 Label4 Label5 Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label14 Label24 "
     "Label25 Label28 Label29 Label30 Label31 Label32 Label33 Label34 Label35 Label36 Label37 Label38 Label45 "
     "Label47 Label48 Label53 Label54 Label56 Label73"},
    {"Frame2", Kind::Label,
     "Label13 Label15 Label16 Label17 Label18 Label19 Label20 Label21 Label22 Label23 "
     "Label27 Label39 Label43 Label70 Label71 Label72"},
    {"Frame5", Kind::Label, "Label46 Label51 Label57"},
    {"FormMain", Kind::TextBox, "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text13"},
    {"Frame5", Kind::TextBox, "Text9 Text10 Text15"},
    {"Frame7", Kind::TextBox, "Text12"},
    {"Picture20", Kind::TextBox, "Text11"},
    {"FormMain", Kind::ComboBox, "Combo1 Combo2"},
    {"FormMain", Kind::HScrollBar, "HScroll1 HScroll2 HScroll3 HScroll4 HScroll5 HScroll7"},
    {"Frame9", Kind::HScrollBar, "HScroll6"},
    {"FormMain", Kind::VScrollBar, "VScroll1 VScroll3 VScroll4"},
    {"FormMain", Kind::PictureBox,
     "Picture1 Picture2 Picture3 Picture13 Picture14 Picture15 Picture16 Picture17 "
     "Picture18 Picture19 Picture20 Picture21 Picture22"},
    {"Frame7", Kind::PictureBox, "Picture4 Picture5 Picture6 Picture7 Picture8 Picture9 Picture10 Picture11 Picture12"},
    {"FormMain", Kind::ImageBox,
     "Image1 Image2 Image3 Image4 Image5 Image6 Image7 Image12 Image13 Image14 Image15 "
     "Image17 Image18 Image19 Image20 PicbufVisible PicbufEdit PicbufOriginal"},
    {"Frame2", Kind::ImageBox, "Image8 Image9 Image10 Image11 Image16"},
    {"FormMain", Kind::Frame, "Frame2 Frame4 Frame7 Frame8 Frame9"},
    {"Picture1", Kind::Frame, "Frame5"},
    {"FormMain", Kind::Shape, "Shape1 Shape2 Shape3"},
    {"Picture1", Kind::Line, "Line1 Line2"},
    {"FormMain", Kind::Timer, "Timer1 Timer2"},
    {"FormMain", Kind::Twain, "Twiz1"},
    {"Frame2", Kind::DriveListBox, "Drive1"},
    {"Frame2", Kind::DirListBox, "Dir1"},
    {"Frame2", Kind::FileListBox, "File1"},
    {"FormMain", Kind::FileListBox, "File2"},
};

// The container column holds the same name throughout, so the setup window has no frames and its
// two option buttons form one group.
const Group kFormSetupControls[] = {
    {"FormSetup", Kind::Label, "Label1 Label2 Label3 Label4 Label5 Label6 Label7"},
    {"FormSetup", Kind::TextBox, "Text1 Text2 Text3 Text4 Text5"},
    {"FormSetup", Kind::OptionButton, "Option1 Option2"},
    {"FormSetup", Kind::CheckBox,
     "Check1 Check2 Check3 Check4 Check5 Check6 Check7 Check8 Check9 Check10 Check11 Check12 Check13 Check14 "
     "Check15 Check16 Check17 Check18 Check19 Check20 Check21 Check22 Check23 Check24 Check25 Check26 Check27 "
     "Check28 Check29"},
    {"FormSetup", Kind::CommandButton, "Command1 Command3"},
};

const Group kFormCropControls[] = {
    {"FormCrop", Kind::PictureBox, "Picture1"},
    {"FormCrop", Kind::CommandButton, "Command1 Command2 Command3 Command4 Command5 Command6 Command7 Command8"},
};

// One control as the tables describe it. The index is -1 for a control that is not part of an
// array.
struct Expected {
    std::string name;
    int index;
    Kind kind;
    std::string container;
};

// Spells the tables out into one entry per control, so the checks need not know about the
// shorthand for arrays.
std::vector<Expected> expand(const Group* groups, size_t count)
{
    std::vector<Expected> all;
    for (size_t g = 0; g < count; ++g) {
        // Reading by blanks means that an array's name and its range must be written without a
        // blank between or inside them.
        std::istringstream names(groups[g].names);
        for (std::string name; names >> name;) {
            const auto paren = name.find('(');
            if (paren == std::string::npos) {
                all.push_back({name, -1, groups[g].kind, groups[g].container});
                continue;
            }
            // stoi stops at the first character that is no digit: for "optProcessor(0..2)" it
            // reads "0..2)" as 0 and "2)" as 2. The range includes its end, so this gives three
            // entries with the indexes 0, 1 and 2.
            const int first = std::stoi(name.substr(paren + 1)), last = std::stoi(name.substr(name.find("..") + 2));
            for (int i = first; i <= last; ++i)
                all.push_back({name.substr(0, paren), i, groups[g].kind, groups[g].container});
        }
    }
    return all;
}

// Takes the number of rows from the array's type, so a row can be added to a table without
// changing a count.
template <size_t N>
std::vector<Expected> expand(const Group (&groups)[N])
{
    return expand(groups, N);
}

std::string containerName(const forms::Control& c)
{
    return c.Container() ? c.Container()->Name() : std::string("(none)");
}

// Every expected control exists with its kind and container, and the window has no other
// control than the expected ones and its menus.
void expectControls(const forms::Form& form, const std::vector<Expected>& expected)
{
    // Labels met in the first loop, for the reverse check in the second. Both loops have to build
    // a label in the same way, "Label1" for a single control and "optProcessor(1)" for an array
    // element, or known controls would be reported as extra.
    std::set<std::string> known;
    for (const Expected& e : expected) {
        const std::string label = e.name + (e.index >= 0 ? "(" + std::to_string(e.index) + ")" : "");
        known.insert(label);
        const forms::Control* c = form.findControl(e.name, e.index);
        // The control is used right after this, so a missing one must stop the check. ASSERT
        // leaves only this function, and the calling test continues with its next window.
        ASSERT_NE(c, nullptr) << form.Name() << " lacks " << label;
        EXPECT_EQ(c->kind(), e.kind) << label << " is a " << forms::kindName(c->kind());
        EXPECT_EQ(containerName(*c), e.container) << label;
    }
    for (const forms::Control* c : form.Controls()) {
        // Menus are left out here because the tables do not list them; the main window's menus
        // have a test of their own.
        if (c->kind() == Kind::Menu)
            continue;
        const std::string label = c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
        EXPECT_TRUE(known.count(label)) << form.Name() << " has a control nobody names: " << label;
    }
}

TEST(Windows, MainWindowHasEveryControlInItsContainer)
{
    pictavo::FormMain form;
    expectControls(form, expand(kFormMainControls));
}

TEST(Windows, SetupCropAndLoadingWindowsHaveTheirControls)
{
    pictavo::FormSetup setup;
    expectControls(setup, expand(kFormSetupControls));
    pictavo::FormCrop crop;
    expectControls(crop, expand(kFormCropControls));
    pictavo::Form2 loading;
    // The empty list says that this window holds no controls at all apart from menus.
    expectControls(loading, {});
}

TEST(Windows, MenusHaveTheirNamesCaptionsAndOrder)
{
    pictavo::FormMain form;
    struct Row {
        const char* menu;
        const char* caption;
        const char* items; // item names in screen order
    };
    // The menu bar from left to right. An empty item list is a check as well: Setup and Exit must
    // have no items beneath them.
    const Row bar[] = {
        {"file", "File", "loadpic copyrx copye savepic selectsource acquire"},
        {"fonts", "Fonts/Colors", "changefont savefontandcolor savecolor"},
        {"header", "Header", "makeheader16 makeheader"},
        {"copypaste", "Setup", ""},
        {"help", "Help", "helpp tooltipson about"},
        {"exits", "Exit", ""},
    };
    // A menu on the bar has the form itself as its container, which separates it from the items
    // inside other menus. The names are gathered in the order of Controls(), so that order is
    // tested too.
    std::vector<std::string> topLevel;
    for (const forms::Control* c : form.Controls())
        if (c->kind() == Kind::Menu && c->Container() == &form)
            topLevel.push_back(c->Name());
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(topLevel.size(), std::size(bar));
    for (size_t i = 0; i < std::size(bar); ++i) {
        EXPECT_EQ(topLevel[i], bar[i].menu);
        auto& menu = form.control<forms::Menu>(bar[i].menu);
        EXPECT_EQ(menu.Caption(), bar[i].caption);
        // Joining the names with blanks lets one comparison cover which items there are, how many,
        // and in what order.
        std::string items;
        for (const forms::Menu* item : menu.items())
            items += (items.empty() ? "" : " ") + item->Name();
        EXPECT_EQ(items, bar[i].items) << bar[i].menu;
    }
    // Captions are compared character by character, so the two blanks in "Save TX  Picture" count.
    const std::pair<forms::Menu*, const char*> captions[] = {
        {&form.loadpic, "Load Picture to TX"},
        {&form.copyrx, "Copy RX Image"},
        {&form.copye, "Copy TX Image"},
        {&form.savepic, "Save TX  Picture"},
        {&form.selectsource, "Twain Select Source"},
        {&form.acquire, "Twain Acquire"},
        {&form.changefont, "Change Font"},
        {&form.savefontandcolor, "Save Font - RT click Font button"},
        {&form.savecolor, "Save Color"},
        {&form.makeheader16, "Make Header 16 line"},
        {&form.makeheader, "Make Header 32 line"},
        {&form.helpp, "Help"},
        {&form.tooltipson, "Tool Tips ON"},
        {&form.about, "About"},
    };
    for (const auto& [item, caption] : captions)
        EXPECT_EQ(item->Caption(), caption) << item->Name();
    // At the start tool tips are on and neither header size is chosen.
    EXPECT_TRUE(form.tooltipson.Checked());
    EXPECT_FALSE(form.makeheader.Checked());
    EXPECT_FALSE(form.makeheader16.Checked());
}

// The tool-tip table in index order (indexes 82, 83 and 86 are unused).
const char* const kToolTipControls =
    "File1 Image2 Image3 Image4 Image5 Image7 Text1 Text5 Text6 Command1 Command2 Command3 Command6 Command8 "
    "Command9 Command10 Command12 Command21 Command23 Command24 Command25 Label43 Label24 Label35 Label34 Check13 "
    "Check14 Label1 Label2 Label3 Label4 Label5 Label6 Label7 Label8 Label9 Label10 Label11 Label12 Command47 Text2 "
    "Text3 Text4 Option8 Option1 Option7 Check15 Check17 Option2 Option3 Option4 Option5 Check16 Check18 Command13 "
    "Text7 Check19 Option6 Label53 Command14 Command15 Command16 Command17 Command18 Command19 Label30 Command28 "
    "Command29 Command20 Label29 Label31 Label32 Command31 Label47 Text8 Text13 Label54 Picture1 Command35 "
    "Command37 Label73 Label48 Label28 Check6 Command44 Command46 Label38 Label14";

TEST(Windows, ToolTipsSitOnTheControlsOfTheToolTipTable)
{
    pictavo::FormMain form;
    // A set, because the later loop only asks whether a name is in the table.
    std::set<std::string> table;
    std::istringstream names(kToolTipControls);
    for (std::string name; names >> name;)
        table.insert(name);
    // A name typed twice would make the set smaller, so the count guards the list above against
    // slips: 88 names, no repeats.
    ASSERT_EQ(table.size(), 88u);
    // Without a tip: the transmit and RX buttons, SET, Label28, and Save Call, which the call
    // log gives none.
    const std::set<std::string> empty = {"Command1", "Command3", "Command47", "Label28", "Command2"};
    for (const forms::Control* c : form.Controls()) {
        if (c->kind() == Kind::Menu || c->kind() == Kind::Timer || c->kind() == Kind::Shape || c->kind() == Kind::Line)
            continue;
        // The comparison works both ways: a control of the table without a tip fails, and so does
        // a tip on a control outside it.
        const bool tipped = table.count(c->Name()) && !empty.count(c->Name());
        EXPECT_EQ(!c->ToolTipText().empty(), tipped) << c->Name() << ": \"" << c->ToolTipText() << "\"";
    }
    pictavo::FormSetup setup;
    pictavo::FormCrop crop;
    // The casts give both pointers one common type, without which the braced list could not be
    // looped over. Neither of these windows may have a tip on any control.
    for (const forms::Form* window : {static_cast<const forms::Form*>(&setup), static_cast<const forms::Form*>(&crop)})
        for (const forms::Control* c : window->Controls())
            EXPECT_TRUE(c->ToolTipText().empty()) << window->Name() << "." << c->Name();

    struct Telling {
        const char* control;
        const char* tip;
    };
    // A sample of the texts, compared exactly, blanks included: the tip of Label34 ends in a
    // blank, and those of Label11 and Label12 have none after their first comma where Label9 and
    // Label10 do.
    const Telling telling[] = {
        {"Image7", "Mugshot image if any, drag to main screen to view. Put mugfile in Pictavo directory. Rename to  "
                   "QQ9QQQ.jpg or appropriate callsign"},
        {"Command6", "Click to make Bigger"},
        {"Command10", "Click to make Smaller"},
        {"Command12", "Erase Unset Text or Drawing"},
        {"Command21", "Saved Font"},
        {"Command23", "Saved Font"},
        {"Command24", "Saved Font"},
        {"Command25", "Saved Font"},
        {"Label34", "Style of text. "},
        {"Label1", "LeftClick for TextColor, RightClick for Shadow Color"},
        {"Label8", "LeftClick for TextColor, RightClick for Shadow Color"},
        {"Label9", "Saved Color, LeftClick for TextColor, RightClick for Shadow Color"},
        {"Label10", "Saved Color, LeftClick for TextColor, RightClick for Shadow Color"},
        {"Label11", "Saved Color,LeftClick for TextColor, RightClick for Shadow Color"},
        {"Label12", "Saved Color,LeftClick for TextColor, RightClick for Shadow Color"},
        {"Option2", "Direction of Shadow"},
        {"Option5", "Direction of Shadow"},
        {"Command14", "Left click selects, Right click Saves Directory"},
        {"Command19", "Left click selects, Right click Saves Directory"},
        {"Picture1", "Drag with RT mouse button. Click RT mouse to erase unset text or graphics"},
        {"Command35", "Adds Custom Header, Drag header and drop anywhere on picture"},
        {"Command37", "Adds Custom Header, Drag header and drop anywhere on picture"},
        {"Label48", "For Wildcard search. Enter search string in call box and click this button. Click again when "
                    "finished. Wildcard may have up to 5 words seperated by commas."},
        {"Check6", "Bold text on/off"},
    };
    for (const Telling& t : telling)
        EXPECT_EQ(form.findControl(t.control)->ToolTipText(), t.tip) << t.control;
}

TEST(Windows, CaptionsAndTextsAreTheProgramsOwn)
{
    pictavo::FormMain form;
    // Blanks at the start, in the middle or at the end are part of a caption, as in "  T X      to
    // FTP" or "Accept ". Trimming one here or on the window makes the test fail.
    const std::pair<const char*, const char*> main[] = {
        {"Command3", "TX"},
        {"Command48", "1750"},
        {"Command11", "Fix Slant"},
        {"Command26", "  T X      to   FTP"},
        {"Command45", "RE Sync"},
        {"Command7", "Force RX"},
        {"Command1", "RX"},
        {"Command34", "Send Hi-Res"},
        {"Command22", "Paste TX"},
        {"Command47", "SET"},
        {"Command12", "Undo"},
        {"Command31", "OOPS!!"},
        {"Command20", "Load Pic"},
        {"Command8", "Load Msg"},
        {"Command35", "32"},
        {"Command37", "16"},
        {"Command36", "DONE"},
        {"Command2", "Save Call"},
        {"Command9", "Delete Call"},
        {"Command21", "F1"},
        {"Command25", "F2"},
        {"Command23", "F3"},
        {"Command24", "F4"},
        {"Command14", "Dir*1"},
        {"Command5", "Dir 7"},
        {"Command30", "Dir 8"},
        {"Command4", "QSL at Top"},
        {"Command32", "QSL at Bottom"},
        {"Command33", "Cancel"},
        {"Command39", "Sharpen"},
        {"Command41", "Soften"},
        {"Command42", "Grey"},
        {"Command43", "Neg"},
        {"Command50", "Noise"},
        {"Command40", "Restore"},
        {"Command38", "Accept "},
        {"Command27", "Cancel"},
        {"Label34", "Normal Text"},
        {"Label36", "Try"},
        {"Label31", "Horiz"},
        {"Label47", "Fine outline"},
        {"Label25", "Forecolor"},
        {"Label45", "Backcolor"},
        {"Label9", "C1"},
        {"Label12", "C4"},
        {"Label24", "  Crop"},
        {"Label30", "Make overlay"},
        {"Label14", "%Blend >"},
        {"Label29", "Fix Col"},
        {"Label73", "Remove noise lines"},
        {"Label32", "PatFil"},
        {"Label38", "ColFill"},
        {"Label37", "Scottie 1"},
        {"Label48", "Wild Card"},
        {"Label53", " Date"},
        {"Label54", " QSL"},
        {"Label13", " >>>> Next 4"},
        {"Label27", "<<<< Prev  4"},
        {"Label70", "Correct"},
        {"Label71", "Spread  Fill"},
        {"Label72", "Stretch  Fill"},
        {"Label17", "With Crop"},
        {"Label15", "BMP"},
        {"Label23", " All Files"},
        {"Label43", "Icons"},
        {"Label39", "0"},
        {"Label51", "Type Callsign in box"},
        {"Label46", "Type Freq in box"},
        {"Label57", "Type RSV  in box"},
        {"Check11", "Notch"},
        {"Check12", "Spec FFT"},
        {"Check25", "Spec FM"},
        {"Check7", "TX=RX"},
        {"Check8", "Auto-Save"},
        {"Check6", "Bold"},
        {"Check13", "Under"},
        {"Check14", "Italic"},
        {"Check15", "Outline"},
        {"Check17", "Shadow"},
        {"Check16", "BkGnd"},
        {"Check18", "Follow Mouse"},
        {"Check19", "4 pics in 1"},
        {"Check20", "Save   Color   to   C1"},
        {"Check22", "Save   Color  to   C3"},
        {"Check24", "EXIT"},
        {"Option1", "Text"},
        {"Option6", "Overlays"},
        {"Option7", "Pic in Pic"},
        {"Option8", "Draw"},
        {"Frame2", "Drag and Drop Picture to Desired"},
        {"Frame5", "Quick set QSL details"},
        {"Frame8", "Save Color"},
    };
    for (const auto& [name, caption] : main) {
        const forms::Control* c = form.findControl(name);
        // Must stop the test, as the casts below would turn a null pointer into an empty caption
        // and hide that the control is missing.
        ASSERT_NE(c, nullptr) << name;
        // The caption is read through the concrete class, one cast for each kind in the table. A
        // control of another kind leaves this empty and fails the comparison, so a new kind in the
        // table needs its own cast below.
        std::string shown;
        if (auto* b = dynamic_cast<const forms::CommandButton*>(c))
            shown = b->Caption();
        if (auto* l = dynamic_cast<const forms::Label*>(c))
            shown = l->Caption();
        if (auto* k = dynamic_cast<const forms::CheckBox*>(c))
            shown = k->Caption();
        if (auto* o = dynamic_cast<const forms::OptionButton*>(c))
            shown = o->Caption();
        if (auto* f = dynamic_cast<const forms::Frame*>(c))
            shown = f->Caption();
        EXPECT_EQ(shown, caption) << name;
    }
    // Array elements need an index, which the table of names above has no place for, so these
    // three are checked directly.
    EXPECT_EQ(form.optProcessor(0).Caption(), "Contrast");
    EXPECT_EQ(form.optProcessor(1).Caption(), "Brightness");
    EXPECT_EQ(form.optProcessor(2).Caption(), "Gamma");
    EXPECT_EQ(form.Text3.Text(), "Type Call Sign");
    EXPECT_EQ(form.Text4.Text(), "Search Information");
    EXPECT_EQ(form.Text11.Text(), "Mode");
    EXPECT_EQ(form.Text13.Text(), " Off");
    EXPECT_EQ(form.Text7.Text(), "R");
    EXPECT_EQ(form.Text5.Text(), "1");
    // This is the text shown before a choice is made; it is not one of the twelve entries below.
    EXPECT_EQ(form.Combo1.Text(), "  Things");
    const char* things[] = {"X-Hatch",    "Globe", "Ellipse", "Circle", "Box",   "Test Patern",
                            "User Color", "Black", "White",   "Red",    "Green", "Blue"};
    // The count is checked first, so the loop reads existing entries and an extra thirteenth entry
    // is noticed too. Entries count from 0, which makes "X-Hatch" number 0 and "Blue" number 11.
    ASSERT_EQ(form.Combo1.ListCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(form.Combo1.List(i), things[i]);
    EXPECT_EQ(form.Combo2.Style(), 2);
    EXPECT_EQ(form.File1.Pattern(),
              "*.bmp;*.jpg;*.gif;*.dib;*.pcx;*.png;*tga;*.tif;*.ico;*.rle;*.wmf;*.cur;*.jpeg;*.jpe;*.jfif;*.tiff");
    EXPECT_EQ(form.Text10.MaxLength(), 3);
    EXPECT_TRUE(form.Text1.MultiLine());
    EXPECT_TRUE(form.Text2.MultiLine());
    EXPECT_EQ(form.Text2.ScrollBars(), 2);

    pictavo::FormSetup setup;
    EXPECT_EQ(setup.Caption(), "Setup Options");
    // Written with counts because such long runs of dashes cannot be compared by eye: 4 blanks,
    // 103 dashes, the word and 112 dashes make 226 characters.
    EXPECT_EQ(setup.Label6.Caption(), "    " + std::string(103, '-') + "OPTIONS" + std::string(112, '-'));
    EXPECT_EQ(setup.Label2.Caption(), "Enter Offset +-hrs   30mins = 0.5");
    EXPECT_EQ(setup.Label5.Caption(), "------TX Options----------");
    EXPECT_EQ(setup.Text1.Text(), "No Call");
    EXPECT_EQ(setup.Check26.Caption(), "DSP Filter VERY SHARP");
    EXPECT_EQ(setup.Check27.Caption(), "Use Header Always");
    EXPECT_EQ(setup.Command3.Caption(), "More Halvex Engine Setup");

    pictavo::FormCrop crop;
    EXPECT_EQ(crop.Caption(), "Picture Crop.    Select \"Crop\" then drag and size crop rectangle.");
    EXPECT_EQ(crop.Command7.Caption(), "320*256  No Crop");
    EXPECT_EQ(crop.Command8.Caption(), "320*240  No Crop");
    pictavo::Form2 loading;
    EXPECT_EQ(loading.Caption(), "Pictavo");
}

TEST(Windows, StartStatesAreThoseTheHandlersExpect)
{
    pictavo::FormMain form;
    // Five of these are frames whose contents are not listed one by one. Drive1 inside Frame2, for
    // instance, is left out, since hiding its frame is enough to hide it.
    const char* hidden[] = {"Frame2",    "Frame5",    "Frame7",    "Frame8",        "Frame9",     "Text2",
                            "Picture2",  "Picture3",  "Picture13", "Picture14",     "Picture19",  "Picture20",
                            "Picture21", "Picture22", "Image1",    "Image6",        "Image13",    "Image14",
                            "Image15",   "Image20",   "Label16",   "Label33",       "VScroll3",   "VScroll4",
                            "Line1",     "Line2",     "File2",     "PicbufVisible", "PicbufEdit", "PicbufOriginal"};
    for (const char* name : hidden)
        EXPECT_FALSE(form.findControl(name)->Visible()) << name;
    // The form has not been shown at this point, so Visible() reports the control's own setting
    // and not whether it can be seen on the screen. The checks on the hidden controls above depend
    // on that as well.
    EXPECT_TRUE(form.Picture1.Visible());

    struct Range {
        forms::ScrollBar* bar;
        int min, max, value;
    };
    // The ten scroll bars of the main window, each with minimum, maximum and start value. Most
    // rest at their minimum; HScroll7 starts at 5 in a range of 1 to 10, and VScroll4 at 9 in a
    // range of 0 to 30.
    const Range ranges[] = {
        {&form.HScroll1, 1, 9, 1}, {&form.HScroll2, 1, 5, 1},   {&form.HScroll3, 1, 999, 1}, {&form.HScroll4, 0, 12, 0},
        {&form.HScroll5, 1, 5, 1}, {&form.HScroll6, 0, 100, 0}, {&form.HScroll7, 1, 10, 5},  {&form.VScroll1, 3, 20, 3},
        {&form.VScroll3, 0, 9, 0}, {&form.VScroll4, 0, 30, 9},
    };
    for (const Range& r : ranges) {
        EXPECT_EQ(r.bar->Min(), r.min) << r.bar->Name();
        EXPECT_EQ(r.bar->Max(), r.max) << r.bar->Name();
        EXPECT_EQ(r.bar->Value(), r.value) << r.bar->Name();
    }

    struct Start {
        forms::Control* control;
        forms::Colour colour;
    };
    // Values are compared exactly, so near misses count: Label1 starts at 0x010101, which is not
    // the 0 that Text1 has. Command47 starts in the button face colour and not in the 0x8080 of
    // its neighbours; the text tool fixture changes that colour to arm SET.
    const Start colours[] = {
        {&form.Command3, 0x8080},
        {&form.Command1, 0x8080},
        {&form.Command48, 0x8080},
        {&form.Command47, forms::vbButtonFace},
        {&form.Command31, 0x808080},
        {&form.Command20, 0x8080},
        {&form.Command8, 0x8080},
        {&form.Command35, 0x8080},
        {&form.Command21, 0x8080},
        {&form.Label34, 0xC0C0},
        {&form.Label36, 255},
        {&form.Label25, 0xFF},
        {&form.Label45, 0xFFFF},
        {&form.Label1, 0x010101},
        {&form.Label2, 0xFFFFFF},
        {&form.Label4, 0x80FF},
        {&form.Label8, 0xFF00FF},
        {&form.Label9, 0x80},
        {&form.Label10, 0x808080},
        {&form.Label11, 0x8080},
        {&form.Label12, 0x800080},
        {&form.Label71, 0xFF00},
        {&form.Label70, 0xC0C0},
        {&form.Label23, 0xFF00},
        {&form.Text5, 0x80FF80},
        {&form.Text7, 0x8080},
        {&form.Text13, 0xC0C0},
        {&form.Text1, 0},
        {&form.Text2, 0xC0FFFF},
        {&form.Label56, 0},
        {&form.Option1, 0},
        {&form.Option8, 0},
        {&form.Text6, 0},
        {&form.Check20, 0xFFFF},
        {&form.Check24, 0xFF00},
        {&form.Frame8, 0xC0C0},
    };
    for (const auto& [control, colour] : colours)
        EXPECT_EQ(control->BackColor(), colour) << control->Name();
    // Lines are checked by BorderColor, apart from the table above, which compares background
    // colours.
    EXPECT_EQ(form.Line1.BorderColor(), 255u);
    EXPECT_EQ(form.Line2.BorderColor(), 0xC000u);
    EXPECT_EQ(form.Label56.ForeColor(), 0xC0C0u);
    EXPECT_EQ(form.Check25.Value(), forms::vbChecked);
    EXPECT_EQ(form.Check11.Value(), forms::vbUnchecked);
    EXPECT_EQ(form.Check12.Value(), forms::vbUnchecked);
    // Timer1 runs from the moment the window is made, so code that needs quiet has to switch it
    // off first, as prepareTextTool does. Timer2 stays off until something enables it. The
    // intervals are in milliseconds.
    EXPECT_TRUE(form.Timer1.Enabled());
    EXPECT_EQ(form.Timer1.Interval(), 200);
    EXPECT_FALSE(form.Timer2.Enabled());
    EXPECT_EQ(form.Timer2.Interval(), 500);
    EXPECT_TRUE(form.Command36.FontBold());
    // The mode frames rest plain; the active mode's frame is drawn bold by the tools.
    for (forms::Shape* frame : {&form.Shape1, &form.Shape2, &form.Shape3}) {
        EXPECT_EQ(frame->BorderWidth(), 1) << frame->Name();
        EXPECT_EQ(frame->DrawMode(), forms::vbCopyPen) << frame->Name();
    }

    pictavo::FormCrop crop;
    // Command7 is the one button checked here that has a colour of its own; the other three must
    // keep the standard button face.
    EXPECT_EQ(crop.Command7.BackColor(), 255u);
    for (forms::CommandButton* b : {&crop.Command1, &crop.Command2, &crop.Command8})
        EXPECT_EQ(b->BackColor(), forms::vbButtonFace) << b->Name();
}

// Option buttons exclude each other within their container. Option1, 6, 7 and 8 sit on the form,
// Option2 to 5 in Frame4 and the processor options in Frame9. Moving a button to another container
// would change which choices it clears.
TEST(Windows, ModeShadowAndProcessorOptionsAreSeparateGroups)
{
    pictavo::FormMain form;
    // One button is set in each of the three groups, and none of them may clear another.
    form.Option1.setValue(true);
    form.Option3.setValue(true);
    form.optProcessor(1).setValue(true);
    EXPECT_TRUE(form.Option1.Value()) << "a shadow direction must not end Text mode";
    EXPECT_TRUE(form.Option3.Value());
    // Option6 shares its group with Option1, so it takes over from that one and leaves the other
    // two groups as they were.
    form.Option6.setValue(true);
    EXPECT_FALSE(form.Option1.Value());
    EXPECT_TRUE(form.Option3.Value()) << "a mode must not clear the shadow direction";
    EXPECT_TRUE(form.optProcessor(1).Value());
    // The same test the other way round: a new shadow direction replaces Option3 and leaves the
    // mode, now Option6, alone.
    form.Option5.setValue(true);
    EXPECT_FALSE(form.Option3.Value());
    EXPECT_TRUE(form.Option6.Value());

    pictavo::FormSetup setup;
    // Option2 is set first so that there is something for Option1 to clear; the last line would
    // otherwise hold from the start.
    setup.Option2.setValue(true);
    setup.Option1.setValue(true);
    EXPECT_FALSE(setup.Option2.Value());
}

TEST(Windows, EachWindowOpensAndCloses)
{
    // The four windows exist side by side for the whole test, so opening and closing one happens
    // while the others are still there.
    pictavo::FormMain main;
    pictavo::FormSetup setup;
    pictavo::FormCrop crop;
    pictavo::Form2 loading;
    // The four classes differ, so each address is cast to the common base to give the list a
    // single type.
    for (forms::Form* window : {static_cast<forms::Form*>(&main), static_cast<forms::Form*>(&setup),
                                static_cast<forms::Form*>(&crop), static_cast<forms::Form*>(&loading)}) {
        window->Show();
        EXPECT_TRUE(window->Visible()) << window->Name();
        // Lets the events raised by showing the window run before it is unloaded, so a handler
        // that fails on opening shows up here.
        forms::DoEvents();
        // True means that nothing refused the closing. Unload does not destroy the C++ object,
        // which is why the window can still be asked for its name and its loaded state afterwards.
        EXPECT_TRUE(forms::Unload(*window)) << window->Name();
        EXPECT_FALSE(window->Loaded()) << window->Name();
    }
}

} // namespace
