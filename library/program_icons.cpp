// Icon mode: the icons inside the highlighted program file, four at a time.

#include <string>

#include "common/tool_colours.h"
#include "library/library.h"
#include "picture/canvas_model.h"
#include "platform/forms/folder_listing.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Where each icon is drawn on the work box, and how large.
constexpr int kIconLeft = 32;
constexpr int kIconTop = 7;
constexpr int kIconSide = 256;

} // namespace

void Library::ShowFileIcons()
{
    // Without a highlighted file this is the folder itself, which holds no icons.
    mIconFile = forms::JoinPath(form_.File1.Path(), form_.File1.FileName());
    forms::PictureBox& work = form_.Picture3;
    canvas_ops::setPictureFrom(work, forms::Picture());
    work.Cls();

    const picbuf::ProgramIcons icons = picbuf::ProgramIcons::Read(mIconFile);
    mIconCount = icons.Count();
    form_.Label39.setCaption(std::to_string(mIconCount));
    form_.Label39.setBackColor(ColourChosen);
    if (state_.library.mIconIndex >= mIconCount) {
        state_.library.mIconIndex = mIconCount;
        return;
    }
    if (state_.library.mIconIndex < 0)
        state_.library.mIconIndex = 0;

    mIconHandles.assign(static_cast<std::size_t>(mIconCount) + 1, picbuf::Icon{});
    for (int slot = 1; slot <= 4; ++slot)
        libThumbnail(slot).setPicture(forms::Picture());
    canvas_ops::persistenceOn(work);
    for (int slot = 1; slot <= 4; ++slot) {
        work.Cls();
        if (state_.library.mIconIndex >= mIconCount)
            continue;
        picbuf::Icon& icon = mIconHandles[static_cast<std::size_t>(state_.library.mIconIndex)];
        icon = icons.Extract(state_.library.mIconIndex);
        picbuf::DrawIconEx(work.hDC(), kIconLeft, kIconTop, icon, kIconSide, kIconSide);
        libThumbnail(slot).setPicture(work.Image());
        ++state_.library.mIconIndex;
    }
    canvas_ops::persistenceOff(work);
}

} // namespace pictavo
