#include "common/auto_save_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/forms/file_list_box.h"
#include "platform/forms/system.h"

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
    // Past the highest number in use, not into a gap: a gap is a picture already pruned, and a name
    // there would be the oldest of its second and pruned next.
    std::size_t highest = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(stamp) || !IsAutoSaveName(name))
            continue;
        const std::string_view suffix = std::string_view(name).substr(stamp.size(), name.size() - stamp.size() - 4);
        std::size_t number = 1;
        if (!suffix.empty() &&
            std::from_chars(suffix.data() + 1, suffix.data() + suffix.size(), number).ec != std::errc())
            continue;
        highest = std::max(highest, number);
    }
    return highest == 0 ? stamp + ".jpg" : stamp + "_" + std::to_string(highest + 1) + ".jpg";
}

namespace {

// The order names were written in: by stamp, then by the "_n" suffix as a number (none is the
// first), so that "_10" comes after "_9" although it sorts before "_2". A suffix has no leading
// zero, so the shorter one is the smaller number, and of equal lengths the one sorting first.
std::tuple<std::string_view, std::size_t, std::string_view> writingOrder(std::string_view name)
{
    constexpr std::size_t kStampLength = 12;
    const std::string_view suffix = name.substr(kStampLength, name.size() - kStampLength - 4);
    return {name.substr(0, kStampLength), suffix.size(), suffix};
}

} // namespace

std::vector<int> AutoSavePositions(const forms::FileListBox& list)
{
    std::vector<std::pair<std::string, int>> pictures;
    for (int i = 0; i < list.ListCount(); ++i)
        if (std::string name = list.List(i); IsAutoSaveName(name))
            pictures.emplace_back(std::move(name), i);
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const auto& a, const auto& b) { return writingOrder(a.first) < writingOrder(b.first); });
    std::vector<int> positions;
    positions.reserve(pictures.size());
    for (const auto& picture : pictures)
        positions.push_back(picture.second);
    return positions;
}

std::string WithTrailingSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string AutoSaveFolderPath(const std::string& kept)
{
    if (kept.empty() || kept.front() == '/')
        return kept;
    return WithTrailingSlash(forms::App::Path()) + kept;
}

} // namespace pictavo
