#pragma once

// The auto-save of pictures under the moment of storing: the folder of received pictures with its
// quality and its pruning to the maximum count. Engine control stores every received picture
// through it, the processing panel an accepted received picture, and TX to FTP the canvas.

#include <string>

#include "common/app_state.h"
#include "platform/forms/picture.h"

namespace pictavo {

class FormMain;

class PictureAutoSave {
public:
    PictureAutoSave(FormMain& form, AppState& state);
    PictureAutoSave(const PictureAutoSave&) = delete;
    PictureAutoSave& operator=(const PictureAutoSave&) = delete;

    // Stores picture in the auto-save folder under the moment's name and, once it is stored,
    // deletes the oldest auto-saved picture beyond the maximum count. False when nothing was stored.
    bool autoSavePicture(const forms::Picture& picture);
    // The oldest auto-saved picture of File2's folder deleted while there are more than the maximum.
    void pruneAutoSaveFolder();
    // Stores picture as a JPEG of the auto-save quality in folder (ending in "/") under the
    // moment's name; true once it is stored.
    bool storeUnderMoment(const forms::Picture& picture, const std::string& folder);
    // The oldest auto-saved picture of File2's folder, deleted and the list re-read.
    void deleteOldestAutoSave();

private:
    bool storeJpeg(const forms::Picture& picture, const std::string& path);
    bool ensureAutoSaveFolder();
    FormMain& form_;
    const AppState& state_;
    // The operator has been told that the auto-save folder cannot be made.
    bool autoSaveFolderReported_ = false;
};

} // namespace pictavo
