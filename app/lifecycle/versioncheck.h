// Asking the update server whether a newer version exists, and fetching the
// status text of the running version. Each check is one plain HTTP GET to
// the server named by the setting "update server address" (no default:
// with none set no request is made), answered when the reply arrives or
// after 15 seconds, so the interface never waits for the server.
#pragma once

#include "app/lifecycle/crashreport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

class QNetworkAccessManager;

namespace versioncheck {

// 7.1.2 gives 7120.
std::int64_t updateVersionNumber(crashreport::Version version);
// 7.1.2 gives 712.
std::int64_t statusVersionValue(crashreport::Version version);
// Whether the update answer offers an update to the version: blanks, CR and
// LF around it are dropped; its last character is the flag (its digit, else
// 0); the characters before it with "0" appended, read as a number from the
// start, are the offered version on the scale of updateVersionNumber. An
// offer of 600 or less is never one; an offer equal to the running version
// is one only with a flag above 0.
bool offersUpdate(const QByteArray& answer, crashreport::Version running);

// The server from the setting, when it is an http or https address with a
// host; empty otherwise.
QUrl serverAddress();

// How long a request may take before it counts as unanswered.
inline int timeoutMs = 15000;

// The minutes clock of the automatic check: minutes since the epoch unless a
// test puts its own in place.
inline std::function<std::int64_t()> minutesNow;
std::int64_t currentMinutes();

} // namespace versioncheck

// One check: made for one request, it deletes itself once it has answered.
class VersionCheckClass : public QObject {
public:
    explicit VersionCheckClass(crashreport::Version running = crashreport::runningVersion());
    ~VersionCheckClass() override;

    // Asks the update server; done gets whether it offers an update (false
    // without a server, on a failed or late answer).
    void CheckUpdateFile(std::function<void(bool)> done);
    // Asks for the running version's status text and shows it in a text
    // window "Version Status (Online)" (a standard text for an empty
    // answer); without a server nothing is asked or shown. done, when
    // given, runs once it has answered.
    void Checkstatus(std::function<void()> done = {});

private:
    void get(const QString& pathAndQuery, std::function<void(QByteArray)> answer);

    crashreport::Version running_;
    QNetworkAccessManager* network_;
};
