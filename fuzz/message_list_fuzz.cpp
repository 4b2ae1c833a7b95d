// The message list as the station reads it at start and takes a message from it: any bytes as the
// file, shown as UTF-8 and the message around carets anywhere in it, before and past either end.
// A file that is not UTF-8 must come back byte for byte when the list is written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "logbook/message_text.h"
#include "shell/shell_steps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    std::string shown = text;
    if (!pictavo::shell::isUtf8(text)) {
        shown = pictavo::shell::latin1ToUtf8(text);
        if (pictavo::shell::utf8ToLatin1(shown) != std::optional<std::string>(text))
            std::abort();
    }
    const int length = static_cast<int>(shown.size());
    for (const int caret : {-1, 0, 1, length / 3, length / 2, length - 1, length, length + 1, length + 2000})
        pictavo::MessageAround(shown, caret);
    return 0;
}
