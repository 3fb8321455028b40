// Split points of an entry and its two transition samples.
#include "model/lists/plit.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "platform/checked.h"

#include <algorithm>

using platform::Ref;

bool plit::smpActive() const
{
    for (std::size_t i = 0; i < smp.size(); ++i) {
        if (smpPlay[i][0] != -1 && smpPlay[i][1] != 0 && smp[i])
            return true;
    }
    return false;
}

double plit::smpFilterType(std::int64_t sample) const
{
    const double v = platform::At(smpPlay, sample)[4];
    // The limits sit just under the whole numbers, so a stored 1.95 still counts as 2, while 0.9
    // itself gives 0.
    if (v > 1.9)
        return 2;
    if (v > 0.9)
        return 1;
    return 0;
}

bool plit::validsmp(std::int64_t slot) const { return platform::At(smp, slot) && smpPlay[slot][0] != -1; }

void plit::spPreSort()
{
    if (spPre.isEmpty())
        return;
    // Sorting moves the points, so the selection is kept by value and looked up again; spIndex
    // counts from 1. With points 30, 10, 20 and spIndex 1, the value 30 is found again at spIndex
    // 3.
    const double selected = spIndex <= 0 || spIndex > spPre.size() ? -1 : spPre[spIndex - 1];
    std::sort(spPre.begin(), spPre.end());
    for (qsizetype i = 0; i < spPre.size(); ++i) {
        if (spPre[i] == selected)
            spIndex = i + 1;
    }
}

std::optional<QList<Ref<plit>>> plit::spPreDo()
{
    if (spPreCount() == 0)
        return std::nullopt;
    spPreSort();
    if (spID == 0)
        spID = ++Globals::splitterIDCounter;
    QList<Ref<plit>> parts;
    // This entry becomes the first piece and ends at the first point; the parts made below follow
    // it, so two points give three pieces.
    spEnd = spPre[0];
    const std::int64_t pieces = spPreCount() + 1;
    spCount = pieces;
    bool dropped = false;
    for (qsizetype i = 0; i < spPre.size(); ++i) {
        Ref<plit> part = Duplicate(QString());
        part->spPre.clear();
        part->spIndex = i + 1;
        part->pstarttime = spPre[i];
        part->spEnd = 0;
        part->spCount = pieces;
        if (i + 1 != spPre.size())
            part->spEnd = spPre[i + 1];
        // An spEnd of 0 marks the last part, which has no end point; any other part must end after
        // it starts or it is left out.
        if (part->spEnd != 0 && part->spEnd - part->StartTime(0, false) <= 0)
            dropped = true;
        else
            parts.append(part);
    }
    if (dropped)
        Globals::MessageboxUi(QStringLiteral("sppredo"));
    return parts;
}
