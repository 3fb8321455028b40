// The document's record operations as far as the program has them: the
// takes' start, stop and cancel are kept, and a saved take goes to the
// record-to-new-file window while it is open.
#include "composition/complayer.h"

#include "composition/compositionhandovers.h"
#include "recording/micrecwin.h"

void compLayer::record(std::int64_t mode, const platform::Ref<platform::FolderItem>& folder)
{
    recordCalls.append({isrec ? QStringLiteral("stop") : QStringLiteral("start"), mode, folder});
    isrec = !isrec;
}

void compLayer::recordCancel(std::int64_t code)
{
    if (isrec)
        recordCalls.append({QStringLiteral("cancel"), code, nullptr});
    isrec = false;
    recConv = nullptr;
}

void compLayer::recordLoad(const platform::Ref<platform::FolderItem>& file)
{
    if (prefmo::micrecwinopen) {
        micrecwinAccess::window().Recorded(file);
        return;
    }
    compositionHandOvers().append({QStringLiteral("compLayer"), indd, file});
}
