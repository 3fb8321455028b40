/*
 * Converts a variant's held value to the kind asked for, and compares and hashes variants. The
 * readers branch on the kind held, by std::visit or by a switch on type(), and a pair with no
 * conversion ends in cannotRead, which throws. Texts are parsed by Val or by the helpers in the
 * unnamed namespace. Equality and hash both rely on wholeNumber, so an integer and a double that
 * compare equal also hash alike; a change to one must be matched in the other.
 */
#include "platform/variant.h"

#include "platform/exceptions.h"
#include "platform/text.h"

#include <QHashFunctions>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace platform {

namespace {

// Joins lambdas into one overload set, from which std::visit picks by the type held. A kind left
// without its own lambda may still compile by converting to another's parameter, as a bool would
// to an integer.
template <class... F>
struct Visitor : F... {
    using F::operator()...;
};
// Compilers without aggregate deduction (clang 14) need the guide.
template <class... F> Visitor(F...) -> Visitor<F...>;

[[noreturn]] void cannotRead(const char* held, const char* as)
{
    throw IllegalCastException(std::string("A variant holding ") + held + " cannot be read as " + as);
}

const char* kindName(Variant::Type type)
{
    switch (type) {
    case Variant::Type::Nothing: return "nothing";
    case Variant::Type::Boolean: return "a boolean";
    case Variant::Type::Integer: return "an integer";
    case Variant::Type::Double: return "a double";
    case Variant::Type::Text: return "a text";
    case Variant::Type::Color: return "a colour";
    case Variant::Type::Date: return "a date";
    case Variant::Type::Object: return "an object";
    }
    return "a value";
}

// Drops the fraction and clamps, since converting a double that is out of range or not a number to
// an integer is undefined in C++: 2.9 gives 2, -2.9 gives -2, and 1e30 gives the largest 64-bit
// integer.
std::int64_t towardZero(double value)
{
    if (std::isnan(value))
        return 0;
    // As a double this literal rounds up to 2^63, the first value that no longer fits, so the
    // comparison has to include equality.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(value);
}

// A double that holds a whole number in the 64-bit range, as that integer.
bool wholeNumber(double d, std::int64_t& out)
{
    // The range test is negated as a whole so that not-a-number, which fails every comparison, is
    // refused too. It also has to come before the cast. 3.0 passes and gives 3; 3.5 is refused
    // because trunc changes it.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || std::trunc(d) != d)
        return false;
    out = std::int64_t(d);
    return true;
}

bool textIsTrue(const QString& text)
{
    return TextEquals(text, QStringLiteral("True")) || Val(text) != 0;
}

Color colorFromText(const QString& text)
{
    if (text.startsWith(QLatin1String("&h"), Qt::CaseInsensitive)) {
        bool ok = false;
        // Digits that are no hexadecimal number, or one above FFFFFFFF, leave ok false, and the
        // text goes on to Val below.
        const std::uint32_t value = text.mid(2).toUInt(&ok, 16);
        if (ok)
            return Color::FromInteger(value);
    }
    // The cast keeps the low 32 bits, so a text read as -1 becomes 0xFFFFFFFF.
    return Color::FromInteger(std::uint32_t(towardZero(Val(text))));
}

Date dateFromText(const QString& text)
{
    const QString t = text.trimmed();
    // The length is settled before any character is indexed: t[10], t[13] and t[16] exist only in
    // the longer form, and t[4] and t[7] in both.
    const bool dateOnly = t.size() == 10;
    const bool dateTime = t.size() == 19 && t[10] == u' ' && t[13] == u':' && t[16] == u':';
    if ((dateOnly || dateTime) && t[4] == u'-' && t[7] == u'-') {
        // The flags start true so that the time parts, which a bare date never parses, do not fail
        // the check below: "2024-03-05" gives Date(2024, 3, 5, 0, 0, 0).
        bool ok[6] = {true, true, true, true, true, true};
        const int year = t.mid(0, 4).toInt(&ok[0]);
        const int month = t.mid(5, 2).toInt(&ok[1]);
        const int day = t.mid(8, 2).toInt(&ok[2]);
        const int hour = dateTime ? t.mid(11, 2).toInt(&ok[3]) : 0;
        const int minute = dateTime ? t.mid(14, 2).toInt(&ok[4]) : 0;
        const int second = dateTime ? t.mid(17, 2).toInt(&ok[5]) : 0;
        if (std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
            return Date(year, month, day, hour, minute, second);
    }
    throw IllegalCastException("The text \"" + text.toStdString() + "\" is not a date");
}

} // namespace

bool Variant::BooleanValue() const
{
    return std::visit(Visitor{
                          [](std::monostate) { return false; },
                          [](bool b) { return b; },
                          [](std::int64_t i) { return i != 0; },
                          [](double d) { return d != 0; },
                          [](const QString& s) { return textIsTrue(s); },
                          [](platform::Color c) { return c.ToInteger() != 0; },
                          [](const platform::Date&) { return true; },
                          [](const Ref<Object>& o) { return bool(o); },
                      },
                      value_);
}

std::int64_t Variant::IntegerValue() const
{
    // std::visit needs the same return type from all the lambdas, hence the explicit one where the
    // expression has another type or, as for an object, the lambda only throws.
    return std::visit(Visitor{
                          [](std::monostate) -> std::int64_t { return 0; },
                          [](bool b) -> std::int64_t { return b ? 1 : 0; },
                          [](std::int64_t i) { return i; },
                          [](double d) { return towardZero(d); },
                          [](const QString& s) { return towardZero(Val(s)); },
                          [](platform::Color c) -> std::int64_t { return c.ToInteger(); },
                          [](const platform::Date& d) { return towardZero(d.TotalSeconds()); },
                          [](const Ref<Object>&) -> std::int64_t { cannotRead("an object", "an integer"); },
                      },
                      value_);
}

double Variant::DoubleValue() const
{
    return std::visit(Visitor{
                          [](std::monostate) { return 0.0; },
                          [](bool b) { return b ? 1.0 : 0.0; },
                          [](std::int64_t i) { return double(i); },
                          [](double d) { return d; },
                          [](const QString& s) { return Val(s); },
                          [](platform::Color c) { return double(c.ToInteger()); },
                          [](const platform::Date& d) { return d.TotalSeconds(); },
                          [](const Ref<Object>&) -> double { cannotRead("an object", "a double"); },
                      },
                      value_);
}

QString Variant::StringValue() const
{
    // A double is written with the fewest digits that read back as the same value: 0.1 gives
    // "0.1", and 1.0 gives "1", just like the integer 1.
    return std::visit(Visitor{
                          [](std::monostate) { return QString(); },
                          [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](std::int64_t i) { return QString::number(i); },
                          [](double d) { return QString::number(d, 'g', QLocale::FloatingPointShortest); },
                          [](const QString& s) { return s; },
                          [](platform::Color c) {
                              // Padding to eight digits keeps leading zeros, so 0xFF00 gives
                              // "&h0000FF00", a form colorFromText reads back.
                              return QStringLiteral("&h") + QString::number(c.ToInteger(), 16).toUpper().rightJustified(8, u'0');
                          },
                          [](const platform::Date& d) { return d.SQLDateTime(); },
                          [](const Ref<Object>&) -> QString { cannotRead("an object", "a text"); },
                      },
                      value_);
}

Color Variant::ColorValue() const
{
    switch (type()) {
    case Type::Color:
        return std::get<platform::Color>(value_);
    case Type::Text:
        return colorFromText(std::get<QString>(value_));
    // Dates need their own case: under default, IntegerValue would turn their total seconds into a
    // colour.
    case Type::Date:
    case Type::Object:
        cannotRead(kindName(type()), "a colour");
    default:
        // Nothing, booleans, integers and doubles come here; of the integer only the low 32 bits
        // count.
        return Color::FromInteger(std::uint32_t(IntegerValue()));
    }
}

Date Variant::DateValue() const
{
    switch (type()) {
    case Type::Nothing:
        return Date();
    case Type::Integer:
    case Type::Double:
        return Date(DoubleValue());
    case Type::Text:
        return dateFromText(std::get<QString>(value_));
    case Type::Date:
        return std::get<platform::Date>(value_);
    // Booleans, colours and objects end here. No return follows because cannotRead never returns.
    default:
        cannotRead(kindName(type()), "a date");
    }
}

Ref<Object> Variant::ObjectValue() const
{
    // The constructor stores an empty reference as nothing, so this gives it back as an empty
    // reference instead of raising.
    if (type() == Type::Nothing)
        return nullptr;
    if (type() != Type::Object)
        cannotRead(kindName(type()), "an object");
    return std::get<Ref<Object>>(value_);
}

bool operator==(const Variant& a, const Variant& b)
{
    using Type = Variant::Type;
    const Type ta = a.type(), tb = b.type();
    const bool numbers = (ta == Type::Integer || ta == Type::Double) && (tb == Type::Integer || tb == Type::Double);
    // A mixed pair is compared as integers, because turning the integer into a double could round
    // it: 9007199254740993 would become 9007199254740992.0 and wrongly equal that double.
    if (numbers && ta != tb) {
        const std::int64_t i = ta == Type::Integer ? std::get<std::int64_t>(a.value_) : std::get<std::int64_t>(b.value_);
        const double d = ta == Type::Double ? std::get<double>(a.value_) : std::get<double>(b.value_);
        std::int64_t whole = 0;
        return wholeNumber(d, whole) && whole == i;
    }
    if (ta != tb)
        return false;
    if (ta == Type::Text)
        return TextEquals(std::get<QString>(a.value_), std::get<QString>(b.value_));
    // Both sides hold the same kind here. Doubles compare by ==, so a variant holding not-a-number
    // is not equal even to itself.
    return a.value_ == b.value_;
}

std::size_t Variant::hash() const
{
    // Follows operator==: texts are case-folded first, since texts that differ only in letter case
    // are equal and must share a hash.
    return std::visit(Visitor{
                          [](std::monostate) -> std::size_t { return 0x9e3779b9; },
                          [](bool b) -> std::size_t { return b ? 0x51ed27 : 0x2c1b3c; },
                          [](std::int64_t i) { return std::hash<std::int64_t>()(i); },
                          [](double d) {
                              std::int64_t whole = 0;
                              // A whole double takes the hash of the integer it equals, so 1.0 and
                              // 1 meet in a hash table; -0.0 and 0.0 both hash as 0.
                              if (wholeNumber(d, whole))
                                  return std::hash<std::int64_t>()(whole);
                              return std::hash<double>()(d);
                          },
                          [](const QString& s) -> std::size_t { return qHash(s.toCaseFolded()); },
                          [](platform::Color c) { return std::hash<std::uint32_t>()(c.ToInteger()); },
                          [](const platform::Date& d) { return std::hash<double>()(d.TotalSeconds()); },
                          [](const Ref<Object>& o) { return std::hash<Ref<Object>>()(o); },
                      },
                      value_);
}

} // namespace platform
