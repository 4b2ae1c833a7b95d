// Routines of the type filters, the icon view and the system picture loader, in the least form
// the browser, the directory shortcuts and the loaders need.

#include <string>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "platform/forms/screen.h"
#include "windows/form_main.h"

namespace pictavo {

void Library::ResetDirButtons()
{
    for (int number = 1; number <= 8; ++number) {
        skipOnError([&] { dirButton(number).setCaption("Dir " + std::to_string(number)); });
        skipOnError([&] { dirButton(number).setFontBold(false); });
    }
    forms::DoEvents();
}

// As for a program file without icons: the count reads 0 and the thumbnails stay as they are.
void Library::ShowFileIcons()
{
    skipOnError([&] { form_.Label39.setCaption("0"); });
    skipOnError([&] { form_.Label39.setBackColor(ColourChosen); });
    state_.library.mIconIndex = 0;
}

forms::Picture Library::LoadSystemPicture(const std::string& path) { return forms::LoadPicture(path); }

} // namespace pictavo
