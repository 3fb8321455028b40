// "Lists: Switch Between Lists" walks the keyboard focus over the lists the
// main window shows, in a fixed order: the sources list, the drawer list,
// the file browser's locations list, the library list, the library search
// field and the main playlist list. The control after the focused one gets
// the focus, after the last the first; with none of them focused, the
// first. The focus is each control's own, so the walk keeps no place.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "platform/exceptions.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/library/librarycontainer.h"
#include "base/values/tabclass.h"
#include "model/lists/views/hdcontentmod.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <vector>

using platform::Ref;

namespace {

// Whether the library list shows a file-browser folder listing; a list
// without a current view shows none.
bool libraryListShowsFolder()
{
    const songListsc& list = platform::need(mawra::tlist, "library list");
    return list.Current && hdcontentmod::browserKeysfbList(list.Current->playlist);
}

// The controls that take part now, in the order of the walk.
std::vector<Ref<sc>> listsShown()
{
    const TabClass& tab = platform::need(Globals::ctab, "current tab");
    const LibraryContainer& library = platform::need(mawra::libraryarea, "library panel");
    const Ref<sc> sources = mawra::playlistmenucview;
    const Ref<sc> drawer = mawra::DrawerListview;
    const Ref<sc> locations = mawra::locationslistview;
    const Ref<sc> tracks = mawra::tlistview;
    const Ref<sc> search = library.SearchField;
    const Ref<sc> playlist = mawra::sublistview;

    std::vector<Ref<sc>> shown;
    if (platform::need(sources, "sources list").s_Visibleget())
        shown.push_back(sources);
    // The drawer list takes part while the tab shows it, visible or not.
    if (tab.ShowDrawerList()) {
        platform::need(drawer, "drawer list");
        shown.push_back(drawer);
    }
    if (tab.ShowLibrarySub[8] && libraryListShowsFolder()) {
        platform::need(locations, "locations list");
        shown.push_back(locations);
    }
    if (platform::need(tracks, "library list").s_Visibleget())
        shown.push_back(tracks);
    if (platform::need(search, "library search field").s_Visibleget())
        shown.push_back(search);
    if (platform::need(playlist, "main playlist list").s_Visibleget())
        shown.push_back(playlist);
    return shown;
}

} // namespace

void maw::KeyInput_ToggleBetweenLists(const Ref<ZembrioKeyCodeClass>& sender)
{
    // The same gate as the poller's: the program and the main window in
    // front, the shortcut editor not active.
    if (!KeyInput_AllowKeys2(sender))
        return;
    const std::vector<Ref<sc>> shown = listsShown();
    if (shown.empty())
        return;
    std::size_t target = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->HasFocus) {
            target = (i + 1) % shown.size();
            break;
        }
    }
    shown[target]->SetFocus();
}
