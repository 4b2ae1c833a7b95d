#pragma once

// The picture-buffer control of a form: a picture buffer whose picture shows in an image box of
// the form's layout. The box gives the control its place and visibility; pictures go in and out
// as forms pictures.

#include "platform/forms/imagebox.h"
#include "platform/forms/picture.h"
#include "platform/picbuf/picbuf.h"

#include <functional>
#include <optional>
#include <string>

namespace picbuf {

class Picbuf {
public:
    // display must outlive the control; from now on it shows the buffer's picture.
    explicit Picbuf(forms::ImageBox& display);
    Picbuf(const Picbuf&) = delete;
    Picbuf& operator=(const Picbuf&) = delete;

    // Raised synchronously inside every change of the picture, once the box shows it.
    std::function<void()> PictureChanged;

    // A new picture holding a copy of the buffer's; no picture while the buffer is empty.
    forms::Picture Picture() const;
    // Copies the picture's pixels as they are now (a live drawn image too); no picture empties.
    void setPicture(const forms::Picture& picture);

    const std::string& Filename() const { return buffer_.Filename(); }
    void setFilename(const std::string& path) { buffer_.setFilename(path); }
    int ImageFormat() const { return buffer_.ImageFormat(); }
    void setImageFormat(int code) { buffer_.setImageFormat(code); }
    int WriteCompression() const { return buffer_.WriteCompression(); }
    void setWriteCompression(int quality) { buffer_.setWriteCompression(quality); }
    void Load(NeededSize needed = {}) { buffer_.Load(needed); }
    void Store() { buffer_.Store(); }

    int ColourType() const { return buffer_.ColourType(); }
    void Grey() { buffer_.Grey(); }
    void Negative() { buffer_.Negative(); }
    void Sharpen() { buffer_.Sharpen(); }
    void Soften() { buffer_.Soften(); }
    void NoiseFilter() { buffer_.NoiseFilter(); }
    void ContrastBrightness(double contrast, double brightness) { buffer_.ContrastBrightness(contrast, brightness); }
    void Gamma(double gamma) { buffer_.Gamma(gamma); }

    bool Visible() const;
    void setVisible(bool visible);
    float Left() const;
    float Top() const;
    // In the container's scale, as every control moves.
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {});

    const PictureBuffer& buffer() const { return buffer_; }

private:
    void showChange();

    forms::ImageBox& display_;
    PictureBuffer buffer_;
};

} // namespace picbuf
