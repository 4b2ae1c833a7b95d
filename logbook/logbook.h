#pragma once

// Headers, QSL and call log on the main window: the automatic header and its switch, the call log
// with its lookup, mug shot, saving, deleting and wild-card search, the QSL block, the date stamp
// and the message list, the header maker and its strip slots. The routines live in files by job
// (call_log.cpp, call_log_edit.cpp, call_log_search.cpp, qsl_block.cpp, date_stamp.cpp,
// message_list.cpp, header_maker.cpp, header_slots.cpp).

#include <string>

#include "common/app_state.h"
#include "common/engine.h"
#include "logbook/headers.h"
#include "logbook/station_clock.h"
#include "platform/forms/types.h"

namespace forms {
class PictureBox;
}

namespace pictavo {

class FormCrop;
class FormMain;
class FormSetup;
class TextTools;
class TransmitPicture;

class Logbook : public Headers {
public:
    // The neighbours the logbook calls: Text mode and the orientation of the text tool, and Undo,
    // the commit and the TX copy of the transmit picture.
    struct Neighbours {
        TransmitPicture& picture;
        TextTools& tools;
    };

    Logbook(FormMain& form, FormSetup& setup, FormCrop& crop, AppState& state, Engine& hvx, Neighbours neighbours);
    // The tools outlive the logbook: they are told that the header maker is gone.
    ~Logbook() override;
    Logbook(const Logbook&) = delete;
    Logbook& operator=(const Logbook&) = delete;

    // The local time the stamps print; a test sets its own.
    LocalClock clock = SystemLocalTime;

    // With "Use Header Always" ticked, the chosen header strip back onto the canvas, committed,
    // and the canvas into the TX picture.
    void ShowHeaders() override;
    // The dragged strip's drop look over the canvas and carry look off it (header_icons.cpp).
    void headericonon() override;
    void headericonoff() override;
    void chooseHeader(int index) override;
    // "Use Header Always" on the setup window.
    void Check27_Click();
    // The station strings the setup window sets for the stamps: the own call sign, "UTC" or "LCL",
    // and the offset in hours of local time from UTC.
    void ownCallTyped(const std::string& call);
    void clockChosen(const std::string& kind);
    void utcOffsetTyped(double hours);

    // The call box and its lookup, the information box and the mug shot (call_log.cpp).
    void Text3_Change();
    void Text3_KeyPress(int& keyAscii);
    void Text3_MouseDown();
    void Text3_DragDrop();
    void Text4_Change();
    void Text15_Change();
    void Text15_MouseDown();
    void Image7_MouseDown(int button);
    void Label56_MouseDown();

    // Save Call and Delete Call (call_log_edit.cpp).
    void Command2_Click();
    void Command9_Click();

    // The wild-card search (call_log_search.cpp).
    void Label48_Click();
    void wildlogsearch();

    // The message list (message_list.cpp).
    void Command8_Click();
    void Text2_DblClick();
    void Text2_MouseUp();

    // The QSL block (qsl_block.cpp).
    void Label54_Click();
    void Command4_Click();
    void Command32_Click();
    void Command33_Click();

    // The date stamp (date_stamp.cpp).
    void Label53_Click();

    // The header editor, the slot panel and DONE (header_maker.cpp).
    void makeheader_Click();
    void makeheader16_Click();
    void Command35_Click(); // the slot panel with the 32-line strips
    void Command37_Click(); // the slot panel with the 16-line strips
    void Command36_Click(); // DONE
    // The header maker's back colour from the current drawing colour, over the whole canvas.
    void headercolor();

    // The nine header-strip slots Picture4 to Picture12 by slot number (header_slots.cpp): each
    // stores the canvas band dragged onto it in the header editor and is dragged as a strip outside it.
    forms::PictureBox& headerSlot(int slot);
    void headerSlot_MouseDown(int slot);
    void headerSlot_DragOver(int slot, int state);
    void headerSlot_DragDrop(int slot);

private:
    // See Library::Command20_Click: the message list's toggle is not re-entered from the Load Pic
    // panel's.
    bool togglingMessages_ = false;

    // The text box's height while it shows no wild-card list.
    static constexpr float kText1NormalHeight = 43;

    void wireCallLog();
    void wireCallLogEdit();
    void wireMessageList();
    void wireQslBlock();
    void wireDateStamp();
    void wireHeaderMaker();
    void wireHeaderSlots();

    // header_maker.cpp
    void closeSlotPanels();
    void fitCanvasForHeaderEditor();
    void paintHeaderBackColour();
    // The canvas's kept image becomes its picture (header_slots.cpp).
    void commitCanvas();
    void showSlotGroup(bool thirtyTwoLines);
    void showHeaderEditor(bool thirtyTwoLines);
    void putHeaderEditorBackupBack();
    void toggleSlotPanel(bool thirtyTwoLines);
    // The two panel buttons call each other to switch groups; neither is entered twice at once.
    bool togglingSlotPanel_[2] = {false, false};

    // call_log.cpp
    void showMugShot(const std::string& call);
    // call_log_search.cpp
    void endWildCardFromCallBox();
    void restoreTextBox(forms::Colour background);
    void splitWildWords();
    // qsl_block.cpp: text at a place of the canvas in its current font.
    void printAt(float x, float y, const std::string& text);
    // message_list.cpp
    void closeMessageList();
    void takeIntoTextBox(const std::string& text);
    // call_log_edit.cpp
    // The log text after an edit, into "logdata" and the search copies; false (and the log as it
    // was, in memory and on disk) when the file cannot be written.
    bool storeLog(const std::string& newLog);
    void focusInformationEnd();

    FormMain& form_;
    FormSetup& setup_;
    FormCrop& crop_;
    StateOf<LogbookState> state_;
    Engine& hvx_;
    TransmitPicture& picture_;
    TextTools& tools_;
};

} // namespace pictavo
