// The main playlist's context click, its reactions to the selection and to
// a double click (transition navigation and the main playlist side's
// prelisten player), its focus, heading and status line.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "input/keys/timedhooks.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/playlistcontainer.h"
#include "ui/lists/headings/listheadings.h"
#include "base/values/tabclass.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// Moves the transition view to the transition that starts at the selected
// entry, counted in audio entries from the current one.
void naviToSelection(sublistsc& list)
{
    if (const Ref<transViewsc>& view = mawra::fadeview)
        view->Navi(0, list.listnAudio() - list.rTopRow);
}

} // namespace

bool sublistsc::CellClicke(std::int64_t row, std::int64_t column, std::int64_t localX, std::int64_t localY,
                           std::int64_t, std::int64_t)
{
    return OpenContextMenu(mawra::sublistview, row, column, localX, localY);
}

void sublistsc::Changee(bool)
{
    if (prefmo::mainplaylistnavi == 1 && Globals::mmoAS() && !wlogm11::wCapskey())
        naviToSelection(*this);

    if (Globals::Prefs->Int(QStringLiteral("prel double"), 1) != 1 || listn() == -1)
        return;
    const Ref<ppla>& player = mawra::editorplayer;
    if (!player || !player->IsPlaying())
        return;
    const Ref<::plit> entry = plit(listn());
    if (entry && player->TheItem && Globals::plitSong(player->TheItem) == Globals::plitSong(entry))
        return;
    panelhost::Host().LoadTrackPreviewSub(entry, true);
    mawra::LastPreviewWasSubValue = true;
}

void sublistsc::DoubleClicke(std::int64_t, std::int64_t)
{
    if (Selcount() > 1)
        return;
    if (Keyboard::AsyncOptionKey()) {
        naviToSelection(*this);
        Draw(-1);
        return;
    }
    const TabClass& tab = *Globals::ctab;
    if (!tab.ShowPlaylistSub[0] && !tab.ShowPlaylistSub[1])
        return;
    panelhost::Host().LoadTrackPreviewSub(plit(listn()), true);
    mawra::LastPreviewWasSubValue = true;
}

void sublistsc::GotFocus() { panelhost::Host().LastFocus() = platform::Self(this); }

void sublistsc::redrawcolumns()
{
    if (mawra::playlistarea && mawra::playlistarea->subListHeading)
        mawra::playlistarea->subListHeading->Draw(nullptr, false, false);
}

void sublistsc::UpdateStatusbarEv(const QString& text)
{
    if (mawra::playlistarea && mawra::playlistarea->statusbar)
        mawra::playlistarea->statusbar->Text(text);
}
