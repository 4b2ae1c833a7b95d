#include "platform/twain/twain_control.h"

#include "platform/forms/clipboard.h"
#include "platform/forms/control_impl.h"
#include "platform/forms/dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/twain/sane_session.h"

namespace twain {

namespace detail {

constexpr const char* kSelectSourceTitle = "Select Source";
constexpr const char* kNoSourceMessage = "No scanner or camera found.";

class TwainImpl : public forms::detail::ControlImpl {
public:
    TwainImpl(forms::Control* container, const forms::ControlDef& def) : ControlImpl(forms::Kind::Twain, container, def)
    {
        visible = false;
    }

    std::string source;

    void placeWidget() override {}
    void applyVisible() override {}

    void resetToDesign() override
    {
        source.clear();
        ControlImpl::resetToDesign();
    }
};

TwainImpl& twainImpl(const TwainControl& c) { return static_cast<TwainImpl&>(c.impl()); }

const forms::detail::ControlRegistration registerTwain(forms::Kind::Twain, [](forms::Control* container,
                                                                              const forms::ControlDef& def) {
    return std::unique_ptr<forms::Control>(new TwainControl(container, def));
});

// The picture as a bitmap the clipboard copies; the caller deletes it.
gdi::HBITMAP bitmapOf(const ScannedPicture& picture)
{
    const gdi::HBITMAP bitmap = gdi::CreateBitmap(picture.width, picture.height, 1, 32, picture.words.data());
    if (!bitmap)
        throw forms::Error(forms::errInvalidPicture, "No memory for the scanned picture");
    return bitmap;
}

} // namespace detail

TwainControl::TwainControl(forms::Control* container, const forms::ControlDef& def)
    : Control(std::make_unique<detail::TwainImpl>(container, def))
{}

TwainControl::~TwainControl() = default;

const std::string& TwainControl::SourceName() const { return detail::twainImpl(*this).source; }

void TwainControl::SelectSource()
{
    std::vector<detail::DeviceInfo> devices;
    {
        const detail::SaneSession sane;
        devices = sane.devices();
    }
    if (devices.empty()) {
        forms::MsgBox(detail::kNoSourceMessage, forms::vbExclamation, detail::kSelectSourceTitle);
        return;
    }
    forms::ListDialogRequest request{detail::kSelectSourceTitle, "Sources:", {}, 0};
    std::string& source = detail::twainImpl(*this).source;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // The device's name keeps two devices of the same model apart.
        request.items.push_back(devices[i].description + " (" + devices[i].name + ")");
        if (devices[i].name == source)
            request.selected = static_cast<int>(i);
    }
    if (const std::optional<int> chosen = forms::Dialogs()->listDialog(request))
        source = devices[static_cast<std::size_t>(*chosen)].name;
}

void TwainControl::AcquireToClipboard()
{
    const detail::SaneSession sane;
    std::string device = SourceName();
    if (device.empty()) {
        const std::vector<detail::DeviceInfo> devices = sane.devices();
        if (devices.empty())
            throw forms::Error(forms::errDeviceUnavailable, detail::kNoSourceMessage);
        device = devices.front().name;
    }
    const gdi::HBITMAP bitmap = detail::bitmapOf(sane.scan(device));
    const bool copied = forms::Clipboard::SetData(bitmap);
    gdi::DeleteObject(bitmap);
    if (!copied)
        throw forms::Error(forms::errInvalidPicture, "The scanned picture could not be put on the clipboard");
}

} // namespace twain
