// Loading a picture for transmission: the file from the "Load Image" dialog, or the file behind a
// library thumbnail dropped on the canvas while the library is open and "With Crop" is on, read
// into Picture3 no larger than the crop window's 640 x 512 area needs and shown fitted into it.

#include <cstdint>
#include <exception>
#include <string>

#include "common/crop_area.h"
#include "common/hvx_calls.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "halvexcore/halvexcore.h"
#include "library/library.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "windows/form_crop.h"
#include "windows/form_main.h"

namespace pictavo {

bool Library::libraryDropWithCrop() const
{
    // Only the file thumbnails name a file; another drag's kind left over from an earlier drop does not.
    const int kind = state_.canvas.gDragKind;
    return form_.libraryOpen() && form_.Label17.BackColor() == ColourToolOn && kind >= DragFileThumb1 &&
           kind <= DragFileThumb4;
}

forms::Picture Library::loadByType(const std::string& path)
{
    const std::string type = FileTypeOf(path);
    // The crop window crops and sends what its area shows.
    const picbuf::NeededSize cropArea{kCropAreaWidth, kCropAreaHeight};
    if (type == "BMP" || type == "JPG" || type == "GIF" || type == "DIB" || type == "WMF" || type == "EMF" ||
        type == "ICO" || type == "CUR")
        return forms::LoadPicture(path, cropArea);
    if (type == "TIF" || type == "TGA" || type == "PNG" || type == "PCX") {
        form_.PicbufVisible.setFilename(path);
        form_.PicbufVisible.Load(cropArea);
        return form_.PicbufVisible.Picture();
    }
    return {};
}

void Library::loadpic_Click()
{
    skipOnError([&] { form_.Image13.setPicture(form_.Picture1.Image()); });
    std::string path;
    if (libraryDropWithCrop()) {
        // The file the thumbnail was made from, whatever the list shows by now.
        const int slot = state_.canvas.gDragKind - DragFileThumb1 + 1;
        path = state_.library.gLibSlotPaths[static_cast<std::size_t>(slot)];
        skipOnError([&] {
            const int position = PositionInList(form_.File1, path);
            if (position >= 0)
                form_.File1.setListIndex(position);
        });
    } else {
        forms::CommonDialog& dialog = form_.CommonDialog1;
        dialog.setFileName("");
        dialog.setDialogTitle("Load Image");
        skipOnError([&] { form_.Picture1.Cls(); });
        skipOnError([&] {
            if (!form_.Picture3.Picture())
                form_.Picture3.setPicture(form_.Picture1.Image());
        });
        skipOnError([&] { form_.Picture1.Cls(); });
        skipOnError([&] { form_.Command47.setBackColor(ColourSetOff); });
        skipOnError([&] {
            dialog.setFilter(kLoadImageFilter);
            dialog.setFilterIndex(1);
            dialog.ShowOpen();
        });
        path = dialog.FileName();
    }
    if (path.empty()) {
        focusText1();
        return;
    }
    forms::Picture picture;
    skipOnError([&] { picture = loadByType(path); });
    // The crop window shows only a picture that was loaded now: Send Hi-Res takes it as the
    // operator's choice.
    if (!picture) {
        forms::MsgBox("Cannot read the picture " + path + ".", forms::vbOKOnly);
        focusText1();
        return;
    }
    skipOnError([&] { form_.Picture3.setPicture(picture); });
    skipOnError([&] { form_.Picture3.setAutoRedraw(true); });
    skipOnError([&] {
        forms::Load(crop_);
        crop_.ZOrder(0);
    });
    const gdi::RECT whole{0, 0, picture.pixelWidth(), picture.pixelHeight()};
    const gdi::RECT fitted = FitIntoCropArea(picture.pixelWidth(), picture.pixelHeight());
    skipOnError([&] {
        hvx_.call<hvx::DrawDIBdc>(static_cast<std::int32_t>(crop_.Picture1.hDC()), hvx::rect(&fitted),
                                  static_cast<std::int32_t>(form_.Picture3.Picture().Handle()), hvx::rect(&whole),
                                  HVX_DRAW_MODE);
    });
    forms::DoEvents();
    skipOnError([&] { crop_.Picture1.setPicture(crop_.Picture1.Image()); });
    // Shown without being modal: its own buttons or Send Hi-Res take it from here.
    skipOnError([&] { crop_.Show(); });
}

} // namespace pictavo
