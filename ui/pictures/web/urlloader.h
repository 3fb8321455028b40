// The picture window's navigator: completes a missing scheme, keeps the back
// history, tells a picture address from a page by its ending alone, and sends
// a load to the single-picture pane, the page-pictures pane or the web view.
// Its getSource fetches a page's text over HTTP, following 301 and 302
// answers through their "Location" (used as it stands) up to ten times.
// Main thread only; a fetch waits for its answer.
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class htmlviewera;
class picaltsc;

class URLLoader : public platform::Object {
public:
    // Seconds without progress after which a request gives nothing.
    static constexpr int idleSeconds = 5;
    // Seconds from a request's start after which it gives nothing, however
    // slowly data still trickles in.
    static constexpr int requestLimitSeconds = 12;
    // The deepest redirect still followed (depth counts from 0).
    static constexpr std::int64_t deepestRedirect = 9;

    void Addprev(const QString& url);
    QString getSource(const QString& url, std::int64_t depth);
    void goBack();
    static bool isPic(const QString& url);
    std::int64_t LoadURL(const QString& url);

    platform::WeakRef<picaltsc> alt;
    std::int64_t goingback = 0;
    platform::WeakRef<htmlviewera> html;
    platform::WeakRef<picaltsc> imagviewer;
    QStringList prev;
};
