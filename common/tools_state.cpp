// The tools' state read back: the current colour from its text.

#include "common/tools_state.h"

#include "common/number_text.h"
#include "platform/forms/units.h"

namespace pictavo {

std::optional<forms::Colour> ToolsState::currentColour() const
{
    const std::optional<double> number = NumberInText(gTextSettings[7], BlankText::NoNumber);
    if (!number)
        return std::nullopt;
    const int whole = forms::roundHalfEven(*number);
    if (whole < 0 || whole > kLargestRgb)
        return std::nullopt;
    return static_cast<forms::Colour>(whole);
}

} // namespace pictavo
