// The call log as the logbook reads it: any bytes as the log, looked up, saved into and deleted
// from by a call sign. The input's first line is the call, the rest the log file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/logbook_state.h"
#include "logbook/call_log_text.h"

namespace {

void requireFoundCall(const std::string& logUpper, const std::string& call, const pictavo::calllog::Record& record)
{
    if (record.start > record.lineEnd || record.lineEnd > record.breakEnd || record.breakEnd > logUpper.size() ||
        logUpper.compare(record.start, call.size(), call) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string call = pictavo::UpperCaseText(input.substr(0, split));
    const std::string log = split == std::string::npos ? std::string() : input.substr(split + 1);
    const std::string logUpper = pictavo::UpperCaseText(log);

    const pictavo::calllog::Lookup found = pictavo::calllog::LookUp(log, logUpper, call);
    if (found.information.size() > pictavo::calllog::kRecordShown)
        std::abort();
    pictavo::calllog::MugShotBaseName(call);

    const std::string saved = pictavo::calllog::WithCallSaved(log, logUpper, call, "information");
    const std::optional<pictavo::calllog::Record> record = pictavo::calllog::FindRecord(logUpper, call);
    if (record) {
        requireFoundCall(logUpper, call, *record);
        pictavo::calllog::WithRecordRemoved(log, *record);
    }
    // A call saved is found again at its place.
    const std::string savedUpper = pictavo::UpperCaseText(saved);
    if (!call.empty() && call.find_first_of("\r\n ") == std::string::npos &&
        !pictavo::calllog::FindRecord(savedUpper, call))
        std::abort();
    pictavo::calllog::FileBytes(saved);
    return 0;
}
