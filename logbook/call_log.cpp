// The call box and its lookup while typing, the information box, the QSL recipient box, the mug
// shot and the call-sign and FSK-ID drags.

#include "logbook/logbook.h"

#include <array>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "logbook/call_log_text.h"
#include "picture/transmit_picture.h"
#include "platform/forms/screen.h"
#include "platform/forms/system.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Looks up the typed call in the log at each change of Text3 and shows its information in Text4
// and its mug shot in Image7. The boxes drive each other through their change handlers: Text15
// copies into Text3, Text3 fills Text4, and Text4 decides whether Command2 is enabled.
// gQslFields[2] holds the information taken as stored, and Text4_Change compares the box with it,
// so it has to be set before the text of Text4. The remaining handlers start and end the drags of
// the call sign, the FSK ID and the mug shot.
constexpr std::array<const char*, 8> kMugShotExtensions = {".bmp", ".gif", ".jpg", ".png",
                                                           ".tif", ".pcx", ".dib", ".tga"};

} // namespace

void Logbook::wireCallLog()
{
    form_.Text3.Change = [this] { Text3_Change(); };
    form_.Text3.KeyPress = [this](int& key) { Text3_KeyPress(key); };
    form_.Text3.MouseDown = [this](int, int, float, float) { Text3_MouseDown(); };
    form_.Text3.DragDrop = [this](forms::Control&, float, float) { Text3_DragDrop(); };
    form_.Text4.Change = [this] { Text4_Change(); };
    form_.Text15.Change = [this] { Text15_Change(); };
    form_.Text15.MouseDown = [this](int, int, float, float) { Text15_MouseDown(); };
    form_.Image7.MouseDown = [this](int button, int, float, float) { Image7_MouseDown(button); };
    form_.Label56.MouseDown = [this](int, int, float, float) { Label56_MouseDown(); };
    form_.Label48.Click = [this] { Label48_Click(); };
}

void Logbook::Text3_Change()
{
    LogbookState& book = state_.logbook;
    skipOnError([&] {
        if (form_.wildCardOn())
            endWildCardFromCallBox();
    });
    skipOnError([&] { form_.Text1.setHeight(kText1NormalHeight); });
    picture_.startResizeState();
    const std::string call = UpperCaseText(form_.Text3.Text());
    if (call != form_.Text3.Text()) {
        // Setting the upper-case text runs the whole lookup for it.
        form_.Text3.setText(call);
        return;
    }
    skipOnError([&] { form_.Text3.setSelStart(static_cast<int>(call.size())); });

    const calllog::Lookup found = calllog::LookUp(book.gLogText, book.gLogTextUpper, call);
    using Kind = calllog::Lookup::Kind;
    switch (found.kind) {
    case Kind::NotFound:
        // Cleared before the box, so that Text4's change sees no difference. Information typed
        // afterwards does differ and enables Command2 for a new call.
        book.gQslFields[2].clear();
        skipOnError([&] { form_.Text4.setText(""); });
        return;
    // The box keeps its text, which from now on counts as the stored information.
    case Kind::InsideLine: book.gQslFields[2] = form_.Text4.Text(); return;
    default: break;
    }
    skipOnError([&] { form_.Image7.setPicture({}); });
    book.gCallFound = 1;
    skipOnError([&] { form_.Command2.setEnabled(false); });
    // The typed text is only the start of a logged call, so neither information nor a mug shot is
    // shown yet.
    if (found.kind == Kind::LongerCall) {
        book.gQslFields[2].clear();
        skipOnError([&] { form_.Text4.setText(""); });
        return;
    }
    if (found.kind == Kind::Information) {
        // First the stored information, so that Text4's change finds them equal.
        book.gQslFields[2] = found.information;
        skipOnError([&] { form_.Text4.setText(found.information); });
    } else {
        book.gQslFields[2] = form_.Text4.Text();
    }
    forms::DoEvents();
    showMugShot(call);
}

void Logbook::showMugShot(const std::string& call)
{
    picbuf::Picbuf& buffer = form_.PicbufVisible;
    // The buffer is emptied first, so a call without a usable name or without a file ends with an
    // empty Image7 and not with the picture loaded before.
    skipOnError([&] { buffer.setPicture(forms::Picture{}); });
    // Only letters and digits reach the file name: a typed or received text never makes a path.
    if (const std::optional<std::string> name = calllog::MugShotBaseName(call)) {
        const std::string folder = forms::App::Path();
        // The loop does not stop at a hit: with both a .jpg and a .png for the same call, the .png
        // is loaded later and replaces the first. An extension that fails is skipped.
        for (const char* extension : kMugShotExtensions) {
            skipOnError([&] {
                buffer.setFilename(folder + "/" + *name + extension);
                buffer.Load();
            });
        }
    }
    skipOnError([&] { form_.Image7.setPicture(buffer.Picture()); });
}

// 13 is Enter and runs Label48_Click; 27 is Escape and empties the call box, which starts
// Text3_Change for the empty text.
void Logbook::Text3_KeyPress(int& keyAscii)
{
    if (keyAscii == 13)
        Label48_Click();
    else if (keyAscii == 27)
        skipOnError([&] { form_.Text3.setText(""); });
}

void Logbook::Text3_MouseDown()
{
    if (!form_.Option1.Value())
        return;
    picture_.dragBegins(DragCallSign);
    // Drop targets such as slotDragDrop test gDragStrip before gDragKind, so a strip drag must not
    // stay marked when this one starts.
    picture_.stripDragEnds();
    skipOnError([&] { form_.Text3.Drag(forms::vbBeginDrag); });
}

void Logbook::Label56_MouseDown()
{
    if (!form_.Option1.Value())
        return;
    picture_.dragBegins(DragFskId);
    picture_.stripDragEnds();
    skipOnError([&] { form_.Label56.Drag(forms::vbBeginDrag); });
}

void Logbook::Text3_DragDrop()
{
    if (state_.canvas.gDragKind != DragCallSign)
        return;
    skipOnError([&] { form_.Text1.setHeight(kText1NormalHeight); });
    skipOnError([&] { form_.Text3.setText(""); });
    skipOnError([&] { form_.Text4.setText(""); });
    // Reset after Text3 is emptied, since the lookup started by that change may set it to 1. At 0,
    // Command9_Click only empties the boxes.
    state_.logbook.gCallFound = 0;
    skipOnError([&] { form_.Image7.setPicture({}); });
}

void Logbook::Text4_Change()
{
    // Without a call there is nothing to save under, so information alone never enables Command2.
    const bool edited = !form_.Text3.Text().empty() && form_.Text4.Text() != state_.logbook.gQslFields[2];
    skipOnError([&] { form_.Command2.setEnabled(edited); });
    if (form_.Text4.Text().empty())
        skipOnError([&] { form_.Image7.setPicture({}); });
}

void Logbook::Text15_Change()
{
    skipOnError([&] { form_.Text15.setSelStart(static_cast<int>(form_.Text15.Text().size())); });
    // Typing "ab1cd" sets "AB1CD", and the change this causes passes the text on to Text3, which
    // then needs no conversion of its own.
    const std::string upper = UpperCaseText(form_.Text15.Text());
    if (upper != form_.Text15.Text()) {
        form_.Text15.setText(upper);
        return;
    }
    skipOnError([&] { form_.Text3.setText(upper); });
}

void Logbook::Text15_MouseDown()
{
    // The change handler hands the empty text on, so the call box is emptied too.
    skipOnError([&] { form_.Text15.setText(""); });
}

void Logbook::Image7_MouseDown(int button)
{
    const forms::Picture mugShot = form_.Image7.Picture();
    if (!mugShot)
        return;
    if (button == forms::vbRightButton) {
        forms::PictureBox& view = form_.Picture20;
        // AutoRedraw is on while painting so that the enlarged picture is kept in the control's
        // image, as the view is still to be shown and may be repainted.
        view.setAutoRedraw(true);
        skipOnError([&] { view.Cls(); });
        skipOnError([&] { view.PaintPicture(mugShot, 83, 4, 638, 498); });
        view.setAutoRedraw(false);
        form_.HideButtons();
        view.setVisible(true);
    } else if (button == forms::vbLeftButton && !form_.processingPanelOpen()) {
        picture_.dragBegins(DragMugShot);
        // Not a strip's drag, and the mug shot is the pattern of a fill, not a dragged colour.
        picture_.stripDragEnds();
        tools_.endColourDrag();
        skipOnError([&] { form_.Image7.setDragIcon(form_.Drive1.DragIcon()); });
        skipOnError([&] { form_.Image7.Drag(forms::vbBeginDrag); });
    }
}

} // namespace pictavo
