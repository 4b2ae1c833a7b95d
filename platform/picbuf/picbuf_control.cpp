#include "platform/picbuf/picbuf_control.h"

namespace picbuf {

Picbuf::Picbuf(forms::ImageBox& display) : display_(display)
{
    buffer_.PictureChanged = [this] { showChange(); };
    display_.setPicture(forms::Picture());
}

forms::Picture Picbuf::Picture() const { return forms::Picture::adoptBitmap(buffer_.Picture()); }

void Picbuf::setPicture(const forms::Picture& picture) { buffer_.setPicture(picture.Handle()); }

void Picbuf::showChange()
{
    // The box shows the new picture before any handler of the change runs.
    display_.setPicture(Picture());
    if (PictureChanged) {
        const std::function<void()> handler = PictureChanged;
        handler();
    }
}

bool Picbuf::Visible() const { return display_.Visible(); }
void Picbuf::setVisible(bool visible) { display_.setVisible(visible); }
float Picbuf::Left() const { return display_.Left(); }
float Picbuf::Top() const { return display_.Top(); }

void Picbuf::Move(float left, std::optional<float> top, std::optional<float> width, std::optional<float> height)
{
    display_.Move(left, top, width, height);
}

} // namespace picbuf
