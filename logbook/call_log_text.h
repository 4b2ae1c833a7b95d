#pragma once

// The call log as one text: lines of a call sign, one space and free information, separated by
// CR LF. Finding a call's record, the lookup's answer, and the log after a save or a delete.
// Positions are 0-based here.

#include <cstddef>
#include <optional>
#include <string>

namespace pictavo::calllog {

// The lookup copies at most this many characters of a record.
inline constexpr std::size_t kRecordShown = 171;

// What the first occurrence of a call sign in the log says.
struct Lookup {
    enum class Kind {
        NotFound,      // empty call, or nowhere in the log
        InsideLine,    // first seen inside a line (another station's information)
        LongerCall,    // only the beginning of a longer call sign
        Information,   // a record: the information follows
        NoInformation, // the call ends its line or the log
    };
    Kind kind = Kind::NotFound;
    std::string information; // for Information: what the record holds, cut to kRecordShown
};

// logUpper is UpperCaseText(log); call is upper case.
Lookup LookUp(const std::string& log, const std::string& logUpper, const std::string& call);

// A call's own record: its first occurrence, at the start of a line and followed by a space.
struct Record {
    std::size_t start;    // the call sign's first character
    std::size_t lineEnd;  // the line's end: its break, or the end of the log
    std::size_t breakEnd; // after the break (CR LF, or one character below the space)
};
std::optional<Record> FindRecord(const std::string& logUpper, const std::string& call);

// The log with the call's record replaced by call, space and information in place, or, without a
// record, with CR LF, call, space and information in front.
std::string WithCallSaved(const std::string& log, const std::string& logUpper, const std::string& call,
                          const std::string& information);
// The log without the record's line and its break.
std::string WithRecordRemoved(const std::string& log, const Record& record);

// The file's content for a log text: the text and one CR LF.
std::string FileBytes(const std::string& log);

// The base name of the call's mug-shot files: its letters and digits, "/" dropped. None when the
// call holds any other character, is empty or is too long to be a call sign.
std::optional<std::string> MugShotBaseName(const std::string& call);

} // namespace pictavo::calllog
