// Pictures stored under the moment of storing: the auto-save of received pictures with the pruning
// of its folder, and TX to FTP.

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "engine/engine_values.h"
#include "library/library.h"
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

bool EngineControl::storeJpeg(const forms::Picture& picture, const std::string& path)
{
    try {
        form_.PicbufVisible.setPicture(picture);
        form_.PicbufVisible.setImageFormat(kJpegFormat);
        form_.PicbufVisible.setWriteCompression(static_cast<int>(state_.engine.gAutoSaveQuality.Whole()));
        form_.PicbufVisible.setFilename(path);
        form_.PicbufVisible.Store();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool EngineControl::ensureAutoSaveFolder()
{
    const std::string& folder = state_.engine.gAutoSaveDir;
    std::error_code error;
    if (!folder.empty() &&
        (std::filesystem::is_directory(folder, error) || std::filesystem::create_directories(folder, error))) {
        autoSaveFolderReported_ = false;
        return true;
    }
    // A folder that cannot be made is reported once, not at every picture.
    if (!autoSaveFolderReported_) {
        autoSaveFolderReported_ = true;
        forms::MsgBox("Auto-Save folder " + folder + " cannot be created. Received pictures are not saved.",
                      forms::vbOKOnly);
    }
    return false;
}

void EngineControl::autoSaveReceivedPicture()
{
    if (!autoSavePicture(form_.Picture19.Image()))
        return;
    if (form_.Text7.BackColor() == ColourChosen && form_.HScroll3.Value() == 1)
        library_.Text7_Click();
    if (state_.engine.gRxShowNewest == 1)
        library_.Text7_DblClick();
}

bool EngineControl::autoSavePicture(const forms::Picture& picture)
{
    EngineState& e = state_.engine;
    if (!ensureAutoSaveFolder())
        return false;
    try {
        form_.File2.setPath(e.gAutoSaveDir);
    } catch (const std::exception&) {
        return false;
    }
    const std::string folder = WithTrailingSlash(e.gAutoSaveDir);
    if (!storeJpeg(picture, folder + FreeAutoSaveName(folder, timeStampNow())))
        return false;
    skipOnError([&] { form_.File2.Refresh(); });
    // Only a stored picture makes room: a failing store deletes nothing.
    pruneAutoSaveFolder();
    return true;
}

void EngineControl::pruneAutoSaveFolder()
{
    const double maximum = state_.engine.gAutoSaveMax.NumberOr0();
    if (maximum < 1)
        return;
    skipOnError([&] {
        if (static_cast<double>(AutoSavePositions(form_.File2).size()) > maximum)
            deleteOldestAutoSave();
    });
}

void EngineControl::deleteOldestAutoSave()
{
    const std::vector<int> positions = AutoSavePositions(form_.File2);
    if (positions.empty())
        return;
    form_.File2.setListIndex(positions.front());
    forms::Kill(WithTrailingSlash(form_.File2.Path()) + form_.File2.FileName());
    form_.File2.Refresh();
}

void EngineControl::Command26_MouseDown(int button, int, float, float)
{
    EngineState& e = state_.engine;
    auto dirReportsFolder = [&](const std::string& folder) {
        try {
            form_.Dir1.setPath(folder);
        } catch (const std::exception&) {
            return false;
        }
        // Another spelling of the same folder, the root included, is the same folder.
        const std::string canonical = CanonicalFolder(folder);
        return !canonical.empty() && canonical == CanonicalFolder(form_.Dir1.Path());
    };
    if (button == 1) {
        // No folder set yet is no folder, not the root.
        const bool undefined = e.gFtpDir.empty();
        e.gFtpDir = WithTrailingSlash(e.gFtpDir);
        if (undefined || !dirReportsFolder(e.gFtpDir)) {
            forms::MsgBox("No Directory Defined, create and try again", forms::vbOKOnly);
            return;
        }
        forms::ChDir(forms::App::Path());
        skipOnError([&] { form_.File1.setPath(e.gFtpDir); });
        storeJpeg(form_.Picture1.Image(), e.gFtpDir + FreeAutoSaveName(e.gFtpDir, timeStampNow()));
        skipOnError([&] { form_.File1.Refresh(); });
        forms::ChDir(forms::App::Path());
    } else if (button == 2) {
        std::string answer = forms::InputBox("Type FTP Directory", "Set FTP Directory", e.gFtpDir, form_.Width() / 2,
                                             form_.Height() / 3);
        if (answer.empty())
            return;
        e.gFtpDir = WithTrailingSlash(answer);
        if (!dirReportsFolder(e.gFtpDir)) {
            forms::MsgBox("No such Directory, create and try again", forms::vbOKOnly);
            return;
        }
        skipOnError([&] { form_.File1.Refresh(); });
        forms::ChDir(forms::App::Path());
    }
    focusWaterfall();
}

} // namespace pictavo
