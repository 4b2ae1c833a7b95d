// The thumbnails as drag sources: a left press drags the box's picture, a right press shows it
// enlarged in the preview panel Picture21. A press first ends ColFill where the box does.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "common/hvx_calls.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "halvexcore/halvexcore.h"
#include "library/library.h"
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
    if (endsColFill && form_.Label38.BackColor() == ColourToolOn)
        tools_.Label38_Click();
    if (!box.Picture() || (refusedWhilePanelOpen && form_.Frame9.Visible())) {
        focusText1();
        return;
    }
    if (button == forms::vbRightButton) {
        showEnlargedPreview(box);
    } else if (button == forms::vbLeftButton) {
        state_.canvas.gPasteSize = 120;
        state_.canvas.gDragKind = kind;
        box.setDragIcon(form_.Drive1.DragIcon());
        box.Drag(forms::vbBeginDrag);
    }
}

void Library::showEnlargedPreview(const forms::ImageBox& box)
{
    CanvasState& c = state_.canvas;
    const forms::Picture picture = box.Picture();
    // The source rectangle stays inside the picture: a smaller one is shown whole.
    c.gSrcRect = {0, 0, std::min(320, picture.pixelWidth()), std::min(256, picture.pixelHeight())};
    c.gDstRect = {84, 4, 712, 503};
    try {
        const auto drawn = hvx_.call<common::hvx::DrawDIBdc>(
            static_cast<std::int32_t>(form_.Picture21.hDC()), common::hvx::rect(&c.gDstRect),
            static_cast<std::int32_t>(picture.Handle()), common::hvx::rect(&c.gSrcRect), HVX_DRAW_MODE);
        if (!drawn)
            throw std::runtime_error("the engine cannot draw the preview");
        form_.Picture21.setVisible(true);
    } catch (const std::exception&) {
        skipOnError([&] { form_.Picture21.setVisible(false); });
        focusText1();
    }
}

} // namespace pictavo
