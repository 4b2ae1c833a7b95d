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
    // moment's name; true once it is stored, else why in reason (when given).
    bool storeUnderMoment(const forms::Picture& picture, const std::string& folder, std::string* reason = nullptr);
    // The oldest auto-saved picture of File2's folder, deleted and the list re-read.
    void deleteOldestAutoSave();
    // What the operator must be told of the auto-save since the last call, once per cause (a
    // picture that could not be stored, a folder that cannot be made); empty when nothing. The
    // caller tells it once it may let events run.
    std::string takeNotice();

private:
    bool storeJpeg(const forms::Picture& picture, const std::string& path, std::string* reason);
    bool ensureAutoSaveFolder();
    void noteStoreFailure(const std::string& reason);
    FormMain& form_;
    const AppState& state_;
    // The operator has been told that the auto-save folder cannot be made.
    bool autoSaveFolderReported_ = false;
    // Why the last auto-save failed, as told; cleared by a picture stored, so that the same
    // failure coming back is told again.
    std::string toldCause_;
    std::string notice_;
};

} // namespace pictavo
