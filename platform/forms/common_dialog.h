#pragma once

// The common dialog object: open, save, colour, font and help boxes sharing one set of settings.
// Every setting stays as the last user left it, so each caller sets only what it needs. The boxes
// are shown through the dialog service (dialogs.h).

#include <string>
#include <vector>

#include "platform/forms/dialog_service.h"
#include "platform/forms/types.h"

namespace forms {

// The error a cancelled box raises while CancelError is set.
constexpr int cdlCancel = 32755;

class CommonDialog {
public:
    // Each Show raises Error cdlCancel on Cancel while CancelError is set; otherwise Cancel leaves
    // every setting (FileName too) as it was and Cancelled() tells it.
    void ShowOpen();
    void ShowSave();
    void ShowColor();
    void ShowFont();
    void ShowHelp();
    bool Cancelled() const { return cancelled_; }

    const std::string& FileName() const { return fileName_; }
    void setFileName(const std::string& name) { fileName_ = name; }
    const std::string& FileTitle() const { return fileTitle_; } // the chosen file's name without its folder
    const std::string& DialogTitle() const { return dialogTitle_; }
    void setDialogTitle(const std::string& title) { dialogTitle_ = title; }
    const std::string& Filter() const { return filter_; }
    void setFilter(const std::string& filter) { filter_ = filter; }
    int FilterIndex() const { return filterIndex_; }
    void setFilterIndex(int index) { filterIndex_ = index; }
    int Flags() const { return flags_; }
    void setFlags(int flags) { flags_ = flags; }
    bool CancelError() const { return cancelError_; }
    void setCancelError(bool raise) { cancelError_ = raise; }
    const std::string& InitDir() const { return initDir_; }
    void setInitDir(const std::string& folder) { initDir_ = folder; }

    Colour Color() const { return colour_; }
    void setColor(Colour colour) { colour_ = colour; }

    const std::string& FontName() const { return font_.name; }
    void setFontName(const std::string& name) { font_.name = name; }
    float FontSize() const { return font_.size; }
    void setFontSize(float points) { font_.size = points; }
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool v) { font_.bold = v; }
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool v) { font_.italic = v; }
    bool FontUnderline() const { return font_.underline; }
    void setFontUnderline(bool v) { font_.underline = v; }
    bool FontStrikethru() const { return font_.strikethru; }
    void setFontStrikethru(bool v) { font_.strikethru = v; }

    const std::string& HelpFile() const { return helpFile_; }
    void setHelpFile(const std::string& file) { helpFile_ = file; }
    int HelpCommand() const { return helpCommand_; }
    void setHelpCommand(int command) { helpCommand_ = command; }

private:
    void showFile(bool save);
    void cancel();

    std::string fileName_;
    std::string fileTitle_;
    std::string dialogTitle_;
    std::string filter_;
    int filterIndex_ = 0;
    int flags_ = 0;
    bool cancelError_ = false;
    std::string initDir_;
    Colour colour_ = 0;
    FontChoice font_;
    std::string helpFile_;
    int helpCommand_ = 0;
    bool cancelled_ = false;
};

} // namespace forms
