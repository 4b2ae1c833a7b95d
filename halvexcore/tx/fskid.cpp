#include "halvexcore/tx/fskid.h"

#include <cctype>

namespace halvex::tx {

std::vector<int> fskIdWords(std::string_view call)
{
    std::vector<int> words = {0x20, 0x2A};
    for (char ch : call) {
        const int c = std::toupper(static_cast<unsigned char>(ch));
        if (c >= 0x20 && c <= 0x5F)
            words.push_back(c - 0x20);
    }
    words.push_back(0x01);
    return words;
}

void appendFskId(Program& program, std::string_view call)
{
    for (int word : fskIdWords(call))
        for (int bit = 0; bit < 6; ++bit)
            program.tone(kFskBitMs, (word >> bit) & 1 ? kFskOneHz : kFskZeroHz);
}

} // namespace halvex::tx
