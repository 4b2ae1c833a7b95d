// The acquisition control: the source chosen, the settings box before a scan, the scan in its
// helper process, and what is kept for the next start.

#include "platform/twain/twain_control.h"

#include <charconv>
#include <utility>

#include "platform/forms/atomic_file.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/control_impl.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/text_file.h"
#include "platform/forms/types.h"
#include "platform/gdi/gdi.h"
#include "platform/twain/kept_scan_settings.h"
#include "platform/twain/sane_session.h"
#include "platform/twain/scan_process.h"

namespace twain {

namespace detail {

constexpr const char* kSelectSourceTitle = "Select Source";
constexpr const char* kNoSourceMessage = "No scanner or camera found.";
constexpr const char* kSettingsTitle = "Scanner Settings";
constexpr const char* kProgressTitle = "Scanning";

class TwainImpl : public forms::detail::ControlImpl {
public:
    TwainImpl(forms::Control* container, const forms::ControlDef& def) : ControlImpl(forms::Kind::Twain, container, def)
    {
        visible = false;
    }

    KeptScanSettings kept;
    std::string settingsFile;

    // What is kept goes to its file at once; a file that cannot be written keeps the old choice
    // there, and this run keeps the new one.
    void store() const
    {
        if (!settingsFile.empty())
            forms::WriteFileAtomically(settingsFile, KeptSettingsText(kept));
    }

    void placeWidget() override {}
    void applyVisible() override {}

    void resetToDesign() override
    {
        kept = {};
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

// The source chosen, or the first device listed while none was chosen; without any device the
// operator is told so.
std::string deviceToScan(const SaneSession& sane, const std::string& source)
{
    if (!source.empty())
        return source;
    const std::vector<DeviceInfo> devices = sane.devices();
    if (devices.empty()) {
        forms::MsgBox(kNoSourceMessage, forms::vbExclamation, kSettingsTitle);
        throw forms::Error(forms::errDeviceUnavailable, kNoSourceMessage);
    }
    return devices.front().name;
}

// The scan in its helper while the progress box offers Cancel.
ScannedPicture scanWithProgress(const std::string& device, const OptionValues& options)
{
    const std::unique_ptr<forms::ProgressBox> progress =
        forms::Dialogs()->progressBox({kProgressTitle, "Scanning from " + device + " ..."});
    return ScanInHelper(device, options, *progress);
}

// The device's settings in its box, the kept ones offered where the device takes them; nullopt on
// Cancel.
std::optional<forms::ScanSettingsChoice> chooseSettings(forms::ScanSettingsRequest request, const std::string& device,
                                                        const KeptScanSettings& kept)
{
    if (kept.choice && kept.device == device)
        request = WithKeptChoice(std::move(request), *kept.choice);
    request.title = kSettingsTitle;
    request.device = device;
    return forms::Dialogs()->scanSettingsDialog(request);
}

std::string numberText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The choice as the helper sets it: the colour mode first, since it may change what the others
// can be, and only what the device offered.
OptionValues optionValues(const forms::ScanSettingsRequest& offered, const forms::ScanSettingsChoice& choice)
{
    OptionValues values;
    if (!offered.modes.empty())
        values.emplace_back("mode", choice.mode);
    const std::pair<const forms::ScanNumber*, std::pair<const char*, double>> numbers[] = {
        {&offered.resolution, {"resolution", choice.resolution}},
        {&offered.left, {"tl-x", choice.left}},
        {&offered.top, {"tl-y", choice.top}},
        {&offered.right, {"br-x", choice.right}},
        {&offered.bottom, {"br-y", choice.bottom}},
    };
    for (const auto& [number, setting] : numbers)
        if (number->offered)
            values.emplace_back(setting.first, numberText(setting.second));
    return values;
}

} // namespace detail

TwainControl::TwainControl(forms::Control* container, const forms::ControlDef& def)
    : Control(std::make_unique<detail::TwainImpl>(container, def))
{}

TwainControl::~TwainControl() = default;

const std::string& TwainControl::SourceName() const { return detail::twainImpl(*this).kept.source; }

void TwainControl::keepSettingsIn(const std::string& path)
{
    detail::TwainImpl& impl = detail::twainImpl(*this);
    impl.settingsFile = path;
    impl.kept = detail::ParseKeptSettings(forms::ReadWholeFile(path).value_or(""));
}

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
    detail::TwainImpl& impl = detail::twainImpl(*this);
    std::string& source = impl.kept.source;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // The device's name keeps two devices of the same model apart.
        request.items.push_back(devices[i].description + " (" + devices[i].name + ")");
        if (devices[i].name == source)
            request.selected = static_cast<int>(i);
    }
    if (const std::optional<int> chosen = forms::Dialogs()->listDialog(request)) {
        source = devices[static_cast<std::size_t>(*chosen)].name;
        impl.store();
    }
}

void TwainControl::AcquireToClipboard()
{
    detail::TwainImpl& impl = detail::twainImpl(*this);
    std::string device;
    forms::ScanSettingsRequest offered;
    std::optional<forms::ScanSettingsChoice> choice;
    {
        // SANE stays in this process only to list devices and read their options.
        const detail::SaneSession sane;
        device = detail::deviceToScan(sane, SourceName());
        offered = sane.offeredSettings(device);
        choice = detail::chooseSettings(offered, device, impl.kept);
    }
    if (!choice)
        throw forms::Error(detail::kScanCancelled, "The scan was cancelled");
    impl.kept.device = device;
    impl.kept.choice = *choice;
    impl.store();
    const detail::ScannedPicture picture = detail::scanWithProgress(device, detail::optionValues(offered, *choice));
    const gdi::HBITMAP bitmap = detail::bitmapOf(picture);
    const bool copied = forms::Clipboard::SetData(bitmap);
    gdi::DeleteObject(bitmap);
    if (!copied)
        throw forms::Error(forms::errInvalidPicture, "The scanned picture could not be put on the clipboard");
}

} // namespace twain
