#pragma once

// Picture library and picture files on the main window: the picture-buffer set-up and the folder
// and drive lists.

#include <optional>
#include <string>

#include "common/app_state.h"

namespace forms {
class ImageBox;
}
namespace picbuf {
class Picbuf;
}

namespace pictavo {

class FormMain;

inline constexpr const char* kDriveNotReadyMessage = "Drive not ready. Please insert disk in drive.";
inline constexpr const char* kApplicationErrorMessage = "Application error.";

class Library {
public:
    Library(FormMain& form, AppState& state);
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
    virtual void selectsource_Click() {}
    virtual void acquire_Click() {}

private:
    void wireEvents();

    FormMain& form_;
    AppState& state_;
};

} // namespace pictavo
