/*
 * Prepares one page for the crawl: it screens the address, fetches the page and hands its text to
 * a new picture pane. Start leaves the address, source, page name and dated folder in members that
 * the saving and stepping code reads later. The list of visited addresses is shared by all
 * crawlers, so an address taken by one is refused to the others. Stop closes the pane's downloads
 * and goes down through the child crawlers.
 */
#include "ui/pictures/web/httpdownsock.h"

#include "base/common/prefmotext.h"
#include "base/files/fileops.h"
#include "platform/folderitem.h"
#include "platform/random.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/web/httpdownmod.h"
#include "ui/pictures/web/pagefetch.h"
#include "ui/pictures/webpicsocket.h"

#include <QDate>
#include <QStandardPaths>

using platform::New;
using platform::Ref;

namespace {

bool crawlerEndsWith(const QString& text, const QString& ending)
{
    return text.endsWith(ending, Qt::CaseInsensitive);
}

// The page's name: the last "/" field, the one before it when the address
// ends in "/", "untitled" when both are empty.
QString crawlerPageName(const QString& address)
{
    const QStringList fields = address.split(QLatin1Char('/'));
    QString name = fields.value(fields.size() - 1);
    if (name.isEmpty())
        name = fields.value(fields.size() - 2);
    return name.isEmpty() ? QStringLiteral("untitled") : name;
}

pagefetch::Answer crawlerFetch(const QString& address)
{
    // Both limits are the same, so a pause in the data does not end the request before its whole
    // time is used up.
    return pagefetch::Get(address, httpdownsock::requestSeconds, httpdownsock::requestSeconds);
}

} // namespace

QString crawlerComponent(const QString& name)
{
    QString safe = prefmo::alphas2n(name);
    // Replaced after alphas2n, so the result holds no separator whatever that call lets through.
    safe.replace(QLatin1Char('/'), QLatin1Char('-'));
    safe.replace(QLatin1Char('\\'), QLatin1Char('-'));
    // Starts as true so that an empty name counts too: "" becomes "_" and ".." becomes "_..".
    bool onlyDots = true;
    for (const QChar c : safe)
        onlyDots = onlyDots && c == QLatin1Char('.');
    if (onlyDots)
        safe.prepend(QLatin1Char('_'));
    return safe;
}

httpdownsock::httpdownsock() { ExtnoList(); }

// The settings are copied once; a later change to the parent does not reach a child already made.
httpdownsock::httpdownsock(const httpdownsock& parent, const QString& address)
    : maxlay(parent.maxlay), depthext(parent.depthext), minw(parent.minw), minh(parent.minh),
      delaysec(parent.delaysec), delaysecfreq(parent.delaysecfreq), url(address), mainurl(parent.mainurl),
      lay(parent.lay), rootf(parent.rootf)
{
    ExtnoList();
}

void httpdownsock::ExtnoList()
{
    for (const char* ending : {"zip", "exe", "dmg", "pdf", "msi", "mp3", "wav", "mov", "wma", "avi"})
        extno.append(QString::fromLatin1(ending));
}

Ref<platform::FolderItem> httpdownsock::downloadRoot()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A home without its desktop folder gets one, as the system would have.
    const Ref<platform::FolderItem> folder = New<platform::FolderItem>(desktop);
    Globals::existsC(folder);
    return folder->Child(QStringLiteral("img download"));
}

double httpdownsock::draw() const
{
    if (random)
        return random();
    // One generator serves all crawlers, made at the first draw that finds no source set.
    static platform::Random system;
    return system.Number();
}

bool httpdownsock::Start(const QString& given, std::int64_t layer)
{
    // A child is started with an empty address and uses the one its constructor stored.
    QString address = given.isEmpty() ? url : given;
    // The scheme has to be added before the Fetchable test, which refuses an address without one.
    if (address.left(3).compare(QLatin1String("www"), Qt::CaseInsensitive) == 0)
        address.prepend(QStringLiteral("http://"));
    // Kept for linkext, which compares each link's host with this one; children get it from their
    // parent.
    if (layer == 0)
        mainurl = address;
    lay = layer;
    if (httpdownmod::urldone.contains(address, Qt::CaseInsensitive))
        return false;
    for (const QString& ending : extno)
        if (crawlerEndsWith(address, ending))
            return false;
    // Only web addresses are fetched: a link to a local file or any other
    // scheme is refused like a refused ending, and not recorded.
    if (!pagefetch::Fetchable(address))
        return false;
    // Recorded before the fetch: events still run while it waits, and a second start for the same
    // address must be turned away. A page that fails is not tried again either.
    httpdownmod::urldone.append(address);
    pagefetch::Answer answer = crawlerFetch(address);
    // One redirect is followed here; the second answer is taken whatever its status.
    if (answer.status == 301 || answer.status == 302) {
        address = answer.location;
        answer = crawlerFetch(address);
    }
    sour = QString::fromUtf8(answer.body);
    nam = crawlerPageName(address);
    const Ref<platform::FolderItem> top = downloadRoot();
    if (top) {
        Globals::existsC(top);
        rootf = top->Child(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        if (rootf)
            Globals::existsC(rootf);
    }
    // After a redirect this is the new address, so the host folder and the address given to the
    // pane follow it.
    url = address;
    if (sour.isEmpty())
        return false;
    palt = New<picaltsc>();
    palt->dontOpenDownloadedPics = 1;
    palt->delaysec = delaysecfreq;
    palt->Load(sour, url);
    return true;
}

void httpdownsock::Stop()
{
    if (palt)
        for (const Ref<webpicsocket>& socket : palt->h)
            if (socket)
                socket->Close();
    for (const Ref<httpdownsock>& child : linkh)
        if (child)
            child->Stop();
    // With comp1 set, timer collects no links any more; compl1 keeps LinkInc from announcing the
    // end once the links have run out.
    comp1 = 1;
    compl1 = 1;
}

void httpdownsock::Resume()
{
    if (palt)
        palt->Resume();
}
