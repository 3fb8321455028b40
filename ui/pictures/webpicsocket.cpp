/*
 * Downloads one address into a file, driven by Qt's network events. Get opens the file and starts
 * the request, arriving data is written at once, and finished decides between redirect, failure
 * and success. A redirect goes back through getw_url and Getwn, the same way a prepared download
 * starts. The member reply marks the current transfer, and events of any other reply are ignored.
 */
#include "ui/pictures/webpicsocket.h"

#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "platform/folderitem.h"
#include "platform/guard.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/wapic.h"

#include <QAuthenticator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

using platform::Ref;

namespace {

QString lastField(const QString& address) { return address.section(QLatin1Char('/'), -1); }

bool webScheme(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

webpicsocket::webpicsocket() : network(new QNetworkAccessManager(this))
{
    // Redirects have to come back to finished, which counts them and checks their scheme.
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Credentials are never sent: the request is left without them, and the
    // reply then ends with an error, which reports the failure.
    QObject::connect(network, &QNetworkAccessManager::authenticationRequired, this,
                     [this](QNetworkReply* asking, QAuthenticator*) {
                         // An error status alone counts as a finished download, so this code is
                         // what makes finished report a failure.
                         if (asking == reply)
                             errorCode = 1;
                     });
}

webpicsocket::~webpicsocket()
{
    // Set first, because abort sends the finished signal at once and its handler must not report
    // from an object being destroyed.
    closed = true;
    if (reply)
        reply->abort();
}

void webpicsocket::Getw(const QString& address, const Ref<platform::FolderItem>& file)
{
    getw_url = address;
    getw_f = file;
}

void webpicsocket::Getwn()
{
    if (getw_url.isEmpty())
        return;
    const QString address = getw_url;
    // Cleared once taken, so a second Getwn starts nothing until an address is stored again.
    getw_url.clear();
    getw_f = libpaths::ChildMultiple(Globals::GetSettingsFolderWeb(), QStringLiteral("temp.") + ext, 0, 0);
    Get(address, getw_f);
}

void webpicsocket::Get(const QString& address, const Ref<platform::FolderItem>& file)
{
    const QUrl target(address);
    if (!file || !webScheme(target) || !target.isValid()) {
        fail();
        return;
    }
    out = std::make_unique<QFile>(file->NativePath());
    if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.reset();
        fail();
        return;
    }
    fetching = address;
    errorCode = 0;
    // A socket closed while its download still waited in the queue reports
    // the transfer it is now started for (a crawl stopped and resumed).
    closed = false;
    reply = network->get(QNetworkRequest(target));
    // The handlers compare this pointer with the member, so a late event of an earlier transfer
    // cannot write into the file of a new one.
    QNetworkReply* running = reply;
    QObject::connect(running, &QNetworkReply::readyRead, this, [this, running] {
        if (running == reply && out)
            out->write(running->readAll());
    });
    QObject::connect(running, &QNetworkReply::finished, this, [this, running] {
        // Deleted later, as the reply is still sending the signal handled here.
        running->deleteLater();
        if (running != reply || closed)
            return;
        // The owner may drop this socket while it hears the report.
        const Ref<webpicsocket> keep = platform::Self(this);
        platform::Guard([this] { finished(); });
    });
}

void webpicsocket::Close()
{
    closed = true;
    if (reply) {
        QNetworkReply* running = reply;
        // Cleared before the abort, whose finished signal then no longer matches the current reply
        // and is not reported.
        reply = nullptr;
        running->abort();
    }
    out.reset();
}

void webpicsocket::finished()
{
    QNetworkReply* done = reply;
    if (out) {
        // Takes the bytes that no readyRead has delivered yet, before the file is closed.
        out->write(done->readAll());
        out->close();
    }
    out.reset();
    const int status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 301 || status == 302) {
        const QString location = QString::fromUtf8(done->rawHeader("Location"));
        getw_url = location.isEmpty() ? QString() : done->url().resolved(QUrl(location)).toString();
        // The file holds only the redirect's own body; Getwn asks for a new one.
        if (getw_f && getw_f->Exists())
            getw_f->Delete();
        reply = nullptr;
        if (getw_url.isEmpty())
            return; // nothing to fetch: the owner keeps waiting for this picture
        // Counted before the comparison: the tenth redirect passes, the eleventh fails.
        if (++redirects > maxRedirects || !webScheme(QUrl(getw_url))) {
            getw_url.clear();
            fail();
            return;
        }
        Getwn();
        return;
    }
    // Status 0 with an error means that no HTTP answer came. A 404 has a status and goes on to the
    // report as a finished download.
    if (errorCode != 0 || (status == 0 && done->error() != QNetworkReply::NoError)) {
        if (errorCode == 0)
            errorCode = std::int64_t(done->error());
        if (getw_f && getw_f->Exists())
            getw_f->Delete();
        fail();
        return;
    }
    report(getw_f, lastField(fetching));
}

void webpicsocket::fail()
{
    // A failure without a code of its own gets -1, so ErrorCode is not 0 after a failed download.
    if (errorCode == 0)
        errorCode = -1;
    // A null file with an empty name is how the receiver learns of the failure.
    report(nullptr, QString());
}

void webpicsocket::report(const Ref<platform::FolderItem>& file, const QString& name)
{
    // A set onDone takes the whole report, and the pane then hears nothing.
    if (onDone) {
        onDone(file, name);
        return;
    }
    // The strong reference keeps the pane alive through the call; a pane already gone gets no
    // report.
    const Ref<picaltsc> owner = alt.Get();
    if (!owner)
        return;
    if (singleImage)
        owner->SingleDlDone(file, name, wurl1);
    else
        owner->DlDone(file, name, wurl1, altind);
}
