#include "ui/library/missingfileschecker.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"

#include <QFileInfo>

void MissingFilesChecker::StartCheck(const platform::Ref<plitli>& list, std::int64_t)
{
    playlist = list;
    next = 0;
    missing = 0;
    finished = false;
    message.clear();
}

bool MissingFilesChecker::DoCheck(std::int64_t)
{
    if (finished || !playlist)
        return false;
    const std::int64_t last = playlist->Ubound();
    for (std::int64_t n = 0; n < entriesPerCall && next <= last; ++n, ++next) {
        const platform::Ref<plit> entry = playlist->Item(next);
        if (entry && !QFileInfo::exists(entry->Path()))
            ++missing;
    }
    message = QString::number(missing) + QStringLiteral(" files are missing...");
    if (next > last)
        finished = true;
    return !finished;
}
