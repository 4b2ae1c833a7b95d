// What the engine reports as it happens (a transmission it could not key, a sound device lost or
// back) is told to the operator once, in words, over the main window.

#include "common/step_guard.h"
#include "engine/engine_control.h"
#include "engine/engine_values.h"
#include "platform/forms/dialogs.h"

namespace pictavo {
namespace {

constexpr std::size_t kReportLength = 512;

// A device that is back is good news; everything else the engine reports is a problem.
int boxFor(const std::string& report)
{
    return report.starts_with("The sound device is back") ? forms::vbInformation : forms::vbExclamation;
}

} // namespace

void EngineControl::tellReports()
{
    for (int guard = 0; guard < 64; ++guard) {
        const std::optional<const char*> report = hvx_.call<hvx::GetReport>();
        const std::string text = report ? EngineText(EngineString(*report, kReportLength)) : std::string();
        if (text.empty())
            break;
        reports_.push_back(text);
    }
    // A box lets events run, and with them the pump: a report that comes meanwhile waits its turn.
    if (telling_)
        return;
    telling_ = true;
    while (!reports_.empty()) {
        const std::string text = reports_.front();
        reports_.pop_front();
        skipOnError([&] { forms::MsgBox(text, boxFor(text)); });
    }
    telling_ = false;
}

} // namespace pictavo
