// The scanner: choosing the source, and a scan stretched onto the canvas.

#include <exception>

#include "common/step_guard.h"
#include "library/library.h"
#include "picture/canvas_model.h"
#include "picture/transmit_picture.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/screen.h"
#include "windows/form_main.h"

namespace pictavo {

void Library::selectsource_Click()
{
    // Without SANE there is no list to show, and the source stays as it was.
    skipOnError([&] { form_.Twiz1.SelectSource(); });
}

void Library::acquire_Click()
{
    // The committed canvas as the command found it: a failure goes back to it, whatever the steps
    // before the failure changed, and Image6 may hold an older picture.
    const forms::Picture committed = form_.Picture1.Picture().copy();
    try {
        picture_.Command12_Click();
        forms::Clipboard::Clear();
        form_.Twiz1.AcquireToClipboard();
        forms::DoEvents();
        const forms::Picture scan = forms::Picture::adoptBitmap(forms::Clipboard::GetData());
        // Something running inside DoEvents may have emptied the clipboard.
        if (!scan)
            throw forms::Error(forms::errInvalidPicture, "No picture on the clipboard");
        canvas_ops::persistenceOn(form_.Picture1);
        canvas_ops::setPictureFrom(form_.Picture1, scan);
        canvas_ops::paintPicture(form_.Picture1, scan, 0, 0, 320, 256);
        // The stretched scan becomes the committed picture and Undo's copy of it.
        picture_.commitCanvasImage();
        canvas_ops::persistenceOff(form_.Picture1);
        canvas_ops::hold(form_.Image14, form_.Picture1.Image());
    } catch (const std::exception&) {
        skipOnError([&] {
            canvas_ops::persistenceOff(form_.Picture1);
            canvas_ops::setPictureFrom(form_.Picture1, committed);
        });
    }
    skipOnError([&] { form_.Text1.SetFocus(); });
}

} // namespace pictavo
