#pragma once

// The auto-save of received pictures as a service: engine control keeps the folder, the quality
// and the pruning; the processing panel stores an accepted received picture through it.

#include "platform/forms/picture.h"

namespace pictavo {

class PictureAutoSave {
public:
    // Stores picture in the auto-save folder under the moment's name and, once it is stored,
    // deletes the oldest auto-saved picture beyond the maximum count. False when nothing was stored.
    virtual bool autoSavePicture(const forms::Picture& picture) = 0;

protected:
    ~PictureAutoSave() = default;
};

} // namespace pictavo
