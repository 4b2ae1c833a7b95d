// Hamlib's list of rig models.

#include "halvexcore/keying/rig_models.h"

#include "halvexcore/settings/settings.h"

#include <hamlib/rig.h>

#include <algorithm>
#include <mutex>

namespace halvex::keying {
namespace {

int addModel(const rig_caps* caps, rig_ptr_t data)
{
    auto& models = *static_cast<std::vector<RigModel>*>(data);
    models.push_back({static_cast<int>(caps->rig_model), std::string(caps->mfg_name) + " " + caps->model_name});
    return 1; // go on
}

// Loading the backends and sorting happen once, at the first call; the static's initialisation is
// thread-safe, and later calls read the same unchanging list. Traces are silenced before the
// backends load.
const std::vector<RigModel>& allModels()
{
    static const std::vector<RigModel> models = [] {
        quietHamlib();
        rig_load_all_backends();
        std::vector<RigModel> list;
        rig_list_foreach(addModel, &list);
        std::sort(list.begin(), list.end(), [](const RigModel& a, const RigModel& b) { return a.name < b.name; });
        return list;
    }();
    return models;
}

} // namespace

std::vector<RigModel> rigModels() { return allModels(); }

std::string rigModelName(int number)
{
    for (const RigModel& m : allModels())
        if (m.number == number)
            return m.name;
    return std::to_string(number);
}

int rigModelNumber(const std::string& text)
{
    // The last bracket is taken, so brackets inside a model name do no harm. For "Yaesu FT-991
    // (1035)", open is 13 and the size 19, which leaves 19 - 13 - 2 = 4 characters: "1035". Text
    // without a closing bracket at its end is parsed whole.
    const auto open = text.rfind('(');
    const std::string digits =
        open != std::string::npos && text.ends_with(')') ? text.substr(open + 1, text.size() - open - 2) : text;
    return parseSetting<int>(digits).value_or(0);
}

void quietHamlib()
{
    static std::once_flag once;
    std::call_once(once, [] { rig_set_debug(RIG_DEBUG_NONE); });
}

} // namespace halvex::keying
