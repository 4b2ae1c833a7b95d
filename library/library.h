#pragma once

// Picture library and picture files on the main window: the picture-buffer set-up and the folder
// and drive lists.

#include <optional>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "platform/picbuf/program_icons.h"

namespace forms {
class ImageBox;
class Label;
}
namespace picbuf {
class Picbuf;
}

namespace pictavo {

class Canvas;
class FormMain;

inline constexpr const char* kDriveNotReadyMessage = "Drive not ready. Please insert disk in drive.";
inline constexpr const char* kApplicationErrorMessage = "Application error.";

class Library {
public:
    // The canvas is only kept until a handler runs.
    Library(FormMain& form, AppState& state, Canvas& canvas);
    virtual ~Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Black background, three-dimensional look; with a file name, loads it from the Images folder
    // beside the program folder. display is the box the buffer shows in.
    void InitPicbuf(picbuf::Picbuf& buffer, forms::ImageBox& display, bool scrollBars,
                    const std::optional<std::string>& fileName = std::nullopt);

    void Dir1_Change();
    void Drive1_Change();

    // Handlers not built yet: they do nothing here and are virtual so that a stand-in can take
    // their place.
    virtual void Check8_Click() {}
    virtual void HScroll2_Change() {}
    virtual void Label13_Click() {}
    virtual void Text7_Click() {}
    virtual void Text7_DblClick() {}
    virtual void loadpic_Click() {}
    virtual void savepic_Click() {}

    // --- The scanner, the file-type labels and the icons inside program files
    // (acquisition.cpp, file_filters.cpp, program_icons.cpp).

    // Twain Select Source, Twain Acquire.
    void selectsource_Click();
    void acquire_Click();
    // Unchooses every type label and resets the icon count label.
    void ClearTypeLabels();
    // Captions "Dir 1" .. "Dir 8" in normal weight on the eight directory buttons.
    void ResetDirButtons();
    // Next 4 in icon mode: the next four icons of the highlighted program file.
    void ShowFileIcons();

private:
    void wireEvents();

    void wireFileTypeEvents();
    // The type labels BMP, GIF, JPG, PCX, PNG, TGA, TIF and All Files: one family.
    void Label15_Click();
    void Label16_Click();
    void Label18_Click();
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void chooseFileType(forms::Label& label, const char* pattern, int number);
    // Icons; With Crop.
    void Label43_Click();
    void Label17_Click();
    // What the type labels need of Next 4 until the browser's own page build is here: the icon
    // page in icon mode.
    void showLibraryPage();

    // The icons shown: the file, its count, the next one to show and those drawn.
    std::string mIconFile;
    int mIconCount = 0;
    int mIconIndex = 0;
    std::vector<picbuf::Icon> mIconHandles;

    FormMain& form_;
    AppState& state_;
    Canvas& canvas_;
};

} // namespace pictavo
