// The report of list entries whose audio file failed to open. Each report is
// kept for the open-failed window and shown there once the interface has
// installed it (openfailedwin::Install); an entry that a caller left out
// with openfailedignoreSet is not reported again until the set is emptied.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class plit;

namespace prefmo {

// A report as the open-failed window lists it: the entry's location with
// every "%20" shown as a blank, whether the file was missing, the decoding
// code and the mode (1: the caller's count of failures passed 199, and the
// mix mode went to manual).
struct OpenFailedReport {
    QString path;
    bool missing = false;
    std::int64_t kind = 0;
    std::int64_t limit = 0;
};
// The reports of this run.
extern QList<OpenFailedReport> openfailedwin;
// The entries left out of the reports: each a key, compared as an object, so
// two entries of one file are two keys; every value is true. Empty from the
// program's start.
extern platform::Ref<platform::Dictionary> openfailedignore;

// Reports the entry unless it is left out. A missing entry or song raises
// MissingObjectException.
void openFailedwinAdd(bool missing, const platform::Ref<plit>& entry, std::int64_t kind, std::int64_t limit);
// Leaves the entry out of later reports.
void openfailedignoreSet(const platform::Ref<plit>& entry);
// Reports every entry again (a playlist document was opened).
void openfailedignoreClear();
// Shows a report in the open-failed window; nothing until the interface
// installs the window.
extern std::function<void(bool missing, const QString& path, std::int64_t kind, std::int64_t limit)>
    openFailedwinShow;

} // namespace prefmo
