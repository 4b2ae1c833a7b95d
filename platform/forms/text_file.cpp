/*
 * Writes and reads text files made of comma-separated items, lines or plain characters. Output
 * turns each item into text and passes it to an atomic writer, whose commit happens in Close.
 * Input loads the whole file into memory at Open and then moves one position forward through it,
 * which field, line and character reads share and can therefore be mixed. The typed Input
 * overloads all take their field from the Input that returns an item, and convert it afterwards.
 * Numbers go through the standard character conversions, so the locale does not change them.
 */
#include "platform/forms/text_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

namespace {

// Shortest text that reads back as the same value, in fixed notation inside the range where the
// classic forms used it and with an upper-case exponent outside.
template <class T>
std::string formatShortest(T value, T largeFixedLimit)
{
    // Zero lies below the 1e-4 limit, so without this it would come out in exponent form, and -0
    // with its sign.
    if (value == 0)
        return "0"; // also -0
    std::array<char, 64> buffer{};
    const T magnitude = std::fabs(value);
    // For a double, 0.0001 stays fixed and 0.00005 becomes 5E-05; 1e15 is the first large value
    // with an exponent. A float switches at 1e7 already, so 10000000 is written 1E+07.
    const auto format = (magnitude >= largeFixedLimit || magnitude < static_cast<T>(1e-4))
                            ? std::chars_format::scientific
                            : std::chars_format::fixed;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimBlanks(text);
    // from_chars accepts a minus sign but no plus sign, so the plus is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12abc" is no number. from_chars also reads "inf" and
    // "nan", which the last test turns away.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Int>
bool toInteger(const InputItem& item, Int& carrier)
{
    const auto number = item.AsNumber();
    if (!number)
        return false;
    const double rounded = std::nearbyint(*number); // half to even, as the classic conversions
    // Tested after rounding and before the cast, since casting a value out of range is undefined.
    // For 16 bits 32767.4 rounds to 32767 and fits, while 32767.5 rounds to 32768 and fails. The
    // negated form also refuses a NaN, for which each comparison is false.
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        return false;
    carrier = static_cast<Int>(rounded);
    return true;
}

} // namespace

WriteItem::WriteItem(std::string_view text)
{
    text_.reserve(text.size() + 2);
    text_ += '"';
    text_ += text;
    text_ += '"';
}

// A float needs its own path: widened to double first, 0.1f would be written 0.10000000149011612
// instead of 0.1.
WriteItem::WriteItem(float value) : text_(FormatNumber(value)) {}
WriteItem::WriteItem(double value) : text_(FormatNumber(value)) {}

std::string FormatNumber(double value) { return formatShortest(value, 1e15); }
std::string FormatNumber(float value) { return formatShortest(value, 1e7f); }

std::string InputItem::AsString() const
{
    if (kind == Kind::Boolean)
        return boolean ? "True" : "False";
    return text;
}

std::optional<double> InputItem::AsNumber() const
{
    switch (kind) {
    case Kind::Empty: return 0.0;
    case Kind::Number: return number;
    case Kind::Boolean: return boolean ? -1.0 : 0.0;
    case Kind::String: return parseNumber(text);
    }
    return std::nullopt;
}

// ---- output

bool OutputFile::Open(const std::string& path) { return writer_.Open(path); }

bool OutputFile::Print(std::string_view text)
{
    std::string line(text);
    line += "\r\n";
    return writer_.Write(line);
}

bool OutputFile::PrintRaw(std::string_view text) { return writer_.Write(text); }

bool OutputFile::Close() { return writer_.Commit(); }

// ---- input

bool InputFile::Open(const std::string& path)
{
    // Closing first means that a failed Open leaves no old content to read; Close does not touch
    // error_, so the reason stays available.
    Close();
    auto content = ReadWholeFile(path, &error_);
    if (!content)
        return false;
    content_ = std::move(*content);
    position_ = 0;
    open_ = true;
    error_.clear();
    return true;
}

void InputFile::Close()
{
    content_.clear();
    position_ = 0;
    open_ = false;
}

void InputFile::skipBlanks()
{
    while (position_ < content_.size() && isBlank(content_[position_]))
        ++position_;
}

// Takes one line end in any of its forms: CR LF together, or a lone CR or LF. Two LF in a row are
// two line ends, so the empty line between them is kept.
void InputFile::skipLineEnd()
{
    if (position_ < content_.size() && content_[position_] == '\r')
        ++position_;
    if (position_ < content_.size() && content_[position_] == '\n')
        ++position_;
}

// After a field: blanks, then the comma or line end that closes it.
void InputFile::finishField()
{
    // Takes at most one separator, which is what lets "1,,2" give an empty field in the middle.
    skipBlanks();
    if (position_ >= content_.size())
        return;
    if (content_[position_] == ',')
        ++position_;
    else if (isLineEnd(content_[position_]))
        skipLineEnd();
}

// A quoted field ends at the quote that is followed by a comma, a line end or the end of the file,
// so a string written with a quote inside still reads back whole and leaves the next field alone.
std::string InputFile::readQuoted()
{
    // With "a"b",5 the quote after a is followed by b and is passed over; the one after b is
    // followed by the comma and closes the field, giving a"b. The search does not stop at line
    // ends, so a quoted text may run over several lines.
    const std::size_t start = ++position_; // past the opening quote
    std::size_t quote = content_.find('"', start);
    while (quote != std::string::npos) {
        std::size_t after = quote + 1;
        while (after < content_.size() && isBlank(content_[after]))
            ++after;
        if (after >= content_.size() || content_[after] == ',' || isLineEnd(content_[after]))
            break;
        quote = content_.find('"', quote + 1);
    }
    if (quote == std::string::npos) {
        // No closing quote: the field runs to the end of its line.
        std::size_t end = start;
        while (end < content_.size() && !isLineEnd(content_[end]))
            ++end;
        position_ = end;
        return content_.substr(start, end - start);
    }
    // Stops right after the quote; blanks and the separator are left to finishField.
    position_ = quote + 1;
    return content_.substr(start, quote - start);
}

std::optional<InputItem> InputFile::Input()
{
    if (!open_ || position_ >= content_.size())
        return std::nullopt;
    skipBlanks();
    InputItem item;
    if (position_ >= content_.size()) {
        // The position is now at the end, so the next call returns nullopt.
        return item; // blanks alone before the end: an empty field
    }
    const char first = content_[position_];
    if (first == '"') {
        item.kind = InputItem::Kind::String;
        item.text = readQuoted();
        finishField();
        return item;
    }
    // Nothing stands before the separator, so the item keeps its kind Empty. An empty line counts
    // as one such field.
    if (first == ',' || isLineEnd(first)) {
        finishField();
        return item;
    }
    // Blanks and quotes inside an unquoted field belong to it; only a comma or a line end stops
    // it, and the blanks at its ends are trimmed.
    std::size_t end = position_;
    while (end < content_.size() && content_[end] != ',' && !isLineEnd(content_[end]))
        ++end;
    item.text = std::string(trimBlanks(std::string_view(content_).substr(position_, end - position_)));
    position_ = end;
    finishField();
    // The match is exact, so "#true#" ends up as a String. The text is kept for Boolean and Number
    // too, which lets a string carrier receive 007 or 1.50 just as written.
    if (item.text == "#TRUE#" || item.text == "#FALSE#") {
        item.kind = InputItem::Kind::Boolean;
        item.boolean = item.text == "#TRUE#";
    } else if (const auto number = parseNumber(item.text)) {
        item.kind = InputItem::Kind::Number;
        item.number = *number;
    } else {
        item.kind = InputItem::Kind::String;
    }
    return item;
}

bool InputFile::Input(InputItem& carrier)
{
    auto item = Input();
    if (!item)
        return false;
    carrier = std::move(*item);
    return true;
}

bool InputFile::Input(std::string& carrier)
{
    auto item = Input();
    if (!item)
        return false;
    carrier = item->AsString();
    return true;
}

bool InputFile::Input(double& carrier)
{
    const auto item = Input();
    if (!item)
        return false;
    const auto number = item->AsNumber();
    if (!number)
        return false;
    carrier = *number;
    return true;
}

bool InputFile::Input(float& carrier)
{
    double value = 0;
    // Checked as a double before narrowing, so 1e39 is reported as a failure and the carrier keeps
    // its value.
    if (!Input(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    carrier = static_cast<float>(value);
    return true;
}

bool InputFile::Input(std::int16_t& carrier)
{
    const auto item = Input();
    return item && toInteger(*item, carrier);
}

bool InputFile::Input(std::int32_t& carrier)
{
    const auto item = Input();
    return item && toInteger(*item, carrier);
}

bool InputFile::Input(bool& carrier)
{
    const auto item = Input();
    if (!item)
        return false;
    // These words are no numbers, so AsNumber would reject them; they are taken here, quoted or
    // not. Other fields go by their number: nonzero is true, and an empty field is false.
    if (item->kind == InputItem::Kind::String) {
        if (item->text == "True" || item->text == "False") {
            carrier = item->text == "True";
            return true;
        }
    }
    const auto number = item->AsNumber();
    if (!number)
        return false;
    carrier = *number != 0;
    return true;
}

std::optional<std::string> InputFile::LineInput()
{
    // Reading starts at the current position, so after a field read it returns what is left of
    // that line. An empty line gives an empty string, which is different from nullopt.
    if (!open_ || position_ >= content_.size())
        return std::nullopt;
    std::size_t end = position_;
    while (end < content_.size() && !isLineEnd(content_[end]))
        ++end;
    std::string line = content_.substr(position_, end - position_);
    position_ = end;
    skipLineEnd();
    return line;
}

std::optional<std::string> InputFile::InputChars(std::size_t count)
{
    // The subtraction is unsigned but cannot wrap, as the position does not pass the end of the
    // content. Line ends count as characters, so CR LF takes two.
    if (!open_ || content_.size() - position_ < count)
        return std::nullopt;
    std::string chars = content_.substr(position_, count);
    position_ += count;
    return chars;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error)
{
    const auto failure = [&](const std::string& what) -> std::optional<std::string> {
        if (error)
            *error = what + " " + path + ": " + std::strerror(errno);
        return std::nullopt;
    };
    // Without blocking: opening a FIFO for reading would wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return failure("cannot open");
    struct stat info {};
    // Asked of the open descriptor and not of the path, so the answer is about the very file that
    // is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Only regular files are read as text.
        if (error)
            *error = "cannot read " + path + ": it is not a regular file";
        return std::nullopt;
    }
    std::string content;
    // The size is only a hint for the allocation; the loop reads until read returns 0, so a file
    // that grows meanwhile is still taken up to its end.
    content.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got == 0)
            break;
        if (got < 0) {
            // A signal that interrupted the read is no failure; the read is tried again.
            if (errno == EINTR)
                continue;
            // close may overwrite errno, and failure builds its message from it.
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return failure("cannot read");
        }
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

} // namespace forms
