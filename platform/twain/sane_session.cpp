// SANE for one acquisition call: the devices found and the settings a device offers.

#include "platform/twain/sane_session.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace twain::detail {
namespace {

forms::Error deviceError(const std::string& what, SANE_Status status)
{
    return forms::Error(forms::errDeviceUnavailable, what + ": " + sane_strstatus(status));
}

// SANE strings may be null, and building a std::string from a null pointer is undefined.
std::string text(SANE_String_Const s) { return s ? std::string(s) : std::string(); }

// Joins the parts that are not empty with single spaces: no vendor, model "X1" and type "flatbed
// scanner" give "X1 flatbed scanner". A device that tells nothing of itself is shown by its name.
std::string describe(const SANE_Device& device)
{
    std::string description = text(device.vendor);
    for (const std::string& part : {text(device.model), text(device.type)})
        if (!part.empty())
            description += (description.empty() ? "" : " ") + part;
    return description.empty() ? text(device.name) : description;
}

// An open device, only to read its options: no scan is started here.
class OpenDevice {
public:
    explicit OpenDevice(const std::string& name)
    {
        // When this throws, the destructor does not run, so sane_close gets only a handle that
        // sane_open filled in.
        if (const SANE_Status status = sane_open(name.c_str(), &handle_); status != SANE_STATUS_GOOD)
            throw deviceError("Cannot open the scanner " + name, status);
    }
    ~OpenDevice() { sane_close(handle_); }
    // A copy would close the same handle a second time.
    OpenDevice(const OpenDevice&) = delete;
    OpenDevice& operator=(const OpenDevice&) = delete;

    // The option by that name that the operator can set now; nullptr when there is none.
    const SANE_Option_Descriptor* option(const char* name, SANE_Int& number) const
    {
        // Option 0 holds the number of options, so the search begins at 1. Past the last option
        // SANE gives a null descriptor, which ends the loop.
        for (SANE_Int n = 1;; ++n) {
            const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, n);
            if (d == nullptr)
                return nullptr;
            if (d->name != nullptr && std::strcmp(d->name, name) == 0) {
                number = n;
                const bool usable = SANE_OPTION_IS_ACTIVE(d->cap) && SANE_OPTION_IS_SETTABLE(d->cap);
                // The first option of that name settles the search. An inactive or read-only one
                // counts as none, even though number has been set by then.
                return usable ? d : nullptr;
            }
        }
    }

    // Reads the present value first and then the bounds, and sets the offered flag only when both
    // are there. Each early return therefore leaves the setting out of the request.
    forms::ScanNumber number(const char* name, SANE_Unit* unit = nullptr) const
    {
        SANE_Int n = 0;
        const SANE_Option_Descriptor* d = option(name, n);
        forms::ScanNumber offered;
        // The size must be exactly one word, because SANE writes the whole option into the single
        // word below; an option holding an array would run past it.
        if (d == nullptr || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) || d->size != sizeof(SANE_Word))
            return offered;
        // Fixed-point words carry 16 fraction bits: 19660800 / 65536 is 300.
        const auto toNumber = [d](SANE_Word w) { return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(w) : double(w); };
        SANE_Word value = 0;
        if (sane_control_option(handle_, n, SANE_ACTION_GET_VALUE, &value, nullptr) != SANE_STATUS_GOOD)
            return offered;
        offered.value = toNumber(value);
        if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range != nullptr) {
            offered.min = toNumber(d->constraint.range->min);
            offered.max = toNumber(d->constraint.range->max);
            offered.step = toNumber(d->constraint.range->quant);
        } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list != nullptr) {
            // The first word of the list is its count, not a choice: {3, 75, 150, 300} offers 75,
            // 150 and 300.
            for (SANE_Int i = 1; i <= d->constraint.word_list[0]; ++i)
                offered.choices.push_back(toNumber(d->constraint.word_list[i]));
        } else {
            return offered; // a number without bounds is no setting for a box
        }
        offered.offered = true;
        // The unit is written only for an offered setting, so otherwise the caller's default
        // stands.
        if (unit != nullptr)
            *unit = d->unit;
        return offered;
    }

    void modes(forms::ScanSettingsRequest& request) const
    {
        SANE_Int n = 0;
        const SANE_Option_Descriptor* d = option(SANE_NAME_SCAN_MODE, n);
        if (d == nullptr || d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST ||
            d->size <= 0)
            return;
        // The extra byte keeps the text terminated even when the backend fills all of d->size.
        std::vector<char> value(static_cast<std::size_t>(d->size) + 1, '\0');
        if (sane_control_option(handle_, n, SANE_ACTION_GET_VALUE, value.data(), nullptr) != SANE_STATUS_GOOD)
            return;
        // The list, closed by a null pointer, is copied only after the present mode was read, so
        // the request gets both or neither.
        for (SANE_String_Const const* mode = d->constraint.string_list; mode != nullptr && *mode != nullptr; ++mode)
            request.modes.emplace_back(*mode);
        request.mode = value.data();
    }

private:
    SANE_Handle handle_ = nullptr;
};

} // namespace

SaneSession::SaneSession()
{
    SANE_Int version = 0;
    // A throw here skips the destructor, so sane_exit is called only after a sane_init that
    // succeeded.
    if (const SANE_Status status = sane_init(&version, nullptr); status != SANE_STATUS_GOOD)
        throw deviceError("Scanners cannot be used", status);
}

SaneSession::~SaneSession() { sane_exit(); }

std::vector<DeviceInfo> SaneSession::devices() const
{
    const SANE_Device** list = nullptr;
    // SANE_FALSE means not only local devices, so those on the network are listed too. The list
    // belongs to SANE and lasts only until a later call replaces it, which is why names and
    // descriptions are copied into strings.
    if (const SANE_Status status = sane_get_devices(&list, SANE_FALSE); status != SANE_STATUS_GOOD)
        throw deviceError("The scanners cannot be listed", status);
    std::vector<DeviceInfo> found;
    for (const SANE_Device** device = list; device != nullptr && *device != nullptr; ++device)
        if ((*device)->name != nullptr)
            found.push_back({(*device)->name, describe(**device)});
    return found;
}

forms::ScanSettingsRequest SaneSession::offeredSettings(const std::string& deviceName) const
{
    // Opening needs the sane_init done by this session's constructor. The device is closed again
    // on return, also when reading its options throws.
    const OpenDevice device(deviceName);
    forms::ScanSettingsRequest request;
    device.modes(request);
    request.resolution = device.number(SANE_NAME_SCAN_RESOLUTION);
    // The left edge's unit stands for all four edges. It stays millimetres when the device offers
    // no left edge.
    SANE_Unit unit = SANE_UNIT_MM;
    request.left = device.number(SANE_NAME_SCAN_TL_X, &unit);
    request.top = device.number(SANE_NAME_SCAN_TL_Y);
    request.right = device.number(SANE_NAME_SCAN_BR_X);
    request.bottom = device.number(SANE_NAME_SCAN_BR_Y);
    request.areaUnit = unit == SANE_UNIT_PIXEL ? "pixels" : "mm";
    return request;
}

} // namespace twain::detail
