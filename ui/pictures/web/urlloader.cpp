/*
 * Sends an address to one of three views and keeps the back history on the way. LoadURL completes
 * the address and records it unless goBack is the caller, then chooses by the address's ending and
 * the window's view mode. The views are held by weak references, and one that is gone is passed
 * over.
 */
#include "ui/pictures/web/urlloader.h"

#include "ui/dialogs/picwin.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/web/htmlviewera.h"
#include "ui/pictures/web/pagefetch.h"

using platform::Ref;

namespace {

bool loaderHasScheme(const QString& url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace

void URLLoader::Addprev(const QString& url)
{
    // Only a direct repeat is dropped, ignoring case: A, B, A keeps all three.
    if (!prev.isEmpty() && prev.last().compare(url, Qt::CaseInsensitive) == 0)
        return;
    prev.append(url);
}

QString URLLoader::getSource(const QString& url, std::int64_t depth)
{
    const pagefetch::Answer answer = pagefetch::Get(url, idleSeconds, requestLimitSeconds);
    if (answer.status == 301 || answer.status == 302) {
        // Depths 0 to 9 follow a redirect, which makes ten; a redirect answered at depth 10 gives
        // an empty text.
        if (depth > deepestRedirect)
            return QString();
        return getSource(answer.location, depth + 1);
    }
    return QString::fromUtf8(answer.body);
}

void URLLoader::goBack()
{
    if (prev.size() < 2)
        return;
    // Copied, because the removals below destroy the entry.
    const QString target = prev[prev.size() - 2];
    goingback = 1;
    prev.removeLast();
    prev.removeLast();
    LoadURL(target);
    goingback = 0;
}

bool URLLoader::isPic(const QString& url)
{
    // Only the very end counts: "a.JPG" is a picture, "a.jpg?x=1" is not.
    for (const char* ending : {"jpg", "jpeg", "png"})
        if (url.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    return false;
}

std::int64_t URLLoader::LoadURL(const QString& given)
{
    if (given.isEmpty())
        return 0;
    const QString url = loaderHasScheme(given) ? given : QStringLiteral("http://") + given;
    if (goingback == 0)
        Addprev(url);
    picwin::AddToHist();
    if (picwin::urlfield)
        picwin::urlfield->textNoChange(url);
    if (isPic(url)) {
        if (const Ref<picaltsc> pane = imagviewer.Get())
            pane->SingleLoadImageURL(url);
        picwin::viewMode(4);
        return 1;
    }
    if (picwin::viewModev == 1) {
        const QString source = getSource(url, 0);
        // The pane is looked up after the fetch, since events run during the wait and it may be
        // gone by then.
        if (const Ref<picaltsc> pane = alt.Get())
            pane->Load(source, url);
        return 0;
    }
    if (const Ref<htmlviewera> view = html.Get())
        view->LoadURL(url);
    return 0;
}
