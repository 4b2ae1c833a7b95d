/*
 * Saves the program's state as text, one item to a line, and reads it back. A single list,
 * visitFields, serves both directions: the writer sends each carrier to the output file, the
 * reader gives each carrier the next line. Lines carry no names, so the order of that list is the
 * file format. A missing line, or one that does not fit a numeric carrier, leaves the value
 * already in the state, so defaults survive a short or damaged file.
 */
#include "shell/state_file.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "platform/forms/text_file.h"

namespace pictavo {
namespace {

// One line's item, read as the item forms write it.
struct LineItem {
    // The kind matters for Variant carriers: a quoted 5 comes back as text, a bare 5 as a number.
    enum class Kind { Empty, Quoted, Bare, Boolean };
    Kind kind = Kind::Empty;
    std::string text;
    bool boolean = false;
};

// Removes spaces and tabs at both ends. A string of nothing else gives an empty one, which is
// tested first because there would be no last character to find.
std::string trimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A quoted item is everything between the line's first and last quote, so a quote typed into a
// text never moves the fields after it.
LineItem parseLine(const std::string& line)
{
    LineItem item;
    // Blanks outside the quotes are dropped here; those inside them belong to the text and stay.
    const std::string trimmed = trimBlanks(line);
    if (trimmed.empty())
        return item;
    if (trimmed.front() == '"') {
        item.kind = LineItem::Kind::Quoted;
        const auto last = trimmed.find_last_of('"');
        // The line "say "hi" now" gives say "hi" now. If the opening quote is the only one, the
        // rest of the line is the text.
        item.text = last == 0 ? trimmed.substr(1) : trimmed.substr(1, last - 1);
        return item;
    }
    const std::string& bare = trimmed;
    // The match is exact, so #true# in small letters is read as a bare item.
    if (bare == "#TRUE#" || bare == "#FALSE#") {
        item.kind = LineItem::Kind::Boolean;
        item.boolean = bare == "#TRUE#";
        return item;
    }
    item.kind = bare.empty() ? LineItem::Kind::Empty : LineItem::Kind::Bare;
    item.text = bare;
    return item;
}

// Gives no value when the text is not a number. An empty item counts as 0 and a true Boolean as
// -1, as in Basic; quoted digits are read like bare ones.
std::optional<double> numberOf(const LineItem& item)
{
    switch (item.kind) {
    case LineItem::Kind::Empty: return 0.0;
    case LineItem::Kind::Boolean: return item.boolean ? -1.0 : 0.0;
    case LineItem::Kind::Quoted:
    case LineItem::Kind::Bare: break;
    }
    return NumberInText(item.text, BlankText::Zero);
}

// Rounds to the nearest whole number, halves to the even one by default: 2.5 gives 2 and 3.5 gives
// 4. The range is tested before the cast, so 40000 for a 16-bit carrier is refused and the carrier
// keeps its value.
template <typename Int>
bool storeWhole(const LineItem& item, Int& carrier)
{
    const std::optional<double> n = numberOf(item);
    if (!n)
        return false;
    const double rounded = std::nearbyint(*n);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return false;
    carrier = static_cast<Int>(rounded);
    return true;
}

// Takes items from the file's lines in order; a read past the end fails and changes nothing.
class FieldReader {
public:
    explicit FieldReader(const std::string& content)
    {
        std::size_t start = 0;
        // An empty line in the middle is kept, since it holds the place of a field. "a", an empty
        // line and "b" give three lines, and a line end after "b" adds no fourth. Lines past
        // kStateFileLines are not taken.
        while (start < content.size() && lines_.size() < kStateFileLines) {
            std::size_t end = content.find('\n', start);
            if (end == std::string::npos)
                end = content.size();
            std::string line = content.substr(start, end - start);
            // Only the CR of a CR LF pair is removed, so files with either kind of line end read
            // alike.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines_.push_back(std::move(line));
            start = end + 1;
        }
    }

    // An empty line clears the string, whereas a line missing at the end of the file leaves it
    // alone.
    void field(std::string& carrier)
    {
        if (auto item = next()) {
            carrier = item->kind == LineItem::Kind::Boolean ? (item->boolean ? "True" : "False") : item->text;
        }
    }
    void field(Variant& carrier)
    {
        auto item = next();
        if (!item)
            return;
        switch (item->kind) {
        case LineItem::Kind::Empty: carrier = Variant(); break;
        case LineItem::Kind::Quoted: carrier = Variant::Text(item->text); break;
        case LineItem::Kind::Boolean: carrier = Variant::Bool(item->boolean); break;
        case LineItem::Kind::Bare:
            // Bare text that is no number is kept as text instead of being lost.
            if (auto n = numberOf(*item))
                carrier = Variant(*n);
            else
                carrier = Variant::Text(item->text);
            break;
        }
    }
    void field(std::int16_t& carrier)
    {
        if (auto item = next())
            storeWhole(*item, carrier);
    }
    void field(std::int32_t& carrier)
    {
        if (auto item = next())
            storeWhole(*item, carrier);
    }
    // A number beyond what a float holds would become infinity, which no window size survives.
    void field(float& carrier)
    {
        if (auto item = next())
            if (auto n = numberOf(*item); n && std::abs(*n) <= std::numeric_limits<float>::max())
                carrier = static_cast<float>(*n);
    }
    // A field written from one carrier and read into another.
    template <typename Read, typename Written>
    void field(Read& readInto, const Written&)
    {
        field(readInto);
    }

private:
    // Moves on by one line whether or not the caller can use the item, which keeps lines and
    // fields in step.
    std::optional<LineItem> next()
    {
        if (position_ >= lines_.size())
            return std::nullopt;
        return parseLine(lines_[position_++]);
    }

    std::vector<std::string> lines_;
    std::size_t position_ = 0;
};

// The counterpart of FieldReader, with the same set of field calls so that visitFields can take
// either. It holds only a reference, so the output file must outlive it.
class FieldWriter {
public:
    explicit FieldWriter(forms::OutputFile& out) : out_(out) {}

    void field(const std::string& carrier) { out_.Write(carrier); }
    // Each kind is written in its own form, so that the reader can restore the kind together with
    // the value.
    void field(const Variant& carrier)
    {
        switch (carrier.kind) {
        case Variant::Kind::Empty: out_.Write(forms::Empty{}); break;
        case Variant::Kind::Number: out_.Write(carrier.number); break;
        case Variant::Kind::String: out_.Write(carrier.text); break;
        case Variant::Kind::Boolean: out_.Write(carrier.boolean); break;
        }
    }
    void field(std::int16_t carrier) { out_.Write(carrier); }
    void field(std::int32_t carrier) { out_.Write(carrier); }
    void field(float carrier) { out_.Write(carrier); }
    template <typename Read, typename Written>
    void field(const Read&, const Written& writtenFrom)
    {
        // Of the two carriers the writer uses the second and the reader the first.
        field(writtenFrom);
    }

private:
    forms::OutputFile& out_;
};

// Both ends are included, and each entry takes one line of its own.
template <typename Visitor, typename Array>
void entries(Visitor& v, Array& array, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i <= last; ++i)
        v.field(array[i]);
}

// The 47 fields in file order. S is AppState or const AppState.
template <typename Visitor, typename S>
void visitFields(Visitor& v, S& state)
{
    auto& text = state.tools.gTextSettings;
    entries(v, text, 1, 14);                                             // 1
    entries(v, state.tools.gSavedFonts, 1, 28);                          // 2
    entries(v, state.tools.gSavedFontProps, 1, 28);                      // 3
    entries(v, state.tools.gSavedColours, 1, 4);                         // 4
    v.field(state.shell.gRestoreFlag5);                                  // 5
    v.field(state.shell.gToolTipsState);                                 // 6
    entries(v, state.logbook.gSettings, 2, 5);                           // 7 to 10
    entries(v, state.library.gSavedDirs, 1, 14);                         // 11
    entries(v, state.library.gDirListIndex, 1, 8);                       // 12
    v.field(state.shell.outlineColourIndex);                             // 13
    v.field(state.tools.gOutlineWeight);                                 // 14
    v.field(state.tools.gShadowDepth);                                   // 15
    v.field(state.shell.shadowLength);                                   // 16
    v.field(state.library.gDirButton);                                   // 17
    v.field(state.shell.shadowEffectValue);                              // 18
    entries(v, text, 15, 19);                                            // 19
    v.field(state.logbook.gUtcOffset);                                   // 20
    entries(v, state.shell.gRestoreValues, 1, 3);                        // 21 to 23
    v.field(state.shell.textStyleColour);                                // 24
    v.field(state.shell.shadowEffectSwitch);                             // 25
    // Saved from gRestoreValues[4] but restored into shadowDirection, which is what
    // applyShadowDirection reads at start-up.
    v.field(state.shell.shadowDirection, state.shell.gRestoreValues[4]); // 26
    entries(v, state.shell.mRestoreLongs, 1, 4);                         // 27 to 30
    v.field(state.engine.gAutoSaveMax);                                  // 31
    entries(v, state.shell.mRestoreLongs, 5, 6);                         // 32, 33
    v.field(state.shell.gFormGeomA);                                     // 34
    v.field(state.shell.gFormGeomB);                                     // 35
    v.field(state.shell.gFormGeomC);                                     // 36
    v.field(state.shell.gFormGeomD);                                     // 37
    v.field(state.engine.gTxMode);                                       // 38
    v.field(state.engine.gToneHz);                                       // 39
    v.field(state.engine.gAutoSaveQuality);                              // 40
    v.field(state.engine.gAutoSaveDir);                                  // 41
    v.field(state.tools.mSavedFontSlot);                                 // 42
    v.field(state.shell.mFontStyleCode);                                 // 43
    v.field(state.logbook.gUseHeaderAlways);                             // 44
    v.field(state.logbook.gHeaderIndex);                                 // 45
    v.field(state.library.gFileTypeLabel);                               // 46
    v.field(state.engine.gFtpDir);                                       // 47
}

} // namespace

// Success is known only from Close, so the file is closed before anything is reported. The caller
// may pass null for error if the reason is not wanted.
bool WriteStateFile(const std::string& path, const AppState& state, std::string* error)
{
    forms::OutputFile out(path);
    FieldWriter writer(out);
    visitFields(writer, state);
    const bool written = out.Close();
    if (!written && error != nullptr)
        *error = out.LastError();
    return written;
}

// A file that cannot be read leaves the state untouched, and the caller is not told. Start-up
// reads the file itself and calls ReadStateFileText, so that it can report the reason.
void ReadStateFile(const std::string& path, AppState& state)
{
    if (const std::optional<std::string> content = forms::ReadWholeFile(path))
        ReadStateFileText(*content, state);
}

void ReadStateFileText(const std::string& content, AppState& state)
{
    FieldReader reader(content);
    visitFields(reader, state);
}

} // namespace pictavo
