#pragma once

// The one process-wide dialog service that every box of the program goes through: message boxes,
// input boxes, list choices, the common dialog's open, save, colour, font and help boxes, and the
// scanner's settings and progress boxes. The real service shows Qt dialogs; tests install a
// ScriptedDialogs (scripted_dialogs.h), which records each box and answers from a queue. The
// classic calls MsgBox and InputBox are in dialogs.h.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms {

using Colour = std::uint32_t; // &H00BBGGRR

// Open and save flags.
constexpr int cdlOFNReadOnly = 0x1;
constexpr int cdlOFNOverwritePrompt = 0x2;
constexpr int cdlOFNHideReadOnly = 0x4;
constexpr int cdlOFNNoChangeDir = 0x8;
constexpr int cdlOFNPathMustExist = 0x800;
constexpr int cdlOFNFileMustExist = 0x1000;
// Colour flags.
constexpr int cdlCCRGBInit = 0x1;
constexpr int cdlCCFullOpen = 0x2;
constexpr int cdlCCPreventFullOpen = 0x4;
// Font flags.
constexpr int cdlCFScreenFonts = 0x1;
constexpr int cdlCFPrinterFonts = 0x2;
constexpr int cdlCFBoth = 0x3;
constexpr int cdlCFEffects = 0x100;
constexpr int cdlCFNoSizeSel = 0x200000; // no size offered: the caller keeps its own
// Help commands.
constexpr int cdlHelpContext = 0x1;
constexpr int cdlHelpQuit = 0x2;
constexpr int cdlHelpContents = 0x3;

// One description and pattern pair of a common dialog's Filter.
struct FilterEntry {
    std::string description;
    std::string patterns; // "*.bmp;*.jpg"
};
// "Desc|*.bmp|Desc|*.jpg" as pairs; a description without its pattern is dropped.
std::vector<FilterEntry> ParseFilter(const std::string& filter);

struct MessageBoxRequest {
    std::string prompt;
    int buttons = 0; // vbOKOnly .. plus icon and default button (dialogs.h)
    std::string title;
};

struct InputBoxRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
    std::optional<float> x; // upper left corner in twips from the screen's upper left
    std::optional<float> y;
};

struct FileDialogRequest {
    bool save = false;
    std::string dialogTitle;
    std::string fileName;
    std::string filter;  // "Description|*.bmp;*.jpg|Description|*.gif" pairs
    int filterIndex = 0; // 1 for the first pair; 0 counts as 1
    std::string initDir;
    int flags = 0;
};

struct FileDialogAnswer {
    std::string fileName; // the full path chosen
    int filterIndex = 0;  // the pair in force when it was chosen
};

struct ColourDialogRequest {
    Colour colour = 0;
    int flags = 0;
};

struct FontChoice {
    std::string name;
    float size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

struct FontDialogRequest {
    FontChoice font;
    int flags = 0;
};

// A choice of one entry of a list, such as the scanner to use.
struct ListDialogRequest {
    std::string title;
    std::string prompt;
    std::vector<std::string> items;
    int selected = 0; // the entry offered first
};

// A number the scanner lets the operator set: any value of a range (in steps, when step is not 0)
// or one of a list of values.
struct ScanNumber {
    bool offered = false; // false: the device has no such setting
    double value = 0;     // the value offered first
    double min = 0;
    double max = 0;
    double step = 0;
    std::vector<double> choices; // not empty: only these values
};

// The settings a scanner shows before a scan, as its device offers them.
struct ScanSettingsRequest {
    std::string title;
    std::string device;                  // the scanner, for the operator
    std::vector<std::string> modes;      // the colour modes; empty: the device has no choice
    std::string mode;                    // the mode offered first
    ScanNumber resolution;               // dots per inch
    ScanNumber left, top, right, bottom; // the area scanned
    std::string areaUnit;                // "mm" or "pixels"
};

struct ScanSettingsChoice {
    std::string mode;
    double resolution = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScanSettingsChoice&) const = default;
};

// A box that shows work going on with a Cancel button, such as a scan, for as long as it lives.
class ProgressBox {
public:
    virtual ~ProgressBox() = default;
    // Lets the box take the operator's clicks; true once Cancel was clicked.
    virtual bool cancelled() = 0;
};

struct ProgressRequest {
    std::string title;
    std::string text;
};

struct HelpRequest {
    std::string helpFile;
    int helpCommand = 0;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // One of vbOK .. vbNo, for a button the box offers.
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // nullopt on Cancel.
    virtual std::optional<std::string> inputBox(const InputBoxRequest& request) = 0;
    virtual std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<Colour> colourDialog(const ColourDialogRequest& request) = 0;
    virtual std::optional<FontChoice> fontDialog(const FontDialogRequest& request) = 0;
    // The index of the entry chosen; nullopt on Cancel.
    virtual std::optional<int> listDialog(const ListDialogRequest& request) = 0;
    virtual void help(const HelpRequest& request) = 0;
    // The choice the operator accepts; nullopt on Cancel.
    virtual std::optional<ScanSettingsChoice> scanSettingsDialog(const ScanSettingsRequest& request) = 0;
    virtual std::unique_ptr<ProgressBox> progressBox(const ProgressRequest& request) = 0;
};

// The service in force. Until one is installed: the Qt dialogs, or, on a platform without a screen
// (offscreen), a ScriptedDialogs with an empty queue, so that nothing headless ever waits on a box.
std::shared_ptr<DialogService> Dialogs();
// Installs a service for the process; nullptr goes back to the default.
void InstallDialogService(std::shared_ptr<DialogService> service);

// Installs a service for as long as it lives, then puts back the one before.
class ScopedDialogService {
public:
    explicit ScopedDialogService(std::shared_ptr<DialogService> service);
    ~ScopedDialogService();
    ScopedDialogService(const ScopedDialogService&) = delete;
    ScopedDialogService& operator=(const ScopedDialogService&) = delete;

private:
    std::shared_ptr<DialogService> previous_;
};

} // namespace forms
