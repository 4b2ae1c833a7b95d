#pragma once

// Headers, QSL and call log on the main window: the automatic header and its switch, the call log
// with its lookup, mug shot, saving, deleting and wild-card search, the QSL block, the date stamp
// and the message list. The routines live in files by job (call_log.cpp, call_log_edit.cpp,
// call_log_search.cpp, qsl_block.cpp, date_stamp.cpp, message_list.cpp).

#include <string>

#include "common/app_state.h"
#include "common/hvx_binding.h"
#include "logbook/headers.h"
#include "logbook/station_clock.h"
#include "platform/forms/types.h"

namespace pictavo {

class Canvas;
class EngineControl;
class FormCrop;
class FormMain;
class FormSetup;
class TextTools;

class Logbook : public Headers {
public:
    // The neighbours the logbook calls: Text mode and the orientation of the text tool, Undo of
    // the canvas, and the engine control's buttons hidden behind the enlarged mug shot.
    struct Neighbours {
        Canvas& canvas;
        TextTools& tools;
        EngineControl& engine;
    };

    Logbook(FormMain& form, FormSetup& setup, FormCrop& crop, AppState& state, common::HvxBinding& hvx,
            Neighbours neighbours);

    // The local time the stamps print; a test sets its own.
    LocalClock clock = SystemLocalTime;

    // With "Use Header Always" ticked, the chosen header strip back onto the canvas, committed,
    // and the canvas into the TX picture.
    void ShowHeaders() override;
    // The dragged strip's drop look over the canvas and carry look off it (header_icons.cpp).
    void headericonon() override;
    void headericonoff() override;
    // "Use Header Always" on the setup window.
    void Check27_Click();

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

    // Handlers not built yet: they do nothing here and are virtual so that a stand-in can take
    // their place.
    virtual void makeheader_Click() {}
    virtual void makeheader16_Click() {}
    virtual void Command35_Click() {}   // custom 32-line header
    virtual void Command37_Click() {}   // custom 16-line header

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
    AppState& state_;
    common::HvxBinding& hvx_;
    Canvas& canvas_;
    TextTools& tools_;
    EngineControl& engine_;
};

} // namespace pictavo
