/*
 * Stores pictures and a nominal image size without showing anything on screen. Pictures are
 * appended in order and read back by a number that starts at 1, while the vector behind them
 * starts at 0. The width and height are plain stored numbers: changing them does not touch
 * pictures already held.
 */
#include "platform/forms/imagelist.h"

#include "platform/forms/control_impl.h"
#include "platform/forms/picture_data.h"

namespace forms {

namespace detail {

class ImageListImpl : public ControlImpl {
public:
    ImageListImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::ImageList, container, def)
    {
        visible = false;
    }

    int imageWidth = 16;
    int imageHeight = 16;
    std::vector<Picture> images;

    // No widget is attached to this control, so the hooks that would place or show one do nothing.
    void placeWidget() override {}
    void applyVisible() override {}

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& l = static_cast<ImageList&>(*owner);
        if (name == "ImageWidth")
            l.setImageWidth(static_cast<int>(v.toInt()));
        else if (name == "ImageHeight")
            l.setImageHeight(static_cast<int>(v.toInt()));
        else if (name == "Images") {
            // Paths are loaded in list order and appended to what is already there, so in an empty
            // list the first path becomes picture 1.
            for (const std::string& path : v.toItems())
                l.addImage(LoadPicture(path));
        } else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        // Images appends, so pictures left here would keep the low numbers and shift those added
        // afterwards.
        images.clear();
        imageWidth = 16;
        imageHeight = 16;
        ControlImpl::resetToDesign();
    }
};

ImageListImpl& imageListImpl(const ImageList& l) { return static_cast<ImageListImpl&>(l.impl()); }

const ControlRegistration registerImageList(Kind::ImageList, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new ImageList(container, def));
});

} // namespace detail

ImageList::ImageList(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::ImageListImpl>(container, def))
{}
ImageList::~ImageList() = default;

int ImageList::ImageWidth() const { return detail::imageListImpl(*this).imageWidth; }
int ImageList::ImageHeight() const { return detail::imageListImpl(*this).imageHeight; }
void ImageList::setImageWidth(int pixels) { detail::imageListImpl(*this).imageWidth = pixels; }
void ImageList::setImageHeight(int pixels) { detail::imageListImpl(*this).imageHeight = pixels; }
int ImageList::ListImagesCount() const { return static_cast<int>(detail::imageListImpl(*this).images.size()); }
void ImageList::addImage(const forms::Picture& picture)
{
    detail::imageListImpl(*this).images.push_back(detail::keepable(picture));
}
Picture ImageList::ListImage(int index) const
{
    const auto& images = detail::imageListImpl(*this).images;
    // With three pictures 1 to 3 are valid and 3 reads images[2]; 0 and 4 throw, as does any index
    // on an empty list.
    if (index < 1 || index > static_cast<int>(images.size()))
        throw Error(errInvalidPropertyValue, "Invalid property value");
    return images[index - 1];
}
void ImageList::clear() { detail::imageListImpl(*this).images.clear(); }

} // namespace forms
