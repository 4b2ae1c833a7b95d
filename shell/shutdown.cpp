// Shutdown: everything that must survive is written beside the program, then the engine is deleted.

#include <chrono>
#include <utility>

#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "platform/forms/system.h"
#include "platform/forms/text_file.h"
#include "shell/shell_steps.h"
#include "shell/state_file.h"
#include "shell/station_shell.h"
#include "shell/stored_pictures.h"
#include "windows/form_crop.h"
#include "windows/form_main.h"
#include "windows/form_setup.h"

namespace pictavo {

namespace {

constexpr int kPicbufBmp = 3;

std::string trueOrFalse(bool v) { return v ? "True" : "False"; }

} // namespace

void StationShell::Form_QueryUnload(int& cancel, int /*unloadMode*/)
{
    if (f_.Picture20.Visible()) {
        // Closing from the large view only leaves the view, as a click on it does.
        cancel = 1;
        sub_.engine.Picture20_MouseDown(1, 0, 0, 0);
        return;
    }
    if (closing_) {
        cancel = 1;
        return;
    }
    closing_ = true;
    // Written before the engine goes: a sound device that hangs or crashes its close loses nothing.
    skipOnError([&] { f_.Timer1.setEnabled(false); });
    storeKeptFiles();
    sub_.engine.deleteEngine();
    waitWithEvents();
}

void StationShell::waitWithEvents()
{
    // A steady clock: midnight or a clock change never stretches the wait.
    const auto end = std::chrono::steady_clock::now() + options_.shutdownWait;
    do {
        forms::DoEvents();
    } while (std::chrono::steady_clock::now() < end);
}

void StationShell::Form_Unload(int& /*cancel*/)
{
    storeKeptFiles();
    // Every file of the program folder is written: another copy may start on it now.
    instanceLock_.reset();
    forms::Application::quit();
}

void StationShell::storeKeptFiles()
{
    if (std::exchange(keptFilesStored_, true))
        return;
    skipOnError([&] {
        s_.shell.mFontStyleCode =
            static_cast<std::int16_t>((f_.Check6.Value() == 1 ? 1 : 0) + (f_.Check14.Value() == 1 ? 10 : 0) +
                                      (f_.Check13.Value() == 1 ? 100 : 0));
    });
    s_.shell.gFormGeomD = static_cast<double>(f_.Left());
    s_.shell.gFormGeomC = static_cast<double>(f_.Top());
    forms::ChDrive(forms::App::Path());
    forms::ChDir(forms::App::Path());
    UnsavedFiles unsaved;
    storeLastTxPicture(unsaved);
    skipOnError([&] { s_.library.gSavedThumbs[21] = f_.Picture1.Image().copy(); });
    skipOnError([&] { forms::Unload(w_.setup); });
    skipOnError([&] { forms::Unload(w_.crop); });
    writeMessages(unsaved);
    gatherControlValues();
    if (std::string error; !WriteStateFile(forms::App::Path() + "/" + kStateFileName, s_, &error))
        unsaved.note(kStateFileName, error);
    storePictureTable(unsaved);
    tellOfUnsavedFiles(unsaved);
}

void StationShell::storeLastTxPicture(UnsavedFiles& unsaved)
{
    // The canvas did not start from it: a blank one must not take the place of a picture kept there.
    if (s_.engine.lastTxPictureUnreadable)
        return;
    try {
        f_.PicbufVisible.setFilename(forms::App::Path() + "/" + kLastTxImageName);
        f_.PicbufVisible.setPicture(f_.Picture1.Image());
        f_.PicbufVisible.setImageFormat(kPicbufBmp);
        f_.PicbufVisible.Store();
    } catch (const std::exception& e) {
        unsaved.note(kLastTxImageName, e.what());
    }
}

void StationShell::writeMessages(UnsavedFiles& unsaved)
{
    skipOnError([&] {
        s_.logbook.gMessagesText = f_.Text2.Text();
        // A file read one letter a byte is written so again, while every letter still fits.
        if (s_.shell.messagesOneBytePerLetter)
            if (std::optional<std::string> bytes = shell::utf8ToLatin1(s_.logbook.gMessagesText))
                s_.logbook.gMessagesText = *bytes;
        forms::OutputFile out(forms::App::Path() + "/" + kMessagesFileName);
        if (s_.shell.messagesByteOrderMark)
            out.PrintRaw("\xEF\xBB\xBF");
        if (!out.Print(s_.logbook.gMessagesText) || !out.Close())
            unsaved.note(kMessagesFileName, out.LastError());
    });
}

void StationShell::tellOfUnsavedFiles(const UnsavedFiles& unsaved)
{
    if (unsaved.names.empty())
        return;
    savedEverything_ = false;
    // The files named one by one, the numbered pictures counted: the box must fit the screen.
    std::string named;
    int pictures = 0;
    for (const std::string& name : unsaved.names) {
        if (name.starts_with("JustText"))
            ++pictures;
        else
            named += (named.empty() ? "" : ", ") + name;
    }
    if (pictures > 0)
        named += (named.empty() ? "" : ", ") + std::to_string(pictures) +
                 (pictures == 1 ? " stored picture" : " stored pictures");
    forms::MsgBox("Pictavo could not save " + named + " in its program folder " + forms::App::Path() + ":\r\n" +
                      unsaved.reason +
                      "\r\n\r\nThe changes of this session to them are lost; the files keep what they held before.",
                  forms::vbExclamation, kFolderNotWritableTitle);
}

void StationShell::gatherControlValues()
{
    auto& text = s_.tools.gTextSettings;
    skipOnError([&] {
        const std::string canvasSize = text[9];
        text[1] = f_.Text1.FontName();
        text[2] = canvasSize;
        text[3] = trueOrFalse(f_.Text1.FontBold());
        text[4] = trueOrFalse(f_.Text1.FontItalic());
        text[5] = trueOrFalse(f_.Text1.FontUnderline());
        text[6] = trueOrFalse(f_.Text1.FontStrikethru());
        text[8] = f_.Picture1.FontName();
        text[9] = forms::FormatNumber(f_.Picture1.FontSize());
        text[10] = trueOrFalse(f_.Picture1.FontBold());
        text[11] = trueOrFalse(f_.Picture1.FontItalic());
        text[12] = trueOrFalse(f_.Picture1.FontUnderline());
        text[13] = trueOrFalse(f_.Picture1.FontStrikethru());
    });
    forms::Label* saved[] = {&f_.Label9, &f_.Label10, &f_.Label11, &f_.Label12};
    auto& savedColours = s_.tools.gSavedColours;
    for (int i = 0; i < 4; ++i)
        savedColours[static_cast<std::size_t>(i) + 1] =
            std::to_string(static_cast<std::int32_t>(saved[i]->BackColor()));
    forms::OptionButton* directions[] = {&f_.Option2, &f_.Option3, &f_.Option4, &f_.Option5};
    for (int i = 0; i < 4; ++i) {
        if (directions[i]->Value()) {
            s_.shell.gRestoreValues[4] = i + 2;
            break;
        }
    }
    // The values that live only in controls.
    s_.shell.outlineColourIndex = static_cast<std::int16_t>(f_.HScroll4.Value());
    s_.shell.shadowLength = static_cast<std::int16_t>(f_.VScroll1.Value());
    s_.shell.shadowEffectValue = static_cast<std::int16_t>(f_.HScroll5.Value());
    s_.shell.gRestoreValues[1] = f_.Check17.Value();
    s_.shell.gRestoreValues[2] = f_.Check15.Value();
    s_.shell.gRestoreValues[3] = f_.Check16.Value();
    s_.shell.textStyleColour = static_cast<std::int32_t>(f_.Label34.BackColor());
    s_.shell.shadowEffectSwitch = static_cast<std::int32_t>(f_.Text13.BackColor());
    auto& longs = s_.shell.mRestoreLongs;
    longs[1] = static_cast<std::int32_t>(f_.Label25.BackColor());
    longs[2] = static_cast<std::int32_t>(f_.Label45.BackColor());
    longs[3] = f_.Check8.Value();
    longs[4] = f_.Check7.Value();
    longs[5] = f_.Check11.Value();
    longs[6] = f_.Check12.Value();
    s_.shell.gFormGeomA = f_.Width();
    s_.shell.gFormGeomB = f_.Height();
}

void StationShell::storePictureTable(UnsavedFiles& unsaved)
{
    auto& table = s_.library.gSavedThumbs;
    forms::PictureBox* strips[] = {&f_.Picture4, &f_.Picture5,  &f_.Picture6,  &f_.Picture7, &f_.Picture8,
                                   &f_.Picture9, &f_.Picture10, &f_.Picture11, &f_.Picture12};
    for (int i = 0; i < 9; ++i) {
        const std::size_t n = static_cast<std::size_t>(22 + i);
        // A strip whose file could not be loaded, and that got no picture since, shows a blank
        // box: its file is left as it is.
        if (!strips[i]->Picture() && shell::somethingAt(forms::App::Path() + "/" + StoredPictureName(22 + i))) {
            table[n] = forms::Picture();
            continue;
        }
        skipOnError([&] { table[n] = strips[i]->Image().copy(); });
    }
    forms::ImageBox* history[] = {&f_.Image12, &f_.Image17, &f_.Image18, &f_.Image19};
    for (int i = 0; i < 4; ++i)
        skipOnError([&] { table[static_cast<std::size_t>(35 + i)] = history[i]->Picture(); });
    SaveStoredPictures(forms::App::Path(), table, unsaved);
}

} // namespace pictavo
