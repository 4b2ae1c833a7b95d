// A small window of the forms layer, built from a layout table, for `make run` until the main
// window exists.

#include <string>

#include "platform/forms/forms.h"

using namespace forms;

namespace {

// Each row gives kind, name, array index, parent, left, top, width, height and caption, then any
// extra properties. Index -1 marks a lone control, while the optPen rows share one name and take 0
// to 2. A parent's row comes before its children's, and a child's position counts from its parent.
// The client size is in twips although the controls use pixels: at 15 twips per pixel, 6000 x 4200
// is 400 x 280, which just holds Frame1 (right edge 338 + 60 = 398).
FormLayout demoLayout()
{
    return FormLayout{
        "FormDemo",
        "Pictavo",
        {{"ClientWidth", 6000}, {"ClientHeight", 4200}, {"ScaleMode", vbPixels}, {"StartUpPosition", 2}},
        {
            {Kind::Menu, "file", -1, "FormDemo", 0, 0, 0, 0, "&File"},
            {Kind::Menu, "exits", -1, "file", 0, 0, 0, 0, "E&xit"},
            {Kind::PictureBox,
             "Picture1",
             -1,
             "FormDemo",
             8,
             8,
             324,
             240,
             "",
             {{"AutoRedraw", true}, {"ScaleMode", vbPixels}, {"BackColor", 0x000000}}},
            {Kind::Frame, "Frame1", -1, "FormDemo", 338, 8, 60, 90, "Pen"},
            {Kind::OptionButton, "optPen", 0, "Frame1", 4, 18, 54, 20, "Red", {{"Value", true}}},
            {Kind::OptionButton, "optPen", 1, "Frame1", 4, 40, 54, 20, "Green"},
            {Kind::OptionButton, "optPen", 2, "Frame1", 4, 62, 54, 20, "Blue"},
            {Kind::CommandButton, "Command1", -1, "FormDemo", 340, 104, 56, 24, "Clear"},
            {Kind::CheckBox, "Check1", -1, "FormDemo", 340, 134, 56, 20, "Thick"},
            {Kind::VScrollBar,
             "VScroll1",
             -1,
             "FormDemo",
             372,
             160,
             17,
             108,
             "",
             {{"Min", 1}, {"Max", 40}, {"Value", 8}}},
            {Kind::Label, "Label1", -1, "FormDemo", 340, 160, 30, 17, "8"},
            {Kind::TextBox, "Text1", -1, "FormDemo", 8, 252, 324, 21, "Type and press Enter"},
            {Kind::Timer, "Timer1", -1, "FormDemo", 0, 0, 0, 0, "", {{"Interval", 500}}},
        },
    };
}

class FormDemo : public Form {
public:
    // The base class is built from the layout first, so the lookups by name can bind; a control
    // renamed in the layout must be renamed here too. The handlers capture this, so the form must
    // stay at one address while they can run.
    FormDemo()
        : Form(demoLayout()),
          Picture1(control<PictureBox>("Picture1")),
          Command1(control<CommandButton>("Command1")),
          Check1(control<CheckBox>("Check1")),
          VScroll1(control<VScrollBar>("VScroll1")),
          Label1(control<Label>("Label1")),
          Text1(control<TextBox>("Text1")),
          Timer1(control<Timer>("Timer1")),
          exits(control<Menu>("exits")),
          optPen(controlArray<OptionButton>("optPen"))
    {
        // The last point follows the drag, while the press point stays put for the text that Text1
        // prints.
        Picture1.MouseDown = [this](int, int, float x, float y) {
            lastX_ = pressX_ = x;
            lastY_ = pressY_ = y;
            drawing_ = true;
        };
        Picture1.MouseMove = [this](int button, int, float x, float y) {
            if (!drawing_ || !(button & vbLeftButton))
                return;
            // Read for each segment, so a change of width or pen applies from the next movement
            // on.
            Picture1.setDrawWidth(Check1.Value() == vbChecked ? 3 : 1);
            Picture1.Line(lastX_, lastY_, x, y, penColour());
            lastX_ = x;
            lastY_ = y;
        };
        Picture1.MouseUp = [this](int, int, float, float) { drawing_ = false; };
        Command1.Click = [this] { Picture1.Cls(); };
        // The handler is set after the layout is applied, so the layout itself gives the label its
        // first "8" to match the scroll bar.
        VScroll1.Change = [this] { Label1.setCaption(std::to_string(VScroll1.Value())); };
        Text1.KeyPress = [this](int& key) {
            if (key != 13)
                return;
            Picture1.setFontSize(static_cast<float>(VScroll1.Value()));
            Picture1.setForeColor(penColour());
            Picture1.setCurrentX(pressX_); // where the mouse was last pressed
            Picture1.setCurrentY(pressY_);
            Picture1.Print(Text1.Text());
            // Key is a reference, so the caller gets 0 back instead of Enter.
            key = 0;
        };
        // The remainder keeps x within 0 to 319: tick 319 draws at the right, tick 320 at 0 again.
        // At 500 ms a dot, one pass takes 160 seconds.
        Timer1.TimerEvent = [this] { Picture1.PSet(static_cast<float>(tick_++ % 320), 234, vbWhite); };
        exits.Click = [this] { forms::Unload(*this); };
    }

    PictureBox& Picture1;
    CommandButton& Command1;
    CheckBox& Check1;
    VScrollBar& VScroll1;
    Label& Label1;
    TextBox& Text1;
    Timer& Timer1;
    Menu& exits;
    ControlArray<OptionButton> optPen;

private:
    Colour penColour() const
    {
        // Red is the fallback and its button is never tested; another pen needs its own test here.
        if (optPen(1).Value())
            return vbGreen;
        if (optPen(2).Value())
            return vbBlue;
        return vbRed;
    }
    float lastX_ = 0, lastY_ = 0;
    // Text entered before the first press is printed at 10, 10.
    float pressX_ = 10, pressY_ = 10;
    bool drawing_ = false;
    int tick_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    // Declared after the application, so it is also destroyed before it.
    FormDemo form;
    form.Show();
    return app.exec();
}
