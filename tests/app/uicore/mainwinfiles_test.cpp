// The main window's section files in the settings folder: "mainwin_"
// written from decks A to E (never F and G), the editor and dialog folders,
// the editors' documents, the master limiter's preset and the recent
// compositions (empty entries left out), and read back into them; "lib tabs"
// read into the library panel's tab strip.
#include "tests/support/vorta_standin.h"
#include "tests/app/settings/sectiontest.h"

#include "base/records/foldersmodule.h"
#include "model/records/viewrecords.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/effects/effepres.h"
#include "model/lists/plitli.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/effects/mbandlim.h"
#include "ui/library/librarycontainer.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Stands up the global state the main window's files are written from and read into: seven decks,
// three editor documents, the limiter and the folder references. Both tests go through those
// globals, so the members here are the same objects the globals point at.
class MainWindowFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Begins each test without stored section files; the first checks of both tests rely on
        // finding none.
        freshSectionSettings();
        prefmo::prefFiletemp = nullptr;
        savedDecks = mawra::pla;
        savedViews = playbackOptions::deckaltview;
        savedEditors = playbackOptions::complview;
        for (std::size_t d = 0; d < decks.size(); ++d) {
            decks[d] = New<ppla>();
            decks[d]->Construct(QStringLiteral("deck"), std::int64_t(d));
        }
        mawra::pla = {decks[0], decks[1]};
        // The decks after the first two are reached only through the alternative views, shifted by
        // two: deckaltview[0] holds decks[2] (C), deckaltview[4] holds decks[6] (G).
        for (std::size_t i = 0; i < 5; ++i) {
            playbackOptions::deckaltview[i] = New<deckaltviewsc>();
            playbackOptions::deckaltview[i]->pla = decks[i + 2];
        }
        // Each document's own view is registered, so a reference read back for editor j shows up
        // in documents[j].
        for (std::size_t j = 0; j < 3; ++j) {
            documents[j] = New<compLayer>();
            playbackOptions::complview[j] = documents[j]->view;
        }
        effm::pMainmband = New<mbandlimobj>();
        effm::pMainmband->view = New<mbandlimsc>();
        complayermod::comprecent.clear();
        complayermod::defaultexportdir = complayermod::defaultopendir = nullptr;
    }
    void TearDown() override
    {
        // The deck, view and editor lists go back to what they were before the test; the values
        // below are cleared to null or empty instead.
        mawra::pla = savedDecks;
        playbackOptions::deckaltview = savedViews;
        playbackOptions::complview = savedEditors;
        effm::pMainmband = nullptr;
        mawra::libraryarea = nullptr;
        complayermod::comprecent.clear();
        complayermod::defaultexportdir = complayermod::defaultopendir = nullptr;
        playbackOptions::defaultopendir = playbackOptions::lastSavedPlaylist = nullptr;
    }
    static Ref<FolderItem> item(const QString& name) { return New<FolderItem>(settingsFile(name)); }
    // A null reference becomes the text "none", so a failed comparison prints something readable
    // instead of dereferencing null.
    static QString path(const Ref<FolderItem>& f) { return f ? f->NativePath() : QStringLiteral("none"); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it is in place
    // for the whole test.
    VortaStandin standin;
    // Decks A, B, then C to G.
    std::array<Ref<ppla>, 7> decks;
    std::array<Ref<compLayer>, 3> documents;
    QList<Ref<ppla>> savedDecks;
    std::array<Ref<deckaltviewsc>, 5> savedViews;
    std::array<Ref<complayerview>, 3> savedEditors;
};

} // namespace

TEST_F(MainWindowFiles, MainWindowStateRoundTripsForDecksAToE)
{
    // Nothing stored yet: reading changes nothing.
    const Ref<pplaSettings> before = decks[0]->Settingsp;
    Globals::Prefs->getMaw();
    // Compares the pointers, so a fresh settings object with equal values would fail too.
    EXPECT_EQ(decks[0]->Settingsp, before);
    EXPECT_TRUE(complayermod::comprecent.empty());

    // A different value per deck, 0.1 for A up to 0.7 for G, so that swapped decks would be
    // noticed.
    for (std::size_t d = 0; d < decks.size(); ++d)
        decks[d]->Settingsp->crossf = 0.1 * double(d + 1);
    decks[1]->DefaultPlayerState = nullptr; // written as no state
    documents[0]->savefile = item("first.zembrioedit");
    complayermod::defaultopendir = item("comps");
    playbackOptions::defaultopendir = item("lists");
    playbackOptions::lastSavedPlaylist = item("set.zembrioplist");
    prefmo::micrecdirectory = item("mic");
    effm::pMainmband->view->settings = New<effepres>(effepres::kindMultiband);
    // The null sits between real entries, so leaving it out must neither end the list early nor
    // disturb the order of the rest.
    complayermod::comprecent = {item("a.zembrioedit"), nullptr, item("b.zembrioedit"), item("c.zembrioedit")};
    Globals::Prefs->putMaw();

    const QByteArray file = settingsBytes(QStringLiteral("mainwin_"));
    EXPECT_EQ(file.mid(2, 4), le32(7)) << "format number 7";
    // The expected end of the file: the count 3, then the three references in order. The first two
    // bytes of the built section are dropped because they belong to its head, and endsWith also
    // pins the recent list as the last thing written.
    const QByteArray recentTail = sectionBytes([](const Ref<bmStream>& s) {
                                      s->writeint32(3);
                                      for (const char* n : {"a.zembrioedit", "b.zembrioedit", "c.zembrioedit"})
                                          FoldersModule::WriteFolderitem(s, item(n));
                                  }).mid(2);
    EXPECT_TRUE(file.endsWith(recentTail)) << "four recent entries, one empty: three written";

    // Change everything, then read the file back.
    for (const Ref<ppla>& deck : decks)
        deck->Settingsp->crossf = 0.99;
    const Ref<pplastate> stateB = decks[1]->DefaultPlayerState;
    // The two documents test opposite cases: the first lost its file and must get the stored one
    // back, the second gained one that the stored file knows nothing of.
    documents[0]->savefile = nullptr;
    documents[1]->savefile = item("kept.zembrioedit");
    // Still null when the file was written, so reading must clear it. Folders and documents follow
    // different rules for an empty reference.
    complayermod::defaultexportdir = item("exports");
    complayermod::defaultopendir = nullptr;
    playbackOptions::defaultopendir = playbackOptions::lastSavedPlaylist = nullptr;
    prefmo::micrecdirectory = nullptr;
    const Ref<effepres> limiterBefore = effm::pMainmband->view->settings;
    // One entry is already in the list, so appending (four entries) can be told from replacing
    // (three).
    complayermod::comprecent = {item("open.zembrioedit")};
    Globals::Prefs->getMaw();

    for (std::size_t d = 0; d < 5; ++d)
        EXPECT_DOUBLE_EQ(decks[d]->Settingsp->crossf, 0.1 * double(d + 1)) << "deck " << d;
    // F was 0.6 when the file was written; finding 0.99 shows that reading left it alone.
    EXPECT_DOUBLE_EQ(decks[5]->Settingsp->crossf, 0.99) << "deck F is not stored";
    EXPECT_DOUBLE_EQ(decks[6]->Settingsp->crossf, 0.99) << "deck G is not stored";
    ASSERT_TRUE(decks[1]->DefaultPlayerState) << "no stored state: a new one for the deck";
    EXPECT_NE(decks[1]->DefaultPlayerState, stateB);
    EXPECT_EQ(path(documents[0]->savefile), settingsFile("first.zembrioedit"));
    EXPECT_EQ(path(documents[1]->savefile), settingsFile("kept.zembrioedit")) << "an empty reference keeps it";
    EXPECT_FALSE(complayermod::defaultexportdir) << "an empty reference clears the folder";
    EXPECT_EQ(path(complayermod::defaultopendir), settingsFile("comps"));
    EXPECT_EQ(path(playbackOptions::defaultopendir), settingsFile("lists"));
    EXPECT_EQ(path(playbackOptions::lastSavedPlaylist), settingsFile("set.zembrioplist"));
    EXPECT_EQ(path(prefmo::micrecdirectory), settingsFile("mic"));
    ASSERT_TRUE(effm::pMainmband->view->settings);
    EXPECT_NE(effm::pMainmband->view->settings, limiterBefore) << "the stored preset is applied";
    QStringList recent;
    for (const Ref<FolderItem>& f : complayermod::comprecent)
        recent << QFileInfo(path(f)).fileName();
    EXPECT_EQ(recent, (QStringList{"open.zembrioedit", "a.zembrioedit", "b.zembrioedit", "c.zembrioedit"}))
        << "the stored ones appended in order";
}

TEST_F(MainWindowFiles, LibraryTabsFileFillsTheTabStrip)
{
    // The views name playlists of the loaded library by id.
    auto playlist = New<plitli>();
    playlist->Name(QStringLiteral("Warm-up"));
    playlist->UniqueID = 31;
    // A copy, so replacing the list through libraries() below does not touch it.
    const auto savedLibraries = tabmodule::libraries();
    tabmodule::libraries() = {New<plitLibrary>()};
    tabmodule::libraries()[0]->playlist = {playlist};
    tabmodule::curlib = 0;
    mawra::libraryarea = New<LibraryContainer>();
    ptabviesc& tabs = *mawra::libraryarea->LibraryTabs;
    // Two tabs on other playlists, so that reading a file can be seen to replace them: three
    // stored views must give three tabs, not five.
    tabs.ADd(New<plitlivie>(New<plitli>()));
    tabs.ADd(New<plitlivie>(New<plitli>()));

    Globals::Prefs->readMaw();
    EXPECT_EQ(tabs.ub(), 1) << "no file leaves the strip alone";

    struct Case {
        std::int64_t views;
        std::int64_t expectedUb;
    };
    // ub() is the highest index, so three views give 2 and none gives -1. The second case starts
    // from the three tabs of the first and shows that a count of zero empties the strip.
    for (const Case& c : {Case{3, 2}, Case{0, -1}}) {
        SCOPED_TRACE(c.views);
        writeSection(QStringLiteral("lib tabs"), [&c, &playlist](const Ref<bmStream>& s) {
            s->writeint32(std::int32_t(c.views));
            for (std::int64_t i = 0; i < c.views; ++i)
                writers::WPlaylistView(s, New<plitlivie>(playlist));
        });
        Globals::Prefs->readMaw();
        EXPECT_EQ(tabs.ub(), c.expectedUb);
        // Each tab must hold the loaded playlist object itself, found by its id, not an equal
        // copy. With no views the loop has nothing to check.
        for (const Ref<plitlivie>& view : tabs.tcon)
            EXPECT_EQ(view->playlist, playlist);
    }
    // Restored here and not in TearDown: the checks above are EXPECTs, which carry on after a
    // failure, while a failing ASSERT would return before this line.
    tabmodule::libraries() = savedLibraries;
}
