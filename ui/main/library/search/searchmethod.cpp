// The library search: a text applied to the view the library list shows,
// in its own tab or the current one by the "search to new tab" setting; the
// tab of a cleared search closed where another tab shows the playlist
// unsearched; and the search that follows a pause in typing.
#include "ui/main/maw.h"

#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/registry/mawramain.h"
#include "ui/main/window/mawwatch.h"

using platform::need;
using platform::Ref;

namespace {

std::int64_t prefInt(const char* key, std::int64_t fallback)
{
    return need(Globals::Prefs, "settings").Int(QString::fromLatin1(key), fallback);
}

// Whether searching s on a view searched with old opens a tab, by the
// "search to new tab" rule t.
bool wantsNewTab(std::int64_t t, const QString& s, const QString& old, const plitlivie& view,
                 const ptabviesc& tabs)
{
    switch (t) {
    case 0: {
        // Typing on in the same search stays in its tab; the old text and one
        // blank, or another text, opens one.
        if (!s.isEmpty() && !old.isEmpty() && s.startsWith(old, Qt::CaseInsensitive) &&
            s.mid(old.size()) != QStringLiteral(" "))
            return false;
        return !platform::TextEquals(old, s);
    }
    case 1:
        return view.SearchStringvalue.isEmpty();
    case 2:
        return tabs.HasPlaylist(view.playlist) < 0;
    default:
        return false;
    }
}

} // namespace

void maw::SearchMethod(const QString& text, std::int64_t mode)
{
    if (DontDoSearch)
        return;
    songListsc& list = need(mawra::tlist, "library list");
    LibraryContainer& library = need(mawra::libraryarea, "library panel");
    ptabviesc& tabs = need(library.LibraryTabs, "library tab strip");
    const QString s = text.isEmpty() ? need(mawra::searchfieldp, "library search field").Text() : text;
    mawWatch().searchRun(s, mode);

    const std::int64_t t = prefInt("search to new tab", 3);
    const QString old = need(list.Current, "library list view").SearchStringvalue;
    Ref<plitlivie> reuse;
    bool closed = false;
    if (s.isEmpty() && !old.isEmpty() && prefInt("search clear del", 0) == 0) {
        reuse = list.Current;
        closed = tabs.DeleteTab_clearedsearch(reuse);
    }

    const bool newTab = !closed && wantsNewTab(t, s, old, *list.Current, tabs);
    if (newTab) {
        tabs.SaveNow();
        const Ref<plitlivie> view = reuse ? reuse : list.Current->Duplicate();
        // Set directly: the view's setter parses it below, once it is shown.
        view->SearchStringvalue = s;
        tabs.AddTab(1, view);
        list.Current = view;
    }
    if (mode == 1)
        list.Current->playlist = tabmodule::libraryPlaylist();
    list.Current->SearchString(s);
    for (plitlivie::Dict& selection : list.Current->browsel)
        selection.clear();
    list.Load(2);
    if (newTab || closed) {
        tabs.ClearSet(0);
        if (sc* strip = library.tabStrip())
            strip->Draw(nullptr, false, false);
    }
}

void mawra::SearchWhenDue()
{
    if (SearchTicks == 0 || platform::Ticks() - SearchTicks <= 20)
        return;
    SearchTicks = 0;
    if (Globals::mainWindow)
        Globals::mainWindow->SearchMethod(QString(), 0);
}
