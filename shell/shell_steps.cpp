/*
 * Stateless conversions between stored values or bytes and the text shown for them. A file's bytes
 * are tested with isUtf8, and those that fail go through latin1ToUtf8 for display and utf8ToLatin1
 * on the way back.
 */
#include "shell/shell_steps.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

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

bool somethingAt(const std::string& path)
{
    std::error_code error;
    // The link itself is examined, not its target. A failure other than "not found", such as a
    // folder that may not be read, counts as something there, so storePictureTable leaves that
    // file alone.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

std::optional<bool> booleanOf(const std::string& text)
{
    std::string lower = text;
    // Taken as unsigned char because tolower is undefined for negative values, which letters
    // beyond ASCII can be.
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

bool isUtf8(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte's top bits give the length; a stray continuation byte (0x80 to 0xBF) or
        // 0xF8 and above gives 0 and fails.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size())
            return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Smallest code each length may carry, indexed by length: C0 80 decodes to 0, below 0x80,
        // and is refused as overlong. E2 82 AC gives 0x20AC, which passes.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::string latin1ToUtf8(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            text += c;
        } else {
            // 0xE9 becomes C3 A9: the top two bits go into the lead byte, the low six into the
            // next.
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

// Expects valid UTF-8. Leads C2 and C3 cover exactly U+0080 to U+00FF, so C3 A9 gives 0xE9 again;
// one letter beyond that gives up the whole text, and writeMessages then keeps it as UTF-8.
std::optional<std::string> utf8ToLatin1(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            bytes += text[i];
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < text.size()) {
            bytes += static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace pictavo::shell
