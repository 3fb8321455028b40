/*
 * Each call tests Prefs anew and gives the fallback while it is empty; a Prefs whose dictionaries
 * do not exist yet still raises MissingObjectException.
 */
#include "base/settings/prefvalue.h"

#include "base/settings/prefs.h"

namespace Globals {

std::int64_t PrefInt(QAnyStringView key, std::int64_t fallback)
{
    return Prefs ? Prefs->Int(key.toString(), fallback) : fallback;
}

double PrefFloat(QAnyStringView key, double fallback)
{
    return Prefs ? Prefs->Float(key.toString(), fallback) : fallback;
}

QString PrefStr(QAnyStringView key, const QString& fallback)
{
    return Prefs ? Prefs->Str(key.toString(), fallback) : fallback;
}

} // namespace Globals
