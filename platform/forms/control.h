#pragma once

// The base of every control and form: name, place in a container, position in the container's
// scale, colours, font, pointer, drag icon, focus, and the events every kind shares.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/picture.h"
#include "platform/forms/property.h"
#include "platform/forms/types.h"

namespace forms {

class Form;

namespace detail {
class ControlImpl;
}

enum class Kind {
    Form,
    CommandButton,
    CheckBox,
    OptionButton,
    Label,
    TextBox,
    ComboBox,
    ListBox,
    PictureBox,
    ImageBox,
    Frame,
    HScrollBar,
    VScrollBar,
    Shape,
    Line,
    Timer,
    DriveListBox,
    DirListBox,
    FileListBox,
    Menu,
    TabStrip,
    Toolbar,
    ImageList,
    Twain, // the acquisition control of platform/twain, invisible at run time
};

const char* kindName(Kind kind);

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const;
    const std::string& Name() const;
    int Index() const;          // -1 for a control that is not part of a control array
    Control* Container() const; // nullptr for a form
    Form& parentForm() const;   // the form the control is on (a form returns itself)

    // Position and size in the container's scale (a form: twips on the screen).
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {});

    bool Visible() const;
    void setVisible(bool v);
    bool Enabled() const;
    void setEnabled(bool v);

    Colour BackColor() const;
    void setBackColor(Colour c);
    Colour ForeColor() const;
    void setForeColor(Colour c);

    const std::string& FontName() const;
    void setFontName(const std::string& name); // an empty or blank name throws Error 380
    float FontSize() const;
    void setFontSize(float points);
    bool FontBold() const;
    void setFontBold(bool v);
    bool FontItalic() const;
    void setFontItalic(bool v);
    bool FontUnderline() const;
    void setFontUnderline(bool v);
    bool FontStrikethru() const;
    void setFontStrikethru(bool v);

    const std::string& ToolTipText() const;
    void setToolTipText(const std::string& text);
    const std::string& Tag() const;
    void setTag(const std::string& tag);
    int MousePointer() const;
    void setMousePointer(int pointer); // vbDefault, vbCrosshair, vbHourglass, vbSizePointer ... vbCustom
    Picture MouseIcon() const;         // the pointer's picture for vbCustom
    void setMouseIcon(const Picture& icon);

    // Drag and drop inside the program's windows. No drag icon drags an outline of the control.
    Picture DragIcon() const;
    void setDragIcon(const Picture& icon); // may change while the drag runs
    int DragMode() const;                  // vbManual or vbAutomatic
    void setDragMode(int mode);
    void Drag(int action = vbBeginDrag); // vbBeginDrag, vbEndDrag (drops here), vbDragCancel
    int OLEDropMode() const;             // vbOLEDropNone or vbOLEDropManual (takes desktop files)
    void setOLEDropMode(int mode);

    void SetFocus();
    void ZOrder(int position = 0); // 0 to the front, 1 to the back
    void Refresh();
    int hWnd() const; // unique among the controls of the process

    // A start property of a layout table, by its classic name; an unknown name throws Error 380.
    void setProperty(const std::string& name, const PropValue& value);

    // Events. Mouse coordinates are in the control's own scale (a container's ScaleMode, else
    // the unit of its container with the origin at the control's corner).
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(Control& source, float x, float y, int state)> DragOver; // vbEnter, vbLeave, vbOver
    std::function<void(Control& source, float x, float y)> DragDrop;
    // On the source once its drag is over: after the target's DragDrop, or when it ended without
    // a drop (cancelled, or released where no control is).
    std::function<void()> DragEnd;
    // files[0] is the first dropped file (the classic Data.Files(1)). effect may be set by the handler.
    std::function<void(const std::vector<std::string>& files, int& effect, int button, int shift, float x, float y)>
        OLEDragDrop;

    detail::ControlImpl& impl() const { return *impl_; }

protected:
    explicit Control(std::unique_ptr<detail::ControlImpl> impl);

private:
    std::unique_ptr<detail::ControlImpl> impl_;
};

} // namespace forms
