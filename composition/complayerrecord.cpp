// The document's record operations as far as the program has them: the
// takes' start, stop and cancel are kept; the saved takes are handled in
// render/complayertakes.cpp.
#include "composition/complayer.h"

void compLayer::record(std::int64_t mode, const platform::Ref<platform::FolderItem>& folder)
{
    recordCalls.append({isrec ? QStringLiteral("stop") : QStringLiteral("start"), mode, folder});
    isrec = !isrec;
}

void compLayer::recordCancel(std::int64_t reason)
{
    if (isrec)
        recordCalls.append({QStringLiteral("cancel"), reason, nullptr});
    isrec = false;
    if (reason == 5)
        recConv = nullptr;
}
