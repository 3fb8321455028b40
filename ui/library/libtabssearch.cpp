// The library tab strip's part in the library search: a searched view saved,
// added or found among the tabs, and the tab of a cleared search closed.
#include "ui/library/ptabviesc.h"

#include <cstdlib>

using platform::Ref;

void ptabviesc::SaveNow()
{
    if (Currenttab < 0 || Currenttab >= tcon.size())
        return;
    if (const Ref<plitlivie> shown = CurrentView())
        tcon[qsizetype(Currenttab)] = shown->Duplicate();
}

void ptabviesc::AddTab(std::int64_t mode, const Ref<plitlivie>& view)
{
    if (!OKToSave())
        return;
    // The plus button: a copy of the current tab's stored view (not of what
    // the list shows) opens after it; the list's state goes into the tab left.
    if (mode == 0) {
        if (Currenttab < 0 || Currenttab >= tcon.size() || !tcon[qsizetype(Currenttab)])
            return;
        tcon.insert(qsizetype(Currenttab) + 1, tcon[qsizetype(Currenttab)]->Duplicate());
        ChangeTab(Currenttab + 1, false, false);
        Draw(nullptr, false, false);
        return;
    }
    if (mode != 1 || !view)
        return;
    // The nearest equal tab; scanning in tab order keeps the first of two
    // at the same distance.
    std::int64_t found = -1;
    for (qsizetype i = 0; i < tcon.size(); ++i) {
        if (!tcon[i] || tcon[i]->Compare(view, 0) != 0)
            continue;
        if (found < 0 || std::llabs(i - Currenttab) < std::llabs(found - Currenttab))
            found = i;
    }
    if (found >= 0) {
        Currenttab = found;
        return;
    }
    const qsizetype at = Currenttab < 0 || Currenttab >= tcon.size() ? tcon.size() : qsizetype(Currenttab) + 1;
    tcon.insert(at, view);
    Currenttab = at;
}

void ptabviesc::ClearSet(std::int64_t flag)
{
    if (flag == 0)
        lastdeleted = nullptr;
}

bool ptabviesc::DeleteTab_clearedsearch(const Ref<plitlivie>& view)
{
    if (!view || Currenttab < 0 || Currenttab >= tcon.size())
        return false;
    for (qsizetype i = 0; i < tcon.size(); ++i) {
        const Ref<plitlivie>& other = tcon[i];
        if (i == Currenttab || !other || other == view || other->playlist != view->playlist ||
            !other->SearchStringvalue.isEmpty())
            continue;
        lastdeleted = tcon[qsizetype(Currenttab)] ? tcon[qsizetype(Currenttab)]->Duplicate() : nullptr;
        tcon.removeAt(qsizetype(Currenttab));
        Currenttab = i > Currenttab ? i - 1 : i;
        return true;
    }
    return false;
}
