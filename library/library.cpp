// The library's neighbours, its wiring, and what several of its files look up: the controls by
// number, what a drag carries, the panel's and the strip's states and the file paths.

#include "library/library.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/folder_listing.h"
#include "platform/picbuf/picbuf.h"
#include "windows/form_main.h"

namespace pictavo {

// Connects the library to the main window's controls and holds the look-ups its other methods
// share. Construction stores the references and then runs wireEvents, whose handlers capture this,
// so the object must still exist whenever the form raises one of those events. Slot numbers and
// drag kinds are turned into controls here, and iconView reads its state from a label's colour
// instead of a flag. The free functions at the end work on names and paths: they join them, derive
// the type that picks a loader or a store format, and find a file's place in the list.
Library::Library(FormMain& form, FormCrop& crop, AppState& state, Engine& hvx, TextTools& tools, Logbook& logbook,
                 TransmitPicture& picture)
    : form_(form),
      crop_(crop),
      state_(state),
      hvx_(hvx),
      tools_(tools),
      logbook_(logbook),
      picture_(picture)
{
    wireEvents();
}

void Library::wireEvents()
{
    wireBrowser();
    wireShortcuts();
    wireFileThumbnails();
    wireDropTargets();
    wireThumbnailSlots();
    wireStrip();
    wireDragSources();
    // An exception leaving loadpic_Click or savepic_Click is stopped at the handler and does not
    // reach the form.
    form_.loadpic.Click = [this] { skipOnError([&] { loadpic_Click(); }); };
    form_.savepic.Click = [this] { skipOnError([&] { savepic_Click(); }); };
    form_.selectsource.Click = [this] { selectsource_Click(); };
    form_.acquire.Click = [this] { acquire_Click(); };
    wireFileTypeEvents();
}

forms::ImageBox& Library::libThumbnail(int slot) const
{
    forms::ImageBox* const boxes[] = {&form_.Image8, &form_.Image9, &form_.Image10, &form_.Image11};
    // Slots count from 1. A number out of range is clamped, not reported: 0 gives Image8 and 7
    // gives Image11.
    return *boxes[std::clamp(slot, 1, 4) - 1];
}

forms::ImageBox& Library::stripSlot(int slot) const
{
    forms::ImageBox* const boxes[] = {&form_.Image2, &form_.Image3, &form_.Image4, &form_.Image5};
    return *boxes[std::clamp(slot, 1, 4) - 1];
}

forms::Control* Library::dragSource(int kind) const
{
    // The range tests and subtractions below need the four kinds of each family to be consecutive.
    // File thumbnails are kinds 11 to 14, so kind 13 becomes slot 13 - 11 + 1 = 3, which is
    // Image10.
    forms::ImageBox* const history[] = {&form_.Image12, &form_.Image17, &form_.Image18, &form_.Image19};
    if (kind >= DragSavedThumb1 && kind <= DragSavedThumb4)
        return &stripSlot(kind - DragSavedThumb1 + 1);
    if (kind == DragMainPicture)
        return &form_.Picture1;
    if (kind == DragMugShot)
        return &form_.Image7;
    if (kind >= DragFileThumb1 && kind <= DragFileThumb4)
        return &libThumbnail(kind - DragFileThumb1 + 1);
    if (kind >= DragRxHistory1 && kind <= DragRxHistory4)
        return history[kind - DragRxHistory1];
    return nullptr;
}

forms::Picture Library::draggedPicture(int kind) const
{
    // The canvas as it is shown, uncommitted drawing included.
    if (kind == DragMainPicture)
        return form_.Picture1.Image();
    // A kind without a control gives a null pointer, which the cast passes on as null, so the
    // result is an empty picture.
    if (const auto* box = dynamic_cast<const forms::ImageBox*>(dragSource(kind)))
        return box->Picture();
    return {};
}

bool Library::loadDesktopFile(const std::string& file)
{
    try {
        // On success the picture stays in PicbufVisible, which the stores use too, so it has to be
        // used before the next load replaces it.
        form_.PicbufVisible.setFilename(file);
        // Kept as a thumbnail through the canvas-sized preview.
        form_.PicbufVisible.Load({kCanvasWidth, kCanvasHeight});
        return true;
    } catch (const std::exception&) {
        forms::MsgBox("Cannot read the picture " + file + ". Nothing is stored.", forms::vbOKOnly);
        focusText1();
        return false;
    }
}

void Library::emptyLibThumbnails()
{
    for (int slot = 1; slot <= 4; ++slot) {
        skipOnError([&] { libThumbnail(slot).setPicture(forms::Picture()); });
        // An empty path marks a slot without a file: loadpic_Click stops on it without trying to
        // load.
        state_.library.gLibSlotPaths[static_cast<std::size_t>(slot)].clear();
        state_.library.gLibSlotUnreadable[static_cast<std::size_t>(slot)].clear();
    }
}

// Label43's back colour is the only record of icon view, so recolouring that label switches how
// paging, fit labels and previews behave.
bool Library::iconView() const { return form_.Label43.BackColor() == ColourChosen; }

void Library::focusText1()
{
    skipOnError([&] { form_.Text1.SetFocus(); });
}

std::string LibraryFilePath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    // The root "/" and "a.jpg" give "/a.jpg"; other folders leave the separator to JoinPath.
    return folder.back() == '/' ? folder + name : forms::JoinPath(folder, name);
}

std::string FileTypeOf(const std::string& name)
{
    // The longer spellings of JPEG and TIFF names are the same types as their three letters.
    const std::string upper = UpperCaseText(name);
    // Without this table "photo.jpeg" would come out as "PEG", which no loader knows.
    for (const auto& [spelling, type] :
         {std::pair{".JPEG", "JPG"}, {".JPE", "JPG"}, {".JFIF", "JPG"}, {".TIFF", "TIF"}})
        if (upper.ends_with(spelling))
            return type;
    // No dot is looked for: ".jpg" gives "JPG", but "holiday" gives "DAY". Callers have to treat
    // an unknown result as no type.
    return upper.size() > 3 ? upper.substr(upper.size() - 3) : upper;
}

std::optional<int> ImageFormatForType(const std::string& type)
{
    struct Code {
        const char* type;
        int format;
    };
    static const Code codes[] = {
        {"TIF", picbuf::ImageFormatTiff}, {"TGA", picbuf::ImageFormatTarga}, {"BMP", picbuf::ImageFormatBmp},
        {"DIB", picbuf::ImageFormatDib},  {"PCX", picbuf::ImageFormatPcx},   {"JPG", picbuf::ImageFormatJpeg},
        {"FIF", picbuf::ImageFormatFif},  {"PNG", picbuf::ImageFormatPng},
    };
    for (const Code& c : codes)
        if (type == c.type)
            return c.format;
    return std::nullopt;
}

int PositionInList(const forms::FileListBox& list, const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return -1;
    // For a file in the root, "/a.jpg", the slash is at 0 and cutting there would leave an empty
    // folder, so "/" is put in its place.
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    if (forms::NormalizeFolderPath(folder) != list.Path())
        return -1;
    const std::string name = path.substr(slash + 1);
    // Names are compared exactly, upper and lower case included. A result of -1 makes
    // loadpic_Click leave the highlight alone.
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == name)
            return i;
    return -1;
}

} // namespace pictavo
