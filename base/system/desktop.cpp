/*
 * Opens URLs through one replaceable function held by opener(), with QDesktopServices as the
 * fallback while that function is empty.
 */
#include "base/system/desktop.h"

#include <QDesktopServices>

#include <utility>

namespace Globals {

namespace {

std::function<bool(const QUrl&)>& opener()
{
    // Constructed at the first call, so it is ready whichever caller comes first.
    static std::function<bool(const QUrl&)> current;
    return current;
}

} // namespace

bool OpenURL(const QUrl& url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

std::function<bool(const QUrl&)> SetURLOpener(std::function<bool(const QUrl&)> next)
{
    return std::exchange(opener(), std::move(next));
}

} // namespace Globals
