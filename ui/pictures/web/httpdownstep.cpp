// The crawl step of a crawler and the following of its links.
#include "ui/pictures/web/httpdownsock.h"

#include "base/dialogs/messageboxes.h"
#include "platform/clock.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/wapic.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// The host of an address: without its schemes, the text before its first "/".
QString crawlerHost(QString address)
{
    address.remove(QStringLiteral("http://"), Qt::CaseInsensitive);
    address.remove(QStringLiteral("https://"), Qt::CaseInsensitive);
    return address.section(QLatin1Char('/'), 0, 0);
}

} // namespace

void httpdownsock::timer()
{
    if (!palt)
        return;
    palt->timer();
    if (donemess1 == 1 && donemess2 == 1) {
        doned = true;
        Globals::MessD(QStringLiteral("done!"), 0);
        donemess1 = 2;
    }
    if (delaysec != 0) {
        const std::int64_t now = platform::Ticks();
        if (thist != 0 && now - thist <= thisdel)
            return;
        thist = now;
        thisdel = std::int64_t(0.9 * double(delaysec) * 60 * draw() + 0.1 * double(delaysec) * 60);
    }
    palt->CompleteStr();
    if (comp1 == 0) {
        comp1 = 1;
        donemess2 = 1;
        const auto collect = [this](const QList<Ref<wapic>>& entries) {
            for (const Ref<wapic>& entry : entries) {
                if (!entry || entry->link.isEmpty())
                    continue;
                links.append(entry->link);
                linkh.append(New<httpdownsock>(*this, entry->link));
            }
        };
        collect(palt->picx);
        collect(palt->link);
    }
    savePictures();
    if (palt->completed == 1)
        LinkInc();
    // A child started in this step may add children of its own: walk by index.
    for (qsizetype k = 0; k < linkh.size(); ++k) {
        const Ref<httpdownsock> child = linkh[k];
        if (linkpos == k + 1 && child->palt && child->palt->completed == 1)
            LinkInc();
        child->timer();
    }
}

void httpdownsock::LinkInc()
{
    const auto runThrough = [this] { return linkh.size() - 1 < linkpos || linkpos < 0; };
    if (runThrough()) {
        if (compl1 == 0 && lay == 0) {
            compl1 = 1;
            donemess1 = 1;
        }
        return;
    }
    while (true) {
        if (lay >= maxlay) {
            linkposp();
            if (lay == 0 && donemess1 == 0)
                donemess1 = 1;
            return;
        }
        const Ref<httpdownsock> child = linkh[qsizetype(linkpos)];
        const bool external = linkext(child->url);
        if (!(external && lay >= depthext) && child->Start(QString(), lay + 1)) {
            linkposp();
            return;
        }
        linkposp();
        if (runThrough()) {
            compl1 = 1;
            if (lay == 0)
                donemess1 = 1;
            return;
        }
    }
}

void httpdownsock::linkposp()
{
    if (linkskip == 0) {
        linkpos += 1;
        return;
    }
    // A negative skip would hold the position or move it back, and the
    // link loop would never end: the position always moves on by one at
    // least.
    const std::int64_t next = std::int64_t(double(linkpos) + 1 + draw() * double(linkskip));
    linkpos = std::max(next, linkpos + 1);
}

bool httpdownsock::linkext(const QString& address) const
{
    return crawlerHost(address).compare(crawlerHost(mainurl), Qt::CaseInsensitive) != 0;
}
