#include "ui/library/filebrowsermodule.h"

#include "base/globals/globalobjects.h"
#include "ui/library/filebrowserplitli.h"
#include "ui/lists/plitlivie.h"

#include <QHash>
#include <QWidget>

namespace FileBrowserModule {

namespace {

// The view store: a folder playlist's location path to its view.
QHash<QString, platform::Ref<plitlivie>>& plitlivies()
{
    static QHash<QString, platform::Ref<plitlivie>> views;
    return views;
}

} // namespace

void clean() {}

bool closeVideo(std::int64_t)
{
    if (videowin.isEmpty() || !videowin.first())
        return false;
    videowin.first()->hide();
    return true;
}

platform::Ref<plitlivie> GetViewStore(const platform::Ref<filebrowserplitli>& list, bool rebind)
{
    platform::Ref<plitlivie>& view = plitlivies()[list->pathText];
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
