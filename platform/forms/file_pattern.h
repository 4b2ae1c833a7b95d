#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// A file-name filter of wild cards separated by ";" ("*.bmp;*.jpg;*tga"). "*" stands for any run of
// characters, "?" for one. Letter case is ignored, as the file lists always did.
class FilePattern {
public:
    explicit FilePattern(std::string_view patterns = "*.*");

    bool Matches(std::string_view fileName) const;
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::vector<std::string> wildCards_;
};

// One wild card against one name, ignoring letter case. "*.*" matches every name, also one without a dot.
bool MatchesWildCard(std::string_view wildCard, std::string_view fileName);

// Case-insensitive name order of the file and folder lists; names equal but for case keep a fixed order.
bool NameLess(std::string_view a, std::string_view b);

} // namespace forms
