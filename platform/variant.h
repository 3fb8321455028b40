// A value of any of the program's kinds: nothing, a boolean, an integer, a
// double, a text, a colour, a date or an object. Reading it as another kind
// converts it:
//
// held \ read  Boolean       Integer          Double        Text             Colour         Date
// nothing      false         0                0             ""               black          total seconds 0
// boolean      itself        1 or 0           1 or 0        "True", "False"  from 1 or 0    -
// integer      not 0         itself           itself        decimal digits   0xAARRGGBB     total seconds
// double       not 0         toward zero (1)  itself        shortest form    via Integer    total seconds
// text         (2)           Val, toward zero Val           itself           (3)            (4)
// colour       not 0         0xAARRGGBB       0xAARRGGBB    "&hAARRGGBB"     itself         -
// date         true          total seconds    total seconds SQL date-time    -              itself
// object       not nothing   -                -             -                -              -
//
// (1) limited to the 64-bit range; not-a-number gives 0. (2) true for "True"
// in any letter case, otherwise whether Val is not 0. (3) "&h" and hex digits
// (0xAARRGGBB), otherwise Val as an integer. (4) "YYYY-MM-DD" or
// "YYYY-MM-DD HH:MM:SS" in local time. A "-" raises IllegalCastException, and
// so does reading anything but nothing or an object as an object.
//
// Two variants are equal when they hold the same value: texts ignoring letter
// case, integers and doubles by their numeric value (1 equals 1.0), objects
// by identity, nothing only nothing. Values of different kinds are otherwise
// never equal (true is not 1, "1" is not 1).
#pragma once

#include "platform/color.h"
#include "platform/date.h"
#include "platform/ref.h"

#include <QString>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <variant>

namespace platform {

class Variant {
public:
    enum class Type { Nothing, Boolean, Integer, Double, Text, Color, Date, Object };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool value) : value_(value) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    Variant(I value) : value_(std::int64_t(value))
    {
    }
    Variant(double value) : value_(value) {}
    Variant(float value) : value_(double(value)) {}
    Variant(const QString& value) : value_(value) {}
    Variant(const char* utf8) : value_(QString::fromUtf8(utf8)) {}
    Variant(platform::Color value) : value_(value) {}
    Variant(const platform::Date& value) : value_(value) {}
    template <class T>
        requires std::derived_from<T, platform::Object>
    Variant(const Ref<T>& object)
    {
        if (object)
            value_ = Ref<platform::Object>(object);
    }

    Type type() const { return Type(value_.index()); }
    bool IsNull() const { return type() == Type::Nothing; }

    bool BooleanValue() const;
    std::int64_t IntegerValue() const;
    double DoubleValue() const;
    QString StringValue() const;
    // The text a text variant holds, without a copy; null for other kinds.
    const QString* TextIf() const { return std::get_if<QString>(&value_); }
    platform::Color ColorValue() const;
    platform::Date DateValue() const;
    Ref<platform::Object> ObjectValue() const;
    // The object as a T: nothing for nothing, IllegalCastException for an
    // object of another class or a value that is no object.
    template <class T>
    Ref<T> ObjectValue() const
    {
        return Cast<T>(ObjectValue());
    }

    friend bool operator==(const Variant& a, const Variant& b);
    // Equal variants have equal hashes.
    std::size_t hash() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, QString, platform::Color, platform::Date,
                 Ref<platform::Object>>
        value_;
};

} // namespace platform

template <>
struct std::hash<platform::Variant> {
    std::size_t operator()(const platform::Variant& v) const { return v.hash(); }
};
