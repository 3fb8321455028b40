/*
 * Reads a setting as a web address and hands it on only when every check passes, so callers need
 * only test for an empty result.
 */
#include "base/common/webaddress.h"

#include "base/settings/prefs.h"

namespace Globals {

QUrl webAddressSetting(const QString& key)
{
    if (!Prefs)
        return {};
    // Strict mode rejects malformed text instead of repairing it.
    const QUrl url(Prefs->Str(key, QString()).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

} // namespace Globals
