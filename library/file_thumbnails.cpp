// The file thumbnails Image8 to Image11: four files of the list from its highlight, fitted to the
// 320 x 256 shape by the chosen fit label, paged with Next 4 and Prev 4.

#include <exception>
#include <string>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "platform/forms/screen.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Fills four thumbnails from the file list, using the list's highlight as its cursor.
// Label13_Click notes the highlight in gLibIndex and moves it from file to file; for each one
// showLibThumbnail has LoadPreviewByType read the file into Picture13, then copies Picture2 into
// the slot. Label27_Click and chooseFitLabel move the highlight back and run Label13_Click again,
// so a page starts wherever the highlight stands. Each filled slot's path, list index and failure
// text stay in the shared library state, where loadpic_Click finds the path of a dropped
// thumbnail. In icon view the paging labels step through icons instead.
constexpr forms::Colour kUnreadableGrey = 0x808080;
constexpr forms::Colour kUnreadableCross = 0x0000FF;

} // namespace

void Library::wireFileThumbnails()
{
    form_.Label13.Click = [this] { Label13_Click(); };
    form_.Label27.Click = [this] { Label27_Click(); };
    form_.Label70.Click = [this] { chooseFitLabel(form_.Label70); };
    form_.Label71.Click = [this] { chooseFitLabel(form_.Label71); };
    form_.Label72.Click = [this] { chooseFitLabel(form_.Label72); };
    for (forms::Label* label : {&form_.Label13, &form_.Label27}) {
        // The pointer label is captured by value: a reference to the loop variable would dangle
        // once the loop ends, long before the mouse event comes.
        label->MouseDown = [this, label](int, int, float, float) { pressPageLabel(*label); };
        label->MouseUp = [this, label](int, int, float, float) { releasePageLabel(*label); };
    }
}

void Library::Label13_Click()
{
    forms::FileListBox& list = form_.File1;
    LibraryState& l = state_.library;
    if (iconView()) {
        LoadPreviewByType();
        skipOnError([&] { ShowFileIcons(); });
        return;
    }
    l.gLibIndex = list.ListIndex();
    // Fewer than four files are left from here, so slots the loop will not reach must not keep the
    // last page's pictures. With 10 files, a start at 7 fills three slots and empties the fourth;
    // a start at 6 fills all four and needs no clearing.
    if (l.gLibIndex > list.ListCount() - 4)
        emptyLibThumbnails();
    // No file is highlighted, which is how SavePictureAsType leaves the list: no page is built.
    if (l.gLibIndex == -1)
        return;
    skipOnError([&] { form_.setMousePointer(forms::vbHourglass); });
    skipOnError([&] { list.setListIndex(l.gLibIndex); });
    for (int number = 1; number <= 8; ++number)
        if (dirButton(number).Caption().find("Dir" + std::to_string(number)) != std::string::npos)
            l.gDirListIndex[static_cast<std::size_t>(number)] = list.ListIndex();
    skipOnError([&] { form_.Picture2.setAutoRedraw(true); });
    skipOnError([&] { form_.Picture13.setAutoRedraw(true); });
    skipOnError([&] { form_.PicbufVisible.setPicture(forms::Picture()); });
    skipOnError([&] { form_.Picture13.setPicture(forms::Picture()); });
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot > 1) {
            forms::DoEvents();
            // Counted from the page's start, not from the current highlight, because DoEvents has
            // just let other handlers run.
            skipOnError([&] { list.setListIndex(l.gLibIndex + slot - 1); });
        }
        showLibThumbnail(slot);
        // The page ends at the list's last file, which stays highlighted.
        if (slot < 4 && list.ListIndex() >= list.ListCount() - 1) {
            // One step back here cancels the step forward after the loop, which a full page needs:
            // a page from 4 shows 4 to 7 and leaves 8 highlighted, the start of the next page.
            skipOnError([&] { list.setListIndex(list.ListIndex() - 1); });
            break;
        }
    }
    skipOnError([&] { list.setListIndex(list.ListIndex() + 1); });
    skipOnError([&] { form_.setMousePointer(forms::vbDefault); });
    skipOnError([&] { form_.Picture2.setAutoRedraw(false); });
    skipOnError([&] { form_.Picture13.setAutoRedraw(false); });
}

void Library::showLibThumbnail(int slot)
{
    LibraryState& l = state_.library;
    // The returned text doubles as the result: empty means Picture2 can be copied, anything else
    // is kept as the slot's reason and the crossed-out look is drawn.
    const std::string unreadable = LoadPreviewByType();
    if (unreadable.empty())
        skipOnError([&] { libThumbnail(slot).setPicture(form_.Picture2.Image()); });
    else
        showUnreadableThumbnail(slot);
    l.gLibSlotUnreadable[static_cast<std::size_t>(slot)] = unreadable;
    l.gLibSlotIndex[static_cast<std::size_t>(slot)] = form_.File1.ListIndex();
    l.gLibSlotPaths[static_cast<std::size_t>(slot)] = LibraryFilePath(form_.File1.Path(), form_.File1.FileName());
}

void Library::Label27_Click()
{
    LibraryState& l = state_.library;
    if (iconView()) {
        // Eight icons are this page's four and the four before them, since Label13_Click goes
        // forward again by showing the next four.
        state_.library.mIconIndex -= 8;
        Label13_Click();
        return;
    }
    if (form_.File1.ListIndex() < 5)
        return;
    // A page that started at 1 to 3 would go back past the top, so it is treated as starting at 4
    // and the new page begins at 0. From a start of 8 the new page begins at 4.
    if (l.gLibIndex - 4 < 0)
        l.gLibIndex = 4;
    skipOnError([&] { form_.File1.setListIndex(l.gLibIndex - 4); });
    Label13_Click();
}

void Library::showUnreadableThumbnail(int slot)
{
    skipOnError([&] {
        forms::PictureBox& box = form_.Picture2;
        // Drawn over Picture2, which may still hold the previous file's picture; the filled box
        // has to come before the two diagonals or it would cover them.
        box.Line(0, 0, 320, 256, kUnreadableGrey, forms::LineBox::BF);
        box.Line(0, 0, 320, 256, kUnreadableCross);
        box.Line(0, 256, 320, 0, kUnreadableCross);
        libThumbnail(slot).setPicture(box.Image());
    });
}

std::string Library::LoadPreviewByType()
{
    const std::string path = LibraryFilePath(form_.File1.Path(), form_.File1.FileName());
    // Set before the type is known, because the first group of types is loaded through PicbufEdit,
    // which has to know its file by then; the second group goes through LoadPicture with the path
    // itself.
    skipOnError([&] { form_.PicbufEdit.setFilename(path); });
    const std::string type = FileTypeOf(path);
    // The preview is drawn no larger than the canvas: a camera photograph is read that small.
    const picbuf::NeededSize preview{kCanvasWidth, kCanvasHeight};
    std::string unreadable;
    try {
        if (type == "JPG" || type == "GIF" || type == "TIF" || type == "TGA" || type == "PNG" || type == "PCX" ||
            type == "DIB") {
            form_.PicbufEdit.Load(preview);
            form_.Picture13.setPicture(form_.PicbufEdit.Picture());
        } else if (type == "BMP" || type == "ICO" || type == "RLE" || type == "WMF" || type == "EMF" || type == "CUR") {
            form_.Picture13.setPicture(forms::LoadPicture(path, preview));
        }
    } catch (const std::exception& e) {
        unreadable = e.what();
    }
    // The fitting step is left out for icons, and after a failed load, when Picture13 does not
    // hold this file.
    if (!iconView() && unreadable.empty())
        skipOnError([&] { picture_.imagecorrectaspect(); });
    return unreadable;
}

void Library::chooseFitLabel(forms::Label& chosen)
{
    if (iconView())
        return;
    // The choice is recorded here only as the label's back colour, so the other two have to be
    // turned off in the same pass.
    for (forms::Label* label : {&form_.Label70, &form_.Label71, &form_.Label72})
        skipOnError([&] { label->setBackColor(label == &chosen ? ColourChosen : ColourToolOff); });
    forms::DoEvents();
    // Back to the first file of the page just built, which is built again in the new fit.
    skipOnError([&] { form_.File1.setListIndex(form_.File1.ListIndex() - 4); });
    Label13_Click();
}

void Library::pressPageLabel(forms::Label& label)
{
    // While the processing panel is open the label does not light up and the focus goes to Text1.
    // This covers the look only: Click is wired separately.
    if (form_.processingPanelOpen())
        focusText1();
    else
        skipOnError([&] { label.setBackColor(ColourToolOn); });
}

void Library::releasePageLabel(forms::Label& label)
{
    skipOnError([&] { label.setBackColor(ColourToolOff); });
}

} // namespace pictavo
