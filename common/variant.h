#pragma once

// A value that may be empty, a number, a text or True/False: the carriers of the state file that
// hold whatever was put into them, and write it back in the same form.

#include <cmath>
#include <optional>
#include <string>

#include "common/number_text.h"

namespace pictavo {

struct Variant {
    enum class Kind { Empty, Number, String, Boolean };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;
    bool boolean = false;

    Variant() = default;
    Variant(double value) : kind(Kind::Number), number(value) {}
    Variant(int value) : kind(Kind::Number), number(value) {}
    static Variant Text(std::string value)
    {
        Variant v;
        v.kind = Kind::String;
        v.text = std::move(value);
        return v;
    }
    static Variant Bool(bool value)
    {
        Variant v;
        v.kind = Kind::Boolean;
        v.boolean = value;
        return v;
    }

    bool IsEmpty() const { return kind == Kind::Empty; }

    // The value as a number carrier takes it: empty 0, True -1; nullopt for a text that is no number.
    std::optional<double> AsNumber() const
    {
        switch (kind) {
        case Kind::Empty: return 0.0;
        case Kind::Number: return number;
        case Kind::Boolean: return boolean ? -1.0 : 0.0;
        case Kind::String: break;
        }
        return NumberInText(text, BlankText::Zero);
    }
    // Empty and texts that are no number count as 0, as the program's comparisons take them.
    double NumberOr0() const { return AsNumber().value_or(0.0); }
    // Rounded half to even, as every conversion to a whole number is.
    long Whole() const { return std::lrint(NumberOr0()); }
    // The number when it lies from low to high; nullopt for a text that is no number and for a
    // value beyond the range, however far (a stored value is checked before it is used).
    std::optional<double> NumberIn(double low, double high) const
    {
        const std::optional<double> n = AsNumber();
        if (!n || *n < low || *n > high)
            return std::nullopt;
        return n;
    }
    // The same for a whole number, rounded half to even first.
    std::optional<long> WholeIn(long low, long high) const
    {
        const std::optional<double> n = NumberIn(static_cast<double>(low) - 0.5, static_cast<double>(high) + 0.5);
        if (!n)
            return std::nullopt;
        const long whole = std::lrint(*n);
        if (whole < low || whole > high)
            return std::nullopt;
        return whole;
    }
    bool Equals(double value) const { return kind == Kind::Number && number == value; }
};

} // namespace pictavo
