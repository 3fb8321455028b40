// The prelisten players' rules on the constructed main window without
// sound: the loading and the playback protection (two different tests), the
// choice of the prelisten a request plays by focus and panels, the launch
// check, movies and pictures shown instead of loaded, an open video window
// taking the play request, and the editor player's controls.
#include "tests/ui/mainwindow/assembly1test.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/dialogs/picwin.h"
#include "platform/folderitem.h"
#include "ui/decks/deckviews.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/sourcesext.h"
#include "tests/support/mawrequests.h"
#include "tests/support/moviefiles.h"

#include <QDir>
#include <QFile>
#include <QWidget>

using platform::New;
using platform::Ref;

namespace {

// A main deck that plays or not as the test says.
class MainDeck : public ppla {
public:
    // Answers from the plain field below, so a case makes a deck count as playing without loading
    // or starting any audio.
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

// Runs the tests on a fully constructed main window whose two main decks are replaced by MainDeck
// fakes. The rules under test read process-wide statics, so SetUp stores the values that the cases
// overwrite and TearDown writes them back. A test that changes another static has to restore it
// itself, as the movie test does with the file extensions.
class PrelistenRules : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        ASSERT_NO_THROW(construct());
        Globals::mainWindow = main;
        mawra::sourcesextp = New<sourcesext>();
        // Stored before the first overwrite below; an assignment moved above this block would make
        // TearDown restore the test's value instead of the earlier one.
        saved.protect = Globals::ProtectActiveDeck;
        saved.cue = amo::CueSystemAvailable;
        saved.external = amo::UseExternalMixer;
        saved.split = Globals::IsSplit;
        saved.systems = amo::syshap;
        saved.channels = {amo::MainChannelAssignment, amo::CueChannelAssignment};
        saved.decks = mawra::pla;
        saved.launched = app().launcheddone;
        Globals::IsSplit = false;
        decks = {New<MainDeck>(), New<MainDeck>()};
        // The global list and the fixture's array hold the same two objects. The rules see them as
        // ppla, while a test sets decks[0]->playing through the array.
        mawra::pla = {decks[0], decks[1]};
        // The start-up lets the library list load, as the window's start does.
        mawra::tlist->lockload[0] = 0;
    }
    // Everything that goes through main or the registry is undone first; the base TearDown comes
    // last because main is still used just before it.
    void TearDown() override
    {
        Globals::ProtectActiveDeck = saved.protect;
        amo::CueSystemAvailable = saved.cue;
        amo::UseExternalMixer = saved.external;
        Globals::IsSplit = saved.split;
        amo::syshap = saved.systems;
        amo::MainChannelAssignment = saved.channels[0];
        amo::CueChannelAssignment = saved.channels[1];
        mawra::pla = saved.decks;
        app().launcheddone = saved.launched;
        // A test that ended at a failed assertion may have left a video window open, so the
        // windows are hidden before the list lets go of them.
        for (const Ref<compvidwin>& window : FileBrowserModule::videowin)
            window->hide();
        FileBrowserModule::videowin.clear();
        picwin::openimageFile = nullptr;
        // Null in a test that opened no picture, hence the check before hiding.
        if (picwin::window)
            picwin::window->hide();
        picwin::window = nullptr;
        // Lets go of the picture window that was waiting to be brought to the front, so the main
        // window keeps no reference to it.
        main->forewindowset = nullptr;
        mawra::PreviewItem = nullptr;
        mawra::sourcesextp = nullptr;
        assembly1test::Fixture::TearDown();
    }

    // A file of the test's home with some bytes in it.
    static Ref<plit> fileEntry(const QString& name)
    {
        const QString path = QDir::homePath() + QLatin1Char('/') + name;
        QFile file(path);
        // EXPECT and not ASSERT, because this function returns a value and a fatal assertion can
        // only return from a void function.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Opening with WriteOnly empties an existing file of that name first. The picture case
        // keeps this text as its content, so it expects its window although the bytes are no
        // image.
        file.write("not really media");
        file.close();
        auto song = New<Song>();
        song->titlevalue = name;
        // The song is given the URL form of the path, not the plain path used for writing the
        // file.
        song->path(New<platform::FolderItem>(path)->URLPath());
        return New<plit>(song);
    }

    // A playlist of that many songs without files.
    static Ref<plitli> songs(int count)
    {
        // A count of 2 gives "Title 0" and "Title 1". The songs get no path, so they serve for
        // choosing and selecting rows, not for playing.
        auto playlist = Module2::NewEditPlaylist();
        for (int n = 0; n < count; ++n) {
            auto song = New<Song>();
            song->titlevalue = QStringLiteral("Title %1").arg(n);
            playlist->itemvalue.append(New<plit>(song));
        }
        return playlist;
    }

    struct {
        bool protect = false, cue = false, external = false, split = false, launched = false;
        std::array<SC*, 2> systems{};
        // The main assignment is at index 0 and the cue assignment at 1; SetUp and TearDown both
        // rely on that order.
        std::array<std::int64_t, 2> channels{};
        QList<Ref<ppla>> decks;
    } saved;
    std::array<Ref<MainDeck>, 2> decks;
};

// The loading rule looks at the external mixer, a second sound system and
// multichannel output; the playback rule at the cue system and the channel
// count. Both need protection on and a main deck playing.
TEST_F(PrelistenRules, LoadingAndPlaybackProtectionAreTwoDifferentTests)
{
    // An address with no object behind it. It serves only as a non-null second entry in syshap, so
    // code reached while it is set must not follow the pointer.
    static SC* const secondSystem = reinterpret_cast<SC*>(std::uintptr_t(0x10));
    // The first seven values are the inputs, the last two the expected answers. playingA and
    // playingB go to decks[0] and decks[1], and second decides whether syshap gets a second entry.
    struct Case {
        const char* name;
        bool protect, playingA, playingB;
        bool external, second, cueSystem;
        std::int64_t mainAssignment;
        bool loadRefused, playRefused;
    };
    // The rows that separate the rules are the external mixer and the last one. With the mixer and
    // main assignment 1 the load is refused, yet the four channels permit playback. In the last
    // row the second system permits the load, but without a cue system and with main assignment 0
    // playback is refused.
    const Case cases[] = {
        {"protection off", false, true, true, false, false, false, 0, false, false},
        {"no main deck plays", true, false, false, false, false, false, 0, false, false},
        {"deck A, one stereo system", true, true, false, false, false, false, 0, true, true},
        {"deck B, one stereo system", true, false, true, false, false, false, 0, true, true},
        {"external mixer on four channels", true, true, false, true, false, false, 1, true, false},
        {"four channels, no external mixer", true, true, false, false, false, false, 1, false, false},
        {"second system with a cue system", true, true, false, false, true, true, 0, false, false},
        {"second system, no cue system, stereo", true, true, false, false, true, false, 0, false, true},
    };
    const Ref<ppla> editor = mawra::editorplayer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each input is written in every pass, so no case inherits a setting from the row before
        // it.
        Globals::ProtectActiveDeck = c.protect;
        decks[0]->playing = c.playingA;
        decks[1]->playing = c.playingB;
        amo::UseExternalMixer = c.external;
        // The first system stays the real one; only the second slot changes.
        amo::syshap = {saved.systems[0], c.second ? secondSystem : nullptr};
        amo::CueSystemAvailable = c.cueSystem;
        amo::MainChannelAssignment = c.mainAssignment;
        amo::CueChannelAssignment = 0;

        EXPECT_EQ(maw::PrelistenLoadRefused(), c.loadRefused);
        // The same answer is expected from the window's method and, below, from the events of both
        // players, which shows that each event is connected to the playback rule.
        EXPECT_EQ(main->PreviewPlayer_DoNotAllowPlayback(maw::PreviewPlayer), c.playRefused);
        EXPECT_EQ(maw::PreviewPlayer->events.DoNotAllowPlayback(), c.playRefused) << "the list prelisten's event";
        EXPECT_EQ(editor->events.DoNotAllowPlayback(), c.playRefused) << "the editor player's event";
        // A refused load has unloaded first and leaves the player empty.
        mawra::PreviewItem = New<plit>(New<Song>());
        // Needed for the refused load below: before the launch has finished, LoadTrackPreview
        // returns false too but leaves PreviewItem alone, and the check for an emptied player
        // would fail.
        app().launcheddone = true;
        if (c.loadRefused) {
            EXPECT_FALSE(maw::LoadTrackPreview(New<plit>(New<Song>()), false));
            EXPECT_FALSE(mawra::PreviewItem);
        }
    }
    // Takes the made-up address out of the global as soon as the loop is done with it.
    amo::syshap = saved.systems;
}

// Focus first, then the prelisten used last; the tab's panels correct the
// choice once. PlayPreview and PlaySubPreview show by the player they make
// the one used last.
TEST_F(PrelistenRules, ThePlayRequestGoesToThePrelistenTheFocusAndThePanelsChoose)
{
    songListsc& library = *mawra::tlist;
    songListsc& playlist = *mawra::sublist;
    // Two rows in each list, because the loop below selects row 1 in both.
    library.LoadPlaylist(New<plitlivie>(songs(2)), -1);
    playlist.LoadPlaylist(New<plitlivie>(songs(2)), -1);
    ASSERT_EQ(library.ListCount(), 2);
    ASSERT_EQ(playlist.ListCount(), 2);
    enum Focus { None, Playlist, Library };
    enum Played { Neither, List, Sub };
    // lastWasSub is the remembered choice before the request, result the value PlayLastPreview
    // returns, and played the player that the request made the one used last.
    struct Case {
        const char* name;
        Focus focus;
        bool lastWasSub, listPanel, playlistPanel;
        bool result;
        Played played;
    };
    // The last two rows show that the correction is not repeated. With the playlist focused and no
    // panels, the playlist prelisten is chosen, its missing panel turns the choice to the list,
    // and there it stays: the result is false and nothing plays. With the library focused the same
    // happens the other way round and gives true.
    const Case cases[] = {
        {"playlist focused", Playlist, false, true, true, true, Sub},
        {"library focused", Library, true, true, true, false, List},
        {"no focus, list used last", None, false, true, true, false, List},
        {"no focus, playlist used last", None, true, true, true, true, Sub},
        {"playlist focused, no playlist panel", Playlist, false, true, false, false, List},
        {"library focused, no list panel", Library, false, false, true, true, Sub},
        {"no focus, no list panel", None, false, false, true, true, Sub},
        {"no panels, playlist focused", Playlist, false, false, false, false, Neither},
        {"no panels, library focused", Library, false, false, false, true, Neither},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are written directly, without moving the real focus. Both come out false for
        // None.
        playlist.HasFocus = c.focus == Playlist;
        library.HasFocus = c.focus == Library;
        playlist.listn(false, 1);
        library.listn(false, 1);
        mawra::LastPreviewWasSubValue = c.lastWasSub;
        Globals::ctab->ShowLibrarySub[4] = c.listPanel;
        // Kept off so that playlistPanel alone decides whether the tab has a playlist prelisten;
        // the second table below shows that this entry counts as well.
        Globals::ctab->ShowPlaylistSub[0] = false;
        Globals::ctab->ShowPlaylistSub[1] = c.playlistPanel;
        // Cleared so that a request which plays nothing can be told from one that picks the same
        // player again.
        mawra::pLastPreview = nullptr;

        EXPECT_EQ(maw::PlayLastPreview(), c.result);
        // Sub stands for any player other than the list prelisten, since only null and
        // PreviewPlayer are compared.
        const Played played = !mawra::pLastPreview                   ? Neither
                              : mawra::pLastPreview == maw::PreviewPlayer ? List
                                                                          : Sub;
        EXPECT_EQ(played, c.played);
    }
    playlist.HasFocus = library.HasFocus = false;

    // Which counts as used last, by the tab's panels.
    const struct {
        // In the first row the missing list panel turns false into true, and in the second the
        // missing playlist panels turn true into false. In the last two rows the waveform or the
        // prelisten entry alone is enough for the playlist side, so the stored value stands.
        bool listPanel, waveform, prelisten, value, expected;
    } last[] = {
        {false, true, true, false, true}, {true, false, false, true, false},
        {true, true, false, true, true},  {true, false, true, false, false},
    };
    for (const auto& c : last) {
        Globals::ctab->ShowLibrarySub[4] = c.listPanel;
        Globals::ctab->ShowPlaylistSub[0] = c.waveform;
        Globals::ctab->ShowPlaylistSub[1] = c.prelisten;
        mawra::LastPreviewWasSubValue = c.value;
        EXPECT_EQ(maw::LastPreviewWasSub(), c.expected);
    }
}

TEST_F(PrelistenRules, BeforeTheLaunchHasFinishedALoadChangesNothing)
{
    // Created before the load, because the entry that was asked for is read back from it at the
    // end.
    guitest::MawRequests requests;
    const Ref<plit> loaded = New<plit>(New<Song>());
    // A known item in the player makes an unload visible: it would leave null here instead of this
    // entry.
    mawra::PreviewItem = loaded;
    app().launcheddone = false;
    EXPECT_FALSE(maw::LoadTrackPreview(fileEntry(QStringLiteral("a.wav")), true));
    EXPECT_EQ(mawra::PreviewItem, loaded) << "the list prelisten was not unloaded";
    // The request is still noted with its entry, although the load itself was turned away.
    EXPECT_EQ(requests.lastPreview->oso->titlevalue, QStringLiteral("a.wav"));
}

// With "file video file viewing" 1 a play request shows a movie or a
// picture instead of loading it (the audio road of such a file is tried on
// the real engine).
TEST_F(PrelistenRules, MoviesAndPicturesAreShownInsteadOfLoaded)
{
    // The fixture does not store these two lists, so the test keeps them and puts them back at its
    // end.
    const QStringList movies = filemod::fileExtensionsMov;
    const QStringList images = filemod::fileExtensionsImage;
    // One extension each makes clip.mp4 a movie and photo.jpg a picture, whatever the lists held
    // before.
    filemod::fileExtensionsMov = {QStringLiteral("mp4")};
    filemod::fileExtensionsImage = {QStringLiteral("jpg")};
    app().launcheddone = true;
    const Ref<plit> movie = fileEntry(QStringLiteral("clip.mp4"));
    // Must follow fileEntry, which writes text to the same path; the real clip, 64 by 48 pixels of
    // red for 0.2 seconds, replaces it.
    ASSERT_TRUE(moviefiles::movie(QDir::homePath() + QStringLiteral("/clip.mp4"), {"color=c=red:s=64x48:d=0.2"}));
    const Ref<plit> picture = fileEntry(QStringLiteral("photo.jpg"));
    struct Case {
        const char* name;
        Ref<plit> entry;
        std::int64_t setting;
        bool play, shown;
        std::int64_t videos, images;
    };
    const Case cases[] = {
        {"movie", movie, 1, true, true, 1, 0},
        {"picture", picture, 1, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::Prefs->SetInt(QStringLiteral("file video file viewing"), c.setting);
        // The counter runs on from case to case, so each case compares the growth since this point
        // and not the total.
        const std::int64_t pictures = picwin::openimageCount;
        // Reset so that a value found after the load was set by this case.
        main->forewindowset = nullptr;
        main->forewindowset_ticks = 0;

        // Showing the file counts as success: the result is true even though the checks below find
        // the player empty.
        EXPECT_EQ(maw::LoadTrackPreview(c.entry, c.play), c.shown);
        EXPECT_FALSE(mawra::PreviewItem);
        EXPECT_FALSE(maw::PreviewPlayer->HasContent());
        EXPECT_EQ(FileBrowserModule::videowin.size(), c.videos);
        EXPECT_EQ(picwin::openimageCount - pictures, c.images);
        if (c.videos) {
            const Ref<compvidwin> window = FileBrowserModule::videowin.first();
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->entry, c.entry);
            EXPECT_TRUE(window->mp->Movie);
            window->hide();
            // The next case counts the list from zero; with the movie's window left in it, the
            // picture case would find 1 instead of 0.
            FileBrowserModule::videowin.clear();
        }
        if (c.images) {
            // Fatal, because the next line goes through the pointer.
            ASSERT_TRUE(picwin::window);
            EXPECT_TRUE(picwin::window->isVisible());
            EXPECT_EQ(main->forewindowset, picwin::window) << "brought to the front next";
            EXPECT_GT(main->forewindowset_ticks, 0);
            EXPECT_TRUE(picwin::openimageFile->Name() == QStringLiteral("photo.jpg"));
        } else {
            // The movie's window is shown without being queued for the front as the picture window
            // is.
            EXPECT_FALSE(main->forewindowset);
        }
    }
    Globals::Prefs->SetInt(QStringLiteral("file video file viewing"), 0);
    filemod::fileExtensionsMov = movies;
    filemod::fileExtensionsImage = images;
}

TEST_F(PrelistenRules, AnOpenVideoWindowTakesTheListPrelistensPlayRequest)
{
    auto window = New<compvidwin>();
    compvidwin& video = *window;
    const Ref<movp> movie = video.mp;
    FileBrowserModule::videowin = {window};
    // Both marks start on the editor's side, so it shows whether a request moved them to the list
    // prelisten.
    mawra::pLastPreview = mawra::editorplayer;
    mawra::LastPreviewWasSubValue = true;

    video.hide();
    maw::PlayPreview(0);
    EXPECT_FALSE(movie->ispl) << "a hidden video window plays no part";
    EXPECT_EQ(mawra::pLastPreview, maw::PreviewPlayer);

    // The request with the hidden window changed the mark, so it is set again before the visible
    // one is tried.
    mawra::pLastPreview = mawra::editorplayer;
    mawra::LastPreviewWasSubValue = true;
    video.show();
    maw::PlayPreview(0);
    EXPECT_TRUE(movie->ispl);
    // The second request finds the movie playing and stops it, so ispl goes from true back to
    // false.
    maw::PreviewPlayer->playPause(false, 0);
    EXPECT_FALSE(movie->ispl) << "the player's own toggle comes the same way";
    EXPECT_EQ(mawra::pLastPreview, mawra::editorplayer) << "the prelisten used last stays";
    EXPECT_TRUE(mawra::LastPreviewWasSubValue);
}

TEST_F(PrelistenRules, TheEditorControlsMoveTheTimelineAndTakeTheirPictures)
{
    // The wave's position change moves the timeline, whatever its flag.
    for (const bool flag : {false, true}) {
        // The two passes use different values, 1.25 and then 2.5, so a position left over from the
        // first cannot satisfy the second.
        main->EditorWave->events.PositionChange(flag ? 2.5 : 1.25, flag);
        EXPECT_DOUBLE_EQ(main->EditorDisplay->lastinput, flag ? 2.5 : 1.25);
    }
    // A drop on the wave reaches the window, which leaves it alone.
    EXPECT_NO_THROW(main->EditorWave->events.DropObject(nullptr));

    // The save-cue-point button's face, mask and icon.
    const Ref<basicbuttonsc> button = main->EditorSaveCuePointButton;
    button->Open();
    EXPECT_EQ(button->pic, ProGrophics::dpejectbutton);
    EXPECT_EQ(button->picmask, imageModul::giffe(QStringLiteral("dejectbuttonmask")));
    // Without this check the comparison below would also hold between two null pictures.
    ASSERT_TRUE(button->icon);
    EXPECT_EQ(button->icon, imageModul::giff(QStringLiteral("dsavecuepointicon")));

    // The timeline's positions: 5 pixels in is 0, the strip's end the
    // whole duration, beyond it no more.
    EditorDisplayClasssc& timeline = *main->EditorDisplay;
    // With a duration of 100, a position reads as the percentage of the strip.
    timeline.duration = 100;
    const std::int64_t end = timeline.TimelineWidth() - 2;
    EXPECT_DOUBLE_EQ(timeline.PositionAt(0), 0);
    EXPECT_DOUBLE_EQ(timeline.PositionAt(5), 0);
    EXPECT_DOUBLE_EQ(timeline.PositionAt(end), 100);
    EXPECT_DOUBLE_EQ(timeline.PositionAt(end + 50), 100);
    // The tolerance is the worth of one pixel, because the halved distance is a whole number. If
    // end were 206, the span would be 201 and the middle 5 + 100 = 105, giving about 49.75 with
    // 0.4975 allowed.
    EXPECT_NEAR(timeline.PositionAt(5 + (end - 5) / 2), 50, 100.0 / double(end - 5));

    // Without the editor player the seek and the save are the missing-object
    // failure; without the timeline the wave's event is.
    const Ref<ppla> editor = mawra::editorplayer;
    mawra::editorplayer = nullptr;
    EXPECT_THROW(main->EditorDisplay_SetPosition(main->EditorDisplay, 1), platform::MissingObjectException);
    EXPECT_THROW(button->action(), platform::MissingObjectException);
    // Put back before the timeline is taken away, so the last failure can only come from the
    // missing timeline.
    mawra::editorplayer = editor;
    // This reference keeps the timeline alive while the window's own is null, and restores it
    // afterwards.
    const Ref<EditorDisplayClasssc> display = main->EditorDisplay;
    main->EditorDisplay = nullptr;
    EXPECT_THROW(main->EditorWave->events.PositionChange(1, false), platform::MissingObjectException);
    main->EditorDisplay = display;
}

} // namespace
