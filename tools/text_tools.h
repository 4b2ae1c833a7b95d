#pragma once

// Text and drawing tools on the main window.

#include "tools/tools.h"

namespace pictavo {

class FormMain;

class TextTools : public Tools {
public:
    explicit TextTools(FormMain& form);

    // The four saved-font buttons back to their resting colour.
    void fontbutton();

    // Handlers not built yet: they do nothing here and are virtual so that a stand-in can take
    // their place.
    virtual void Label36_Click() {}            // Try of the text style
    virtual void Option1_Click() {}            // "Text" mode
    virtual void Label32_Click() {}            // PatFil on or off
    virtual void Label38_Click() {}            // ColFill on or off
    virtual void Command13_Click() {}          // image-processing panel
    virtual void changefont_Click() {}
    virtual void savefontandcolor_Click() {}
    virtual void savecolor_Click() {}

private:
    void wireEvents();

    FormMain& form_;
};

} // namespace pictavo
