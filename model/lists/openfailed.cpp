#include "model/lists/openfailed.h"

#include "base/files/paths.h"
#include "model/lists/plit.h"

namespace prefmo {

QList<OpenFailedReport> openfailedwin;
platform::Ref<platform::Dictionary> openfailedignore = platform::New<platform::Dictionary>();
std::function<void(bool, const QString&, std::int64_t, std::int64_t)> openFailedwinShow;

void openFailedwinAdd(bool missing, const platform::Ref<plit>& entry, std::int64_t kind, std::int64_t limit)
{
    if (openfailedignore->HasKey(platform::Variant(entry)))
        return;
    // The stored location, not the file system's path: a missing file,
    // the commonest report, has no file system path to show.
    const QString path = Globals::pathDisp(entry->Path());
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
