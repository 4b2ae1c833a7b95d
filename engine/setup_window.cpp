// The setup window: call sign, time label and offset, the auto-save folder, maximum and quality,
// the engine's options, and the engine's own settings dialog.

#include <filesystem>
#include <system_error>

#include "common/auto_save_names.h"
#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "engine/engine_values.h"
#include "logbook/logbook.h"
#include "picture/picture_auto_save.h"
#include "picture/transmit_picture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "platform/forms/system.h"
#include "windows/form_main.h"
#include "windows/form_setup.h"

namespace pictavo {
namespace {

constexpr forms::Colour kWhite = 0xFFFFFF;
constexpr forms::Colour kRed = 255;

void caretToEnd(forms::TextBox& box)
{
    skipOnError([&] {
        box.setSelStart(static_cast<int>(box.Text().size()));
        box.SetFocus();
    });
}

} // namespace

// The handlers capture this, so the object must live as long as the setup window can raise events.
void EngineControl::wireSetupEvents()
{
    FormSetup& s = setup_;
    s.Command1.Click = [this] { setupCommand1_Click(); };
    s.Command3.Click = [this] { setupCommand3_Click(); };
    s.Text1.Change = [this] { setupText1_Change(); };
    s.Text3.Change = [this] { setupText3_Change(); };
    s.Text3.KeyPress = [this](int&) { setupText3_KeyPress(); };
    s.Text4.Change = [this] { Text4_Change(); };
    s.Option1.Click = [this] { logbook_.clockChosen("LCL"); };
    s.Option2.Click = [this] { logbook_.clockChosen("UTC"); };

    // One row per box: ticking self clears the others. {9, {10, 11}} means that a tick in Check9
    // clears Check10 and Check11.
    struct Group {
        int self = 0;
        std::initializer_list<int> others;
    };
    // Static because the handlers keep references to the rows after this method has returned; in a
    // local table they would dangle.
    static const Group groups[] = {
        {9, {10, 11}},      {10, {9, 11}},      {11, {10, 9}},      {12, {13, 14}}, {13, {12, 14}},
        {14, {13, 12}},     {15, {16, 17}},     {16, {15, 17}},     {17, {16, 15}}, {18, {24, 25, 26}},
        {24, {18, 25, 26}}, {25, {18, 24, 26}}, {26, {18, 24, 25}}, {21, {22, 23}}, {22, {21, 23}},
        {23, {22, 21}},     {3, {28, 29}},      {28, {3, 29}},      {29, {28, 3}},
    };
    for (const Group& g : groups)
        s.control<forms::CheckBox>("Check" + std::to_string(g.self)).Click = [this, &g] {
            radioGroup(g.others, g.self);
        };
}

void EngineControl::radioGroup(std::initializer_list<int> others, int self)
{
    forms::CheckBox& box = setup_.control<forms::CheckBox>("Check" + std::to_string(self));
    // A box that is being cleared ends here, so clearing the others below cannot set off a chain
    // of handlers. It also means that a group may be left with no tick at all.
    if (box.Value() != 1)
        return;
    // The RX buffer decides whether Auto-Slant can be changed; its tick still counts.
    if (self == 12)
        setup_.Check7.setEnabled(false);
    else if (self == 13 || self == 14)
        setup_.Check7.setEnabled(true);
    for (int other : others)
        setup_.control<forms::CheckBox>("Check" + std::to_string(other)).setValue(0);
}

void EngineControl::copypaste_Click()
{
    EngineState& e = state_.engine;
    const LogbookState& book = state_.logbook;
    picture_.Command12_Click();
    // Reads the engine's present options into the boxes, so the window opens with what is in force
    // and not with old ticks.
    CheckRxTxSettings();
    skipOnError([&] {
        setup_.Show();
        setup_.ZOrder(0);
    });
    setup_.Text1.setText(book.gSettings[2]);
    setup_.Text2.setText(SignedNumberText(book.gUtcOffset.NumberOr0()));
    // Any other setting leaves both options as they are.
    if (book.gSettings[5] == "UTC")
        setup_.Option2.setValue(true);
    else if (book.gSettings[5] == "LCL")
        setup_.Option1.setValue(true);
    setup_.Text3.setText(e.gAutoSaveDir);
    setup_.Text4.setText(NumberText(e.gAutoSaveMax.NumberOr0()));
    setup_.Text5.setText(NumberText(e.gAutoSaveQuality.NumberOr0()));
    caretToEnd(setup_.Text1);
}

// Takes over the window's values. The UTC offset is stored before the checks, so it holds even
// when one of them ends the method. The maximum is not read from its box here, because
// Text4_Change has already stored it.
void EngineControl::setupCommand1_Click()
{
    EngineState& e = state_.engine;
    logbook_.utcOffsetTyped(LeadingNumber(setup_.Text2.Text()));
    state_.engine.gRxShowNewest = 0;
    const double quality = LeadingNumber(setup_.Text5.Text());
    // Text that is no number reads as 0 and is refused here too.
    if (quality < 1 || quality > 99) {
        forms::MsgBox("jpgcompression is invalid", forms::vbOKOnly);
        return;
    }
    e.gAutoSaveQuality = quality;
    // A maximum below 1 would empty the folder at the next prune.
    if (e.gAutoSaveMax.NumberOr0() < 1) {
        forms::MsgBox("Max Number Auto Save Files is invalid", forms::vbOKOnly);
        return;
    }
    if (!setup_.Text3.Text().empty() && setup_.Text3.Text().back() != '/')
        setup_.Text3.setText(setup_.Text3.Text() + "/");
    // Read after the slash was added, so the stored name carries it.
    const std::string typed = setup_.Text3.Text();
    // Starts as true, so an error in any step below counts as a refusal.
    bool refused = true;
    skipOnError([&] {
        const std::string folder = AutoSaveFolderPath(typed);
        form_.Dir1.setPath(folder);
        // Another spelling of the same folder, the root included, is the same folder.
        const std::string canonical = CanonicalFolder(folder);
        refused = canonical.empty() || canonical != CanonicalFolder(form_.Dir1.Path());
    });
    if (refused)
        forms::MsgBox("No such Directory, create and try again", forms::vbOKOnly);
    forms::ChDir(forms::App::Path());
    // Kept as typed: a folder given without its full path stays in the program folder, wherever
    // that folder is copied.
    if (!refused)
        e.gAutoSaveDir = typed;
    // The engine options are sent even when the folder was refused.
    sendControlWords();
    sendLmsMode();
    skipOnError([&] {
        // After a refusal gAutoSaveDir is still the earlier folder. The refresh has to come before
        // the count below, which reads this list.
        form_.File2.setPath(AutoSaveFolderPath(e.gAutoSaveDir));
        form_.File2.Refresh();
    });
    if (!refused) {
        // Counted once: a file that cannot be deleted is tried again by each pass.
        const int surplus =
            static_cast<int>(AutoSavePositions(form_.File2).size()) - static_cast<int>(e.gAutoSaveMax.NumberOr0());
        // 105 files with a maximum of 100 give 5 passes; at or below the maximum there are none.
        for (int pass = 0; pass < surplus; ++pass)
            skipOnError([&] { autoSave_.deleteOldestAutoSave(); });
    }
    skipOnError([&] { setup_.Hide(); });
    caretToEnd(form_.Text1);
}

void EngineControl::setupCommand3_Click()
{
    skipOnError([&] { setup_.Hide(); });
    forms::DoEvents();
    // The boxes are sent before the engine's own dialog opens and read back after it. Without the
    // sending, ticks not yet passed on would be lost when CheckRxTxSettings overwrites the boxes.
    sendControlWords();
    hvx_.call<hvx::Option>();
    CheckRxTxSettings();
    // With no answer from the engine, Text1 keeps its text.
    if (auto fsk = hvx_.call<hvx::SetFSKID>(nullptr))
        setup_.Text1.setText(EngineText(EngineString(*fsk)));
    skipOnError([&] { setup_.Show(); });
}

void EngineControl::setupText1_Change()
{
    // The logbook comes first, because the engine is then given gSettings[2] and not the text of
    // the box.
    logbook_.ownCallTyped(setup_.Text1.Text());
    // The engine's FSK identification follows each keystroke, without SET.
    hvx_.call<hvx::SetFSKID>(state_.logbook.gSettings[2].c_str());
}

// Makes autoSaveReceivedPicture take its extra library step until setupCommand1_Click drops the
// flag.
void EngineControl::setupText3_Change() { state_.engine.gRxShowNewest = 1; }

// Typing in the folder box lifts the maximum to 9000, so SET deletes nothing from the new folder
// unless it holds more files than that or the operator enters a lower number.
void EngineControl::setupText3_KeyPress()
{
    state_.engine.gAutoSaveMax = 9000;
    setup_.Text4.setText("9000");
    // Coloured after the text is set, since Text4_Change paints the box white.
    setup_.Text4.setBackColor(kRed);
}

void EngineControl::Text4_Change()
{
    // An empty box gives 0, which setupCommand1_Click refuses.
    state_.engine.gAutoSaveMax = LeadingNumber(setup_.Text4.Text());
    setup_.Text4.setBackColor(kWhite);
}

} // namespace pictavo
