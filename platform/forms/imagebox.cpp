/*
 * Shows a picture in a control, at the picture's own size or stretched to the control's box. The
 * public setters store their value in the implementation object and then have it either refit the
 * control or just repaint. Painting happens later, when Qt calls the view, which reads picture,
 * stretch and border back from that same object. Layout properties go through the same setters, so
 * a design value and a value set by code behave alike.
 */
#include "platform/forms/imagebox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/control_impl.h"
#include "platform/forms/picture_data.h"

namespace forms {

namespace detail {

class ImageView : public QWidget {
public:
    explicit ImageView(class ImageBoxImpl& box) : box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The view keeps no state of its own, so a changed field shows up only after view->update().
    ImageBoxImpl& box_;
};

class ImageBoxImpl : public ControlImpl {
public:
    ImageBoxImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::ImageBox, container, def)
    {
        view = new ImageView(*this);
        attachWidget(view);
    }

    ImageView* view;
    Picture picture;
    bool stretch = false;
    int borderStyle = 0;

    void pictureChanged() override
    {
        // A stretched box keeps its size, and an empty picture has none to give, so both cases
        // only repaint.
        if (!stretch && picture) {
            // An image box without stretching takes the size of its picture.
            const Scale s = containerScale();
            // The frame takes one pixel on each side. A 32-pixel picture with a border needs 34
            // pixels, which is 17 units at 2 pixels per unit.
            const int b = borderStyle ? 2 : 0;
            width = static_cast<float>((picture.pixelWidth() + b) / s.pixelsPerUnitX);
            height = static_cast<float>((picture.pixelHeight() + b) / s.pixelsPerUnitY);
            placeWidget();
        }
        view->update();
    }

    void raiseClickOnRelease(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && view->rect().contains(e->position().toPoint()))
            raise(owner->Click);
    }

    void applyColours() override {} // an image box is transparent

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& box = static_cast<ImageBox&>(*owner);
        if (name == "Stretch")
            box.setStretch(v.toBool());
        else if (name == "BorderStyle")
            box.setBorderStyle(static_cast<int>(v.toInt()));
        else if (name == "Picture")
            box.setPicture(v.toPicture());
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        // The defaults go in before the base reset, so nothing the base sets is overwritten here.
        picture = Picture();
        stretch = false;
        borderStyle = 0;
        ControlImpl::resetToDesign();
        view->update();
    }
};

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int b = box_.borderStyle ? 1 : 0;
    const QImage img = displayImage(box_.picture);
    if (!img.isNull()) {
        // Keeps the picture clear of the frame: a bordered 34-pixel box leaves 32 pixels inside,
        // the sum pictureChanged adds up in reverse.
        const QRect inside = rect().adjusted(b, b, -b, -b);
        if (box_.stretch)
            p.drawImage(inside, img); // without smoothing: the painter has no SmoothPixmapTransform
        else
            p.drawImage(inside.topLeft(), img);
    }
    if (b) {
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
        // so without the -1 they would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

ImageBoxImpl& imageImpl(const ImageBox& b) { return static_cast<ImageBoxImpl&>(b.impl()); }

const ControlRegistration registerImageBox(Kind::ImageBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new ImageBox(container, def));
});

} // namespace detail

ImageBox::ImageBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::ImageBoxImpl>(container, def))
{}
ImageBox::~ImageBox() = default;

Picture ImageBox::Picture() const { return detail::imageImpl(*this).picture; }
void ImageBox::setPicture(const forms::Picture& picture)
{
    detail::imageImpl(*this).picture = detail::keepable(picture);
    // Must follow the assignment, because it measures the stored picture.
    detail::imageImpl(*this).pictureChanged();
}
bool ImageBox::Stretch() const { return detail::imageImpl(*this).stretch; }
void ImageBox::setStretch(bool v)
{
    detail::imageImpl(*this).stretch = v;
    detail::imageImpl(*this).pictureChanged();
}
int ImageBox::BorderStyle() const { return detail::imageImpl(*this).borderStyle; }
void ImageBox::setBorderStyle(int style)
{
    detail::imageImpl(*this).borderStyle = style;
    detail::imageImpl(*this).view->update();
}

} // namespace forms
