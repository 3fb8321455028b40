// A synchronous HTTP GET for the picture window's page sources and the web
// image crawler: the caller waits in a local event loop (user input held
// back) until the answer is complete, until no data has arrived for the idle
// time, or until the overall limit from the request's start has passed.
// Only http and https addresses are fetched; any other address (file:, ftp:,
// a relative path) is answered at once with nothing. Redirects are not
// followed here: the caller reads the status and the "Location" header.
// Main thread only.
#pragma once

#include <QByteArray>
#include <QString>

namespace pagefetch {

struct Answer {
    // 0 when no answer came (refused address, failed connection, time-out).
    int status = 0;
    QByteArray body;
    QString location;
    // False when the request was refused, failed or was cut off by a time.
    bool complete = false;
};

// Whether the address is one that may be fetched: http or https with a host.
bool Fetchable(const QString& address);
// Fetches the address; idleSeconds without progress, or overallSeconds from
// the start, end it with an empty answer.
Answer Get(const QString& address, int idleSeconds, int overallSeconds);
// True while a Get waits: timers that would start another fetch or step a
// crawl from inside the wait check it and let the tick pass.
bool Busy();

} // namespace pagefetch
