// One picture download: an HTTP GET of an address whose body is written into
// a temporary file, reported to the picture browser pane that asked for it.
// A prepared download (Getw) is started later (Getwn) into a fresh
// "temp." + ext file of the settings' "web" folder. The socket follows 301
// and 302 answers itself, at most ten of them and only to http or https
// addresses (anything else ends the download as failed); every other answer,
// error statuses included, is the finished download. A request for
// credentials ends the download as failed; none are ever sent. Its events
// arrive on the main thread, where the pane runs.
#pragma once

#include "platform/ref.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class picaltsc;
class wurl;
namespace platform {
class FolderItem;
}

class webpicsocket : public QObject, public platform::Object {
public:
    // The most redirects one download follows.
    static constexpr int maxRedirects = 10;

    webpicsocket();
    ~webpicsocket() override;

    void Getw(const QString& address, const platform::Ref<platform::FolderItem>& file);
    void Getwn();
    // Starts the download of the address into the file at once.
    void Get(const QString& address, const platform::Ref<platform::FolderItem>& file);
    // Ends the transfer; no report follows unless it is started again.
    void Close();
    // The transfer's last error code; 0 while none.
    std::int64_t ErrorCode() const { return errorCode; }

    // What the socket calls when a download ends; the pane's queue unless
    // set (picmod.DownloadStart keeps its files and sets none).
    std::function<void(const platform::Ref<platform::FolderItem>&, const QString&)> onDone;

    std::int64_t addit = 0;
    platform::WeakRef<picaltsc> alt;
    std::int64_t altind = 0;
    QString ext;
    platform::Ref<platform::FolderItem> getw_f;
    QString getw_url;
    bool singleImage = false;
    std::int64_t startt = 0;
    platform::Ref<::wurl> wurl1;

private:
    void finished();
    void report(const platform::Ref<platform::FolderItem>& file, const QString& name);
    void fail();

    QNetworkAccessManager* network = nullptr;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QFile> out;
    QString fetching;
    int redirects = 0;
    std::int64_t errorCode = 0;
    bool closed = false;
};
