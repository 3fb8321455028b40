// The drawer list's and the requests box's answers to their song list.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/librarycontainer.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

namespace {

// A context click opens the song-list menu of the row at the mouse and
// takes the click; a plain click is the list's own.
bool contextClick(songListsc& list, const Ref<plistertsyd>& host, std::int64_t row)
{
    // Without a host no right click can be told, so the click is handed back as a plain one.
    if (!host || !host->RightClick())
        return false;
    // The mouse position counts from the list's own corner, so the list's offset is added: a list
    // at left 200 with the mouse at 30 opens the menu at 230.
    panelhost::Host().songlistMenu(list.Left() + list.mousex, list.Top() + list.mousey, row, platform::Self(&list), 0, -1, -1,
                      QString());
    return true;
}

// Compares the song objects by identity, not the entries, so two separate entries of one song
// match.
bool sameSong(const Ref<plit>& a, const Ref<plit>& b)
{
    return Globals::plitSong(a).get() == Globals::plitSong(b).get();
}

} // namespace

bool drawerlistsc::CellClicke(std::int64_t row, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                              std::int64_t)
{
    return contextClick(*this, mawra::DrawerListview, row);
}

void drawerlistsc::DoubleClicke(std::int64_t, std::int64_t)
{
    const Ref<::plit> entry = plit(listn());
    // A double click with several rows selected loads nothing.
    if (!Globals::ctab->ShowLibrarySub[4] || Selcount() > 1)
        return;
    panelhost::Host().LoadTrackPreview(entry, true);
    // Both lists write this flag after their load, so it tells which of the two loaded last.
    mawra::LastPreviewWasSubValue = false;
}

bool drawerlistsc::PreviewItem(const Ref<::plit>& entry) { return sameSong(entry, mawra::PreviewItem); }

void drawerlistsc::UpdateStatusbarEv(const QString& text)
{
    // Until the library area and its status bar exist, the text is dropped.
    if (mawra::libraryarea && mawra::libraryarea->DrawerListstatusbar)
        mawra::libraryarea->DrawerListstatusbar->Text(text);
}

bool requestsboxsc::CellClicke(std::int64_t row, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                               std::int64_t)
{
    return contextClick(*this, host(), row);
}

void requestsboxsc::DoubleClicke(std::int64_t, std::int64_t)
{
    const TabClass& t = *Globals::ctab;
    // Either of the two panels is enough; unlike in the drawer list, the selection count plays no
    // part.
    if (!t.ShowPlaylistSub[0] && !t.ShowPlaylistSub[1])
        return;
    panelhost::Host().LoadTrackPreviewSub(plit(listn()), true);
    mawra::LastPreviewWasSubValue = true;
}

bool requestsboxsc::PreviewItem(const Ref<::plit>& entry)
{
    // The entry is read from the player at each call; without a player it is null.
    const Ref<::plit> held = mawra::editorplayer ? mawra::editorplayer->TheItem : nullptr;
    return sameSong(entry, held);
}

void requestsboxsc::DrawOvere(const Ref<GrophicsCustom>& g)
{
    // The label stands only in an empty box; the first row removes it.
    if (ListCount() >= 1)
        return;
    const QString label = QStringLiteral("Requests");
    // The size is set before strWid measures the label, since the centring depends on that width.
    g->TextSize(22);
    // A width of 300 and a label of 101 give 99.5, cut to 99.
    const auto x = std::int64_t((double(g->Width()) - g->strWid(label, 0)) / 2.0);
    const auto y = std::int64_t(double(g->Height()) / 2.0 - 21.0);
    g->drawstrWITHBORDERS(label, x, y, Colormods::getdisplaycolor, Colormods::gettextcolor);
}

void requestsboxsc::GotFocus() { panelhost::Host().LastFocus() = platform::Self(this); }
