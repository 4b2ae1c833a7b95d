#include "platform/forms/file_pattern.h"

#include <algorithm>

namespace forms {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Iterative matcher with one back-track point: linear in practice, no recursion on long names.
bool matchFolded(std::string_view wild, std::string_view name)
{
    std::size_t w = 0, n = 0;
    std::size_t starW = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (w < wild.size() && (wild[w] == '?' || lower(wild[w]) == lower(name[n]))) {
            ++w;
            ++n;
        } else if (w < wild.size() && wild[w] == '*') {
            starW = w++;
            starN = n;
        } else if (starW != std::string_view::npos) {
            w = starW + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (w < wild.size() && wild[w] == '*')
        ++w;
    return w == wild.size();
}

} // namespace

FilePattern::FilePattern(std::string_view patterns) : text_(patterns)
{
    std::size_t start = 0;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        if (end == std::string_view::npos)
            end = patterns.size();
        if (end > start)
            wildCards_.emplace_back(patterns.substr(start, end - start));
        start = end + 1;
    }
}

bool FilePattern::Matches(std::string_view fileName) const
{
    if (wildCards_.empty())
        return true; // an empty pattern filters nothing
    return std::any_of(wildCards_.begin(), wildCards_.end(),
                       [&](const std::string& wild) { return MatchesWildCard(wild, fileName); });
}

bool MatchesWildCard(std::string_view wildCard, std::string_view fileName)
{
    if (wildCard == "*.*")
        return true;
    return matchFolded(wildCard, fileName);
}

bool NameLess(std::string_view a, std::string_view b)
{
    const auto folded = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
    });
    if (folded)
        return true;
    const auto foldedReverse = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
    });
    if (foldedReverse)
        return false;
    return a < b;
}

} // namespace forms
