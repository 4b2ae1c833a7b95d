/*
 * Turns text into a Choice, and a Choice into an open device. The two parsers only sort strings
 * and touch no device. openDevice() builds the device through deviceFor() and then asks it for its
 * failure(), so a problem found while opening and one the device reports itself both end in
 * loopbackInstead().
 */
#include "halvexcore/audio/selection.h"

#include "halvexcore/audio/file_device.h"
#include "halvexcore/audio/loopback_device.h"
#include "halvexcore/audio/sound_system.h"

namespace halvex::audio {
namespace {

constexpr const char* kFilePrefix = "file:";

bool isFile(const std::string& s) { return s.rfind(kFilePrefix, 0) == 0; }

} // namespace

Choice parseChoice(const std::string& text)
{
    if (text == "loopback")
        return {Choice::Kind::Loopback, {}, {}};
    if (isFile(text)) {
        const std::string rest = text.substr(5);
        // The first comma splits, so an input path cannot hold one: "file:a.wav,b.wav" gives a.wav
        // and b.wav, and "file:,b.wav" leaves the input empty.
        const auto comma = rest.find(',');
        if (comma == std::string::npos)
            return {Choice::Kind::Files, rest, {}};
        return {Choice::Kind::Files, rest.substr(0, comma), rest.substr(comma + 1)};
    }
    return {Choice::Kind::SoundCard, text, text};
}

Choice choiceFromSettings(const std::string& input, const std::string& output)
{
    if (input == "loopback" || output == "loopback")
        return {Choice::Kind::Loopback, {}, {}};
    // Each setting carries one path, taken whole after the prefix, so a comma here belongs to the
    // path.
    if (isFile(input) || isFile(output))
        return {Choice::Kind::Files, isFile(input) ? input.substr(5) : "", isFile(output) ? output.substr(5) : ""};
    return {Choice::Kind::SoundCard, input, output};
}

namespace {

Opened deviceFor(const Choice& choice, double rate)
{
    switch (choice.kind) {
    case Choice::Kind::Loopback: return {std::make_unique<LoopbackDevice>(), {}};
    case Choice::Kind::Files: return {std::make_unique<FileDevice>(choice.input, choice.output, rate), {}};
    case Choice::Kind::SoundCard: return soundSystem().open(choice.input, choice.output, rate);
    }
    return {};
}

} // namespace

Opened openDevice(const Choice& choice, double rate)
{
    Opened opened = deviceFor(choice, rate);
    // The device is asked only when opening gave no reason, so an earlier reason is not
    // overwritten.
    if (opened.problem.empty() && opened.device)
        opened.problem = opened.device->failure();
    if (opened.problem.empty())
        return opened;
    // A device that failed is closed before the loopback device stands in for it.
    opened.device.reset();
    Opened loopback = loopbackInstead(opened.problem);
    // loopbackInstead() builds a fresh result from the text alone, so this flag has to be carried
    // over by hand.
    loopback.noSoundDevice = opened.noSoundDevice;
    return loopback;
}

Opened loopbackInstead(const std::string& problem)
{
    return {std::make_unique<LoopbackDevice>(), problem + ": the loopback device is used"};
}

} // namespace halvex::audio
