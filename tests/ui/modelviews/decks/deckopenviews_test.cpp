// The deck with its views: tearing a deck down detaches its records and
// drops its wave view, and the outcomes short of a load leave the main list.
#include "tests/model/decks/decktest.h"

#include "base/settings/prefmo.h"
#include "model/lists/openfailed.h"
#include "model/decks/pplarecords.h"
#include "model/decks/pplastate.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "ui/decks/deckviews.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

TEST_F(DeckTest, DestructDetachesTheDecksRecords)
{
    const Ref<ppla> deck = deckA();
    deck->DefaultPlayerState->ap = {deck, deck, deck};
    deck->deb_pst = New<pplastate>();
    deck->deb_pst->ap = {deck, deck, nullptr};
    deck->wave = New<wavec>();
    deck->Destruct();
    EXPECT_EQ(deck->DefaultPlayerState->ap[0], nullptr);
    EXPECT_EQ(deck->DefaultPlayerState->ap[1], nullptr);
    EXPECT_EQ(deck->DefaultPlayerState->ap[2], deck) << "entry 2 is not the teardown's";
    EXPECT_EQ(deck->deb_pst->ap[0], nullptr);
    EXPECT_EQ(deck->Settingsp->pla, nullptr);
    EXPECT_EQ(deck->plalogp->p, nullptr);
    EXPECT_FALSE(deck->wave);

    // A deck that was never constructed cannot be prepared for deletion.
    EXPECT_THROW(New<ppla>()->prepareDeletenewer(), platform::MissingObjectException);
}

TEST_F(DeckTest, TheOutcomesShortOfALoad)
{
    auto playlist = New<plitli>();
    mawra::sublist = New<songListsc>();
    mawra::sublist->Construct();
    mawra::sublist->Current = New<plitlivie>(playlist);
    mawra::sublist->Load(0);

    // Nothing to open: no file, decoder or silence. The entry is reported and
    // the deck keeps what it held.
    const Ref<ppla> deck = loaded(deckA(), 1);
    const Ref<plit> held = deck->TheItem;
    const Ref<plit> nothing = New<plit>(New<Song>());
    playlist->itemvalue.append(nothing);
    mawra::sublist->Load(-1); // the main list shows the entry in a row
    deck->OpenFile(nullptr, nothing, nullptr);
    EXPECT_EQ(deck->TheItem, held);
    EXPECT_EQ(deck->lastitem, nothing);
    EXPECT_TRUE(deck->HasContent());
    EXPECT_EQ(callsOf({"player_create"}), Log{});
    ASSERT_EQ(prefmo::openfailedwin.size(), 1);
    EXPECT_TRUE(prefmo::openfailedwin[0].missing);
    EXPECT_TRUE(playlist->itemvalue.isEmpty()) << "the entry left the main list";
    deck->Reset(false);

    // The decoder cannot open the file: the entry is taken, but no player is
    // made and nothing is raised.
    const Ref<ppla> other = deckA();
    const Ref<plit> gone = New<plit>(New<Song>());
    gone->oso->path(QStringLiteral("file:///nowhere/gone.mp3"));
    raised.clear();
    other->OpenFile(New<platform::FolderItem>(QStringLiteral("/nowhere/gone.mp3")), gone, nullptr);
    EXPECT_EQ(other->TheItem, gone);
    EXPECT_FALSE(other->HasContent());
    EXPECT_EQ(raised, Log{});

    // Without a decoder but asked to open anyway: players of length 0,
    // registered, but the entry's settings are not applied.
    other->createIfNoConv = 1;
    VortaStandin::clear();
    other->OpenFile(New<platform::FolderItem>(QStringLiteral("/nowhere/gone.mp3")), gone, nullptr);
    EXPECT_TRUE(other->HasContent());
    EXPECT_EQ(callsOf({"player_create"}), Log{VortaStandin::line("player_create", 0, 44100, 44100, false, false,
                                                                false, 0)});
    EXPECT_EQ(callsOf({"SoundSystem_SetDeckStructure"}).size(), 2u);
    EXPECT_EQ(raised, Log{});
    other->Reset(false);

    // A file of no length: players, but no SongLoaded.
    raised.clear();
    VortaStandin::result("convs_duration", 0);
    const Ref<ppla> empty = deckA();
    empty->OpenFile(New<platform::FolderItem>(QStringLiteral("/x")), entryWithFile(2), nullptr);
    EXPECT_TRUE(empty->HasContent());
    EXPECT_EQ(raised, Log{});
    empty->Reset(false);

    // A decoder without an entry: the loop fields cannot be read.
    const Ref<ppla> lost = deckA();
    const Ref<pconv> conv = filemod::Getpconv(entryWithFile(3), nullptr);
    EXPECT_THROW(lost->OpenFile(nullptr, nullptr, conv), platform::MissingObjectException);
    EXPECT_TRUE(lost->HasContent()) << "the steps done stay done";
    lost->Reset(false);
}
