// The auto-save folder: pictures stored under the moment of storing, and the pruning of the folder
// to the maximum count.

#include "picture/picture_auto_save.h"

#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "common/auto_save_names.h"
#include "common/step_guard.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/system.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr int kJpegFormat = 7;

std::string timeStampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeStampName(local);
}

} // namespace

PictureAutoSave::PictureAutoSave(FormMain& form, AppState& state) : form_(form), state_(state) {}

// Saves through the form's PicbufVisible control, so the picture it held before is replaced.
// Format, quality and file name must be set before Store, which takes no arguments. A standard
// exception from any of these steps becomes false, with its text in reason when one was given.
bool PictureAutoSave::storeJpeg(const forms::Picture& picture, const std::string& path, std::string* reason)
{
    try {
        form_.PicbufVisible.setPicture(picture);
        form_.PicbufVisible.setImageFormat(kJpegFormat);
        form_.PicbufVisible.setWriteCompression(static_cast<int>(state_.engine.gAutoSaveQuality.Whole()));
        form_.PicbufVisible.setFilename(path);
        form_.PicbufVisible.Store();
        return true;
    } catch (const std::exception& e) {
        if (reason)
            *reason = e.what();
        return false;
    }
}

bool PictureAutoSave::storeUnderMoment(const forms::Picture& picture, const std::string& folder, std::string* reason)
{
    return storeJpeg(picture, folder + FreeAutoSaveName(folder, timeStampNow()), reason);
}

bool PictureAutoSave::ensureAutoSaveFolder()
{
    const std::string folder = AutoSaveFolderPath(state_.engine.gAutoSaveDir);
    std::error_code error;
    // The folder is looked for first because create_directories returns false for one that already
    // exists. The error_code overloads return false on failure instead of throwing; an empty path
    // goes straight to the report.
    if (!folder.empty() &&
        (std::filesystem::is_directory(folder, error) || std::filesystem::create_directories(folder, error))) {
        // A usable folder arms the report again, so losing it later is told once more.
        autoSaveFolderReported_ = false;
        return true;
    }
    // A folder that cannot be made is reported once, not at every picture.
    if (!autoSaveFolderReported_) {
        autoSaveFolderReported_ = true;
        notice_ = "Auto-Save folder " + folder + " cannot be created. Received pictures are not saved.";
    }
    return false;
}

void PictureAutoSave::noteStoreFailure(const std::string& reason)
{
    // The cause without the file it named: each picture has a name of its own.
    const std::size_t last = reason.rfind(": ");
    // "Cannot write a.jpg: disk full" is cut to "disk full", so the same trouble with the next
    // file name compares equal and stays quiet. Without ": " the whole reason serves as the cause.
    const std::string cause = last == std::string::npos ? reason : reason.substr(last + 2);
    if (cause == toldCause_)
        return;
    toldCause_ = cause;
    notice_ = "A received picture could not be auto-saved in " + AutoSaveFolderPath(state_.engine.gAutoSaveDir) +
              ":\r\n" + reason + "\r\n\r\nIt is kept in the RX history, and each next picture is tried again.";
}

// Hands the text over and empties it in one step, so a notice is delivered once. There is one
// slot: a newer notice replaces one not yet taken.
std::string PictureAutoSave::takeNotice() { return std::exchange(notice_, std::string()); }

bool PictureAutoSave::autoSavePicture(const forms::Picture& picture)
{
    if (!ensureAutoSaveFolder())
        return false;
    const std::string folder = AutoSaveFolderPath(state_.engine.gAutoSaveDir);
    try {
        // File2 must show this folder before the pruning, which counts and deletes from its list.
        form_.File2.setPath(folder);
    } catch (const std::exception& error) {
        noteStoreFailure(error.what());
        return false;
    }
    std::string reason;
    if (!storeUnderMoment(picture, WithTrailingSlash(folder), &reason)) {
        noteStoreFailure(reason);
        return false;
    }
    toldCause_.clear();
    // Re-read so that the pruning counts the file just stored. The picture is already saved, so a
    // failing list does not make the result false.
    skipOnError([&] { form_.File2.Refresh(); });
    // Only a stored picture makes room: a failing store deletes nothing.
    pruneAutoSaveFolder();
    return true;
}

void PictureAutoSave::pruneAutoSaveFolder()
{
    const double maximum = state_.engine.gAutoSaveMax.NumberOr0();
    // A maximum below 1 turns the pruning off.
    if (maximum < 1)
        return;
    skipOnError([&] {
        // One call deletes at most one file: with a maximum of 50 and 51 stored, the first
        // position goes and 50 remain.
        if (static_cast<double>(AutoSavePositions(form_.File2).size()) > maximum)
            deleteOldestAutoSave();
    });
}

void PictureAutoSave::deleteOldestAutoSave()
{
    const std::vector<int> positions = AutoSavePositions(form_.File2);
    if (positions.empty())
        return;
    // FileName() follows the selected entry, so the selection comes before Kill. The refresh comes
    // after it, as positions taken from the old list no longer fit.
    form_.File2.setListIndex(positions.front());
    forms::Kill(WithTrailingSlash(form_.File2.Path()) + form_.File2.FileName());
    form_.File2.Refresh();
}

} // namespace pictavo
