#pragma once

// Picture library and picture files on the main window: the Load Pic panel with its drive, folder
// and file lists and directory shortcuts, the file thumbnails four at a time, the thumbnail strip
// with its saved pages and received pictures, the drag sources and drop targets of both with
// their drag feedback, deleting files, loading a picture for transmission and storing pictures.
// The handlers live in files by job: browser.cpp, shortcuts.cpp, file_thumbnails.cpp,
// drop_targets.cpp, deleting.cpp, thumbnail_slots.cpp, strip_pages.cpp, rx_strip.cpp,
// drag_sources.cpp, drag_feedback.cpp, load_for_tx.cpp, picture_files.cpp.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/engine.h"
#include "platform/forms/picture.h"
#include "platform/picbuf/program_icons.h"

namespace forms {
class CommandButton;
class CommonDialog;
class Control;
class FileListBox;
class ImageBox;
class Label;
} // namespace forms
namespace picbuf {
class Picbuf;
}

namespace pictavo {

class FormCrop;
class FormMain;
class Logbook;
class TextTools;
class TransmitPicture;

inline constexpr const char* kDriveNotReadyMessage = "Drive not ready. Please insert disk in drive.";
inline constexpr const char* kApplicationErrorMessage = "Application error.";
inline constexpr const char* kNoFileHighlightedMessage = "No file highlighted!";
inline constexpr const char* kCannotDeleteMessage = "Cannot Delete this file!";
inline constexpr const char* kGifRefusedMessage = "GIF save not implemented. Use another format.";
inline constexpr const char* kGifDialogRefusedMessage = "Sorry. Not allowed by generous software giant without license";

// The filters of the common dialog's "Load Image" and "Save Image" boxes.
inline constexpr const char* kLoadImageFilter =
    "All Picture Files "
    "(*.*)|*.bmp;*.jpg;*.gif;*.tif;*.tga;*.png;*.pcx;*.dib;*.wmf;*.emf;*.ico;*.cur;*.jpeg;*.jpe;*.jfif;*.tiff|"
    "Picture Files (*.bmp)|*.bmp|Picture Files (*.jpg)|*.jpg|Picture Files (*.gif)|*.gif|"
    "Picture Files (*.tif)|*.tif|Picture Files(*.tga)|*.tga|Picture Files(*.png)|*.png|"
    "Picture Files(*.pcx)|*.pcx|Picture Files(*.dib)|*.dib|Picture Files (*.wmf)|*.wmf|"
    "Picture Files (*.emf)|*.emf|Icon Files (*.ico)|*.ico|Icon Files (*.cur)|*.cur";
inline constexpr const char* kSaveImageFilter =
    "TIFF|*.tif|Targa|*.tga|BMP|*.bmp|GIF|*.gif|DIB|*.dib|PCX|*.pcx|JPEG|*.jpg|FIF|*.fif|PNG|*.png";

class Library {
public:
    Library(FormMain& form, FormCrop& crop, AppState& state, Engine& hvx, TextTools& tools, Logbook& logbook,
            TransmitPicture& picture);
    ~Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Black background, three-dimensional look; with a file name, loads it from the Images folder
    // beside the program folder. display is the box the buffer shows in.
    void InitPicbuf(picbuf::Picbuf& buffer, forms::ImageBox& display, bool scrollBars,
                    const std::optional<std::string>& fileName = std::nullopt);

    // The library panel has closed: engine control, made after the library, ends the large RX view
    // shown over it.
    std::function<void()> libraryClosed;

    // The Load Pic panel and its lists.
    void Command20_Click();
    void Dir1_Change();
    void Drive1_Change();

    // The directory shortcuts Dir 1 to Dir 8 (Command14, 15, 16, 17, 18, 19, Command5, Command30):
    // a left click opens the folder saved for the button, a right click saves the list's folder
    // into it after a question.
    void DirButton_Click(int number);
    void DirButton_MouseDown(int number, int button, int shift, float x, float y);

    // The file thumbnails: Next 4 (also the common rebuild), Prev 4, the preview loader.
    void Label13_Click();
    void Label27_Click();
    // The highlighted file read into the preview Picture13; why it could not be, else empty.
    std::string LoadPreviewByType();
    // Why the file of a file thumbnail's drag (kinds 11 to 14) cannot be read; null when it can.
    const std::string* unreadableFileOf(int kind) const;
    // Thumbnail slot's look for a file that cannot be read: grey, crossed out.
    void showUnreadableThumbnail(int slot);

    // The file's picture behind library thumbnail 1 to 4 (Image8 to Image11) is deleted at once;
    // the thumbnail is emptied and the list moves to the file before it.
    void DeletePictures(int slot);

    // The thumbnail strip Image2 to Image5: a saved page, the page stored back, the received
    // pictures of the auto-save folder.
    void HScroll2_Change();
    void HScroll3_Change();
    void StoreThumbnailPage();
    void Text5_Click();
    void Text7_Click();
    void Text7_DblClick();

    // Drag feedback: the current drag source (gDragKind) gets the drop-allowed or no-drop look.
    void iconon();
    void iconoff();
    // The control a drag of kind starts from: the thumbnails, the mug shot and the canvas; none
    // for the other kinds.
    forms::Control* dragSource(int kind) const;

    // "Load Picture to TX": a file from the open dialog, or the file behind a dropped library
    // thumbnail, shown fitted into the crop window; the crop window shows only a loaded picture.
    void loadpic_Click();
    // A library thumbnail is being dropped while the library is open and "With Crop" is on: the
    // file behind it goes to the crop window.
    bool libraryDropWithCrop() const;
    // The picture of the thumbnail or mug shot a drag of this kind carries (the canvas's image for
    // the canvas itself); none for other kinds.
    forms::Picture draggedPicture(int kind) const;

    // Storing pictures through PicbufVisible: "Save TX  Picture", the Save Image dialog, and the
    // store of a desktop file as the highlighted file type.
    void savepic_Click();
    void SaveImageDialog(picbuf::Picbuf& buffer, forms::CommonDialog& dialog);
    void SavePictureAsType();

    // --- The scanner, the file-type labels and the icons inside program files
    // (acquisition.cpp, file_filters.cpp, program_icons.cpp).

    // Twain Select Source, Twain Acquire.
    void selectsource_Click();
    void acquire_Click();
    // Unchooses every type label and resets the icon count label.
    void ClearTypeLabels();
    // Start-up: the type label last chosen is chosen again and the file list takes its pattern
    // ("All Files" keeps the list's first pattern).
    void restoreFileType();
    // Captions "Dir 1" .. "Dir 8" in normal weight on the eight directory buttons.
    void ResetDirButtons();
    // Next 4 in icon mode: the next four icons of the highlighted program file.
    void ShowFileIcons();

private:
    // The name chosen in the Save Image box, with the extension of the type chosen there when
    // the name has no picture type of its own; "" when the operator keeps an existing file.
    static std::string nameOfChosenType(const forms::CommonDialog& dialog);
    void wireEvents();
    void wireBrowser();
    void wireShortcuts();
    void wireFileThumbnails();
    void wireDropTargets();
    void wireThumbnailSlots();
    void wireStrip();
    void wireDragSources();

    // The lists.
    void File1_GotFocus();
    void File1_LostFocus();
    void File1_MouseDown(int button, int shift, float x, float y);
    void File1_MouseUp(int button, int shift, float x, float y);

    // File thumbnails: fit labels and the paging labels' press look.
    void chooseFitLabel(forms::Label& chosen);
    void pressPageLabel(forms::Label& label);
    void releasePageLabel(forms::Label& label);
    void showLibThumbnail(int slot);

    // Drops on the library's lists and file thumbnails, from inside the window and from the desktop.
    void listDragDrop();
    void listDragOver(int state);
    void libThumbnailDragDrop(int slot);
    void libThumbnailDragOver(int slot, int state);
    void storeDraggedPicture(const forms::Picture& picture);
    void libraryDesktopDrop(const std::vector<std::string>& files);
    void Image16_DragDrop();
    void Image16_DragOver(int state);

    // The strip slots' drops, the RX strip's delete target, the page bars' focus.
    void slotDragDrop(int slot);
    void slotDragOver(int slot, int state);
    void slotDesktopDrop(int slot, const std::vector<std::string>& files);
    void Image20_DragDrop();
    void Image20_DragOver(int state);
    void HScroll2_GotFocus();
    void HScroll3_GotFocus();
    void Text5_DblClick();

    // The thumbnails' press: ColFill ends, then a drag or the enlarged preview.
    void thumbnailMouseDown(forms::ImageBox& box, int kind, bool endsColFill, bool refusedWhilePanelOpen, int button);
    void showEnlargedPreview(const forms::ImageBox& box);

    // Loading for transmission.
    forms::Picture loadByType(const std::string& path);

    // Stores: the grey test, the type of the highlighted label.
    void greyWhenGrey(picbuf::Picbuf& buffer);
    std::string highlightedExtension() const;
    bool refuseName(const std::string& answer, const std::string& name);

    // Shared look-ups: the controls by number, what a drag carries, the panel and strip states.
    forms::ImageBox& libThumbnail(int slot) const;     // 1 to 4: Image8 to Image11
    forms::ImageBox& stripSlot(int slot) const;        // 1 to 4: Image2 to Image5, top to bottom
    forms::CommandButton& dirButton(int number) const; // 1 to 8: Dir 1 to Dir 8
    void emptyLibThumbnails();
    // A file dropped from the desktop into PicbufVisible; false, with the operator told, when it
    // cannot be read.
    bool loadDesktopFile(const std::string& file);
    bool iconView() const;
    void focusText1();

    void wireFileTypeEvents();
    // The type labels BMP, GIF, JPG, PCX, PNG, TGA, TIF and All Files: one family.
    void Label15_Click();
    void Label16_Click();
    void Label18_Click();
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void chooseFileType(forms::Label& label, const char* pattern, int number);
    // Icons; With Crop.
    void Label43_Click();
    void Label17_Click();
    // The icons shown: the file, its count and those drawn (the next one to show is library state).
    std::string mIconFile;
    int mIconCount = 0;
    std::vector<picbuf::Icon> mIconHandles;

    // The Load Pic panel and the message list close each other: a toggle reached again from the
    // other's toggle returns, so the two never call each other without end.
    bool togglingPanel_ = false;

    FormMain& form_;
    FormCrop& crop_;
    StateOf<LibraryState> state_;
    Engine& hvx_;
    TextTools& tools_;
    Logbook& logbook_;
    TransmitPicture& picture_;
};

// The entry of gSavedDirs that directory button 1 to 8 keeps its folder in: Dir 7 and Dir 8 keep
// theirs in entries 9 and 10.
std::size_t SavedDirEntry(int number);
// A file of folder, joined with one "/" (a folder that ends in one, the root, gets none more).
std::string LibraryFilePath(const std::string& folder, const std::string& name);
// The type the loaders and stores go by: the last three characters of name in upper case, and JPG
// or TIF for the longer spellings of those (.jpeg, .jpe, .jfif, .tiff).
std::string FileTypeOf(const std::string& name);
// The picture buffer's format code for a type; nullopt for GIF (refused) and unknown types.
std::optional<int> ImageFormatForType(const std::string& type);
// The list position of the file at path, when list shows its folder; -1 otherwise.
int PositionInList(const forms::FileListBox& list, const std::string& path);

} // namespace pictavo
