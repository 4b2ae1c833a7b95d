// A stand-in for the engine library in tests: it exports the hvx functions, records every call as
// text and answers from a script that the test sets through the scripted_ functions. It includes
// the engine's header so that each definition must match the real interface.

#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "halvexcore/halvexcore.h"
#include "platform/gdi/gdi.h"

// C linkage leaves the names unmangled, so dlsym finds each function by its plain name, and
// default visibility exports them even if the rest of the library is built hidden.
#define SCRIPTED_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The state behind every exported function here: the scripted_ functions fill it, the hvx
// functions read it and append to calls.
struct Script {
    std::map<std::string, std::int32_t> answers;
    // Values used up one a call. A drained queue keeps its key in the map, so finding the key does
    // not mean that a value is left.
    std::map<std::string, std::deque<std::int32_t>> queued;
    std::map<std::string, std::string> texts;
    std::deque<std::string> reports;
    // The report handed out last, kept here so that the pointer hvxGetReport returned outlives the
    // queue entry. It holds until the next hvxGetReport or a reset.
    std::string report;
    // Width and height by handle, from hvxCreateDIB or from the test. hvxDeleteDIB leaves the
    // entry in place.
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> dibSizes;
    std::vector<std::string> calls;
    // Handles count up and are not reused before a reset: the first hvxCreateDIB gives 1000, the
    // next 1001.
    std::int32_t nextDib = 1000;
    std::int32_t rxControl = 0;
    std::int32_t txControl = 0;
    std::int32_t tuneControl = 0;
    std::int32_t notch = 0;
};

// Built at first use, so no order of static initialisation matters. A reset assigns into this same
// object, so references to it stay good.
Script& script()
{
    static Script s;
    return s;
}

// The overloads that record chooses from by argument type; a new type of recorded argument needs
// one here. There is none for strings, and the functions that take text record their name alone.
std::string text(std::int32_t v) { return std::to_string(v); }
std::string text(const HvxRect* r)
{
    if (r == nullptr) {
        return "null";
    }
    return "{" + text(r->left) + "," + text(r->top) + "," + text(r->right) + "," + text(r->bottom) + "}";
}

// Writes a call as name and arguments without spaces, for example "hvxStart()" or
// "hvxDrawDIBbmp(1000,{0,0,320,256},1001,null,0)". Tests compare this text, so a change of format
// changes what they match.
template <typename... Args>
void record(const char* name, const Args&... args)
{
    std::string line = std::string(name) + "(";
    bool first = true;
    ((line += (first ? "" : ","), line += text(args), first = false), ...);
    script().calls.push_back(line + ")");
}

// The answer for name with its first argument: a queued answer first, then the one set for
// "name:arg", then the one set for "name", else fallback.
std::int32_t answer(const std::string& name, std::int32_t arg, std::int32_t fallback)
{
    Script& s = script();
    // Both queues are tried before either fixed answer, so a value queued for "hvxGetPos" wins
    // over one set for "hvxGetPos:2" until the queue is drained.
    for (const std::string& key : {name + ":" + std::to_string(arg), name}) {
        if (auto q = s.queued.find(key); q != s.queued.end() && !q->second.empty()) {
            std::int32_t v = q->second.front();
            q->second.pop_front();
            return v;
        }
    }
    for (const std::string& key : {name + ":" + std::to_string(arg), name}) {
        if (auto a = s.answers.find(key); a != s.answers.end()) {
            return a->second;
        }
    }
    return fallback;
}

// The pointer leads into the stored text and holds until that key is set again or the script is
// reset. An unset key gives an empty text and is not added to the map.
const char* textAnswer(const std::string& key)
{
    static std::string empty;
    auto t = script().texts.find(key);
    return t == script().texts.end() ? empty.c_str() : t->second.c_str();
}

// Passing -1 only asks; anything else is stored first, and the word as it then stands is returned.
// With 5 stored, -1 returns 5, while 8 stores and returns 8.
std::int32_t controlWord(std::int32_t& word, std::int32_t value)
{
    if (value != -1) {
        word = value;
    }
    return word;
}

} // namespace

// ---- the script -------------------------------------------------------------------------------

SCRIPTED_EXPORT void scripted_reset() { script() = Script{}; }
// A later value for the same key replaces the earlier one and, unlike a queued value, answers any
// number of calls.
SCRIPTED_EXPORT void scripted_set_answer(const char* key, std::int32_t value) { script().answers[key] = value; }
SCRIPTED_EXPORT void scripted_queue_answer(const char* key, std::int32_t value)
{
    script().queued[key].push_back(value);
}
SCRIPTED_EXPORT void scripted_set_text(const char* key, const char* value) { script().texts[key] = value; }
SCRIPTED_EXPORT void scripted_queue_report(const char* text) { script().reports.push_back(text); }
SCRIPTED_EXPORT void scripted_set_dib_size(std::int32_t dib, std::int32_t width, std::int32_t height)
{
    script().dibSizes[dib] = {width, height};
}
// Writes the words directly, past controlWord, so nothing is recorded and even -1 is stored as a
// value.
SCRIPTED_EXPORT void scripted_set_words(std::int32_t rx, std::int32_t tx, std::int32_t tune, std::int32_t notch)
{
    Script& s = script();
    s.rxControl = rx;
    s.txControl = tx;
    s.tuneControl = tune;
    s.notch = notch;
}
SCRIPTED_EXPORT std::int32_t scripted_call_count() { return static_cast<std::int32_t>(script().calls.size()); }
SCRIPTED_EXPORT const char* scripted_call(std::int32_t index)
{
    // at() throws on an index out of range, a negative one included, since the cast makes it huge.
    // Copy the text before another call is recorded or the calls are cleared: growth of the vector
    // can move the strings.
    return script().calls.at(static_cast<std::size_t>(index)).c_str();
}
// Forgets only the record; answers, queues, texts, sizes and words stay as they are.
SCRIPTED_EXPORT void scripted_clear_calls() { script().calls.clear(); }

// ---- the engine's functions -------------------------------------------------------------------

SCRIPTED_EXPORT std::int32_t hvxCreate(std::int32_t window, std::int32_t flags)
{
    record("hvxCreate", window, flags);
    return answer("hvxCreate", window, 1);
}
SCRIPTED_EXPORT std::int32_t hvxStart()
{
    record("hvxStart");
    // With no argument of its own, the call passes 0, so "hvxStart:0" works as a key just as
    // "hvxStart" does.
    return answer("hvxStart", 0, 1);
}
SCRIPTED_EXPORT std::int32_t hvxDelete()
{
    record("hvxDelete");
    // What is on disk as the engine goes: the test names a folder to copy it to.
    if (const std::string folder = textAnswer("hvxDelete:snapshot"); !folder.empty()) {
        // The error_code overload reports a failed copy here instead of throwing. The result is
        // dropped, so a failure shows only as files absent from the snapshot.
        std::error_code ignored;
        std::filesystem::copy(
            textAnswer("hvxDelete:folder"), folder,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ignored);
    }
    return 1;
}

SCRIPTED_EXPORT const char* hvxGetVersion()
{
    record("hvxGetVersion");
    return textAnswer("hvxGetVersion");
}
// Really copies, and is not recorded. It cuts to size - 1 characters, ends with a zero and returns
// the length copied: "Scottie 1" into a buffer of 5 leaves "Scot" and returns 4. A null source
// counts as empty.
SCRIPTED_EXPORT std::int32_t hvxStrCopy(char* buffer, std::int32_t size, const char* source)
{
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    std::size_t n = source == nullptr ? 0 : std::strlen(source);
    if (n > static_cast<std::size_t>(size - 1)) {
        n = static_cast<std::size_t>(size - 1);
    }
    // memcpy must not be given a null source even for zero bytes, so an empty copy skips it.
    if (n > 0) {
        std::memcpy(buffer, source, n);
    }
    buffer[n] = '\0';
    return static_cast<std::int32_t>(n);
}
SCRIPTED_EXPORT const char* hvxGetModeName(std::int32_t mode)
{
    record("hvxGetModeName", mode);
    return textAnswer("hvxGetModeName:" + std::to_string(mode));
}
SCRIPTED_EXPORT std::int32_t hvxGetMode(std::int32_t which)
{
    record("hvxGetMode", which);
    return answer("hvxGetMode", which, 0);
}
SCRIPTED_EXPORT std::int32_t hvxGetImageSize(std::int32_t mode)
{
    record("hvxGetImageSize", mode);
    // Two numbers in one word: 256 in the upper 16 bits and 320 in the lower, 16777536 together.
    // An answer set by a test must be packed the same way.
    return answer("hvxGetImageSize", mode, 256 << 16 | 320);
}
SCRIPTED_EXPORT std::int32_t hvxGetModeSize(std::int32_t mode)
{
    record("hvxGetModeSize", mode);
    return answer("hvxGetModeSize", mode, 256 << 16 | 320);
}
SCRIPTED_EXPORT std::int32_t hvxGetModeLength(std::int32_t mode)
{
    record("hvxGetModeLength", mode);
    return answer("hvxGetModeLength", mode, 110000);
}
SCRIPTED_EXPORT std::int32_t hvxSetSpecRange(std::int32_t low, std::int32_t span)
{
    record("hvxSetSpecRange", low, span);
    // A fixed result: the script is not consulted, so an answer set for this name has no effect.
    // The other functions that return a plain 1 work alike.
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxSetRxControl(std::int32_t word)
{
    // Recorded before the word is looked at, so a mere query also appears among the calls, as
    // "hvxSetRxControl(-1)".
    record("hvxSetRxControl", word);
    return controlWord(script().rxControl, word);
}
SCRIPTED_EXPORT std::int32_t hvxSetTxControl(std::int32_t word)
{
    record("hvxSetTxControl", word);
    return controlWord(script().txControl, word);
}
SCRIPTED_EXPORT std::int32_t hvxSetTuneControl(std::int32_t word)
{
    record("hvxSetTuneControl", word);
    return controlWord(script().tuneControl, word);
}
SCRIPTED_EXPORT std::int32_t hvxSetNotch(std::int32_t hz)
{
    record("hvxSetNotch", hz);
    return controlWord(script().notch, hz);
}
SCRIPTED_EXPORT std::int32_t hvxSetBitmap(std::int32_t rx, std::int32_t sync, std::int32_t tx)
{
    record("hvxSetBitmap", rx, sync, tx);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxSetTuneBitmap(std::int32_t spectrum, std::int32_t waterfall, std::int32_t level)
{
    record("hvxSetTuneBitmap", spectrum, waterfall, level);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxCreateDIB(std::int32_t width, std::int32_t height)
{
    record("hvxCreateDIB", width, height);
    std::int32_t dib = script().nextDib++;
    // Remembering the size lets hvxGetDIBSize answer for this handle without help from the test.
    script().dibSizes[dib] = {width, height};
    return dib;
}
SCRIPTED_EXPORT std::int32_t hvxDeleteDIB(std::int32_t dib)
{
    record("hvxDeleteDIB", dib);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxFillDIB(std::int32_t dib, std::int32_t colour)
{
    record("hvxFillDIB", dib, colour);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxGetClearColor()
{
    record("hvxGetClearColor");
    return answer("hvxGetClearColor", 0, 0);
}
SCRIPTED_EXPORT std::int32_t hvxGetDIBSize(HvxRect* rect, std::int32_t dib)
{
    // The rectangle is where the result goes, so only the handle is recorded.
    record("hvxGetDIBSize", dib);
    // Engine pictures have the size the script gives them; any other handle may be a bitmap of
    // the platform's table, as a picture box's or a loaded file's picture is.
    std::pair<std::int32_t, std::int32_t> size;
    // A size in the script wins even if the platform's table has a bitmap with the same handle.
    if (auto known = script().dibSizes.find(dib); known != script().dibSizes.end()) {
        size = known->second;
    } else {
        const gdi::SIZE bitmap = gdi::GetBitmapSize(dib);
        size = {bitmap.cx, bitmap.cy};
    }
    // With no rectangle, or a width or height of zero or less, the answer is 0 and the caller's
    // rectangle is left untouched.
    if (rect == nullptr || size.first <= 0 || size.second <= 0) {
        return 0;
    }
    *rect = {0, 0, size.first, size.second};
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxCopyDIB(std::int32_t dib)
{
    record("hvxCopyDIB", dib);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxPasteDIB()
{
    record("hvxPasteDIB");
    return answer("hvxPasteDIB", 0, 0);
}
SCRIPTED_EXPORT std::int32_t hvxDrawDIBbmp(std::int32_t dst, const HvxRect* dstRect, std::int32_t src,
                                           const HvxRect* srcRect, std::int32_t mode)
{
    record("hvxDrawDIBbmp", dst, dstRect, src, srcRect, mode);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxDrawDIBdc(std::int32_t dc, const HvxRect* dstRect, std::int32_t src,
                                          const HvxRect* srcRect, std::int32_t mode)
{
    record("hvxDrawDIBdc", dc, dstRect, src, srcRect, mode);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxDrawTransDIBbmp(std::int32_t dst, std::int32_t x, std::int32_t y, std::int32_t src,
                                                std::int32_t transparent)
{
    record("hvxDrawTransDIBbmp", dst, x, y, src, transparent);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxSendPic(std::int32_t mode)
{
    record("hvxSendPic", mode);
    return 1;
}
// The variant built without it stands for an engine of another version that lacks a function.
#ifndef SCRIPTED_ENGINE_WITHOUT_SEND_TONE
SCRIPTED_EXPORT std::int32_t hvxSendTone(std::int32_t hz)
{
    record("hvxSendTone", hz);
    return 1;
}
#endif
SCRIPTED_EXPORT std::int32_t hvxSendStop()
{
    record("hvxSendStop");
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxStartScan(std::int32_t mode)
{
    record("hvxStartScan", mode);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxStopScan(std::int32_t how)
{
    record("hvxStopScan", how);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxReSync()
{
    record("hvxReSync");
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxCorrectSlant()
{
    record("hvxCorrectSlant");
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxDoJob(std::int32_t what)
{
    record("hvxDoJob", what);
    // Queued values let a test play a sequence over repeated calls; once they run out, the answer
    // falls back to a set one or to 0x20.
    return answer("hvxDoJob", what, 0x20);
}
SCRIPTED_EXPORT std::int32_t hvxGetPos(std::int32_t which)
{
    record("hvxGetPos", which);
    return answer("hvxGetPos", which, 0);
}
SCRIPTED_EXPORT const char* hvxGetFSKID()
{
    record("hvxGetFSKID");
    return textAnswer("hvxGetFSKID");
}
SCRIPTED_EXPORT std::int32_t hvxGetSampleFreq(std::int32_t which)
{
    record("hvxGetSampleFreq", which);
    return answer("hvxGetSampleFreq", which, 1102500);
}
// The text set for "hvxGetSoundProblem"; "" (the sound device chosen is in use) unless set.
SCRIPTED_EXPORT const char* hvxGetSoundProblem()
{
    record("hvxGetSoundProblem");
    return textAnswer("hvxGetSoundProblem");
}
// The reports queued, one a call, then "".
SCRIPTED_EXPORT const char* hvxGetReport()
{
    record("hvxGetReport");
    Script& s = script();
    s.report.clear();
    if (!s.reports.empty()) {
        // Copied before pop_front, which destroys the queue's own string.
        s.report = s.reports.front();
        s.reports.pop_front();
    }
    return s.report.c_str();
}
SCRIPTED_EXPORT std::int32_t hvxOption()
{
    record("hvxOption");
    return answer("hvxOption", 0, 0);
}

// The functions only the station program calls.
SCRIPTED_EXPORT std::int32_t hvxSetLMS(std::int32_t mode)
{
    record("hvxSetLMS", mode);
    return answer("hvxSetLMS", mode, 0);
}
SCRIPTED_EXPORT const char* hvxSetFSKID(const char* call)
{
    record("hvxSetFSKID");
    if (call != nullptr) {
        // Stored under the key that the return below reads, so the call returns the text just
        // given. A null call only asks. hvxGetFSKID reads its own key and is not changed by this.
        script().texts["hvxSetFSKID"] = call;
    }
    return textAnswer("hvxSetFSKID");
}
SCRIPTED_EXPORT std::int32_t hvxDrawDIBwnd(std::int32_t window, const HvxRect* dstRect, std::int32_t src,
                                           const HvxRect* srcRect, std::int32_t mode)
{
    record("hvxDrawDIBwnd", window, dstRect, src, srcRect, mode);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxDrawTransDIBdc(std::int32_t dc, std::int32_t x, std::int32_t y, std::int32_t src,
                                               std::int32_t transparent)
{
    record("hvxDrawTransDIBdc", dc, x, y, src, transparent);
    return 1;
}
SCRIPTED_EXPORT std::int32_t hvxSetOptionTitle(const char* title)
{
    record("hvxSetOptionTitle");
    script().texts["hvxSetOptionTitle"] = title != nullptr ? title : "";
    return 1;
}
