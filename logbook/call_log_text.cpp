/*
 * Finds, rewrites and removes a call's line in a log held as one string. Searches run on the
 * upper-case copy and the positions found are applied to the original, so both texts must have the
 * same length and line up character by character. LookUp and FindRecord judge the first occurrence
 * of a call only. WithCallSaved relies on FindRecord, and WithRecordRemoved needs a Record found
 * in the same, unchanged log.
 */
#include "logbook/call_log_text.h"

namespace pictavo::calllog {
namespace {

constexpr std::size_t kLongestCallSign = 16;

// The cast keeps bytes of 128 and above from turning negative where char is signed; they would
// then look like line breaks.
unsigned codeAt(const std::string& text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// A call sign begins a line when the character before it is a line break; one at the very start
// of the log begins the first line.
bool beginsLine(const std::string& text, std::size_t at) { return at == 0 || codeAt(text, at - 1) <= 13; }

} // namespace

Lookup LookUp(const std::string& log, const std::string& logUpper, const std::string& call)
{
    if (call.empty())
        return {};
    const std::size_t found = logUpper.find(call);
    if (found == std::string::npos)
        return {};
    if (!beginsLine(logUpper, found))
        return {Lookup::Kind::InsideLine, {}};
    std::string record;
    // The limit counts from the call sign, not from the information: a 5-character call and its
    // space leave room for 165 characters.
    for (std::size_t i = found; i < log.size() && i < found + kRecordShown && codeAt(log, i) >= 32; ++i)
        record += log[i];
    const std::size_t after = found + call.size();
    if (after >= log.size() || codeAt(log, after) < 32)
        return {Lookup::Kind::NoInformation, {}};
    if (codeAt(log, after) > 32)
        return {Lookup::Kind::LongerCall, {}};
    // For "AB1CD 599" the call has 5 characters, so the copy starts at 6 and gives "599". The size
    // test keeps substr from starting past the end when the record was cut within the call.
    return {Lookup::Kind::Information, record.size() > call.size() ? record.substr(call.size() + 1) : ""};
}

std::optional<Record> FindRecord(const std::string& logUpper, const std::string& call)
{
    if (call.empty())
        return std::nullopt;
    const std::size_t found = logUpper.find(call);
    // When nothing was found this sum wraps round, which is defined for size_t. The npos test
    // stands first below, so the wrapped value is never used as a position.
    const std::size_t after = found + call.size();
    if (found == std::string::npos || !beginsLine(logUpper, found) || after >= logUpper.size() ||
        logUpper[after] != ' ')
        return std::nullopt;
    std::size_t end = after;
    while (end < logUpper.size() && codeAt(logUpper, end) >= 32)
        ++end;
    std::size_t breakEnd = end;
    if (end < logUpper.size())
        breakEnd =
            (logUpper[end] == '\r' && end + 1 < logUpper.size() && logUpper[end + 1] == '\n') ? end + 2 : end + 1;
    return Record{found, end, breakEnd};
}

std::string WithCallSaved(const std::string& log, const std::string& logUpper, const std::string& call,
                          const std::string& information)
{
    const std::string line = call + " " + information;
    // Cutting at lineEnd, not breakEnd, keeps the old line break, so the next record still begins
    // its own line.
    if (const std::optional<Record> record = FindRecord(logUpper, call))
        return log.substr(0, record->start) + line + log.substr(record->lineEnd);
    return "\r\n" + line + log;
}

std::string WithRecordRemoved(const std::string& log, const Record& record)
{
    return log.substr(0, record.start) + log.substr(record.breakEnd);
}

std::string FileBytes(const std::string& log) { return log + "\r\n"; }

std::optional<std::string> MugShotBaseName(const std::string& call)
{
    // The length is checked with any "/" still counted.
    if (call.size() > kLongestCallSign)
        return std::nullopt;
    std::string name;
    for (const char c : call) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            name += c;
        else if (c != '/')
            return std::nullopt;
    }
    // A call of nothing but "/" passes the loop and ends here. "AB1CD/P" gives "AB1CDP".
    if (name.empty())
        return std::nullopt;
    return name;
}

} // namespace pictavo::calllog
