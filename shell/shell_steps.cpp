#include "shell/shell_steps.h"

#include <algorithm>
#include <cctype>

#include "common/number_text.h"
#include "platform/forms/text_file.h"

namespace pictavo::shell {

std::string textOf(const Variant& value)
{
    switch (value.kind) {
    case Variant::Kind::Empty: return {};
    case Variant::Kind::Number: return forms::FormatNumber(value.number);
    case Variant::Kind::String: return value.text;
    case Variant::Kind::Boolean: return value.boolean ? "True" : "False";
    }
    return {};
}

std::optional<bool> booleanOf(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    if (text.empty())
        return std::nullopt;
    if (const std::optional<double> n = NumberInText(text, BlankText::NoNumber))
        return *n != 0;
    return std::nullopt;
}

} // namespace pictavo::shell
