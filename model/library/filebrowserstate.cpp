/*
 * Hands out the view kept for a playlist's location path and records it, with the location, as the
 * current one.
 */
#include "model/library/filebrowserstate.h"

#include "base/globals/globalobjects.h"
#include "model/lists/filebrowserplitli.h"
#include "model/lists/plitlivie.h"

#include <QHash>

namespace FileBrowserModule {

namespace {

// The view store: a folder playlist's location path to its view.
QHash<QString, platform::Ref<plitlivie>>& plitlivies()
{
    static QHash<QString, platform::Ref<plitlivie>> views;
    return views;
}

} // namespace

platform::Ref<plitlivie> GetViewStore(const platform::Ref<filebrowserplitli>& list, bool rebind)
{
    // The [] operator inserts a null view for a path not seen before, and the reference is bound
    // to that slot, so the assignment below is what stores the new view.
    platform::Ref<plitlivie>& view = plitlivies()[list->locationpath];
    if (!view) {
        view = platform::New<plitlivie>(list);
    } else if (rebind) {
        view->playlist = list;
    } else if (const auto shown = platform::Cast<filebrowserplitli>(view->playlist)) {
        shown->UpdateList(false, 0);
    }
    Globals::filebrowserlistview = view;
    mawLastLocation = list->Location();
    return view;
}

} // namespace FileBrowserModule
