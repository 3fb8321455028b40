/*
 * Builds the steps that tie a store key to a variable or to a getter and setter, and runs them. A
 * factory only packs closures into a Step; the store is touched when read or write walks the
 * section. Variables are captured by reference, so they must outlive the section that holds their
 * steps.
 */
#include "base/settings/prefsteps.h"

#include <algorithm>
#include <utility>

namespace prefsteps {

QString key(const char* base, std::int64_t number) { return QString::fromUtf8(base) + QString::number(number); }

// The "_" keeps number pairs apart: "a" with 1 and 23 gives "a1_23", with 12 and 3 "a12_3".
QString key(const char* base, std::int64_t first, std::int64_t second)
{
    return QString::fromUtf8(base) + QString::number(first) + QLatin1Char('_') + QString::number(second);
}

Step boolean(QString key, bool& target)
{
    return boolean(std::move(key), [&target] { return target; }, [&target](bool value) { target = value; });
}

Step boolean(QString key, std::function<bool()> get, std::function<void(bool)> set)
{
    // Both closures hold their own copy of the key, so the step does not depend on this call's
    // arguments. The setter runs on every read, also when the store answers with a default.
    return {[key, set](pprefs&, pprefFile& store) { set(store.GetBoolean(key)); },
            [key, get](pprefFile& store) { store.PutBoolean(get(), key); }};
}

Step integer(QString key, std::int64_t& target, double fallback)
{
    return integer(
        std::move(key), [&target] { return target; }, [&target](std::int64_t value) { target = value; }, fallback);
}

Step integer(QString key, std::function<std::int64_t()> get, std::function<void(std::int64_t)> set, double fallback)
{
    // The fallback matters only to the read half; the write half stores whatever the getter
    // returns, even when it equals the default.
    return {[key, set, fallback](pprefs&, pprefFile& store) { set(store.gin(key, fallback)); },
            [key, get](pprefFile& store) { store.pin(get(), key); }};
}

Step real(QString key, double& target, double fallback)
{
    return real(
        std::move(key), [&target] { return target; }, [&target](double value) { target = value; }, fallback);
}

Step real(QString key, std::function<double()> get, std::function<void(double)> set, double fallback)
{
    return {[key, set, fallback](pprefs&, pprefFile& store) { set(store.GetDouble(key, fallback)); },
            [key, get](pprefFile& store) { store.PutDouble(get(), key); }};
}

Step text(QString key, QString& target)
{
    return {[key, &target](pprefs&, pprefFile& store) { target = store.GetString(key); },
            [key, &target](pprefFile& store) { store.PutString(target, key); }};
}

Step colour(QString key, platform::Color& target)
{
    return {[key, &target](pprefs&, pprefFile& store) { target = store.GetColor(key); },
            [key, &target](pprefFile& store) { store.PutColor(target, key); }};
}

Step writeBoolean(QString key, std::function<bool()> get)
{
    // The empty read half makes read pass over this step. The getter runs at each write, so the
    // value is the one current then, not the one from when the section was built.
    return {nullptr, [key, get](pprefFile& store) { store.PutBoolean(get(), key); }};
}

Step writeInteger(QString key, std::function<std::int64_t()> get)
{
    return {nullptr, [key, get](pprefFile& store) { store.pin(get(), key); }};
}

Step writeText(QString key, std::function<QString()> get)
{
    return {nullptr, [key, get](pprefFile& store) { store.PutString(get(), key); }};
}

Step writeFolder(QString key, std::function<platform::Ref<platform::FolderItem>()> get)
{
    return {nullptr, [key, get](pprefFile& store) { store.PutFolderitem(get(), key); }};
}

std::int64_t listCount(const pprefFile& store, const QString& key)
{
    const std::int64_t count = store.gin(key, builtIn);
    // With 40 items in the store, a stored count of 1000000 becomes 40. A count that comes from
    // the default is not capped, since the key is absent. The cap works from above only: a
    // negative stored count is returned unchanged.
    return store.ValueDict->HasKey(key) ? std::min(count, std::int64_t(store.ValueDict->Count())) : count;
}

void read(const Section& section, pprefs& prefs, pprefFile& store)
{
    for (const Step& step : section)
        if (step.read)
            step.read(prefs, store);
}

void write(const Section& section, pprefFile& store)
{
    for (const Step& step : section)
        if (step.write)
            step.write(store);
}

} // namespace prefsteps
