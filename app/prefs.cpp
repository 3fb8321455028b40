/*
 * Answers integer settings from a dictionary, and for an absent key from a built-in default or the
 * caller's fallback. Globals::Prefs starts as nothing and must be assigned before it is used.
 */
#include "app/prefs.h"

#include "app/dictvalues.h"
#include "platform/text.h"

pprefs::pprefs() : intDict(platform::New<platform::Dictionary>()) {}

std::int64_t pprefs::Int(const QString& key, std::int64_t fallback) const
{
    bool missing = false;
    const platform::Variant value = Globals::ValueB(intDict, key, platform::Variant(), missing);
    // Decided by the flag and not by the value, so a stored 0 is returned as 0 instead of giving
    // way to the default.
    if (missing)
        return int_defaults(key, fallback);
    return value.IntegerValue();
}

void pprefs::SetInt(const QString& key, std::int64_t value) { intDict->SetValue(key, value); }

std::int64_t pprefs::int_defaults(const QString& key, std::int64_t fallback)
{
    // For these keys the caller's fallback is ignored: asked with fallback 0, the result is still
    // 1.
    if (platform::TextEquals(key, QStringLiteral("CPU has at least four cores"))
        || platform::TextEquals(key, QStringLiteral("complayer load files to memory")))
        return 1;
    if (platform::TextEquals(key, QStringLiteral("reverse mouse wheel direction")))
        return 0;
    return fallback;
}

namespace Globals {

platform::Ref<pprefs> Prefs;
int BPMDetectionDecimal = 0;
bool clock24hour = false;
bool useituneslibrary = false;
platform::Ref<platform::FolderItem> LastSampleFolderValue;
bool IsFullscreen = false;

} // namespace Globals
