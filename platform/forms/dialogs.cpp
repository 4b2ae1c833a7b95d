/*
 * Keeps one dialog service for the whole process and sends the classic message and input boxes
 * through it. The service is made on first use, swapped under a lock and handed out as a shared
 * pointer, so the lock is not held while a box is open. The rest is plain arithmetic on the
 * buttons value and the splitting of filter strings.
 */
#include "platform/forms/dialogs.h"

#include <array>
#include <mutex>
#include <utility>

#include "platform/forms/qt_dialogs.h"
#include "platform/forms/system.h"

namespace forms {

namespace {

struct ServiceSlot {
    std::mutex mutex;
    std::shared_ptr<DialogService> installed;
};

ServiceSlot& slot()
{
    static ServiceSlot s;
    return s;
}

// The returned copy keeps a service alive while its box is open, even if another is installed
// meanwhile. MakeDefaultDialogService runs with the mutex held, so it must not call Dialogs()
// itself.
std::shared_ptr<DialogService> current()
{
    std::lock_guard lock(slot().mutex);
    if (!slot().installed)
        slot().installed = MakeDefaultDialogService();
    return slot().installed;
}

// Returns the service replaced, or null if there was none; the caller drops it after the lock is
// released.
std::shared_ptr<DialogService> exchange(std::shared_ptr<DialogService> service)
{
    std::lock_guard lock(slot().mutex);
    return std::exchange(slot().installed, std::move(service));
}

constexpr std::array<std::array<int, 3>, 6> kAnswers{{
    {vbOK, 0, 0},
    {vbOK, vbCancel, 0},
    {vbAbort, vbRetry, vbIgnore},
    {vbYes, vbNo, vbCancel},
    {vbYes, vbNo, 0},
    {vbRetry, vbCancel, 0},
}};
constexpr std::array<int, 6> kCounts{1, 2, 3, 3, 2, 2};

// The low three bits choose the row: vbYesNo + vbQuestion is 36, and 36 & 7 gives 4. The values 6
// and 7 have no row and count as vbOKOnly.
int buttonSet(int buttons)
{
    const int set = buttons & 7;
    return set < 6 ? set : 0;
}

} // namespace

std::shared_ptr<DialogService> Dialogs() { return current(); }

void InstallDialogService(std::shared_ptr<DialogService> service) { exchange(std::move(service)); }

ScopedDialogService::ScopedDialogService(std::shared_ptr<DialogService> service)
    : previous_(exchange(std::move(service)))
{}

// Scopes must end in the reverse order of their creation, or an older service comes back too
// early.
ScopedDialogService::~ScopedDialogService() { exchange(std::move(previous_)); }

int MsgBox(std::string_view prompt, int buttons) { return MsgBox(prompt, buttons, App::Title()); }

int MsgBox(std::string_view prompt, int buttons, std::string_view title)
{
    const auto service = current();
    return service->messageBox({std::string(prompt), buttons, std::string(title)});
}

std::string InputBox(std::string_view prompt) { return InputBox(prompt, App::Title()); }

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText,
                     std::optional<float> x, std::optional<float> y)
{
    const auto service = current();
    auto answer = service->inputBox({std::string(prompt), std::string(title), std::string(defaultText), x, y});
    // Cancel and an accepted empty text look alike here; only the service's own inputBox tells
    // them apart.
    return answer ? std::move(*answer) : std::string();
}

std::vector<FilterEntry> ParseFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // start may equal the size, so a closing bar still yields an empty last part: "A|" gives the
    // pair "A" and "".
    while (start <= filter.size() && !filter.empty()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string::npos)
            bar = filter.size();
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FilterEntry> entries;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        entries.push_back({parts[i], parts[i + 1]});
    return entries;
}

int MessageBoxButtonCount(int buttons) { return kCounts[static_cast<std::size_t>(buttonSet(buttons))]; }

int MessageBoxAnswer(int buttons, int position)
{
    const int set = buttonSet(buttons);
    if (position < 0 || position >= kCounts[static_cast<std::size_t>(set)])
        position = 0;
    return kAnswers[static_cast<std::size_t>(set)][static_cast<std::size_t>(position)];
}

// vbYesNo + vbDefaultButton2 is 260, which gives position 1 and so vbNo.
int MessageBoxDefaultAnswer(int buttons)
{
    // A default button the box does not have falls back to the first, as the system box did.
    return MessageBoxAnswer(buttons, (buttons >> 8) & 3);
}

} // namespace forms
