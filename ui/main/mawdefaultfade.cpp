// Making a fade template the default from which the main playlist's
// transitions are computed, asking first whether transitions the user edited
// are to be replaced too.
#include "ui/main/maw.h"

#include "base/dialogs/messageboxes.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/exceptions.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

void maw::SetDefaultFade(const platform::Ref<fadtem>& templ, bool skipQuestion)
{
    if (!templ)
        return;
    const platform::Ref<songListsc>& list = mawra::sublist;
    // Before the main playlist exists there are no transitions to redo.
    if (!list) {
        MoreGlobals::DefaultFade(templ);
        return;
    }
    if (!skipQuestion && playbackOptions::hasUserEditedTrans(list, 0)) {
        const std::int64_t answer = Globals::messAsker(
            QStringLiteral("Change custom transitions edited with Transition Editor on the main playlist?"), QString(),
            QString(), QString(), 0);
        if (answer == 1)
            Cleatransis();
        else
            playbackOptions::hasUserEditedTrans(list, 1);
    } else {
        Cleatransis();
    }
    MoreGlobals::DefaultFade(templ);
    if (!list->transiResetList)
        throw platform::MissingObjectException("transition recomputer");
    list->transiResetList->update(ttransiResetList::kFull, nullptr);
}
