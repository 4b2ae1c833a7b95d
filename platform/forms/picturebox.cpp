/*
 * Joins a control with a drawing surface and a framed view of it. PictureBoxImpl owns the surface,
 * and the view paints it inside the border; the public PictureBox reaches the same surface through
 * its Surface base. A change of border or size passes through sizeChanged, which fits the surface
 * to the area inside the border and raises Resize. With autoSize on, a new picture goes the other
 * way: fitToPicture derives the box's size from the picture.
 */
#include "platform/forms/picturebox.h"

#include <QMouseEvent>

#include "platform/forms/form_impl.h"
#include "platform/forms/surface_impl.h"
#include "platform/forms/units.h"

namespace forms {

namespace detail {

class PictureBoxImpl final : public ControlImpl {
public:
    PictureBoxImpl(Control* container, const ControlDef& def)
        : ControlImpl(Kind::PictureBox, container, def),
          surface(*this)
    {
        view = new SurfaceView(surface, nullptr);
        attachWidget(view);
        applyBorder();
    }

    SurfaceImpl surface;
    SurfaceView* view = nullptr;
    bool autoSize = false;
    int borderStyle = 1;
    int appearance = 1;

    // Pixels on each side: 0 without a border, 2 for the 3D look and 1 for the flat one. Style
    // wins over appearance, so style 0 with appearance 1 still gives 0.
    int borderWidth() const { return borderStyle == 0 ? 0 : (appearance == 1 ? 2 : 1); }

    void applyBorder()
    {
        view->border = borderWidth();
        view->sunken = appearance == 1;
        sizeChanged();
        view->update();
    }

    void fitToPicture()
    {
        if (!autoSize || !surface.picture)
            return;
        // The box's own width and height are in its container's units, not in those of its drawing
        // scale.
        const Scale s = containerScale();
        const int b = 2 * borderWidth();
        // A picture 100 pixels wide with a 2-pixel border needs 104 pixels; at 0.5 pixels per unit
        // that makes a width of 208.
        width = static_cast<float>((surface.picture.pixelWidth() + b) / s.pixelsPerUnitX);
        height = static_cast<float>((surface.picture.pixelHeight() + b) / s.pixelsPerUnitY);
        placeWidget();
    }

    void sizeChanged() override
    {
        const int b = borderWidth();
        // The border is taken off both sides: a view of 100 x 80 with a border of 2 leaves a
        // surface of 96 x 76.
        surface.resizeClient(view->size() - QSize(2 * b, 2 * b));
        // The constructor gets here through applyBorder before the PictureBox itself exists, hence
        // the checked cast: Resize is raised only when there is a box to raise it on.
        if (auto* box = dynamic_cast<PictureBox*>(owner))
            raise(box->Resize);
    }
    void pictureChanged() override { fitToPicture(); }
    void backColorChanged() override
    {
        surface.clearToBackground();
        surface.dropScreen();
    }
    void applyFont() override
    {
        ControlImpl::applyFont();
        surface.fontChanged();
    }
    void refresh() override { surface.refresh(); }
    bool isContainer() const override { return true; }
    Scale childScale() const override { return surface.scale(); }
    Scale ownScale() const override { return surface.scale(); }
    // Children start inside the border, at the surface's corner.
    QPoint clientOffset() const override { return {borderWidth(), borderWidth()}; }

    void raiseClickOnRelease(QMouseEvent* e) override
    {
        // Letting go outside the box cancels the click, as does any button but the left.
        if (e->button() == Qt::LeftButton && view->rect().contains(e->position().toPoint()))
            raise(owner->Click);
    }

    // Tries the box's own names, then those of the drawing surface, then those common to all
    // controls.
    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        auto& box = static_cast<PictureBox&>(*owner);
        if (name == "AutoSize")
            box.setAutoSize(v.toBool());
        else if (name == "BorderStyle")
            box.setBorderStyle(static_cast<int>(v.toInt()));
        else if (name == "Appearance")
            box.setAppearance(static_cast<int>(v.toInt()));
        else if (applySurfaceProperty(box, name, v))
            return true;
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        // Assigned to the fields directly: the setters would refit the box or redraw the border at
        // each step. applyBorder below does that once.
        surface.picture = Picture();
        surface.autoRedraw = false;
        surface.setFixedMode(vbTwips);
        surface.drawWidth = 1;
        surface.drawMode = vbCopyPen;
        surface.drawStyle = vbSolid;
        surface.fillStyle = vbFSTransparent;
        surface.fillColor = 0;
        surface.fontTransparent = true;
        autoSize = false;
        borderStyle = 1;
        appearance = 1;
        backColor = vbButtonFace;
        foreColor = vbButtonText;
        ControlImpl::resetToDesign();
        // The border comes first because it resizes the surface; the clearing after it then covers
        // the final area with the background colour.
        applyBorder();
        surface.cls();
        surface.clearToBackground();
    }
};

PictureBoxImpl& boxImpl(const PictureBox& b) { return static_cast<PictureBoxImpl&>(b.impl()); }

const ControlRegistration registerPictureBox(Kind::PictureBox, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new PictureBox(container, def));
});

} // namespace detail

// Control must be the first base class: it creates the impl whose surface the Surface base is then
// given.
PictureBox::PictureBox(Control* container, const ControlDef& def)
    : Control(std::make_unique<detail::PictureBoxImpl>(container, def)),
      Surface(detail::boxImpl(*this).surface)
{}

PictureBox::~PictureBox() = default;

bool PictureBox::AutoSize() const { return detail::boxImpl(*this).autoSize; }
void PictureBox::setAutoSize(bool v)
{
    detail::boxImpl(*this).autoSize = v;
    // Turning it on fits the box at once; turning it off leaves the size as it is.
    detail::boxImpl(*this).fitToPicture();
}
int PictureBox::BorderStyle() const { return detail::boxImpl(*this).borderStyle; }
void PictureBox::setBorderStyle(int style)
{
    // Checked before anything is stored, so a refused value leaves the box unchanged.
    if (style != 0 && style != 1)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    detail::boxImpl(*this).borderStyle = style;
    detail::boxImpl(*this).applyBorder();
}
int PictureBox::Appearance() const { return detail::boxImpl(*this).appearance; }
void PictureBox::setAppearance(int appearance)
{
    detail::boxImpl(*this).appearance = appearance;
    detail::boxImpl(*this).applyBorder();
}

} // namespace forms
