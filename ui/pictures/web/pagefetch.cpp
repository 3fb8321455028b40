/*
 * Turns Qt's asynchronous request into a plain call by running a local event loop until the reply
 * has finished. Two limits bound the wait, and both end it through the reply's finished signal.
 * Other timers still fire during the wait, so a caller can be entered again; the counter behind
 * Busy lets it notice.
 */
#include "ui/pictures/web/pagefetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// A counter, not a flag: when one Get runs inside the wait of another, Busy stays true until the
// outer one ends.
int pagefetchDepth = 0;

} // namespace

namespace pagefetch {

bool Fetchable(const QString& address)
{
    const QUrl target(address, QUrl::StrictMode);
    const QString scheme = target.scheme().toLower();
    return target.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !target.host().isEmpty();
}

bool Busy() { return pagefetchDepth > 0; }

Answer Get(const QString& address, int idleSeconds, int overallSeconds)
{
    Answer answer;
    if (!Fetchable(address))
        return answer;
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(address)};
    // Keeps Qt from following a redirect itself, so that the caller sees the 301 or 302 and its
    // address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Restarts whenever data arrives: the wait without progress.
    request.setTransferTimeout(idleSeconds * 1000);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    bool cutOff = false;
    QTimer overall;
    overall.setSingleShot(true);
    QObject::connect(&overall, &QTimer::timeout, &loop, [&] {
        // The abort finishes the reply and so ends the loop; the flag tells this end from a real
        // answer.
        cutOff = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    overall.start(overallSeconds * 1000);
    ++pagefetchDepth;
    // A reply that has already finished sends no further signal, and the loop would never end.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    --pagefetchDepth;
    overall.stop();
    const QNetworkReply::NetworkError error = reply->error();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An answer cut off by a time, or one that never came, gives nothing; an
    // error status of the server is an answer like any other.
    const bool transportFailed = error != QNetworkReply::NoError && answer.status == 0;
    // A time-out can strike after a status of 200 has arrived, so the error is tested as well as
    // the status; the partial body is then dropped.
    if (!cutOff && !transportFailed && error != QNetworkReply::OperationCanceledError &&
        error != QNetworkReply::TimeoutError) {
        answer.body = reply->readAll();
        answer.location = QString::fromUtf8(reply->rawHeader("Location"));
        answer.complete = true;
    } else {
        answer.status = 0;
    }
    delete reply;
    return answer;
}

} // namespace pagefetch
