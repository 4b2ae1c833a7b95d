/*
 * Converts a layout value to the type a property wants. Each conversion tries the kinds it accepts
 * in turn and otherwise ends in invalid(), which throws, so no default value is ever made up for a
 * wrong kind.
 */
#include "platform/forms/property.h"

#include <cmath>

#include "platform/forms/types.h"

namespace forms {

namespace {
// noreturn lets the conversions end in this call without a return after it.
[[noreturn]] void invalid(const char* wanted)
{
    throw Error(errInvalidPropertyValue, std::string("Invalid property value: expected ") + wanted);
}
} // namespace

long long PropValue::toInt() const
{
    if (auto* i = std::get_if<long long>(&v_))
        return *i;
    if (auto* d = std::get_if<double>(&v_))
        return static_cast<long long>(std::nearbyint(*d));
    // Rounds halves to the even number in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    if (auto* b = std::get_if<bool>(&v_))
        return *b ? 1 : 0; // {"Value", true} ticks a check box
    invalid("a number");
}

double PropValue::toDouble() const
{
    if (auto* i = std::get_if<long long>(&v_))
        return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v_))
        return *d;
    invalid("a number");
}

bool PropValue::toBool() const
{
    if (auto* b = std::get_if<bool>(&v_))
        return *b;
    if (auto* i = std::get_if<long long>(&v_))
        return *i != 0;
    invalid("True or False");
}

std::string PropValue::toString() const
{
    if (auto* s = std::get_if<std::string>(&v_))
        return *s;
    invalid("a text");
}

PropValue::Items PropValue::toItems() const
{
    if (auto* items = std::get_if<Items>(&v_))
        return *items;
    if (auto* s = std::get_if<std::string>(&v_))
        return {*s};
    invalid("a list of texts");
}

Picture PropValue::toPicture() const
{
    if (auto* p = std::get_if<Picture>(&v_))
        return *p;
    // The file is read at each call, so errors from LoadPicture surface here.
    if (auto* s = std::get_if<std::string>(&v_))
        return LoadPicture(*s);
    invalid("a picture");
}

} // namespace forms
