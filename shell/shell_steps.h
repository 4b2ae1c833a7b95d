#pragma once

// Helpers of the shell's handlers: values shown as text and read back.

#include <optional>
#include <string>

#include "common/variant.h"

namespace pictavo::shell {

// A value shown as text: numbers as the item forms write them, True/False, empty as "".
std::string textOf(const Variant& value);

// Whether anything stands at path: a file of any kind, a folder, a link (even to nothing).
bool somethingAt(const std::string& path);

// "True"/"False" or a number (non-zero is True); nullopt for anything else.
std::optional<bool> booleanOf(const std::string& text);

// Text files of the program folder hold bytes: UTF-8, or from older systems one byte a letter.
// Shown as UTF-8; a file that is not UTF-8 is read one letter a byte (as Latin-1) so that every
// letter shows and comes back as the same byte.
bool isUtf8(const std::string& bytes);
std::string latin1ToUtf8(const std::string& bytes);
// The text as one byte a letter again; nullopt when it holds a letter beyond Latin-1.
std::optional<std::string> utf8ToLatin1(const std::string& text);

} // namespace pictavo::shell
