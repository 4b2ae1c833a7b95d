/*
 * Fills in the missing font name and size in the layout rows of controls that show text; a row's
 * own values stay.
 */
#include "shell/window_font.h"

#include <algorithm>

namespace pictavo {
namespace {

// Picture boxes keep the default font: the canvas prints with the text tool's own font.
bool showsText(forms::Kind kind)
{
    switch (kind) {
    case forms::Kind::CommandButton:
    case forms::Kind::CheckBox:
    case forms::Kind::OptionButton:
    case forms::Kind::Label:
    case forms::Kind::TextBox:
    case forms::Kind::ComboBox:
    case forms::Kind::ListBox:
    case forms::Kind::Frame:
    case forms::Kind::DriveListBox:
    case forms::Kind::DirListBox:
    case forms::Kind::FileListBox:
        return true;
    default:
        return false;
    }
}

} // namespace

void useWindowFont(forms::FormLayout& layout)
{
    for (forms::ControlDef& row : layout.controls) {
        if (!showsText(row.kind))
            continue;
        const bool own = std::any_of(row.props.begin(), row.props.end(),
                                     [](const forms::Property& p) { return p.name == "FontName"; });
        // Name and size are checked apart: a row that sets just its size still gets Arial in
        // front.
        if (!own)
            row.props.insert(row.props.begin(), {"FontName", "Arial"});
        const bool ownSize = std::any_of(row.props.begin(), row.props.end(),
                                         [](const forms::Property& p) { return p.name == "FontSize"; });
        // The row holds at least a FontName by now, so begin() + 1 is valid; a row that had
        // neither property now starts with FontName, FontSize.
        if (!ownSize)
            row.props.insert(row.props.begin() + 1, {"FontSize", 8});
    }
}

} // namespace pictavo
