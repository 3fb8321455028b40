// The model's requests to the song lists, answered by the lists the main
// window holds (mawra::sublist, mawra::tlist, mawra::playlistmenuc) and the
// panels beside them.
#include "ui/main/assembly/songlistsinstall.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/filebrowserplitli.h"
#include "model/lists/plitlivie.h"
#include "model/lists/songlistsview.h"
#include "platform/clock.h"
#include "ui/library/sourcesext.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

class MainSongLists final : public SongListsView {
public:
    Ref<plitli> mainPlaylist() const override { return mawra::sublist->Current->playlist; }

    void mainListRestored() override
    {
        const Ref<songListsc>& list = mawra::sublist;
        list->Load(-1);
        list->ScrollPosition(false, 0);
        list->PlaylistChangedA();
        mawra::fadeview->SetView(-1, 2);
    }

    std::int64_t audioCount(const Ref<songListsc>& list) const override { return list->ListCountAudio(); }

    Ref<plit> audioItem(const Ref<songListsc>& list, std::int64_t n) const override { return list->AudioItem(n, 0); }

    bool showsWeb(const Ref<songListsc>& list) const override { return bool(list->weblist); }

    void browserItemGone() override
    {
        const Ref<songListsc>& list = mawra::tlist;
        if (list && list->fbflag1 == 0) {
            list->fbflag1 = 1;
            if (const Ref<filebrowserplitli> shown = list->Currentfblist())
                shown->UpdateList(false, 0);
            list->fbflag1 = 0;
        }
    }

    void playlistStamped() override
    {
        if (const Ref<sourcesext>& sources = mawra::sourcesextp)
            sources->lastmodifiedchanged = platform::Ticks();
    }

    void folderStructureRebuilt() override
    {
        if (mawra::playlistmenuc)
            mawra::playlistmenuc->LoadList(-1, false);
    }
};

} // namespace

void InstallSongListsView()
{
    static MainSongLists lists;
    setSongListsView(&lists);
}
