#include "common/auto_save_names.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/forms/file_list_box.h"

namespace pictavo {

std::string TimeStampName(const std::tm& local)
{
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local);
    return text;
}

bool IsAutoSaveName(std::string_view name)
{
    constexpr std::string_view kEnding = ".jpg";
    if (name.size() < 12 + kEnding.size() || name.substr(name.size() - kEnding.size()) != kEnding)
        return false;
    for (std::size_t i = 0; i < 12; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    std::string_view suffix = name.substr(12, name.size() - 12 - kEnding.size());
    if (suffix.empty())
        return true;
    if (suffix.size() < 2 || suffix[0] != '_' || suffix[1] == '0')
        return false;
    for (char c : suffix.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string FreeAutoSaveName(const std::string& folder, const std::string& stamp)
{
    std::error_code ignored;
    std::string name = stamp + ".jpg";
    for (int n = 2; std::filesystem::exists(folder + name, ignored); ++n)
        name = stamp + "_" + std::to_string(n) + ".jpg";
    return name;
}

std::vector<int> AutoSavePositions(const forms::FileListBox& list)
{
    std::vector<int> positions;
    for (int i = 0; i < list.ListCount(); ++i)
        if (IsAutoSaveName(list.List(i)))
            positions.push_back(i);
    return positions;
}

} // namespace pictavo
