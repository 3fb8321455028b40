// The installed main window requests, and the set that stands before.
#include "model/bridge/mainwindowrequests.h"

#include "base/common/installedanswer.h"

namespace mainwindow {

namespace {

constinit InstalledAnswer<Requests> requestsAnswer;

} // namespace

Requests& requests() { return requestsAnswer.get(); }

Requests* install(Requests* installed) { return requestsAnswer.set(installed); }

} // namespace mainwindow
