// The thumbnails as drag sources: a left press drags the box's picture, a right press shows it
// enlarged in the preview panel Picture21. A press first ends ColFill where the box does.

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "picture/engine_pictures.h"
#include "picture/operator_messages.h"
#include "picture/transmit_picture.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {

void Library::wireDragSources()
{
    struct Source {
        forms::ImageBox& box;
        int kind;
        bool endsColFill;
        bool refusedWhilePanelOpen;
    };
    const Source sources[] = {
        {form_.Image2, 2, true, true},    {form_.Image3, 3, true, true},    {form_.Image4, 4, true, true},
        {form_.Image5, 5, true, true},    {form_.Image8, 11, true, false},  {form_.Image9, 12, true, false},
        {form_.Image10, 13, true, true},  {form_.Image11, 14, true, true},  {form_.Image12, 15, false, true},
        {form_.Image17, 16, false, true}, {form_.Image18, 17, false, true}, {form_.Image19, 18, false, true},
    };
    for (const Source& s : sources) {
        forms::ImageBox* box = &s.box;
        box->MouseDown = [this, box, s](int button, int, float, float) {
            skipOnError([&] { thumbnailMouseDown(*box, s.kind, s.endsColFill, s.refusedWhilePanelOpen, button); });
        };
    }
}

void Library::thumbnailMouseDown(forms::ImageBox& box, int kind, bool endsColFill, bool refusedWhilePanelOpen,
                                 int button)
{
    if (endsColFill && form_.colFillOn())
        tools_.Label38_Click();
    if (!box.Picture() || (refusedWhilePanelOpen && form_.processingPanelOpen())) {
        focusText1();
        return;
    }
    // A file that could not be read is never dragged: its drop would put a blank on the canvas.
    if (const std::string* unreadable = unreadableFileOf(kind); unreadable && button == forms::vbLeftButton) {
        operator_messages::droppedFileUnreadable(state_.library.gLibSlotPaths[static_cast<std::size_t>(kind - 10)],
                                                 *unreadable);
        focusText1();
        return;
    }
    if (button == forms::vbRightButton) {
        showEnlargedPreview(box);
    } else if (button == forms::vbLeftButton) {
        picture_.startPasteSize();
        picture_.dragBegins(kind);
        // A picture's drag is no strip's and carries no colour, whatever an earlier drag left.
        picture_.stripDragEnds();
        tools_.endColourDrag();
        box.setDragIcon(form_.Drive1.DragIcon());
        box.Drag(forms::vbBeginDrag);
    }
}

const std::string* Library::unreadableFileOf(int kind) const
{
    if (kind < 11 || kind > 14)
        return nullptr;
    const std::string& why = state_.library.gLibSlotUnreadable[static_cast<std::size_t>(kind - 10)];
    return why.empty() ? nullptr : &why;
}

void Library::showEnlargedPreview(const forms::ImageBox& box)
{
    if (!engine_pictures::showEnlargedInPanel(hvx_, form_.Picture21, box.Picture()))
        focusText1();
}

} // namespace pictavo
