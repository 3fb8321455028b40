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
#include "ui/library/panels/playlistviews.h"
#include "ui/library/sourcescontainer.h"
#include "ui/library/sourcesext.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// Stateless: requests about the main window's own lists read the mawra globals on each call, and
// the others work on the list the caller passes in. Some methods test for a missing object and
// others dereference it at once, so check the method before calling it early.
class MainSongLists final : public SongListsView {
public:
    // Needs a main list with a Current view, as neither is tested here. libraryPlaylist below
    // answers null in the same situation.
    Ref<plitli> mainPlaylist() const override { return mawra::sublist->Current->playlist; }

    Ref<plitli> libraryPlaylist() const override
    {
        const Ref<songListsc>& list = mawra::tlist;
        return list && list->Current ? list->Current->playlist : nullptr;
    }

    void mainListRestored() override
    {
        // The rows are loaded before the scroll to the top and before PlaylistChangedA, so both
        // work on the restored entries. The transition view is set last.
        const Ref<songListsc>& list = mawra::sublist;
        list->Load(-1);
        list->ScrollPosition(false, 0);
        list->PlaylistChangedA();
        mawra::fadeview->SetView(-1, 2);
    }

    std::int64_t audioCount(const Ref<songListsc>& list) const override { return list->ListCountAudio(); }

    Ref<plit> audioItem(const Ref<songListsc>& list, std::int64_t n) const override { return list->AudioItem(n, 0); }

    // The presence of a weblist object alone decides the answer.
    bool showsWeb(const Ref<songListsc>& list) const override { return bool(list->weblist); }

    void browserItemGone() override
    {
        const Ref<songListsc>& list = mawra::tlist;
        // fbflag1 keeps the update from nesting: while UpdateList runs it is 1, and a further call
        // for the same list ends at this test.
        if (list && list->fbflag1 == 0) {
            list->fbflag1 = 1;
            if (const Ref<filebrowserplitli> shown = list->Currentfblist())
                shown->UpdateList(false, 0);
            // Reset also when no browser list was shown; left at 1, it would block the later
            // updates.
            list->fbflag1 = 0;
        }
    }

    void playlistStamped() override
    {
        // Each stamp overwrites the one before, so after several changes only the latest tick
        // count remains.
        if (const Ref<sourcesext>& sources = mawra::sourcesextp)
            sources->lastmodifiedchanged = platform::Ticks();
    }

    void folderStructureRebuilt() override
    {
        if (mawra::playlistmenuc)
            mawra::playlistmenuc->LoadList(-1, false);
    }

    // librariesChanged uses sourcesarea without a test of its own, so this is the question to ask
    // before calling it.
    bool showsLibraries() const override { return bool(mawra::sourcesarea); }
    void librariesChanged() override
    {
        // The libraries are refreshed first, so the source list is reloaded after them and not
        // from their earlier state.
        mawra::sourcesarea->RefreshLibs();
        mawra::playlistmenuc->LoadList(-1, false);
    }
    void chooseFirstSourceRow() override { mawra::playlistmenuc->listn(true, 0); }
    void chooseSourceRow(const Ref<plitli>& playlist) override
    {
        // The playlist is turned into its row by listnPlaylist, and that row goes to listn just as
        // row 0 does in chooseFirstSourceRow.
        const Ref<SourceListbox>& list = mawra::playlistmenuc;
        list->listn(true, list->listnPlaylist(playlist));
    }

    void playlistsImported(const Ref<plitli>& current) override
    {
        if (!mawra::playlistmenuc)
            return;
        // The reload comes before Setlistn so that the imported playlists are in the list when one
        // of them is set. With a null current playlist only the reload happens.
        mawra::playlistmenuc->LoadList(-1, false);
        if (current)
            mawra::playlistmenuc->Setlistn(PlaylistViews::GetPlaylistView(current), 0);
    }

    // May be null. The requests below dereference the list they are given, so a caller tests this
    // result before passing it on.
    Ref<songListsc> mainList() const override { return mawra::sublist; }
    std::int64_t rowCount(const Ref<songListsc>& list) const override { return list->ListCount(); }
    Ref<plit> rowItem(const Ref<songListsc>& list, std::int64_t row) const override { return list->plit(row); }
    // The requests ending in T form a set of their own: n counts the song entries from the list's
    // current position, with audioCountT as its upper bound, and audioRowT turns such an n into a
    // row of the list.
    std::int64_t audioCountT(const Ref<songListsc>& list) const override { return list->ListCountAudioT(); }
    Ref<plit> audioItemT(const Ref<songListsc>& list, std::int64_t n, std::int64_t mode) const override
    {
        return list->AudioItemT(n, mode);
    }
    std::int64_t audioRowT(const Ref<songListsc>& list, std::int64_t n) const override
    {
        return list->AUdioItemRoT(n);
    }
    // The three flags of bInsertRow are fixed to false here, so the model cannot choose them.
    void insertRow(const Ref<songListsc>& list, std::int64_t row, const Ref<plit>& entry) override
    {
        list->bInsertRow(row, entry, false, false, false);
    }
    std::int64_t audioNavi(const Ref<songListsc>& list) const override { return list->audioNavi; }
    std::int64_t topRow(const Ref<songListsc>& list) const override { return list->rTopRow; }
    // Writes the field directly. Unlike a move through IncrementrTopRow, nothing else of the list
    // is called here.
    void setTopRow(const Ref<songListsc>& list, std::int64_t row) override { list->rTopRow = row; }
    void removeItem(const Ref<songListsc>& list, const Ref<plit>& entry, bool changed) override
    {
        list->RemoveItem(entry, changed);
    }
    Ref<ttransiResetList> transiResetList(const Ref<songListsc>& list) const override
    {
        return list->transiResetList;
    }
    std::int64_t mod2trans(const Ref<songListsc>& list) const override { return list->mod2trans; }
    void timeEvent(const Ref<songListsc>& list, std::int64_t n, std::int64_t delay) override
    {
        list->TimeEvent(n, delay);
    }

    // Ask this before the two requests below, which use fadeview without testing it.
    bool hasTransitionView() const override { return bool(mawra::fadeview); }
    // ContentOKv is a number; anything but 0 counts as yes.
    bool transitionViewContentOK() const override { return mawra::fadeview->ContentOKv != 0; }
    void transitionViewSetView(std::int64_t position, std::int64_t mode) override
    {
        mawra::fadeview->SetView(position, mode);
    }

    bool rowSelected(const Ref<songListsc>& list, std::int64_t row) const override { return list->Selected(row); }
};

} // namespace

void InstallSongListsView()
{
    // Registered by address, hence static: the object must still exist when the model calls it
    // later in the run.
    static MainSongLists lists;
    setSongListsView(&lists);
}
