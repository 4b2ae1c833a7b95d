// The tools' state read back: a drawing colour from its text.

#include "common/tools_state.h"

#include "common/number_text.h"
#include "platform/forms/units.h"

namespace pictavo {

std::optional<forms::Colour> ColourInText(const std::string& text)
{
    constexpr int kLargestRgb = 0xFFFFFF;
    const std::optional<double> number = NumberInText(text, BlankText::NoNumber);
    if (!number)
        return std::nullopt;
    const int whole = forms::roundHalfEven(*number);
    if (whole < 0 || whole > kLargestRgb)
        return std::nullopt;
    return static_cast<forms::Colour>(whole);
}

std::optional<forms::Colour> ToolsState::currentColour() const { return ColourInText(gTextSettings[7]); }

} // namespace pictavo
