// Storing pictures through the picture buffer PicbufVisible: its start-up look, "Save TX
// Picture", the Save Image dialog and the store of a desktop file as the highlighted file type.

#include <exception>
#include <string>
#include <vector>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "platform/forms/dialog_service.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "platform/picbuf/picbuf.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// Sends pictures from a buffer to disk by two routes that both settle name, format and compression
// before Store. savepic_Click copies the canvas into PicbufVisible and passes it to
// SaveImageDialog, where nameOfChosenType completes the name typed. SavePictureAsType stores what
// PicbufVisible already holds, takes the type from the coloured label and asks only for a name.
// Both routes share the one buffer, so format and compression left by one store can reach the
// next; an image format of 0 tells SaveImageDialog to work it out from the name.
constexpr int kSaveImageJpegEntry = 7;
// Given to the buffer as its write compression, and for JPEG only; SaveImageDialog uses it just
// when the buffer's value is still 0.
constexpr int kJpegQuality = 65;

std::string errorText(const std::exception& error)
{
    const std::string what = error.what();
    // Keeps the message box from coming up blank when an exception carries no text.
    return what.empty() ? "The picture cannot be stored." : what;
}

} // namespace

void Library::InitPicbuf(picbuf::Picbuf& buffer, forms::ImageBox& display, bool /*scrollBars*/,
                         const std::optional<std::string>& fileName)
{
    // The buffer shows through its box, which carries its look; it has no scroll bars of its own.
    // A look the box cannot take is skipped.
    skipOnError([&] {
        display.setBackColor(0);
        display.setBorderStyle(1);
    });
    if (!fileName)
        return;
    // A missing or unreadable picture leaves the buffer as it was.
    skipOnError([&] {
        buffer.setFilename(forms::App::Path() + "/../Images/" + *fileName);
        buffer.Load();
    });
}

void Library::greyWhenGrey(picbuf::Picbuf& buffer)
{
    skipOnError([&] {
        if (buffer.ColourType() >= 2)
            buffer.Grey();
    });
}

void Library::savepic_Click()
{
    skipOnError([&] {
        form_.PicbufVisible.setPicture(form_.Picture1.Image());
        // Clears the format an earlier store may have left; otherwise SaveImageDialog would keep
        // that format whatever extension is chosen.
        form_.PicbufVisible.setImageFormat(0);
    });
    greyWhenGrey(form_.PicbufVisible);
    // Each step has its own guard, so the list is refreshed and the focus returns to Text1 even
    // when this one fails.
    skipOnError([&] { SaveImageDialog(form_.PicbufVisible, form_.CommonDialog1); });
    skipOnError([&] { form_.File1.Refresh(); });
    focusText1();
}

void Library::SaveImageDialog(picbuf::Picbuf& buffer, forms::CommonDialog& dialog)
{
    dialog.setDialogTitle("Save Image");
    dialog.setFilter(kSaveImageFilter);
    // Filter entries count from 1, and JPEG is the seventh in kSaveImageFilter, after TIFF, Targa,
    // BMP, GIF, DIB and PCX. Reordering that filter means changing this number too.
    dialog.setFilterIndex(kSaveImageJpegEntry);
    dialog.setFlags(forms::cdlOFNOverwritePrompt | forms::cdlOFNHideReadOnly);
    try {
        // Makes Cancel arrive as a forms::Error numbered cdlCancel, which jumps past the store and
        // is swallowed below without a message.
        dialog.setCancelError(true);
        dialog.ShowSave();
        const std::string name = nameOfChosenType(dialog);
        if (name.empty())
            return;
        const std::string type = FileTypeOf(name);
        // A format set beforehand by the caller wins, and the name's type is then not looked at,
        // not even to refuse GIF.
        if (buffer.ImageFormat() == 0) {
            if (type == "GIF") {
                forms::MsgBox(kGifDialogRefusedMessage, forms::vbOKOnly);
                buffer.setImageFormat(0);
                buffer.setWriteCompression(0);
                return;
            }
            if (const std::optional<int> format = ImageFormatForType(type))
                buffer.setImageFormat(*format);
            if (type == "JPG" && buffer.WriteCompression() == 0)
                buffer.setWriteCompression(kJpegQuality);
        }
        buffer.setFilename(name);
        buffer.Store();
        buffer.setImageFormat(0);
        buffer.setWriteCompression(0);
    } catch (const forms::Error& error) {
        if (error.Number() != forms::cdlCancel)
            forms::MsgBox(errorText(error), forms::vbOKOnly);
    } catch (const std::exception& error) {
        forms::MsgBox(errorText(error), forms::vbOKOnly);
    }
}

std::string Library::nameOfChosenType(const forms::CommonDialog& dialog)
{
    const std::string& name = dialog.FileName();
    const std::string type = FileTypeOf(name);
    // GIF is tested by itself because ImageFormatForType has no code for it. It has to pass here
    // so that SaveImageDialog can refuse it, instead of "a.gif" turning into "a.gif.jpg".
    if (type == "GIF" || ImageFormatForType(type))
        return name;
    // A name without a type of its own takes the extension of the type chosen in the box.
    const std::vector<forms::FilterEntry> entries = forms::ParseFilter(dialog.Filter());
    const int index = dialog.FilterIndex() > 0 ? dialog.FilterIndex() : 1;
    if (index > static_cast<int>(entries.size()))
        return name;
    const std::string& pattern = entries[static_cast<std::size_t>(index - 1)].patterns;
    const std::size_t dot = pattern.find('.');
    if (dot == std::string::npos)
        return name;
    // Takes the first pattern from its dot up to any ";". With "holiday" and "*.jpg" the dot is at
    // 1 and there is no ";", so the length is huge, substr stops at the end and the result is
    // "holiday.jpg".
    std::string path = name + pattern.substr(dot, pattern.find(';') - dot);
    // The box asked about replacing the name typed, not this one.
    const std::string question = path + " already exists.\r\nDo you want to replace it?";
    if (forms::FileExists(path) && forms::MsgBox(question, forms::vbYesNo | forms::vbExclamation) != forms::vbYes)
        return {};
    return path;
}

std::string Library::highlightedExtension() const
{
    struct TypeLabel {
        const forms::Label& label;
        const char* extension;
    };
    const TypeLabel labels[] = {
        {form_.Label15, ".bmp"}, {form_.Label16, ".gif"}, {form_.Label18, ".jpg"},
        {form_.Label19, ".pcx"}, {form_.Label20, ".png"}, {form_.Label21, ".tga"},
        {form_.Label22, ".tif"}, {form_.Label39, ".bmp"}, {form_.Label43, ".bmp"},
    };
    std::string extension;
    // The loop does not stop at a match, so the last coloured label in the table decides. Label43,
    // which also means icon view, stores as .bmp; no coloured label gives "".
    for (const TypeLabel& t : labels)
        if (t.label.BackColor() == ColourChosen)
            extension = t.extension;
    return extension;
}

bool Library::refuseName(const std::string& answer, const std::string& name)
{
    // The name is cut at its first ".", so ".." and a leading "." leave none.
    const bool refused = name.empty() || name.find_first_of("/\\") != std::string::npos;
    if (refused)
        forms::MsgBox("\"" + answer + "\" is no file name. Enter a name without a folder, such as holiday.",
                      forms::vbOKOnly);
    return refused;
}

void Library::SavePictureAsType()
{
    picbuf::Picbuf& buffer = form_.PicbufVisible;
    const std::string extension = highlightedExtension();
    // The buffer may still carry the JPEG compression of an earlier store, which must not pass to
    // another type.
    buffer.setWriteCompression(0);
    const std::string folder = form_.File1.Path();
    if (extension == ".gif") {
        forms::MsgBox(kGifRefusedMessage, forms::vbOKOnly);
        focusText1();
        return;
    }
    // The file is stored as the type its name says; with no type highlighted there is none.
    if (extension.empty()) {
        forms::MsgBox("Click the type to save as first: BMP, JPG, PCX, PNG, TGA or TIF.", forms::vbOKOnly);
        focusText1();
        return;
    }
    const std::string answer =
        forms::InputBox("Enter File Name\r\nClick Cancel to Abort\r\nPicture is saved as " + extension,
                        "Save " + extension + " File to " + folder, "0Default");
    // Cancel and an empty answer look the same here, and both end without a message.
    if (answer.empty()) {
        focusText1();
        return;
    }
    // The typed extension is dropped in favour of the highlighted type: with .jpg, both "holiday"
    // and "holiday.png" become "holiday.jpg". A name with an inner dot is cut as well, "a.b" to
    // "a".
    const std::string name = answer.substr(0, answer.find('.'));
    if (refuseName(answer, name)) {
        focusText1();
        return;
    }
    const std::string path = LibraryFilePath(folder, name + extension);
    const std::string question = path + " already exists.\r\nDo you want to replace it?";
    if (forms::FileExists(path) && forms::MsgBox(question, forms::vbYesNo | forms::vbExclamation) != forms::vbYes) {
        focusText1();
        return;
    }
    try {
        buffer.setFilename(path);
        // FileTypeOf turns ".jpg" into "JPG", the spelling the format table uses.
        buffer.setImageFormat(ImageFormatForType(FileTypeOf(extension)).value_or(0));
        if (extension == ".jpg")
            buffer.setWriteCompression(kJpegQuality);
        buffer.Store();
    } catch (const std::exception& error) {
        forms::MsgBox(errorText(error), forms::vbOKOnly);
        focusText1();
        return;
    }
    skipOnError([&] { form_.File1.Refresh(); });
    focusText1();
    skipOnError([&] { form_.File1.setListIndex(-1); });
    Label13_Click();
}

} // namespace pictavo
