#pragma once

// Sequential text files with the classic item forms. Output ("Write #" items and "Print #" lines,
// each line ended by CR LF) replaces its file atomically when closed; input reads items back field by
// field ("Input #"), whole lines ("Line Input #") or a number of characters ("Input$").

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/atomic_file.h"

namespace forms {

// An item that was never set: written as nothing, so it leaves an empty field.
struct Empty {};

// One item as "Write #" puts it: strings in double quotes with nothing escaped, numbers with "." and
// no grouping, #TRUE# / #FALSE#, an empty item as nothing.
class WriteItem {
public:
    WriteItem(Empty) {}
    WriteItem(const char* text) : WriteItem(std::string_view(text)) {}
    WriteItem(const std::string& text) : WriteItem(std::string_view(text)) {}
    WriteItem(std::string_view text);
    WriteItem(bool value) : text_(value ? "#TRUE#" : "#FALSE#") {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) WriteItem(T value) : text_(std::to_string(value)) {}
    WriteItem(float value);
    WriteItem(double value);

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The decimal text of a number as the item forms write it: 255, -1, 0.5, 1E+15.
std::string FormatNumber(double value);
std::string FormatNumber(float value);

// One field as "Input #" reads it.
struct InputItem {
    enum class Kind { Empty, String, Number, Boolean };
    Kind kind = Kind::Empty;
    std::string text;     // quoted characters, or the unquoted text without blanks at either end
    double number = 0;    // for Number
    bool boolean = false; // for Boolean

    // What a string carrier receives: the text; True / False for a Boolean; "" when empty.
    std::string AsString() const;
    // What a number carrier receives: empty is 0, True is -1; nullopt when the text is no number.
    std::optional<double> AsNumber() const;
};

class OutputFile {
public:
    OutputFile() = default;
    explicit OutputFile(const std::string& path) { Open(path); }
    OutputFile(OutputFile&&) noexcept = default;
    OutputFile& operator=(OutputFile&&) noexcept = default;
    ~OutputFile() = default; // not closed: the old file stays as it was

    bool Open(const std::string& path);
    bool IsOpen() const { return writer_.IsOpen(); }

    // One line of items separated by commas ("Write #"); no items writes an empty line.
    template <class... Items>
    bool Write(const Items&... items)
    {
        std::string line;
        std::size_t index = 0;
        ((line += (index++ == 0 ? "" : ","), line += WriteItem(items).Text()), ...);
        line += "\r\n";
        return writer_.Write(line);
    }
    // A text and CR LF ("Print #").
    bool Print(std::string_view text);
    // The text as it is, without a line end.
    bool PrintRaw(std::string_view text);

    // Puts the new content in place of the old file; false leaves the old file whole.
    bool Close();
    const std::string& LastError() const { return writer_.LastError(); }

private:
    AtomicFileWriter writer_;
};

class InputFile {
public:
    InputFile() = default;
    explicit InputFile(const std::string& path) { Open(path); }

    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return open_; }

    // The next field; nullopt at the end of the file.
    std::optional<InputItem> Input();
    // Reads the next field into a carrier. False at the end of the file or when the field does not
    // convert; the carrier is then left unchanged (the field is used up all the same).
    bool Input(std::string& carrier);
    bool Input(double& carrier);
    bool Input(float& carrier);
    bool Input(std::int16_t& carrier);
    bool Input(std::int32_t& carrier);
    bool Input(bool& carrier);
    bool Input(InputItem& carrier);

    // The rest of the line without its end (CR LF, LF or CR); nullopt at the end of the file.
    std::optional<std::string> LineInput();
    // Exactly count characters; nullopt (and nothing used up) when fewer are left.
    std::optional<std::string> InputChars(std::size_t count);

    std::int64_t Lof() const { return static_cast<std::int64_t>(content_.size()); }
    bool Eof() const { return position_ >= content_.size(); }
    const std::string& LastError() const { return error_; }

private:
    void skipBlanks();
    void skipLineEnd();
    void finishField();
    std::string readQuoted();

    std::string content_;
    std::size_t position_ = 0;
    bool open_ = false;
    std::string error_;
};

// The whole file as it is; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error = nullptr);

} // namespace forms
