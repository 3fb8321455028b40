// The action buffer's commands of the tab and column editors, the silent
// track, the playlist and name dialogs and the effect name dialogs. The
// dialog commands that carry a confirmation in value 0 do nothing without
// it; the naming commands act whatever it holds.
#include "ui/main/menus/actionbuffersteps.h"

#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "base/dialogs/actioncontainer.h"
#include "model/library/groupingmodule.h"
#include "ui/library/itunessave.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;

namespace actionbuffer {

namespace {

// Only for commands whose value 0 is a yes/no flag. In others the same slot holds a tab index or a
// number of minutes, and reading it as a confirmation there would reject a legitimate zero.
bool confirmed(const ActionContainer& action) { return action.Value[0].BooleanValue(); }

} // namespace

void tabWinApply(maw&, const ActionContainer& action) { tabmodule::tabwinApply(action.Value[0].IntegerValue()); }

// Reloads both device tab panels from the current tab after its sub-tabs were edited. Value 0 is
// the sub-tab to select; with -1 the panels are reloaded and the selection is left to Load.
void deviceTabWinApply(maw& window, const ActionContainer& action)
{
    const std::int64_t index = action.Value[0].IntegerValue();
    const Ref<TabClass>& tab = Globals::ctab;
    for (std::size_t i = 0; i < 2; ++i) {
        const Ref<MainTabPanelsc> panel = window.devicetabpanel(std::int64_t(i));
        // A missing panel skips only its own side, while a missing current tab skips both. The
        // window is updated in either case.
        if (!panel || !tab)
            continue;
        const Ref<tabdevtab>& subTabs = tab->devtabs[i];
        // A side without sub-tabs loads an empty list, so the panel does not keep showing the
        // sub-tabs of before.
        panel->Load(subTabs ? subTabs->item : QList<Ref<TabClass>>(), -1);
        if (index != -1) {
            // The index remembered in the tab is capped at that side's last sub-tab, since the two
            // sides can differ in length: index 4 with a last index of 2 is stored as 2, and a
            // side without sub-tabs stores -1.
            tab->CurrentDeviceTab(std::int64_t(i), std::min(index, subTabs ? subTabs->ubo() : -1));
            panel->listn = index;
            panel->Draw();
        }
    }
    window.UpdUI(true, 0, 0);
}

// The headings are loaded before the update so that the redraw already shows the new columns.
void columnWinUpdate(maw& window, const ActionContainer&)
{
    window.LoadHeadings();
    window.UpdUI(true, 0, 0);
}

void addSilentTrack(maw&, const ActionContainer& action)
{
    // Value 0 holds minutes and value 1 seconds: 3 and 25 give 3 * 60 + 25 = 205 seconds. The same
    // total makes the title and the song's length.
    const std::int64_t total = action.Value[0].IntegerValue() * 60 + action.Value[1].IntegerValue();
    const Ref<Song> song = platform::New<Song>();
    song->path(QString());
    song->LibraryUniqueID = GroupingModule::lastUniqueIdp();
    song->SetTitle(QStringLiteral("Silence ") + Globals::FormatTime(double(total), -1));
    song->Silentnew = true;
    song->timev = double(total);
    // The track goes in at the main playlist's current row. Without that list the new song is
    // simply released.
    const Ref<songListsc>& list = mawra::sublist;
    if (list)
        list->bInsertRow(list->listn(), platform::New<plit>(song), false, false, false);
}

// Value 1 carries the playlist entry the question was asked about, so the deletion does not depend
// on what is selected by the time the answer arrives.
void deletePlaylist(maw& window, const ActionContainer& action)
{
    if (confirmed(action))
        window.DeletePlaylistContinue(action.Value[1].ObjectValue<plitli>());
}

void savePlaylistToItunes(maw&, const ActionContainer& action)
{
    if (!confirmed(action))
        return;
    // The name window carries the list it was opened for; without it, the
    // list is the one the request was made for.
    Ref<songListsc> list = action.Value[1].ObjectValue<songListsc>();
    // The stored list may be gone as well, in which case a null list is passed on.
    if (!list)
        list = Globals::lastItunesSave.list.Get();
    Globals::SavePlaylistToItunesContinue(action.Value[2].StringValue(), list);
}

void saveAutoList(maw&, const ActionContainer& action)
{
    if (confirmed(action))
        maw::SaveAutolist(action.Value[2].StringValue());
}

// Value 1 is the effect and value 2 its new name. The name is stored on the effect first, because
// the panel's drawing and the preset saving that follow come after the rename.
void effectNameEdit(maw&, const ActionContainer& action)
{
    if (!confirmed(action))
        return;
    const Ref<effe> effect = action.Value[1].ObjectValue<effe>();
    if (!effect)
        return;
    effect->name = action.Value[2].StringValue();
    // An effect without a panel still keeps its new name, but no preset is saved then, since the
    // request to save is held in the panel's savenamed.
    if (const Ref<effedisp> panel = effect->Display()) {
        panel->DrawName();
        if (panel->savenamed == 1)
            panel->Savepreset();
    }
}

// Value 1 is a position, not an object, so the container renamed is the one found there when the
// answer arrives. The panel is looked up separately and redrawn even if no container was found.
void effectContainerNameEdit(maw& window, const ActionContainer& action)
{
    if (!confirmed(action))
        return;
    const std::int64_t position = action.Value[1].IntegerValue();
    if (const Ref<effChain> chain = effm::CurrentContainer(position))
        chain->Name = action.Value[2].StringValue();
    if (const Ref<effChainpDisplayClass> panel = window.effChainp(position))
        panel->DrawControls();
}

// Inserts the text as special track kind 2. The main playlist's insert menu asks for this text
// under the name "insert text" and inserts kinds 1 and 3 directly.
void insertText(maw&, const ActionContainer& action)
{
    if (confirmed(action) && mawra::sublist)
        mawra::sublist->InsertSpecialTrack(2, action.Value[2].StringValue(), 0);
}

// The entry is in value 1 and the name in value 2, the same slots that the delete and save
// commands use.
void renamePlaylist(maw& window, const ActionContainer& action)
{
    window.RenamePlaylistContinue(action.Value[2].StringValue(), action.Value[1].ObjectValue<plitli>());
}

void newFolderNamed(maw& window, const ActionContainer& action)
{
    window.NewFolderInternal(action.Value[2].StringValue(), 0);
}

void newPlaylistNamed(maw& window, const ActionContainer& action)
{
    window.NewPlaylistInternal(action.Value[2].StringValue(), 0);
}

} // namespace actionbuffer
