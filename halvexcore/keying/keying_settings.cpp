// The keying settings' names in the settings file and their ranges.

#include "halvexcore/keying/keying_settings.h"

#include <algorithm>
#include <iterator>

namespace halvex::keying {
namespace {

struct Named {
    Method method;
    const char* name;
};
constexpr Named kNames[] = {{Method::None, "none"},      {Method::Rts, "rts"}, {Method::Dtr, "dtr"},
                            {Method::RtsDtr, "rts+dtr"}, {Method::Cat, "cat"}, {Method::Rigctld, "rigctld"}};

} // namespace

const char* methodName(Method method)
{
    for (const Named& n : kNames)
        if (n.method == method)
            return n.name;
    return "none";
}

// The match is exact and case-sensitive: "rts+dtr" gives RtsDtr, "RTS" gives nullopt, so the
// caller decides what an unknown name means.
std::optional<Method> methodNamed(std::string_view name)
{
    for (const Named& n : kNames)
        if (name == n.name)
            return n.method;
    return std::nullopt;
}

// Out-of-range delays go to the nearest limit (2500 becomes 2000, -5 becomes 0), but a speed
// missing from kRigSpeeds, such as 14400, falls back to 9600. A model number has no upper limit
// here; HamlibKeyer reports one that Hamlib rejects.
KeyingSettings clampKeying(KeyingSettings s)
{
    s.leadMs = std::clamp(s.leadMs, 0, kMaxKeyingDelayMs);
    s.tailMs = std::clamp(s.tailMs, 0, kMaxKeyingDelayMs);
    if (s.rigModel < 1)
        s.rigModel = 1;
    if (std::find(std::begin(kRigSpeeds), std::end(kRigSpeeds), s.rigSpeed) == std::end(kRigSpeeds))
        s.rigSpeed = 9600;
    return s;
}

} // namespace halvex::keying
