/*
 * Collects reports of entries that failed to open and passes each new one to an optional display
 * handler. Entries marked through openfailedignoreSet are dropped before anything is recorded,
 * until openfailedignoreClear empties that set.
 */
#include "app/prefmo/openfailed.h"

#include "model/lists/plit.h"

namespace prefmo {

QList<OpenFailedReport> openfailedwin;
platform::Ref<platform::Dictionary> openfailedignore = platform::New<platform::Dictionary>();
std::function<void(bool, const QString&, std::int64_t, std::int64_t)> openFailedwinShow;

void openFailedwinAdd(bool missing, const platform::Ref<plit>& entry, std::int64_t kind, std::int64_t limit)
{
    if (openfailedignore->HasKey(platform::Variant(entry)))
        return;
    const QString path = entry->PathDisp();
    // Appended before the handler runs, so the report is kept even when no handler is installed.
    openfailedwin.append({path, missing, kind, limit});
    if (openFailedwinShow)
        openFailedwinShow(missing, path, kind, limit);
}

void openfailedignoreSet(const platform::Ref<plit>& entry)
{
    openfailedignore->SetValue(platform::Variant(entry), platform::Variant(true));
}

void openfailedignoreClear() { openfailedignore->Clear(); }

} // namespace prefmo
