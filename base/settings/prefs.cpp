/*
 * Typed reads look a key up in the dictionary of their own type and convert the stored Variant.
 * The fallback comes in only when the key is absent, so a stored 0 or empty text counts as a
 * value. Setters change the dictionary in memory; writeDicts saves it.
 */
#include "base/settings/prefs.h"

#include "base/common/dictvalues.h"
#include "platform/text.h"

using platform::Dictionary;
using platform::Ref;
using platform::Variant;

namespace {

QString numbered(const QString& key, std::int64_t number) { return key + QString::number(number); }

// The value under the key, or nothing when it is not stored; `missing` tells
// which. A dictionary that does not exist yet raises MissingObjectException.
Variant stored(const Ref<Dictionary>& dict, const QString& key, bool& missing)
{
    // Callers pass the flag uninitialised, so it gets a definite value before the lookup.
    missing = false;
    return Globals::ValueB(dict, key, Variant(), missing);
}

} // namespace

std::int64_t pprefs::Int(const QString& key, std::int64_t fallback) const
{
    bool missing;
    const Variant value = stored(intdict, key, missing);
    // int_defaults overrules the caller: an absent "reverse mouse wheel direction" gives 0 even
    // with fallback 1.
    return missing ? int_defaults(key, fallback) : value.IntegerValue();
}

void pprefs::SetInt(const QString& key, std::int64_t value) { intdict->SetValue(key, value); }

std::int64_t pprefs::IntA(const QString& key, std::int64_t number, std::int64_t fallback) const
{
    bool missing;
    const Variant value = stored(intdict, numbered(key, number), missing);
    return missing ? fallback : value.IntegerValue();
}

void pprefs::SetIntA(const QString& key, std::int64_t number, std::int64_t value)
{
    intdict->SetValue(numbered(key, number), value);
}

// With nothing stored and fallback 0, Int gives 0 and 1 is stored; the next call stores 0. Only 0
// and 1 swap: a stored 5 would become -4. For the keys in int_defaults the first flip starts from
// the built-in default, not from the fallback.
void pprefs::intrev(const QString& key, std::int64_t fallback) { SetInt(key, 1 - Int(key, fallback)); }

double pprefs::Float(const QString& key, double fallback) const
{
    bool missing;
    const Variant value = stored(floatdict, key, missing);
    return missing ? fallback : value.DoubleValue();
}

void pprefs::SetFloat(const QString& key, double value) { floatdict->SetValue(key, value); }

QString pprefs::Str(const QString& key, const QString& fallback) const
{
    bool missing;
    const Variant value = stored(strdict, key, missing);
    return missing ? fallback : value.StringValue();
}

void pprefs::SetStr(const QString& key, const QString& value) { strdict->SetValue(key, value); }

std::int64_t pprefs::int_defaults(const QString& key, std::int64_t fallback)
{
    if (platform::TextEquals(key, QStringLiteral("CPU has at least four cores"))
        || platform::TextEquals(key, QStringLiteral("complayer load files to memory")))
        return 1;
    if (platform::TextEquals(key, QStringLiteral("reverse mouse wheel direction")))
        return 0;
    return fallback;
}

namespace Globals {

Ref<pprefs> Prefs;

} // namespace Globals
