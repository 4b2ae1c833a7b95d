#pragma once

#include "platform/forms/imagelist.h"

namespace brevio {

// The pictures of the RX option buttons: the letters AFC, the letters LMS and a yellow face.
void addToolbarImages(forms::ImageList& list);

} // namespace brevio
