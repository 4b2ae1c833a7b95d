// The file-type labels beside the file list, With Crop, and the directory buttons' reset.

#include <optional>
#include <string>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "platform/forms/screen.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Both lists of every picture type carry "*tga" without a dot, as the program always had it; the
// longer spellings of JPEG and TIFF names are listed with their types.
constexpr const char* kAllPicturesPattern =
    "*.bmp;*.jpg;*.gif;*.dib;*.pcx;*.png;*tga;*.tif;*.wmf;*.emf;*.ico;*.rle;*.jpeg;*.jpe;*.jfif;*.tiff";
constexpr const char* kJpegPattern = "*.jpg;*.jpeg;*.jpe;*.jfif";
constexpr const char* kTiffPattern = "*.tif;*.tiff";
constexpr const char* kProgramFilesPattern = "*.exe;*.dll";

// gFileTypeLabel: the number of the label chosen.
constexpr int FileTypeAll = 0;
constexpr int FileTypeBmp = 15;
constexpr int FileTypeGif = 16;
constexpr int FileTypeJpg = 18;
constexpr int FileTypePcx = 19;
constexpr int FileTypePng = 20;
constexpr int FileTypeTga = 21;
constexpr int FileTypeTif = 22;
constexpr int FileTypeIcons = 43;

} // namespace

void Library::wireFileTypeEvents()
{
    form_.Label15.Click = [this] { Label15_Click(); };
    form_.Label16.Click = [this] { Label16_Click(); };
    form_.Label18.Click = [this] { Label18_Click(); };
    form_.Label19.Click = [this] { Label19_Click(); };
    form_.Label20.Click = [this] { Label20_Click(); };
    form_.Label21.Click = [this] { Label21_Click(); };
    form_.Label22.Click = [this] { Label22_Click(); };
    form_.Label23.Click = [this] { Label23_Click(); };
    form_.Label43.Click = [this] { Label43_Click(); };
    form_.Label17.Click = [this] { Label17_Click(); };
}

void Library::Label15_Click() { chooseFileType(form_.Label15, "*.bmp", FileTypeBmp); }
void Library::Label16_Click() { chooseFileType(form_.Label16, "*.gif", FileTypeGif); }
void Library::Label18_Click() { chooseFileType(form_.Label18, kJpegPattern, FileTypeJpg); }
void Library::Label19_Click() { chooseFileType(form_.Label19, "*.pcx", FileTypePcx); }
void Library::Label20_Click() { chooseFileType(form_.Label20, "*.png", FileTypePng); }
void Library::Label21_Click() { chooseFileType(form_.Label21, "*.tga", FileTypeTga); }
void Library::Label22_Click() { chooseFileType(form_.Label22, kTiffPattern, FileTypeTif); }
void Library::Label23_Click() { chooseFileType(form_.Label23, kAllPicturesPattern, FileTypeAll); }

void Library::chooseFileType(forms::Label& label, const char* pattern, int number)
{
    skipOnError([&] {
        form_.File1.setPattern(pattern);
        form_.File1.Refresh();
    });
    skipOnError([&] { form_.File1.setListIndex(form_.File1.ListCount() > 0 ? 0 : -1); });
    ClearTypeLabels();
    label.setBackColor(ColourChosen);
    state_.library.gFileTypeLabel = number;
    if (number != FileTypeIcons)
        Label13_Click();
}

void Library::Label43_Click()
{
    chooseFileType(form_.Label43, kProgramFilesPattern, FileTypeIcons);
    // Icon mode always starts at the first icon.
    state_.library.mIconIndex = 0;
    for (int slot = 1; slot <= 4; ++slot)
        libThumbnail(slot).setPicture(forms::Picture());
    Label13_Click();
}

void Library::restoreFileType()
{
    struct TypeLabel {
        int number;
        forms::Label* label;
        const char* pattern; // none: the list keeps its pattern
    };
    // In the order the program always tried them; only one can match.
    const TypeLabel labels[] = {
        {FileTypeBmp, &form_.Label15, "*.bmp"},
        {FileTypeJpg, &form_.Label18, kJpegPattern},
        {FileTypeGif, &form_.Label16, "*.gif"},
        {FileTypeTga, &form_.Label21, "*.tga"},
        {FileTypePcx, &form_.Label19, "*.pcx"},
        {FileTypePng, &form_.Label20, "*.png"},
        {FileTypeTif, &form_.Label22, kTiffPattern},
        // The icon view lists the program files whose icons it shows, as its label does.
        {FileTypeIcons, &form_.Label43, kProgramFilesPattern},
        {FileTypeAll, &form_.Label23, nullptr},
    };
    const std::optional<double> chosen = state_.library.gFileTypeLabel.AsNumber();
    if (!chosen)
        return;
    for (const TypeLabel& t : labels) {
        if (*chosen != t.number)
            continue;
        skipOnError([&] { t.label->setBackColor(ColourChosen); });
        if (t.pattern != nullptr)
            skipOnError([&] { form_.File1.setPattern(t.pattern); });
        return;
    }
}

void Library::Label17_Click()
{
    form_.Label17.setBackColor(form_.Label17.BackColor() == ColourToolOff ? ColourToolOn : ColourToolOff);
}

void Library::ClearTypeLabels()
{
    for (forms::Label* label : {&form_.Label15, &form_.Label16, &form_.Label18, &form_.Label19, &form_.Label20,
                                &form_.Label21, &form_.Label22, &form_.Label23, &form_.Label39, &form_.Label43})
        label->setBackColor(ColourToolOff);
    form_.Label39.setCaption("0");
}

void Library::ResetDirButtons()
{
    forms::CommandButton* const buttons[] = {&form_.Command14, &form_.Command15, &form_.Command16, &form_.Command17,
                                             &form_.Command18, &form_.Command19, &form_.Command5,  &form_.Command30};
    for (int k = 1; k <= 8; ++k) {
        buttons[k - 1]->setCaption("Dir " + std::to_string(k));
        buttons[k - 1]->setFontBold(false);
    }
    // The new captions are painted before the caller goes on.
    forms::DoEvents();
}

} // namespace pictavo
