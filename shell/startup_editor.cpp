// Start-up, phase two: the canvas and its work boxes, the tool tips, the library's folder, the text
// tool's defaults, the header maker's instructions, and the loading window closed.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/step_guard.h"
#include "library/library.h"
#include "picture/transmit_picture.h"
#include "platform/forms/screen.h"
#include "platform/forms/system.h"
#include "shell/shell_steps.h"
#include "shell/station_shell.h"
#include "tools/text_tools.h"
#include "windows/form2.h"
#include "windows/form_main.h"

namespace pictavo {

namespace {

// The canvas is 324 pixels wide: 4860 twips in the main window's units across.
constexpr float kCanvasWidth = 346.177f;
constexpr float kWorkBoxLeft = 205.142f;

constexpr const char* kHeaderInstructions = "Make up header in box below, in same way as normal picture\r\n"
                                            "CTRL + Click color button changes header backcolor\r\n"
                                            "When finished, drag (RT Mouse Button) to one of the boxes above\r\n"
                                            "Click DONE when completely finished\r\n"
                                            "Headers (top or bottom) may be loaded by clicking 16 or 32 button";

} // namespace

void StationShell::checkscreensize()
{
    forms::DoEvents();
    forms::PictureBox& p1 = f_.Picture1;
    forms::PictureBox& p2 = f_.Picture2;
    forms::PictureBox& p3 = f_.Picture3;
    skipOnError([&] { p3.setAutoRedraw(true); });
    skipOnError([&] { p3.setWidth(kCanvasWidth); });
    skipOnError([&] {
        if (const forms::Picture kept = f_.Image6.Picture())
            p3.PaintPicture(kept, 0, 0, 320, 256);
    });
    skipOnError([&] { p3.setAutoRedraw(false); });
    skipOnError([&] { p3.setPicture(p3.Image()); });
    sub_.picture.Command12_Click();
    skipOnError([&] { f_.Image6.setPicture(p1.Image()); });
    for (forms::PictureBox* box : {&p1, &p2}) {
        skipOnError([&] { box->setAutoRedraw(true); });
        skipOnError([&] { box->setWidth(kCanvasWidth); });
        skipOnError([&] { box->setScaleWidth(320); });
        if (box == &p2)
            skipOnError([&] { box->setLeft(kWorkBoxLeft); });
        skipOnError([&] {
            if (const forms::Picture kept = f_.Image6.Picture())
                box->PaintPicture(kept, 0, 0, 320, 256);
        });
        skipOnError([&] { box->setPicture(box->Image()); });
        skipOnError([&] { box->setAutoRedraw(false); });
    }
    skipOnError([&] { f_.Image13.setPicture(p1.Image()); });
    skipOnError([&] { f_.Image14.setPicture(p1.Image()); });
    skipOnError([&] { f_.Image6.setPicture(p3.Picture()); });
}

void StationShell::applyShadowLength()
{
    const int shown = f_.VScroll1.Value();
    skipOnError([&] { f_.VScroll1.setValue(s_.shell.shadowLength); });
    // A saved length the bar already shows, or one it refuses (none is saved before the first
    // close), raises no change: the depth must follow the bar all the same, or Shadow draws nothing.
    if (f_.VScroll1.Value() == shown)
        skipOnError([&] { sub_.tools.VScroll1_Change(); });
}

void StationShell::setUpEditor()
{
    toolTips_.capture();
    toolTips_.applySaved();
    openLibraryFolder();
    applyShadowLength();
    skipOnError([&] { f_.Picture1.setFontSize(26); });
    skipOnError([&] { f_.Text12.setText(kHeaderInstructions); });
    skipOnError([&] { f_.Text1.setFontSize(12); });
    skipOnError([&] { f_.Text1.setFontItalic(false); });
    skipOnError([&] { f_.Text1.setText("TYPE HERE"); });
    skipOnError([&] { f_.Picture1.setFontItalic(false); });
    s_.logbook.gHeaderBackColour = 0xFFFFFF;
    sub_.picture.Command12_Click();
    skipOnError([&] { f_.Image6.setPicture(f_.Picture1.Image()); });
    skipOnError([&] { f_.VScroll3.setValue(6); });
    s_.logbook.gLogTextUpper = UpperCaseText(s_.logbook.gLogText);
    sub_.tools.startShapeValues();
    sub_.picture.weighBlend(50);
    sub_.picture.emptyDirtyBox();
    skipOnError([&] { w_.loading.Hide(); });
    skipOnError([&] { forms::Unload(w_.loading); });
    applyFontStyleCode();
}

void StationShell::openLibraryFolder()
{
    // The folder of the Dir button last used, where that button keeps it.
    const std::optional<long> button = s_.library.gDirButton.WholeIn(0, 8);
    skipOnError([&] {
        if (button && *button > 0)
            f_.File1.setPath(s_.library.gSavedDirs[SavedDirEntry(static_cast<int>(*button))]);
    });
    if (button == 0)
        skipOnError([&] { f_.File1.setPath(forms::App::Path()); });
    skipOnError([&] { f_.Dir1.setPath(f_.File1.Path()); });
    skipOnError([&] { f_.Drive1.setDrive(f_.File1.Path()); });
}

void StationShell::applyFontStyleCode()
{
    int code = s_.shell.mFontStyleCode;
    if (code < 0 || code > 111)
        return; // 1 bold + 10 italic + 100 underline: nothing else was ever stored
    if (code >= 100) {
        code -= 100;
        skipOnError([&] { f_.Check13.setValue(1); });
    }
    if (code >= 10) {
        code -= 10;
        skipOnError([&] { f_.Check14.setValue(1); });
    }
    if (code >= 1)
        skipOnError([&] { f_.Check6.setValue(1); });
}

} // namespace pictavo
