#pragma once

// The station shell: the main window's life from start-up to shutdown, the state kept between
// runs, the loading window, the tool tips, the menus and the keyboard shortcuts.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/engine.h"
#include "platform/forms/instance_lock.h"
#include "shell/loading_window.h"
#include "shell/stored_pictures.h"
#include "shell/tool_tips.h"

namespace pictavo {

class Canvas;
class EngineControl;
class Form2;
class FormCrop;
class FormMain;
class FormSetup;
class Library;
class Logbook;
class TextTools;
class TransmitPicture;

inline constexpr const char* kDuplicateInstanceTitle = "DUPLICATE INSTANCE Pictavo";
inline constexpr const char* kDuplicateInstanceMessage = "You are trying to open this application a second time.\r\n"
                                                         "There will be BIG TROUBLE if this takes place.\r\n"
                                                         "Click OK to abort.";
inline constexpr const char* kLargeFontsTitle = "LARGE FONTS";
inline constexpr const char* kLargeFontsMessage =
    "Your Computer is configured with Large Fonts.\rPictavo will not work correctly in Large Fonts.";
inline constexpr const char* kFolderNotWritableTitle = "PROGRAM FOLDER NOT WRITABLE";
inline constexpr const char* kFilesNotReadTitle = "FILES NOT READ";
inline constexpr const char* kAboutTitle = "Pictavo+    16/AUG/2002   Halvex Engine Version:  ";
inline constexpr const char* kHelpFileName = "sstv.html";
// The scanner chosen and its settings, in a file of their own: the state file's fields are fixed.
inline constexpr const char* kScannerSettingsFileName = "scanner.ini";

struct Subsystems {
    TransmitPicture& picture;
    EngineControl& engine;
    Canvas& canvas;
    TextTools& tools;
    Library& library;
    Logbook& logbook;
};

struct Windows {
    FormMain& main;
    FormSetup& setup;
    FormCrop& crop;
    Form2& loading;
};

class StationShell {
public:
    struct Options {
        // The screen's horizontal twips per pixel (a display setting the program cannot change).
        std::function<float()> twipsPerPixel;
        // How long shutdown lets events run after the engine is deleted.
        std::chrono::milliseconds shutdownWait{2000};
        // The loading banner's millisecond counter.
        LoadingBanner::TickSource ticks;
    };

    StationShell(Windows windows, AppState& state, Engine& hvx, Subsystems subsystems, Options options);
    ~StationShell();
    StationShell(const StationShell&) = delete;
    StationShell& operator=(const StationShell&) = delete;

    // True once start-up has ended the program (second instance, no engine): nothing more runs
    // and nothing is written.
    bool ended() const { return ended_; }
    // The program's exit status once start-up has ended it: 0 for a second instance, which did
    // as asked; 1 when the engine could not be used.
    int endStatus() const { return endStatus_; }
    // False once a shutdown could not write everything that must survive (the operator was told).
    bool savedEverything() const { return savedEverything_; }

    // FormMain's handlers.
    void Form_Load();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyPress(int& keyAscii);

    void checkscreensize();

    void about_Click();
    void helpp_Click();
    void exits_Click();

    ToolTips& toolTips() { return toolTips_; }
    LoadingBanner& loadingBanner() { return banner_; }

private:
    void wireEvents();

    // Start-up, phase one.
    void showLoadingWindow();
    void placeLargePanels();
    void setUpPictureBuffers();
    bool anotherInstanceRuns();
    void warnOfLargeFonts();
    void warnOfUnwritableProgramFolder();
    void enterProgramFolder();
    // A file of the program folder read whole; one that is there but cannot be read is noted.
    std::optional<std::string> readProgramFile(const char* name);
    void tellOfUnreadFiles();
    void removeStaleTemporaries();
    void readCallLog();
    void setEditorStartValues();
    void readMessages();
    void keepScannerSettings();
    void applyStateFile();
    void applyColoursAndSwitches();
    void applyAutoSaveSettings();
    void applySpectrumKindAgain();
    void placeWindow();
    void applyTextEffects();
    void applyTextStyle();
    void applyShadowEffect();
    void applyShadowDirection();
    void applyScrollBars();
    void applyStationStrings();
    void applyFonts();
    void applySavedFontsAndColours();
    void loadStoredPictures();
    void setToolStartValues();

    // Start-up, phase two.
    void applyShadowLength();
    void setUpEditor();
    void openLibraryFolder();
    void applyFontStyleCode();

    // Shutdown.
    void waitWithEvents();
    // Once per run: what the close writes of the session.
    void storeKeptFiles();
    void gatherControlValues();
    void storeLastTxPicture(UnsavedFiles& unsaved);
    void writeMessages(UnsavedFiles& unsaved);
    void storePictureTable(UnsavedFiles& unsaved);
    void tellOfUnsavedFiles(const UnsavedFiles& unsaved);

    Windows w_;
    FormMain& f_;
    // The whole state: start-up loads it from the program folder's files and gives it its start
    // values, shutdown gathers and stores it. Every other subsystem changes its own part only.
    AppState& s_;
    Engine& hvx_;
    Subsystems sub_;
    Options options_;
    LoadingBanner banner_;
    ToolTips toolTips_;
    // Why files of the program folder that are there could not be read at start-up.
    std::vector<std::string> unreadFiles_;
    // Taken at start-up, held until shutdown has written the last file: two stations on one
    // program folder would overwrite each other's files.
    std::unique_ptr<forms::InstanceLock> instanceLock_;
    bool ended_ = false;
    int endStatus_ = 0;
    bool savedEverything_ = true;
    bool keptFilesStored_ = false;
    // From the engine's deletion on: a second close request inside the wait is refused.
    bool closing_ = false;
};

} // namespace pictavo
