#include "platform/forms/frame.h"

#include <QGroupBox>
#include <QMouseEvent>

#include "platform/forms/control_impl.h"

namespace forms {

namespace detail {

class FrameImpl : public ControlImpl {
public:
    FrameImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::Frame, container, def)
    {
        box = new QGroupBox;
        box->setAutoFillBackground(true);
        attachWidget(box);
    }

    QGroupBox* box;
    std::string caption;
    int borderStyle = 1;

    void applyCaption(const std::string& text) override
    {
        caption = text;
        box->setTitle(toQString(text));
    }
    bool isContainer() const override { return true; }

    void raiseClickOnRelease(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && box->rect().contains(e->position().toPoint()))
            raise(owner->Click);
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        if (name == "BorderStyle")
            static_cast<Frame&>(*owner).setBorderStyle(static_cast<int>(v.toInt()));
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        borderStyle = 1;
        box->setFlat(false);
        backColor = vbButtonFace;
        foreColor = vbButtonText;
        ControlImpl::resetToDesign();
    }
};

FrameImpl& frameImpl(const Frame& f) { return static_cast<FrameImpl&>(f.impl()); }

const ControlRegistration registerFrame(Kind::Frame, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new Frame(container, def));
});

} // namespace detail

Frame::Frame(Control* container, const ControlDef& def) : Control(std::make_unique<detail::FrameImpl>(container, def))
{}
Frame::~Frame() = default;

const std::string& Frame::Caption() const { return detail::frameImpl(*this).caption; }
void Frame::setCaption(const std::string& caption) { detail::frameImpl(*this).applyCaption(caption); }
int Frame::BorderStyle() const { return detail::frameImpl(*this).borderStyle; }
void Frame::setBorderStyle(int style)
{
    detail::frameImpl(*this).borderStyle = style;
    detail::frameImpl(*this).box->setFlat(style == 0);
}

} // namespace forms
