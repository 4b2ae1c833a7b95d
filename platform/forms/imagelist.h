#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// An invisible store of pictures of one size, numbered from 1, for toolbar buttons.
class ImageList : public Control {
public:
    ImageList(Control* container, const ControlDef& def);
    ~ImageList() override;

    int ImageWidth() const;
    int ImageHeight() const;
    void setImageWidth(int pixels);
    void setImageHeight(int pixels);
    int ListImagesCount() const;
    void addImage(const forms::Picture& picture);
    forms::Picture ListImage(int index) const; // out of range throws Error 380
    void clear();
};

} // namespace forms
