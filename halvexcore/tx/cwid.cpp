#include "halvexcore/tx/cwid.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace halvex::tx {
namespace {

constexpr std::array<std::pair<char, std::string_view>, 54> kMorse = {{
    {'A', ".-"},     {'B', "-..."},   {'C', "-.-."},   {'D', "-.."},     {'E', "."},       {'F', "..-."},
    {'G', "--."},    {'H', "...."},   {'I', ".."},     {'J', ".---"},    {'K', "-.-"},     {'L', ".-.."},
    {'M', "--"},     {'N', "-."},     {'O', "---"},    {'P', ".--."},    {'Q', "--.-"},    {'R', ".-."},
    {'S', "..."},    {'T', "-"},      {'U', "..-"},    {'V', "...-"},    {'W', ".--"},     {'X', "-..-"},
    {'Y', "-.--"},   {'Z', "--.."},   {'0', "-----"},  {'1', ".----"},   {'2', "..---"},   {'3', "...--"},
    {'4', "....-"},  {'5', "....."},  {'6', "-...."},  {'7', "--..."},   {'8', "---.."},   {'9', "----."},
    {'.', ".-.-.-"}, {',', "--..--"}, {'?', "..--.."}, {'\'', ".----."}, {'!', "-.-.--"},  {'/', "-..-."},
    {'(', "-.--."},  {')', "-.--.-"}, {'&', ".-..."},  {':', "---..."},  {';', "-.-.-."},  {'=', "-...-"},
    {'+', ".-.-."},  {'-', "-....-"}, {'_', "..--.-"}, {'"', ".-..-."},  {'$', "...-..-"}, {'@', ".--.-."},
}};

} // namespace

std::string_view morseOf(char ch)
{
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const auto& [c, code] : kMorse)
        if (c == up)
            return code;
    return {};
}

void appendCwId(Program& program, std::string_view call, double toneHz, double wpm)
{
    // Each element is longer by one edge and each gap shorter by one, so that the half-amplitude
    // points of the shaped edges fall on the nominal Morse timing.
    const double dot = 1200.0 / wpm;
    const double edge = std::min(kCwEdgeMs, dot / 2.0);
    program.silence(kCwLeadMs - edge / 2.0);
    bool firstLetter = true;
    bool wordGapPending = false;
    for (char ch : call) {
        if (ch == ' ') {
            wordGapPending = !firstLetter;
            continue;
        }
        const std::string_view code = morseOf(ch);
        if (code.empty())
            continue;
        if (!firstLetter)
            program.silence((wordGapPending ? 7.0 : 3.0) * dot - edge);
        wordGapPending = false;
        firstLetter = false;
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (i > 0)
                program.silence(dot - edge);
            program.keyed((code[i] == '-' ? 3.0 * dot : dot) + edge, toneHz);
        }
    }
    program.silence(kCwTrailMs - edge / 2.0);
}

} // namespace halvex::tx
