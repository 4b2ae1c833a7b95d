// Start-up, phase one: the environment and the saved state.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/auto_save_names.h"
#include "common/number_text.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "common/tune_words.h"
#include "engine/engine_control.h"
#include "library/library.h"
#include "picture/transmit_picture.h"
#include "platform/forms/atomic_file.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "platform/forms/system.h"
#include "platform/forms/text_file.h"
#include "platform/twain/twain_control.h"
#include "shell/shell_steps.h"
#include "shell/state_file.h"
#include "shell/station_shell.h"
#include "shell/stored_pictures.h"
#include "tools/text_tools.h"
#include "windows/form2.h"
#include "windows/form_main.h"
#include "windows/form_setup.h"

namespace pictavo {

namespace {

constexpr const char* kLogBackupName = "logdata.bak";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The largest auto-save count a stored value may give: the count is used as a whole number.
constexpr double kMaxAutoSaveCount = 2147483647.0;

// The path is built from App::Path() and not from the current folder, so it does not depend on
// enterProgramFolder having run.
std::string programFile(const char* name) { return forms::App::Path() + "/" + name; }

} // namespace

// A missing file and an unreadable one both come back as no value, so callers simply keep what
// they have. The difference is noted on the side: when something stands at the path, the reason
// goes into unreadFiles_, which tellOfUnreadFiles shows later.
std::optional<std::string> StationShell::readProgramFile(const char* name)
{
    const std::string path = programFile(name);
    std::string error;
    std::optional<std::string> content = forms::ReadWholeFile(path, &error);
    // A file that is simply not there is a first start; anything else there is told.
    if (!content && shell::somethingAt(path))
        unreadFiles_.push_back(error);
    return content;
}

namespace {

// The match is exact: 1 is on, while 0, 2 or 0.5 are not.
bool isOne(const Variant& v) { return v.AsNumber() == 1.0; }

} // namespace

// The order matters. The instance check comes before the log, the messages and the state are read,
// the state file is applied over the editor's start values, and setUpEditor works with what was
// restored. Two ways lead out with ended_ set: a second instance leaves endStatus_ at 0, an engine
// that does not start makes it 1.
void StationShell::Form_Load()
{
    ended_ = false;
    endStatus_ = 0;
    closing_ = false;
    showLoadingWindow();
    placeLargePanels();
    setUpPictureBuffers();
    if (anotherInstanceRuns()) {
        ended_ = true;
        return;
    }
    warnOfLargeFonts();
    warnOfUnwritableProgramFolder();
    // A start value: item 5 of the state file overwrites it when applyStateFile finds a usable
    // number there.
    s_.shell.gRestoreFlag5 = 1;
    sub_.picture.startResizeState();
    enterProgramFolder();
    // readCallLog, readMessages and applyStateFile may each add a reason to this list, so it has
    // to be empty before the first of them runs.
    unreadFiles_.clear();
    readCallLog();
    setEditorStartValues();
    readMessages();
    keepScannerSettings();
    applyStateFile();
    // Comes after the last of the three reads, so that one box names all the files that failed.
    tellOfUnreadFiles();
    removeStaleTemporaries();
    checkscreensize();
    setUpEditor();
    if (!sub_.engine.bindAndStart()) {
        ended_ = true;
        endStatus_ = 1;
    }
}

void StationShell::showLoadingWindow()
{
    skipOnError([&] { forms::Load(w_.loading); });
    // The setup window is loaded but not shown here, because applyStateFile and its helpers write
    // into its Check27, Text4 and Text5.
    skipOnError([&] { forms::Load(w_.setup); });
    skipOnError([&] { w_.loading.Show(); });
}

// Both panels get the form's width and the same top left corner, so they lie over each other.
void StationShell::placeLargePanels()
{
    for (forms::PictureBox* panel : {&f_.Picture20, &f_.Picture21}) {
        skipOnError([&] { panel->setWidth(f_.Width()); });
        skipOnError([&] { panel->setHeight(512); });
        skipOnError([&] { panel->setTop(0); });
        skipOnError([&] { panel->setLeft(0); });
    }
    // Lets waiting window messages, such as repaints, be handled before the start goes on.
    forms::DoEvents();
}

void StationShell::setUpPictureBuffers()
{
    skipOnError([&] { f_.PicbufVisible.setVisible(false); });
    skipOnError([&] { f_.PicbufOriginal.setVisible(false); });
    skipOnError([&] { f_.PicbufOriginal.setVisible(false); });
    skipOnError([&] { f_.PicbufEdit.setVisible(false); });
    sub_.library.InitPicbuf(f_.PicbufVisible, f_.control<forms::ImageBox>("PicbufVisible"), false);
}

// Gives true, after telling the user, when the lock cannot be had. On success the lock object
// stays in instanceLock_ and so outlives this call.
bool StationShell::anotherInstanceRuns()
{
    instanceLock_.reset(); // a lock of an earlier start would shut this one out
    // The new lock is built before the assignment drops the old object, which is why the reset has
    // to be a step of its own.
    instanceLock_ = std::make_unique<forms::InstanceLock>(forms::App::Path(), forms::App::EXEName());
    if (instanceLock_->Acquired())
        return false;
    forms::MsgBox(kDuplicateInstanceMessage, forms::vbOKOnly, kDuplicateInstanceTitle);
    return true;
}

void StationShell::warnOfLargeFonts()
{
    // A twip is 1/1440 inch, so 96 dots per inch give 1440 / 96 = 15 and 120 dots give 12, which
    // brings the message. Rounding first keeps a value such as 15.0001 from counting as a
    // different scale.
    const auto twips = static_cast<std::int32_t>(std::lrint(options_.twipsPerPixel()));
    if (twips != 15)
        forms::MsgBox(kLargeFontsMessage, forms::vbOKOnly, kLargeFontsTitle);
}

void StationShell::warnOfUnwritableProgramFolder()
{
    // Told once, now: otherwise the lock file, the AutoSave folder and at the end the whole
    // session's state would fail one by one without a word.
    const std::string folder = forms::App::Path();
    // The answer is a reason in words; an empty one means that the folder can be written.
    const std::string problem = forms::FolderWriteProblem(folder);
    if (problem.empty())
        return;
    forms::MsgBox("Pictavo cannot write in its program folder " + folder + ":\r\n" + problem +
                      "\r\n\r\nPictavo keeps running, but the settings, messages and pictures of this session "
                      "cannot be saved when it closes.",
                  forms::vbExclamation, kFolderNotWritableTitle);
}

// Shows the reasons readProgramFile gathered, one to a line, and stays silent when there are none.
// The list is not emptied here; the next Form_Load does that.
void StationShell::tellOfUnreadFiles()
{
    if (unreadFiles_.empty())
        return;
    std::string reasons;
    for (const std::string& reason : unreadFiles_)
        reasons += reason + "\r\n";
    forms::MsgBox("Pictavo cannot read these files in its program folder " + forms::App::Path() + ":\r\n" + reasons +
                      "\r\nPictavo starts without what they hold and leaves them as they are.",
                  forms::vbExclamation, kFilesNotReadTitle);
}

void StationShell::removeStaleTemporaries()
{
    // Writes cut short by a crash or a kill leave their temporaries; only those of processes that
    // are gone are removed, so a write going on in another program is left alone.
    forms::RemoveStaleTemporaries(forms::App::Path());
    // Form_Load calls this after applyStateFile, so the name is the saved folder or the default
    // that applyAutoSaveSettings filled in.
    if (!s_.engine.gAutoSaveDir.empty())
        forms::RemoveStaleTemporaries(AutoSaveFolderPath(s_.engine.gAutoSaveDir));
}

void StationShell::enterProgramFolder()
{
    // The drive comes first: in Basic, ChDir sets a drive's folder without making that drive the
    // current one.
    forms::ChDrive(forms::App::Path());
    forms::ChDir(forms::App::Path());
}

// Takes the log into gLogText and copies it to the backup as it was found, before this session
// adds to it. With no log, both the text and an existing backup stay as they are.
void StationShell::readCallLog()
{
    const std::optional<std::string> log = readProgramFile(kCallLogFileName);
    if (!log)
        return;
    s_.logbook.gLogText = *log;
    // Only a log that was read replaces the backup: an unreadable log never overwrites a good one.
    forms::OutputFile backup(programFile(kLogBackupName));
    backup.Write(s_.logbook.gLogText);
    backup.Close();
}

// These values hold for a first start. applyStateFile runs later and replaces the two colours when
// the file has usable ones.
void StationShell::setEditorStartValues()
{
    skipOnError([&] { f_.Command2.setEnabled(false); });
    sub_.picture.pend("");
    skipOnError([&] { f_.Text2.setText(""); });
    // Colours are read as &H00BBGGRR: 238 is &H0000EE, so red 238 without green or blue.
    skipOnError([&] { f_.Picture1.setForeColor(238); });
    // The tools get the same number as text, so that their current colour agrees with the pen set
    // above.
    sub_.tools.takeCurrentColour("238");
    // 65535 is &H00FFFF: red 255 and green 255, which makes yellow.
    skipOnError([&] { f_.Picture1.setBackColor(65535); });
}

// The steps build on each other: the mark goes first, then one CR LF at the end, and what is left
// is tested for UTF-8. A file holding the mark, "Hi" and CR LF leaves "Hi" in gMessagesText. With
// no file, the box stays empty, as setEditorStartValues left it.
void StationShell::readMessages()
{
    const std::optional<std::string> messages = readProgramFile(kMessagesFileName);
    if (!messages)
        return;
    std::string& text = s_.logbook.gMessagesText;
    text = *messages;
    // The mark is no letter of the text: the box would drop it, the close must not.
    s_.shell.messagesByteOrderMark = text.starts_with(kByteOrderMark);
    if (s_.shell.messagesByteOrderMark)
        text.erase(0, kByteOrderMark.size());
    // Shutdown writes CR LF behind the text; only that is dropped.
    if (text.size() >= 2 && text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    // The box shows UTF-8: other bytes would each come back as a replacement mark.
    s_.shell.messagesOneBytePerLetter = !shell::isUtf8(text);
    // Only the shown copy is converted; gMessagesText keeps the file's own bytes. A lone byte E9,
    // for example, is not valid UTF-8 and is shown as the pair C3 A9.
    const std::string shown = s_.shell.messagesOneBytePerLetter ? shell::latin1ToUtf8(text) : text;
    skipOnError([&] { f_.Text2.setText(shown); });
}

void StationShell::keepScannerSettings()
{
    skipOnError([&] { f_.Twiz1.keepSettingsIn(programFile(kScannerSettingsFileName)); });
}

// Reads the saved state into s_ and then carries it into the windows. Helpers that find an
// unusable value either put a default in its place or leave the control alone.
void StationShell::applyStateFile()
{
    // Without a file the steps below still run, on the values s_ already holds, so a first start
    // gets its defaults the same way.
    if (const std::optional<std::string> content = readProgramFile(kStateFileName))
        ReadStateFileText(*content, s_);
    applyColoursAndSwitches();
    sub_.library.restoreFileType();
    // A saved 1 ticks the box; any other value leaves it as the window was loaded.
    if (isOne(s_.logbook.gUseHeaderAlways))
        skipOnError([&] { w_.setup.Check27.setValue(1); });
    applyAutoSaveSettings();
    applySpectrumKindAgain();
    placeWindow();
    // 0 or empty is the default's mark; a count the auto-save cannot use gets the default too.
    if (!s_.engine.gAutoSaveMax.NumberIn(1, kMaxAutoSaveCount))
        skipOnError([&] { w_.setup.Text4.setText("9000"); });
    applyTextEffects();
    applyTextStyle();
    // Taken again because applyColoursAndSwitches may have changed the pen since
    // setEditorStartValues. The decimal text has the same form as the "238" used there.
    sub_.tools.takeCurrentColour(std::to_string(f_.Picture1.ForeColor()));
    applyShadowEffect();
    applyShadowDirection();
    applyScrollBars();
    if (s_.tools.gOutlineWeight.AsNumber() == 1.0)
        skipOnError([&] { f_.Label47.setCaption("Thin outline"); });
    else if (s_.tools.gOutlineWeight.AsNumber() == 2.0)
        skipOnError([&] { f_.Label47.setCaption("Bold outline"); });
    applyStationStrings();
    // An offset beyond a day is no clock's: none is used instead.
    if (!s_.logbook.gUtcOffset.NumberIn(-24, 24))
        s_.logbook.gUtcOffset = Variant();
    applyFonts();
    applySavedFontsAndColours();
    skipOnError([&] { f_.Label16.setVisible(true); });
    loadStoredPictures();
    setToolStartValues();
    // Read back from the control after applyFonts, so the text shows the size in force and not
    // merely the one asked for.
    skipOnError([&] { s_.tools.gTextFontSize = forms::FormatNumber(f_.Picture1.FontSize()); });
}

// mRestoreLongs holds the pen colour in entry 1, the background in entry 2 and four switches in
// entries 3 to 6. A colour of 0 counts as none stored, so the start value stays.
void StationShell::applyColoursAndSwitches()
{
    const auto& longs = s_.shell.mRestoreLongs;
    // Colours are &H00BBGGRR: a value beyond white is no colour the pen or the background had.
    auto isColour = [](std::int32_t v) { return v > 0 && v <= 0xFFFFFF; };
    if (isColour(longs[1])) {
        skipOnError([&] { f_.Picture1.setForeColor(static_cast<forms::Colour>(longs[1])); });
        skipOnError([&] { f_.Label25.setBackColor(static_cast<forms::Colour>(longs[1])); });
    }
    if (isColour(longs[2])) {
        skipOnError([&] { f_.Picture1.setBackColor(static_cast<forms::Colour>(longs[2])); });
        skipOnError([&] { f_.Label45.setBackColor(static_cast<forms::Colour>(longs[2])); });
        // The shadow takes the background's colour, and only when that colour was usable.
        s_.tools.gShadowColour = longs[2];
    }
    struct Switch {
        std::int32_t field;
        forms::CheckBox* box;
    };
    // The pairs are not in the boxes' order: entry 3 belongs to Check8 and entry 4 to Check7.
    for (const Switch& s : {Switch{longs[3], &f_.Check8}, Switch{longs[4], &f_.Check7}, Switch{longs[5], &f_.Check11},
                            Switch{longs[6], &f_.Check12}}) {
        // Only a 1 does something; a stored 0 does not clear a box.
        if (s.field == 1)
            skipOnError([&] { s.box->setValue(1); });
    }
}

// Puts usable values into the state itself, so later code finds a folder name, a quality of 1 to
// 99 and a tone of 1 to 2700. A saved quality of 100, for example, becomes 65 both in the state
// and in the setup window.
void StationShell::applyAutoSaveSettings()
{
    EngineState& e = s_.engine;
    if (e.gAutoSaveDir.empty()) {
        forms::MkDir(programFile("AutoSave"));
        // Kept without the program folder's path, so a copy of the folder saves into its own.
        e.gAutoSaveDir = "AutoSave/";
    }
    // Anything else than a number in range (a text, a value too large to hold) gets the default.
    if (!e.gAutoSaveQuality.NumberIn(1, 99)) {
        e.gAutoSaveQuality = 65;
        skipOnError([&] { w_.setup.Text5.setText("65"); });
    }
    if (!e.gToneHz.NumberIn(1, 2700))
        e.gToneHz = 1750;
    // Set in either case, so the button shows the saved tone as well as the default one.
    skipOnError([&] { f_.Command48.setCaption(shell::textOf(e.gToneHz)); });
}

// Runs after applyColoursAndSwitches, so Check12 ends up ticked whatever its saved switch said.
// Nothing happens while gEngineResult is 0.
void StationShell::applySpectrumKindAgain()
{
    if (s_.engine.gEngineResult == 0)
        return;
    skipOnError([&] { f_.Check25.setValue(0); });
    skipOnError([&] { f_.Check12.setValue(1); });
    // Before the engine exists these calls are not made; its start puts the spectrum kind in again.
    if (std::optional<std::int32_t> word = hvx_.call<hvx::SetTuneControl>(-1)) {
        // The new word is made from the one just obtained, and gEngineResult keeps exactly what is
        // sent back.
        s_.engine.gEngineResult = withSpectrumKind(*word, kTuneSpectrumFft);
        hvx_.call<hvx::SetTuneControl>(s_.engine.gEngineResult);
    }
}

void StationShell::placeWindow()
{
    skipOnError([&] { f_.setWidth(12075); });
    skipOnError([&] { f_.setHeight(8700); });
    skipOnError([&] { f_.setTop(0); });
    // Centring needs the new width, so this comes after setWidth. On a screen 19200 wide the left
    // edge lands near (19200 - 12075) / 2, about 3562.
    skipOnError([&] { f_.setLeft((forms::Screen().Width() - f_.Width()) / 2); });
}

void StationShell::applyTextEffects()
{
    // The place in this list matches the entry in gRestoreValues, which counts from 1. The null at
    // place 0 is not reached, as the loop starts at 1.
    forms::CheckBox* boxes[] = {nullptr, &f_.Check17, &f_.Check15, &f_.Check16};
    for (int i = 1; i <= 3; ++i)
        if (isOne(s_.shell.gRestoreValues[static_cast<std::size_t>(i)]))
            skipOnError([&] { boxes[i]->setValue(1); });
}

// A style is stored as its colour, and the caption is found from that. A colour that belongs to
// none of the three styles changes nothing.
void StationShell::applyTextStyle()
{
    const auto colour = static_cast<forms::Colour>(s_.shell.textStyleColour);
    const char* caption = colour == StyleNormalText    ? kNormalTextCaption
                          : colour == StyleGradText    ? kGradTextCaption
                          : colour == StyleStripedText ? kStripedTextCaption
                                                       : nullptr;
    if (caption == nullptr)
        return;
    skipOnError([&] { f_.Label34.setBackColor(colour); });
    skipOnError([&] { f_.Label34.setCaption(caption); });
    // The normal style needs no further step; for the other two the tool's own click handler is
    // run after the label is set.
    if (colour != StyleNormalText)
        sub_.tools.Label36_Click();
}

void StationShell::applyShadowEffect()
{
    // Set before the test below, so there is a usable colour, red 255, even when the effect is
    // off.
    s_.tools.gShadowEffectColour = 255;
    // The switch is stored as a colour: it is on exactly when that equals ColourToolOn.
    if (s_.shell.shadowEffectSwitch != static_cast<std::int32_t>(ColourToolOn))
        return;
    s_.tools.gShadowEffect = 1;
    skipOnError([&] { f_.Text13.setBackColor(ColourToolOn); });
    const int position = f_.HScroll5.Value();
    skipOnError([&] { f_.Text13.setText(std::to_string(position)); });
    // The bar's position is the index: 2 gives 0x00FF00, green. Entry 0 only fills the place,
    // since positions outside 1 to 5 keep the colour set at the top.
    constexpr std::int32_t kEffectColours[] = {0, 0x0000FF, 0x00FF00, 0xBB000A, 0xD6EBEA, 0x80FFFF};
    if (position >= 1 && position <= 5)
        s_.tools.gShadowEffectColour = kEffectColours[position];
}

// Stored numbers 2 to 5 stand for Option2 to Option5, hence the 2 taken off for the index: 4 gives
// directions[2], which is Option4.
void StationShell::applyShadowDirection()
{
    forms::OptionButton* directions[] = {&f_.Option2, &f_.Option3, &f_.Option4, &f_.Option5};
    // This choice remains when the stored number is unusable, such as 7 or 2.5.
    skipOnError([&] { f_.Option3.setValue(true); });
    const std::optional<double> chosen = NumberInText(s_.shell.shadowDirection, BlankText::NoNumber);
    if (!chosen) {
        for (forms::OptionButton* option : directions)
            skipOnError([&] { option->setValue(true); });
        return;
    }
    if (*chosen >= 2 && *chosen <= 5 && *chosen == std::floor(*chosen))
        skipOnError([&] { directions[static_cast<int>(*chosen) - 2]->setValue(true); });
}

// The saved values go in unchecked; the guard around each step lets the others go on if a bar
// refuses its value. setUpEditor later sets VScroll1 once more through applyShadowLength.
void StationShell::applyScrollBars()
{
    skipOnError([&] { f_.HScroll4.setValue(s_.shell.outlineColourIndex); });
    skipOnError([&] { f_.HScroll5.setValue(s_.shell.shadowEffectValue); });
    skipOnError([&] { f_.VScroll1.setValue(s_.shell.shadowLength); });
}

// Empty entries are filled in the state itself and not just on screen. Entries 3 and 4 are then
// shown in Text9 and Text10.
void StationShell::applyStationStrings()
{
    auto& settings = s_.logbook.gSettings;
    if (settings[2].empty())
        settings[2] = "SETUP YOUR CALLSIGN";
    if (settings[3].empty())
        settings[3] = "20M";
    if (settings[4].empty())
        settings[4] = "595";
    skipOnError([&] { f_.Text9.setText(settings[3]); });
    skipOnError([&] { f_.Text10.setText(settings[4]); });
    // A single character is also taken as unset: "Z" becomes "UTC".
    if (settings[5].size() < 2)
        settings[5] = "UTC";
}

// Entries 1 and 4 to 6 belong to Text1, entries 8, 9 and 11 to 13 to Picture1. Bold is always
// turned off here. setUpEditor comes later and sets both font sizes and both italics again.
void StationShell::applyFonts()
{
    auto& text = s_.tools.gTextSettings;
    auto applyName = [](forms::Control& c, const std::string& name) {
        if (!name.empty())
            c.setFontName(name);
    };
    // Text that is no yes or no leaves the font as it is. The state file's reader stores a Boolean
    // item as "True" or "False" in these strings.
    auto applyFlag = [](const std::string& value, auto&& set) {
        if (const std::optional<bool> flag = shell::booleanOf(value))
            set(*flag);
    };
    skipOnError([&] { applyName(f_.Text1, text[1]); });
    skipOnError([&] { applyFlag(text[4], [&](bool v) { f_.Text1.setFontItalic(v); }); });
    skipOnError([&] { applyFlag(text[5], [&](bool v) { f_.Text1.setFontUnderline(v); }); });
    skipOnError([&] { applyFlag(text[6], [&](bool v) { f_.Text1.setFontStrikethru(v); }); });
    skipOnError([&] { f_.Text1.setFontBold(false); });
    skipOnError([&] { applyName(f_.Picture1, text[8]); });
    skipOnError([&] {
        // With BlankText::NoNumber a blank entry yields no number, so the font keeps its size.
        if (const std::optional<double> size = NumberInText(text[9], BlankText::NoNumber))
            f_.Picture1.setFontSize(static_cast<float>(*size));
    });
    skipOnError([&] { applyFlag(text[11], [&](bool v) { f_.Picture1.setFontItalic(v); }); });
    skipOnError([&] { applyFlag(text[12], [&](bool v) { f_.Picture1.setFontUnderline(v); }); });
    skipOnError([&] { applyFlag(text[13], [&](bool v) { f_.Picture1.setFontStrikethru(v); }); });
    skipOnError([&] { f_.Picture1.setFontBold(false); });
    text[2] = text[9];
}

void StationShell::applySavedFontsAndColours()
{
    const ToolsState& tools = s_.tools;
    struct FontButton {
        forms::CommandButton* button;
        int entry;
    };
    // gSavedFonts has 28 entries, seven for each of the four buttons, so the names stand at 1, 8,
    // 15 and 22.
    for (const FontButton& b : {FontButton{&f_.Command21, 1}, FontButton{&f_.Command25, 8},
                                FontButton{&f_.Command23, 15}, FontButton{&f_.Command24, 22}}) {
        skipOnError([&] {
            const std::string& name = tools.gSavedFonts[static_cast<std::size_t>(b.entry)];
            if (!name.empty())
                b.button->setFontName(name);
        });
    }
    forms::Label* saved[] = {&f_.Label9, &f_.Label10, &f_.Label11, &f_.Label12};
    for (int i = 0; i < 4; ++i) {
        skipOnError([&] {
            const std::optional<double> colour =
                NumberInText(tools.gSavedColours[static_cast<std::size_t>(i) + 1], BlankText::NoNumber);
            // The range is tested before the cast, because converting a double that does not fit
            // has no defined result. Negative values are let in: a system colour such as
            // &H8000000F reads as -2147483633 in 32 signed bits.
            if (colour && *colour >= INT32_MIN && *colour <= INT32_MAX)
                saved[i]->setBackColor(static_cast<forms::Colour>(static_cast<std::int32_t>(std::nearbyint(*colour))));
        });
    }
}

// Fills one table and deals it out by fixed places: 1 to 4, 21, 22 to 30 and 35 to 38. Moving a
// picture in the table means changing these numbers too.
void StationShell::loadStoredPictures()
{
    auto& table = s_.library.gSavedThumbs;
    LoadStoredPictures(forms::App::Path(), table);
    forms::PictureBox* strips[] = {&f_.Picture4, &f_.Picture5,  &f_.Picture6,  &f_.Picture7, &f_.Picture8,
                                   &f_.Picture9, &f_.Picture10, &f_.Picture11, &f_.Picture12};
    for (int i = 0; i < 9; ++i)
        skipOnError([&] { strips[i]->setPicture(table[static_cast<std::size_t>(22 + i)]); });
    skipOnError([&] { f_.Image13.setPicture(table[21]); });
    // The order is not that of the names: entry 3 goes to Image5 and entry 4 to Image4.
    forms::ImageBox* savedStrip[] = {&f_.Image2, &f_.Image3, &f_.Image5, &f_.Image4};
    for (int i = 0; i < 4; ++i)
        skipOnError([&] { savedStrip[i]->setPicture(table[static_cast<std::size_t>(1 + i)]); });
    forms::ImageBox* history[] = {&f_.Image12, &f_.Image17, &f_.Image18, &f_.Image19};
    for (int i = 0; i < 4; ++i)
        skipOnError([&] { history[i]->setPicture(table[static_cast<std::size_t>(35 + i)]); });
}

void StationShell::setToolStartValues()
{
    sub_.picture.startPasteSize();
    // checkscreensize, which runs soon after, paints this copy into Picture3, so it has to be
    // taken before that.
    skipOnError([&] { f_.Image6.setPicture(f_.Picture1.Image()); });
    skipOnError([&] { f_.HScroll1.setValue(3); });
    skipOnError([&] { f_.HScroll2.setValue(1); });
    skipOnError([&] { f_.Text1.setText(""); });
    skipOnError([&] { f_.Text3.setText(""); });
    skipOnError([&] { f_.Text4.setText(""); });
    skipOnError([&] { f_.Text5.setText("1"); });
}

} // namespace pictavo
