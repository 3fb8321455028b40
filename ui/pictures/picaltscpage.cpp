// The picture browser pane's pages: the source text and address of a web
// page become the display list and the download queue (Load), read by plain
// case-insensitive text search (parseTextLinks, parseImages); the progress
// text of the page and, once nothing is pending, its large pictures moved to
// the front. Positions are 1-based character positions of the cleaned text.
#include "ui/pictures/picaltsc.h"

#include "base/common/module1.h"
#include "base/common/prefmotext.h"
#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "model/library/pictext.h"
#include "platform/clock.h"
#include "platform/usercancel.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/pictures/wapic.h"
#include "ui/pictures/web/httpdownmod.h"
#include "ui/pictures/webpicsocket.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using platform::Ref;

namespace {

// Pages above this many bytes are refused.
constexpr qsizetype pageLargest = 1048576;
// A picture stops counting as pending this many ticks after its page loaded.
constexpr std::int64_t pagePendingTicks = 14400;

// The 1-based position of the first `what` at or after `from`, 0 for none.
std::int64_t pageFind(const QString& text, const QString& what, std::int64_t from)
{
    if (from < 1)
        from = 1;
    const qsizetype at = text.indexOf(what, qsizetype(from - 1), Qt::CaseInsensitive);
    return at < 0 ? 0 : std::int64_t(at) + 1;
}

// Characters first to last (1-based, both included).
QString pageSpan(const QString& text, std::int64_t first, std::int64_t last)
{
    if (last < first)
        return QString();
    return text.mid(qsizetype(first - 1), qsizetype(last - first + 1));
}

bool pageHasScheme(const QString& address)
{
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// A found address made absolute against the base; a picture address that
// begins with "//" is dropped (dropped set).
QString pageResolved(const QString& base, const QString& found, bool picture, bool& dropped)
{
    dropped = false;
    if (pageHasScheme(found))
        return found;
    if (picture && found.startsWith(QLatin1String("//"))) {
        dropped = true;
        return QString();
    }
    return base + picmod::urlt(found);
}

QString pageCleaned(const QString& source, int passes)
{
    QString text = source;
    for (int i = 0; i < passes; ++i)
        text = picmod::notagspaces(text);
    text.replace(QLatin1Char('\''), QLatin1Char('"'));
    return text;
}

// The page address without its last segment when that segment names a file
// (holds a dot); the separator after the scheme never counts.
QString pageBaseOf(const QString& address)
{
    QString work = address;
    work.replace(QLatin1String("//"), QLatin1String("  "));
    const std::int64_t last = std::int64_t(work.size()) - 1;
    std::int64_t cut = picmod::instrRev(work, last, QStringLiteral("/"));
    const std::int64_t dot = picmod::instrRev(work, last, QStringLiteral("."));
    if (dot <= cut)
        cut = 0;
    QString base = cut < 1 ? address : address.left(qsizetype(cut));
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

} // namespace

void picaltsc::parseTextLinks(const QString& source)
{
    url.clear();
    const QString text = pageCleaned(source, 2);
    link.clear();
    const std::int64_t length = text.size();
    std::int64_t m = 1;
    while (m < length) {
        const std::int64_t c = pageFind(text, QStringLiteral("<a"), m);
        if (c == 0)
            break;
        const std::int64_t a = pageFind(text, QStringLiteral("</a>"), c);
        const std::int64_t b = pageFind(text, QStringLiteral("<img"), c);
        if (b != 0 && a >= b) {
            m = a + 4; // a picture link, parseImages takes it
        } else if (const std::int64_t o = pageFind(text, QStringLiteral("href="), c); o == 0) {
            m = c + 2;
        } else if (const std::int64_t u = pageFind(text, QStringLiteral("\""), o + 6); !(0 < u && u < a)) {
            m = c + 2;
        } else {
            bool dropped = false;
            const QString address = pageResolved(baseurl, pageSpan(text, o + 6, u - 1), false, dropped);
            if (baseurl.endsWith(QLatin1Char('/')))
                baseurl.chop(1);
            const QString shown = picmod::notags(pageSpan(text, c, a - 1));
            m = a + 4;
            const bool known = std::any_of(link.cbegin(), link.cend(), [&](const Ref<wapic>& entry) {
                return entry && entry->link.compare(address, Qt::CaseInsensitive) == 0;
            });
            if (!known) {
                auto entry = platform::New<wapic>();
                entry->link = address;
                entry->linktext = picmod::noreturns(QString(shown).replace(QChar(0x221E), QLatin1Char(' ')));
                entry->pos = c;
                link.append(entry);
            }
        }
        if (platform::UserCancelled())
            break;
    }
}

void picaltsc::parseImages(const QString& source)
{
    parseTextLinks(source);
    url.clear();
    const QString text = pageCleaned(source, 1);
    const std::int64_t length = text.size();
    std::int64_t h1 = 1;
    while (h1 < length) {
        const std::int64_t i = pageFind(text, QStringLiteral("<img"), h1);
        if (i == 0)
            break;
        const std::int64_t s = pageFind(text, QStringLiteral("src="), i);
        const std::int64_t q = s == 0 ? 0 : pageFind(text, QStringLiteral("\""), s + 5);
        if (s == 0) {
            h1 = i + 4;
        } else if (q == 0) {
            h1 = s + 4;
        } else {
            bool dropped = false;
            const QString picture = pageResolved(baseurl, pageSpan(text, s + 5, q - 1), true, dropped);
            h1 = q + 1;
            if (!dropped) {
                QString around;
                const std::int64_t t = picmod::instrRev(text, i, QStringLiteral("<a"));
                if (t > 0 && pageFind(text, QStringLiteral("</a>"), t) > i) {
                    const std::int64_t v = pageFind(text, QStringLiteral("href="), t);
                    const std::int64_t w = v == 0 ? 0 : pageFind(text, QStringLiteral("\""), v + 6);
                    if (0 < v && v < i && 0 < w && w < i) {
                        bool unused = false;
                        around = pageResolved(baseurl, pageSpan(text, v + 6, w - 1), false, unused);
                    }
                }
                const bool known = std::any_of(url.cbegin(), url.cend(), [&](const Ref<::wurl>& entry) {
                    return entry->url.compare(picture, Qt::CaseInsensitive) == 0 &&
                           entry->link.compare(around, Qt::CaseInsensitive) == 0;
                });
                if (known) {
                } else if (picture.contains(QLatin1String("cgi-bin"), Qt::CaseInsensitive)) {
                    auto entry = platform::New<wapic>();
                    entry->link = around;
                    entry->pos = t;
                    link.append(entry);
                } else {
                    auto entry = platform::New<::wurl>(picture, around);
                    entry->pos = i;
                    url.append(entry);
                }
            }
        }
        if (platform::UserCancelled())
            break;
    }
    joinTextLinks();
}

void picaltsc::Load(const QString& source, const QString& address)
{
    if (Module1::namext(address).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return;
    completed = 0;
    Cancel();
    drawMode = 0;
    scrollp = 0;
    pageurl = address;
    if (source.toUtf8().size() > pageLargest)
        return;
    baseurl = pageBaseOf(address);
    parseImages(source);

    const auto promoted = [](const QString& target) {
        return target.endsWith(QLatin1String("jpg"), Qt::CaseInsensitive) &&
               !target.contains(QLatin1String("cgi-bin"), Qt::CaseInsensitive);
    };
    if (dontOpenDownloadedPics == 1) {
        for (qsizetype k = url.size() - 1; k >= 0; --k) {
            const Ref<::wurl> entry = url[k];
            if (!promoted(entry->link))
                continue;
            auto added = platform::New<::wurl>(entry->link, QString());
            added->addit = 1;
            url.append(added);
            entry->link.clear();
        }
        for (qsizetype k = link.size() - 1; k >= 0; --k) {
            if (!link[k] || !promoted(link[k]->link))
                continue;
            auto added = platform::New<::wurl>(link[k]->link, QString());
            added->addit = 1;
            url.append(added);
            link.removeAt(k);
        }
    }

    main.clear();
    QList<std::int64_t> positions;
    for (const Ref<wapic>& entry : link) {
        main.append(entry);
        positions.append(entry ? entry->pos : 0);
    }
    for (qsizetype k = url.size() - 1; k >= 0; --k) {
        const QString target = url[k]->url;
        if (httpdownmod::urldone.contains(target, Qt::CaseInsensitive) || httpdownmod::alreadyThisFileN(target))
            url.removeAt(k);
        else if (target.contains(QLatin1String("noscript"), Qt::CaseInsensitive))
            url.removeAt(k);
        else
            httpdownmod::urldone.append(target);
    }

    h.clear();
    picx.clear();
    const std::int64_t now = platform::Ticks();
    const Ref<picaltsc> self = platform::Self(this);
    for (qsizetype j = 0; j < url.size(); ++j) {
        const Ref<::wurl>& entry = url[j];
        auto socket = platform::New<webpicsocket>();
        socket->alt = self;
        socket->altind = j;
        socket->wurl1 = entry;
        socket->startt = now;
        socket->addit = entry->addit;
        socket->ext = prefmo::alphas3(Module1::namext(entry->url));
        socket->Getw(entry->url, libpaths::ChildMultiple(Globals::GetSettingsFolderWeb(),
                                                         QStringLiteral("temp.") + socket->ext, 0, 0));
        h.append(socket);
        auto record = platform::New<wapic>();
        record->url = entry->url;
        record->pos = entry->pos;
        picx.append(record);
        main.append(record);
        positions.append(entry->pos);
    }

    QList<qsizetype> order(main.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) { return positions[x] < positions[y]; });
    QList<Ref<wapic>> sorted;
    for (qsizetype k : order)
        sorted.append(main[k]);
    main = sorted;

    Draw(nullptr, false, false);
    DownloadNext_1 = 1;
    DownloadNext();
}

QString picaltsc::CompleteStr()
{
    const qsizetype n = picx.size();
    qsizetype pending = 0;
    const std::int64_t now = platform::Ticks();
    for (qsizetype i = 0; i < n; ++i) {
        const Ref<wapic>& record = picx[i];
        const Ref<webpicsocket> socket = h.value(i);
        // A record whose socket was cancelled no longer waits for anything.
        if (!record || !socket)
            continue;
        if (!record->p && record->error == 0 && record->dlCOmplete == 0 && !record->url.isEmpty() &&
            socket->ErrorCode() == 0 && now - socket->startt < pagePendingTicks)
            ++pending;
    }
    const qsizetype finished = n - pending;
    if (finished == n) {
        if (completed == 0) {
            completed = 1;
            largePicsFirst();
        }
        return QString();
    }
    return QString::number(std::lround(double(finished) / double(n) * 100.0)) + QLatin1Char('%');
}

void picaltsc::largePicsFirst()
{
    QList<std::pair<std::int64_t, Ref<wapic>>> large;
    for (qsizetype k = main.size() - 1; k >= 0; --k) {
        const Ref<wapic> record = main[k];
        if (record && record->p && record->p->width() > 400 && record->p->height() > 300) {
            large.append({record->p->width() * record->p->height(), record});
            main.removeAt(k);
        }
    }
    std::stable_sort(large.begin(), large.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [area, record] : large)
        main.prepend(record);
    Draw(nullptr, false, false);
}
