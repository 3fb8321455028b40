// The once-a-second tasks of the slow event on the constructed window with
// injected ticks: a finished folder add completed at the next second (the
// song database saved after more than 30 new tracks; the rows selected in the
// first song list showing the destination and in the alternative deck views
// showing it), the iTunes take-over with the watch thread suspended around a
// Finalize that succeeds or fails, and one album-art update after a burst of
// selections in the library list.
#include "tests/pictures/artwork/artworktest.h"
#include "tests/ui/librarypanels/speciallists.h"
#include "tests/ui/scheduler/onesec/onesectest.h"

#include "app/appobject.h"
#include "base/files/addtolibrarythread.h"
#include "base/globals/globalaccessors.h"
#include "app/library/import/drops/filedropparser.h"
#include "app/library/import/itunesbaselibrary.h"
#include "base/settings/folders/settingsfolders.h"
#include "model/lists/playlistkinds.h"
#include "model/transitions/playbackoptions.h"
#include "pictures/artworkmodule.h"
#include "platform/exceptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcesext.h"
#include "ui/lists/sourcelistbox.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

using onesectest::Fixture;
using platform::New;
using platform::Ref;

class OnceASecond : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        special = std::make_unique<sourcelisttest::SpecialLists>();
        savedSources = mawra::sourcesextp;
        if (!mawra::sourcesextp)
            mawra::sourcesextp = New<sourcesext>();
        // The groupings the start-up makes, which a completed add sorts.
        Globals::GroupPlaylistArtist = Module2::NewGroupPlaylist();
        Globals::GroupPlaylistAlbum = Module2::NewGroupPlaylist();
        Globals::GroupPlaylistGenre = Module2::NewGroupPlaylist();
        Globals::GroupPlaylistFolderStructure = Module2::NewGroupPlaylist();
    }
    void TearDown() override
    {
        Globals::GroupPlaylistArtist = nullptr;
        Globals::GroupPlaylistAlbum = nullptr;
        Globals::GroupPlaylistGenre = nullptr;
        Globals::GroupPlaylistFolderStructure = nullptr;
        special.reset();
        mawra::sourcesextp = savedSources;
        if (main && main->rtThread && main->rtThread->State() != platform::ThreadState::NotRunning) {
            main->rtThread->Resume();
            main->rtThread->StopRun(blankthread::stopLimit);
        }
        app().iTunesSync = savedReader;
        Module1::zembrioartworksp = nullptr;
        ArtworkModule::ramloadedartworks_clear();
        Globals::SetShowLibraryAlbumArt(true, savedAlbumArt);
        Fixture::TearDown();
    }

    // A folder add whose worker has just finished, as it leaves the thread.
    void finishedAdd(std::int64_t imported, const Ref<plitli>& destination, std::int64_t row,
                     const QList<Ref<plit>>& made)
    {
        const Ref<AddToLibraryThread>& thread = main->AddFolderThread;
        thread->numimported = imported;
        thread->Destination = destination;
        thread->destinationlistn = row;
        thread->fdp = New<FileDropParser>();
        thread->fdp->addeditems = made;
        main->folderAddRunning = true;
        main->AddFolderThreadRefresh = true;
    }

    std::unique_ptr<sourcelisttest::SpecialLists> special;
    Ref<sourcesext> savedSources;
    Ref<iTunesBaseLibrary> savedReader = app().iTunesSync;
    bool savedAlbumArt = Globals::ShowLibraryAlbumart();
};

TEST_F(OnceASecond, AnAddOfMoreThanThirtyTracksSavesTheSongDatabaseAtTheNextSecond)
{
    const QString pools = QDir(prefmo::GetSettingsFolder(0)->NativePath()).filePath(QStringLiteral("songs dict"));
    secondLater();
    const struct {
        std::int64_t imported;
        bool saved;
    } cases[] = {{30, false}, {31, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imported);
        QFile::remove(pools);
        finishedAdd(c.imported, nullptr, 0, {});
        // Within the second the add waits.
        clock.advanceTicks(30);
        main->mactimer_slowsteps();
        EXPECT_TRUE(main->AddFolderThreadRefresh);
        secondLater();
        EXPECT_FALSE(main->AddFolderThreadRefresh);
        EXPECT_FALSE(main->folderAddRunning);
        EXPECT_EQ(QFile::exists(pools), c.saved);
    }
}

TEST_F(OnceASecond, AddedRowsAreSelectedInTheFirstListShowingTheDestinationAndInTheDeckViews)
{
    const Ref<plitli> destination = playlistOf({"m0", "m1", "m2"});
    const Ref<songListsc>& library = mawra::tlist;
    const Ref<songListsc>& mainPlaylist = mawra::sublist;
    ASSERT_TRUE(playbackOptions::deckaltview[1]);
    const Ref<songListsc> deckView = playbackOptions::deckaltview[1]->list;
    ASSERT_TRUE(deckView);
    show(library, destination);
    show(mainPlaylist, destination);
    show(deckView, destination);
    mainPlaylist->listn(false, 2);
    const Ref<plit> a = entry(QStringLiteral("a"));
    const Ref<plit> b = entry(QStringLiteral("b"));
    finishedAdd(2, destination, 1, {a, b});

    secondLater();
    ASSERT_FALSE(main->AddFolderThreadRefresh);
    ASSERT_EQ(destination->itemvalue.size(), 5);
    EXPECT_EQ(destination->itemvalue[1]->oso, a->oso);
    EXPECT_EQ(destination->itemvalue[2]->oso, b->oso);
    EXPECT_EQ(library->ListCount(), 5) << "reloaded";
    EXPECT_EQ(selectedRows(library), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(selectedRows(mainPlaylist), (std::vector<std::int64_t>{2})) << "only the first list found is handled";
    EXPECT_EQ(deckView->ListCount(), 5);
    EXPECT_EQ(selectedRows(deckView), (std::vector<std::int64_t>{1, 2})) << "every deck view showing it follows";
}

// A reader whose re-read waits; its Finalize records whether the watch
// thread was suspended meanwhile, brings one more track into the playlist
// the library list shows, clears IsUpdated and, when told, fails before that.
class WaitingReader : public iTunesBaseLibrary {
public:
    void Finalize() override
    {
        ++finalized;
        threadSuspended = window->rtThread->State() == platform::ThreadState::Suspended;
        shown->itemvalue.append(platform::New<plit>(platform::New<Song>()));
        if (fails)
            throw platform::MissingObjectException("a track that went away");
        IsUpdated = false;
    }
    Ref<maw> window;
    Ref<plitli> shown;
    bool fails = false;
    int finalized = 0;
    bool threadSuspended = false;
};

TEST_F(OnceASecond, ITunesTakeOverSuspendsTheWatchThreadAndResumesItAlsoWhenFinalizeFails)
{
    const Ref<plitli> shown = playlistOf({"t0", "t1"});
    show(mawra::tlist, shown);
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    ASSERT_TRUE(sources);
    main->rtThread->StartRun();
    ASSERT_NE(main->rtThread->State(), platform::ThreadState::NotRunning);
    // The first run of the tasks after the start, with nothing waiting.
    secondLater();

    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "Finalize fails" : "Finalize succeeds");
        auto reader = New<WaitingReader>();
        reader->window = main;
        reader->shown = shown;
        reader->fails = fails;
        reader->IsUpdated = true;
        app().iTunesSync = reader;
        sources->BlinkRowValue = -1;
        const std::int64_t rows = mawra::tlist->ListCount();
        // The album art, the step after the take-over, is due.
        mawra::artdelayticks = platform::Ticks();
        clock.advanceTicks(61);
        if (fails)
            EXPECT_THROW(main->mactimer_slowsteps(), platform::MissingObjectException);
        else
            main->mactimer_slowsteps();
        EXPECT_EQ(reader->finalized, 1);
        EXPECT_TRUE(reader->threadSuspended);
        EXPECT_NE(main->rtThread->State(), platform::ThreadState::Suspended) << "resumed on the way out";
        EXPECT_EQ(main->lastitunespushticks, platform::Ticks());
        EXPECT_EQ(reader->IsUpdated, fails);
        // Reloaded and blinked after a success; a failure ends the tasks.
        EXPECT_EQ(mawra::tlist->ListCount(), fails ? rows : rows + 1);
        EXPECT_EQ(sources->BlinkRowValue, fails ? -1 : 0);
        EXPECT_EQ(mawra::artdelayticks != 0, fails) << "the steps after a failure wait";
        // The next look, a second later: the failed take-over is tried again,
        // a finished one is not repeated.
        reader->fails = false;
        secondLater();
        EXPECT_EQ(reader->finalized, fails ? 2 : 1);
        EXPECT_FALSE(reader->IsUpdated);
        EXPECT_NE(main->rtThread->State(), platform::ThreadState::Suspended);
    }
}

TEST_F(OnceASecond, ABurstOfLibrarySelectionsGivesOneAlbumArtUpdate)
{
    QFile::remove(artworktest::artworksPath());
    ArtworkModule::ramloadedartworks_clear();
    Module1::zembrioartworksp = New<zembrioartworksfile>();
    ASSERT_TRUE(Module1::zembrioartworksp->streamget(true));
    Globals::SetShowLibraryAlbumArt(true, true);
    // Three albums whose covers differ in size.
    const Ref<plitli> albums = New<plitli>();
    for (int i = 0; i < 3; ++i) {
        const Ref<Song> song = artworktest::songOf(QStringLiteral("Album %1").arg(i));
        ASSERT_TRUE(Module1::zembrioartworksp->addartwork(artworktest::picture(40 + 10 * i, 40 + 10 * i, 0xff2040d0),
                                                          song));
        albums->itemvalue.append(New<plit>(song));
    }
    const Ref<songListsc>& library = mawra::tlist;
    show(library, albums);
    const Ref<SourceListbox>& sources = mawra::playlistmenuc;
    sources->Artwork(nullptr);
    main->SelectedArtwork = nullptr;
    secondLater();
    mawra::artdelayticks = 0;

    // Rows 0, 1 and 2 picked 4 ticks apart; the tasks' next run comes a few
    // ticks after the last pick, too early, the one after that shows row 2.
    ASSERT_EQ(library->ListCount(), 3);
    for (std::int64_t row = 0; row < 3; ++row) {
        clock.advanceTicks(4);
        library->listn(true, row);
        ASSERT_EQ(library->listn(), row);
        ASSERT_EQ(mawra::artdelayticks, platform::Ticks()) << "the pick asks for the update";
    }
    const std::int64_t lastPick = platform::Ticks();
    main->lasttcs[2] = lastPick - 56;
    std::vector<std::int64_t> updates;
    Ref<Pocture> shown;
    while (platform::Ticks() - lastPick < 240) {
        clock.advance(39000);
        main->mactimer_slowsteps();
        if (sources->ArtworkValue != shown) {
            shown = sources->ArtworkValue;
            updates.push_back(platform::Ticks() - lastPick);
        }
    }
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_GT(updates[0], 10);
    EXPECT_LE(updates[0], 10 + 64);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 60) << "the last pick's cover";
    EXPECT_EQ(main->SelectedArtwork, shown);
    EXPECT_EQ(mawra::artdelayticks, 0);
}

} // namespace
