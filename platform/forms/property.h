#pragma once

// A start property of a control in a layout table: a name and a value.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/picture.h"

namespace forms {

class PropValue {
public:
    using Items = std::vector<std::string>;
    using Storage = std::variant<long long, double, bool, std::string, Items, Picture>;

    PropValue(int v) : v_(static_cast<long long>(v)) {}
    PropValue(unsigned v) : v_(static_cast<long long>(v)) {}
    PropValue(long v) : v_(static_cast<long long>(v)) {}
    PropValue(unsigned long v) : v_(static_cast<long long>(v)) {}
    PropValue(long long v) : v_(v) {}
    PropValue(double v) : v_(v) {}
    PropValue(float v) : v_(static_cast<double>(v)) {}
    PropValue(bool v) : v_(v) {}
    PropValue(const char* v) : v_(std::string(v)) {}
    PropValue(std::string v) : v_(std::move(v)) {}
    PropValue(std::initializer_list<const char*> items) : v_(Items(items.begin(), items.end())) {}
    PropValue(Items items) : v_(std::move(items)) {}
    PropValue(Picture picture) : v_(std::move(picture)) {}

    // Conversions as the classic property assignment makes them; a value of the wrong kind
    // throws Error 380 (invalid property value).
    long long toInt() const;
    double toDouble() const;
    bool toBool() const;
    std::string toString() const;
    Items toItems() const;     // a single string becomes one item
    Picture toPicture() const; // a picture, or a text naming a picture file (LoadPicture)

    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

struct Property {
    std::string name;
    PropValue value;
};

} // namespace forms
