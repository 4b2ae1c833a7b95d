#pragma once

// The screen object and the event pump.

#include <chrono>

namespace forms {

class Control;
class Form;

class ScreenObject {
public:
    float TwipsPerPixelX() const { return 15.0f; }
    float TwipsPerPixelY() const { return 15.0f; }
    float Width() const;  // twips
    float Height() const; // twips
    // A pointer for the whole program (over every form); vbDefault lets each control's show.
    int MousePointer() const;
    void setMousePointer(int pointer);
    Form* ActiveForm() const;
    Control* ActiveControl() const;
};

ScreenObject& Screen();

// Processes the pending window events once; timers and input handlers may run inside it.
void DoEvents();
// Processes window events as they come for the whole duration (at least once), sleeping between
// them: the windows repaint and answer meanwhile, and the wait takes no processor time.
void DoEventsFor(std::chrono::milliseconds duration);

} // namespace forms
