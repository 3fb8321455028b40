/*
 * Picks the next template name that still has a template and makes that template the default.
 * CheckRotation then has the main window clear the transitions before the main list recomputes
 * them, an order that lets the new default take effect. setRotationIndex takes the same path with
 * a given position. Each pass of the loop either returns or removes a name, so it ends.
 */
#include "model/transitions/transitionrotation.h"

#include "model/lists/songlistsview.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransiresetlist.h"
#include "model/bridge/mainwindowrequests.h"

using platform::Ref;

namespace TransitionRotationmodule {

namespace {

Ref<fadtem> templateNamed(const QString& name)
{
    for (const Ref<fadtem>& templ : MoreGlobals::fadtemlist) {
        if (templ->name.compare(name, Qt::CaseInsensitive) == 0)
            return templ;
    }
    return nullptr;
}

} // namespace

void CheckRotation(std::int64_t advance)
{
    if (!IsTransitionRotation)
        return;
    bool dropped = false;
    while (!TransitionRotationArray.isEmpty()) {
        // After a drop the name that moved into the dropped one's place is
        // passed over.
        if (advance == 1 || dropped)
            ++TransitionRotationIndex;
        // Wraps past the last name: with three names, position 2 advances to 3 and becomes 0.
        if (TransitionRotationIndex > TransitionRotationArray.size() - 1 || TransitionRotationIndex < 0)
            TransitionRotationIndex = 0;
        const QString name = TransitionRotationArray.at(TransitionRotationIndex);
        // With no templates loaded every name would fail the lookup and be dropped for good, so
        // the list is left alone.
        if (MoreGlobals::fadTemListCount() == 0)
            return;
        if (const Ref<fadtem> templ = templateNamed(name)) {
            MoreGlobals::DefaultFade(templ);
            mainwindow::requests().Cleatransis();
            SongListsView& lists = songListsView();
            if (const Ref<songListsc> list = lists.mainList()) {
                if (const Ref<ttransiResetList> keeper = lists.transiResetList(list))
                    keeper->update(ttransiResetList::kFull, nullptr);
            }
            return;
        }
        TransitionRotationArray.removeAt(TransitionRotationIndex);
        dropped = true;
    }
}

void setRotationIndex(std::int64_t index)
{
    TransitionRotationIndex = index;
    CheckRotation(0);
}

} // namespace TransitionRotationmodule
