#include "platform/twain/sane_session.h"

#include <sane/sane.h>

#include <array>
#include <string>

#include "platform/forms/types.h"

namespace twain::detail {
namespace {

forms::Error deviceError(const std::string& what, SANE_Status status)
{
    return forms::Error(forms::errDeviceUnavailable, what + ": " + sane_strstatus(status));
}

std::string text(SANE_String_Const s) { return s ? std::string(s) : std::string(); }

std::string describe(const SANE_Device& device)
{
    std::string description = text(device.vendor);
    for (const std::string& part : {text(device.model), text(device.type)})
        if (!part.empty())
            description += (description.empty() ? "" : " ") + part;
    return description.empty() ? text(device.name) : description;
}

FrameKind kindOf(SANE_Frame format)
{
    switch (format) {
    case SANE_FRAME_GRAY: return FrameKind::Grey;
    case SANE_FRAME_RGB: return FrameKind::Rgb;
    case SANE_FRAME_RED: return FrameKind::Red;
    case SANE_FRAME_GREEN: return FrameKind::Green;
    case SANE_FRAME_BLUE: return FrameKind::Blue;
    }
    throw forms::Error(forms::errInvalidPicture, "The scanner sent a frame of an unknown kind");
}

// An open device; closing also ends a scan still running.
class OpenDevice {
public:
    explicit OpenDevice(const std::string& name)
    {
        if (const SANE_Status status = sane_open(name.c_str(), &handle_); status != SANE_STATUS_GOOD)
            throw deviceError("Cannot open the scanner " + name, status);
    }
    ~OpenDevice()
    {
        sane_cancel(handle_);
        sane_close(handle_);
    }
    OpenDevice(const OpenDevice&) = delete;
    OpenDevice& operator=(const OpenDevice&) = delete;

    // A picture the platform would refuse is refused before the device starts, where the device
    // can say what it will send.
    void checkAnnouncedPicture() const
    {
        SANE_Parameters parameters{};
        if (sane_get_parameters(handle_, &parameters) == SANE_STATUS_GOOD)
            frameByteLimit(layoutOf(parameters));
    }

    // Starts the next frame and reads it whole; returns whether it was the last one.
    bool readFrame(FrameAssembler& frames) const
    {
        if (const SANE_Status status = sane_start(handle_); status != SANE_STATUS_GOOD)
            throw deviceError("The scan did not start", status);
        SANE_Parameters parameters{};
        if (const SANE_Status status = sane_get_parameters(handle_, &parameters); status != SANE_STATUS_GOOD)
            throw deviceError("The scanner gave no picture size", status);
        const FrameLayout layout = layoutOf(parameters);
        const std::size_t limit = frameByteLimit(layout);

        std::vector<std::uint8_t> bytes;
        std::array<SANE_Byte, 64 * 1024> chunk{};
        for (;;) {
            SANE_Int length = 0;
            const SANE_Status status = sane_read(handle_, chunk.data(), static_cast<SANE_Int>(chunk.size()), &length);
            if (status == SANE_STATUS_EOF)
                break;
            if (status != SANE_STATUS_GOOD)
                throw deviceError("The scan failed", status);
            if (length < 0 || static_cast<std::size_t>(length) > chunk.size() ||
                bytes.size() + static_cast<std::size_t>(length) > limit)
                throw forms::Error(forms::errInvalidPicture, "The scanner sent more than the picture it announced");
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + length);
        }
        frames.add(layout, bytes);
        return parameters.last_frame != SANE_FALSE;
    }

private:
    static FrameLayout layoutOf(const SANE_Parameters& p)
    {
        return {kindOf(p.format), p.depth, p.pixels_per_line, p.bytes_per_line, p.lines};
    }

    SANE_Handle handle_ = nullptr;
};

} // namespace

SaneSession::SaneSession()
{
    SANE_Int version = 0;
    if (const SANE_Status status = sane_init(&version, nullptr); status != SANE_STATUS_GOOD)
        throw deviceError("Scanners cannot be used", status);
}

SaneSession::~SaneSession() { sane_exit(); }

std::vector<DeviceInfo> SaneSession::devices() const
{
    const SANE_Device** list = nullptr;
    if (const SANE_Status status = sane_get_devices(&list, SANE_FALSE); status != SANE_STATUS_GOOD)
        throw deviceError("The scanners cannot be listed", status);
    std::vector<DeviceInfo> found;
    for (const SANE_Device** device = list; device != nullptr && *device != nullptr; ++device)
        if ((*device)->name != nullptr)
            found.push_back({(*device)->name, describe(**device)});
    return found;
}

ScannedPicture SaneSession::scan(const std::string& deviceName) const
{
    const OpenDevice device(deviceName);
    device.checkAnnouncedPicture();
    FrameAssembler frames;
    // A three-pass scanner sends red, green and blue one after the other; no device sends more.
    constexpr int kMostFrames = 3;
    for (int frame = 0; frame < kMostFrames; ++frame)
        if (device.readFrame(frames))
            return frames.picture();
    throw forms::Error(forms::errInvalidPicture, "The scanner sent more frames than a colour picture has");
}

} // namespace twain::detail
