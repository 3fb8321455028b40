// The web image crawler: one object per web page. Start fetches the page
// (http and https only), hands it to a picture browser pane that is never
// shown, which downloads the page's pictures into temporary files; each
// crawl step (timer) saves the finished pictures by host and size into
// "img download/<date>/<host>/" on the desktop ("sma" for the small ones),
// with the record file "name_url.txt" and a copy of the page whose picture
// addresses point at the saved files, and once the page's pictures are done
// starts its links, one child crawler per link, down to the set depth. The
// downloader window drives the top crawler from its timer; every crawler
// steps its children. Main thread only; fetches wait for their answer.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class picaltsc;
namespace platform {
class FolderItem;
}

class httpdownsock : public platform::Object {
public:
    // Seconds one page request may take, from its start.
    static constexpr int requestSeconds = 35;

    // The top crawler.
    httpdownsock();
    // A child for one link of the parent's page: the parent's limits, depth,
    // folder and top address, the link's address; its links in order.
    httpdownsock(const httpdownsock& parent, const QString& address);

    void ExtnoList();
    bool Start(const QString& address, std::int64_t layer);
    void Stop();
    void Resume();
    // One crawl step (httpdownstep.cpp).
    void timer();
    void LinkInc();
    void linkposp();
    bool linkext(const QString& address) const;
    // Saves the pictures finished since the last step (httpdownsave.cpp).
    void savePictures();

    // The random source of the pause and the link skip: a number from 0 up
    // to 1; the system's own unless a test sets one.
    static inline std::function<double()> random;
    // Where "img download" lies: the desktop unless a test sets a folder.
    static platform::Ref<platform::FolderItem> downloadRoot();

    // ---- Settings ----
    std::int64_t maxlay = 0;
    std::int64_t depthext = 0;
    std::int64_t linkskip = 0;
    std::int64_t minw = 0;
    std::int64_t minh = 0;
    std::int64_t delaysec = 0;
    double delaysecfreq = 0;

    // ---- Page state ----
    QString url;
    QString mainurl;
    std::int64_t lay = 0;
    QStringList extno;
    QString sour;
    QString nam;
    platform::Ref<platform::FolderItem> rootf;
    platform::Ref<picaltsc> palt;

    // ---- Crawl state ----
    QList<platform::Ref<httpdownsock>> linkh;
    QStringList links;
    std::int64_t linkpos = 0;
    std::int64_t comp1 = 0;
    std::int64_t compl1 = 0;
    std::int64_t donemess1 = 0;
    std::int64_t donemess2 = 0;
    bool doned = false;
    std::int64_t filecreat = 0;
    std::int64_t thist = 0;
    std::int64_t thisdel = 0;
    // The page copy's file once it was first written.
    platform::Ref<platform::FolderItem> pagecopy;

private:
    double draw() const;
};

// A name made safe as one path component for the download folder: only
// letters, digits, blanks, "-" and "." kept as the rest of the program keeps
// them, "/" and "\" made "-", and "_" put before a name that is empty or
// only dots.
QString crawlerComponent(const QString& name);
