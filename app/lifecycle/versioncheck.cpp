/*
 * Asks a server one question over HTTP and turns the reply into a yes or no about an update, or
 * into text in a window. Both checks hand a callback to get, which sends the request and passes on
 * the reply's body, or an empty one when something went wrong, so the callbacks treat a failure
 * just like an empty answer. Each path ends in deleteLater after the callback, so an object serves
 * one check and must live on the heap.
 */
#include "app/lifecycle/versioncheck.h"

#include "base/dialogs/dialogwindows.h"
#include "base/common/webaddress.h"
#include "base/settings/prefs.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace versioncheck {

// offersUpdate compares this number with the answer's digits plus a 0, so both must keep the same
// scale.
std::int64_t updateVersionNumber(crashreport::Version v)
{
    return std::int64_t(v.major) * 1000 + std::int64_t(v.minor) * 100 + std::int64_t(v.patch) * 10;
}

std::int64_t statusVersionValue(crashreport::Version v)
{
    return std::int64_t(v.major) * 100 + std::int64_t(v.minor) * 10 + std::int64_t(v.patch);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The leading digits as a number; 0 when there are none. A run of digits too
// long for the number saturates rather than wrapping.
std::int64_t leadingVersionNumber(const QByteArray& text)
{
    constexpr std::int64_t cap = std::int64_t(1) << 60;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        // Comparing with a tenth of the cap before multiplying keeps the product from overflowing;
        // once reached, the cap stays.
        value = value >= cap / 10 ? cap : value * 10 + (c - '0');
    }
    return value;
}

} // namespace

bool offersUpdate(const QByteArray& answer, crashreport::Version running)
{
    qsizetype begin = 0;
    qsizetype end = answer.size();
    while (begin < end && isBlank(answer[begin]))
        ++begin;
    while (end > begin && isBlank(answer[end - 1]))
        --end;
    const QByteArray text = answer.mid(begin, end - begin);
    if (text.isEmpty())
        return false;
    const char last = text.back();
    const int flag = last >= '0' && last <= '9' ? last - '0' : 0;
    // For 7.1.2, running as 7120, the answer 7131 gives flag 1 and offer 7130, which is newer;
    // 7121 gives 7120 and counts through its flag, while 7120 offers nothing. An HTML page has no
    // leading digits and reads as 0.
    const std::int64_t offered = leadingVersionNumber(text.left(text.size() - 1) + '0');
    const std::int64_t current = updateVersionNumber(running);
    const bool newer = offered > 600 && offered > current;
    const bool sameOrNewer = offered > 600 && offered >= current;
    return newer || (sameOrNewer && flag > 0);
}

QUrl serverAddress() { return Globals::webAddressSetting(QStringLiteral("update server address")); }

std::int64_t currentMinutes()
{
    if (minutesNow)
        return minutesNow();
    return QDateTime::currentSecsSinceEpoch() / 60;
}

} // namespace versioncheck

VersionCheckClass::VersionCheckClass(crashreport::Version running)
    : running_(running), network_(new QNetworkAccessManager(this))
{
}

VersionCheckClass::~VersionCheckClass() = default;

void VersionCheckClass::get(const QString& pathAndQuery, std::function<void(QByteArray)> answer)
{
    const QUrl server = versioncheck::serverAddress();
    if (server.isEmpty()) {
        // Runs before get returns, so a caller's callback can fire while its check is still being
        // started.
        answer({});
        deleteLater();
        return;
    }
    QUrl url = server;
    // Split here because setPath would encode the question mark as part of the path.
    const qsizetype query = pathAndQuery.indexOf(QLatin1Char('?'));
    url.setPath(query < 0 ? pathAndQuery : pathAndQuery.left(query));
    url.setQuery(query < 0 ? QString() : pathAndQuery.mid(query + 1));
    QNetworkRequest request(url);
    request.setTransferTimeout(versioncheck::timeoutMs);
    // A redirect could lead anywhere; the answer must come from the server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network_->get(request);
    // The whole request has the time-out, also a server that keeps sending
    // a trickle.
    QTimer::singleShot(versioncheck::timeoutMs, reply, [reply] { reply->abort(); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, answer = std::move(answer)] {
        // A failed request, an error page or a late answer reads as empty.
        const bool ok = reply->error() == QNetworkReply::NoError
                        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        // An unfollowed redirect carries no error, so the status 200 is what rules it out; an
        // aborted request arrives here too, with an error set.
        const QByteArray body = ok ? reply->readAll() : QByteArray();
        reply->deleteLater();
        answer(body);
        deleteLater();
    });
}

void VersionCheckClass::CheckUpdateFile(std::function<void(bool)> done)
{
    get(QStringLiteral("/zmb6/checkupdate.php"), [running = running_, done = std::move(done)](const QByteArray& body) {
        if (done)
            done(versioncheck::offersUpdate(body, running));
    });
}

void VersionCheckClass::Checkstatus(std::function<void()> done)
{
    // Tested before get, which would answer with empty text and so open the window with the
    // standard text.
    if (versioncheck::serverAddress().isEmpty()) {
        if (done)
            done();
        deleteLater();
        return;
    }
    get(QStringLiteral("/zmb6/checkstatus.php?vrs=%1").arg(versioncheck::statusVersionValue(running_)),
        [done = std::move(done)](const QByteArray& body) {
            QString text = QString::fromLatin1(body);
            if (text.isEmpty())
                text = QStringLiteral("There isn't any additional info about this version currently.");
            platform::New<textareawin>()->Construct(text, QStringLiteral("Version Status (Online)"));
            if (done)
                done();
        });
}
