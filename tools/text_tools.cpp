#include "tools/text_tools.h"

#include "common/tool_colours.h"
#include "windows/form_main.h"

namespace pictavo {

TextTools::TextTools(FormMain& form) : form_(form) { wireEvents(); }

void TextTools::wireEvents()
{
    form_.Label36.Click = [this] { Label36_Click(); };
    form_.Option1.Click = [this] { Option1_Click(); };
    form_.Label32.Click = [this] { Label32_Click(); };
    form_.Label38.Click = [this] { Label38_Click(); };
    form_.Command13.Click = [this] { Command13_Click(); };
    form_.changefont.Click = [this] { changefont_Click(); };
    form_.savefontandcolor.Click = [this] { savefontandcolor_Click(); };
    form_.savecolor.Click = [this] { savecolor_Click(); };
}

void TextTools::fontbutton()
{
    for (forms::CommandButton* button : {&form_.Command21, &form_.Command23, &form_.Command24, &form_.Command25})
        button->setBackColor(ColourIdle);
}

} // namespace pictavo
