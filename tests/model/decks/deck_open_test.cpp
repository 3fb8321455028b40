// The deck object against the recording stand-in engine: its identity
// queries, what an empty deck answers, the teardown that detaches it, and
// opening an entry: the decoder instance, the players and their base
// settings, the mixer slot of each family, the outcomes short of a load, and
// the hold-off of marked songs on prelisten players.

#include "decktest.h"

#include <algorithm>

#include "base/settings/prefmo.h"
#include "model/lists/openfailed.h"
#include "base/settings/prefs.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplarecords.h"
#include "model/decks/pplastate.h"
#include "model/lists/plitli.h"
#include "platform/exceptions.h"

using platform::New;
using platform::Ref;

namespace {

// Each row builds a fresh deck from family, index and indd and compares the answers with fixed
// values. The family alone does not decide: deckalt at index 3 is a sample deck in mode 2 while
// index 2 is not, and an empty family becomes a transition preview only at indd 10 and 11.
TEST_F(DeckTest, IdentityQueriesFollowTheFamilyAndRoutingIndex)
{
    struct Case {
        const char* family;
        std::int64_t index, indd;
        bool ab, abOrCdefg;
        std::int64_t sampleManual, sampleAuto;
    };
    // The last two columns are isSmpDeck in mode 0 and in mode 2. The transitionsampleprelisten
    // row is the one that answers 1 in both, and it also counts as an A/B deck although its family
    // starts with deckalt.
    const Case cases[] = {
        {"main", 0, 0, true, true, 0, 0},
        {"main", 1, 1, true, true, 0, 0},
        {"", 0, 2, false, false, 0, 0},
        {"", 0, 10, false, false, 0, 0},
        {"", 0, 11, false, false, 0, 0},
        {"deckalt", 3, 0, false, true, 0, 1},
        {"deckalt", 2, 0, false, true, 0, 0},
        {"deckalt cue", 4, 0, false, false, 0, 1},
        {"none", 0, 0, false, false, 0, 0},
        {"deckalt transitionsampleprelisten", 1, 0, true, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.index) + " indd " + std::to_string(c.indd));
        const Ref<ppla> deck = makeDeck(QString::fromUtf8(c.family), c.index, c.indd);
        EXPECT_EQ(deck->DeckAB(), c.ab);
        EXPECT_EQ(deck->DeckAB_or_CDEFG(), c.abOrCdefg);
        Globals::MixModeValue = 0;
        EXPECT_EQ(deck->isSmpDeck(), c.sampleManual);
        // The mode is switched on the same deck without rebuilding it, so isSmpDeck has to read
        // the global at each call and not keep an answer from construction.
        Globals::MixModeValue = 2;
        EXPECT_EQ(deck->isSmpDeck(), c.sampleAuto);
        EXPECT_EQ(deck->isTransitionPreview, c.indd == 10 || c.indd == 11);
    }
}

// A deck that was only constructed must already own its state, tempo, fade, settings and log
// records, because the queries and transport calls below run on it without an entry or a player.
TEST_F(DeckTest, ConstructGivesTheDeckItsRecordsAndAnEmptyDeckAnswersNothing)
{
    const Ref<ppla> deck = deckA();
    ASSERT_TRUE(deck->DefaultPlayerState && deck->tempostate && deck->fadeinfop);
    // The settings and the log point back to the deck that owns them, so a record can reach its
    // deck without a lookup.
    EXPECT_EQ(deck->Settingsp->pla, deck);
    EXPECT_EQ(deck->plalogp->p, deck);
    EXPECT_EQ(deck->samplerate, 44100);
    EXPECT_EQ(deck->temprateadjust, 0.5);
    EXPECT_EQ(deck->connector, QStringLiteral("main"));

    EXPECT_FALSE(deck->HasContent());
    EXPECT_TRUE(deck->DoneOrEmpty());
    EXPECT_FALSE(deck->GetItem());
    EXPECT_FALSE(deck->oso());
    EXPECT_TRUE(deck->title().isEmpty());
    EXPECT_FALSE(deck->Decodecheckpoint());
    EXPECT_EQ(deck->Position(0), 0);
    // Without a player the two play-state queries still have to be opposites: not playing and
    // paused.
    EXPECT_FALSE(deck->IsPlaying());
    EXPECT_TRUE(deck->IsPaused());
    // Nothing of an empty deck reaches the engine.
    deck->Play();
    deck->Stop();
    deck->player_controls(true, 1, 0, 0);
    deck->resetPlay();
    // The filter takes engine calls by the start of their name, so "player_" covers the play, stop
    // and position calls together. An empty log means that the missing player stopped each of the
    // four calls above.
    EXPECT_EQ(VortaStandin::calls({"player_", "BC_", "SetReverse"}), Log{});
}

// The fixture's file lasts 10 s at 44100 Hz, which gives the 441000 samples in the expected
// player_create line. The player gets its decoder before it enters a mixer slot, since the engine
// may read from it as soon as it is registered.
TEST_F(DeckTest, OpeningDeckAGetsTheDecoderThenCreatesAttachesAndRegistersThePlayer)
{
    const Ref<ppla> deck = deckA();
    const Ref<plit> entry = entryWithFile(7);
    deck->OpenFile(New<platform::FolderItem>(QStringLiteral("/x")), entry, nullptr);
    ASSERT_TRUE(deck->HasContent());
    ASSERT_TRUE(deck->inspconv);
    BC* const player = deck->phan(0);
    const convs* reader = deck->inspconv->handle;
    // Five calls are one conv_create, one player_create, one BC_setConv and two slot
    // registrations, one on the main and one on the headphone system. A second decoder or player
    // would raise the count.
    EXPECT_EQ(callsOf({"conv_create", "player_create", "BC_setConv", "SoundSystem_SetDeckStructure"}).size(), 5u);
    const Log order = callsOf({"player_create", "BC_setConv", "SoundSystem_SetDeckStructure"});
    EXPECT_EQ(order, (Log{VortaStandin::line("player_create", 441000, 44100, 44100, false, false, false, 0),
                          VortaStandin::line("BC_setConv", player, reader),
                          VortaStandin::line("SoundSystem_SetDeckStructure", main, 0, player),
                          VortaStandin::line("SoundSystem_SetDeckStructure", cue, 0, player)}));
    const Log all = VortaStandin::calls();
    // Gives the index of the first log line with this start, or the log's size if there is none. A
    // missing conv_create would therefore fail the comparison below; a missing player_create is
    // caught by the exact order above.
    const auto at = [&](const std::string& start) {
        return std::find_if(all.begin(), all.end(), [&](const std::string& l) { return l.starts_with(start); }) -
               all.begin();
    };
    EXPECT_LT(at("conv_create("), at("player_create("));
    EXPECT_EQ(deck->TheItem, entry);
    EXPECT_EQ(deck->lastitem, entry);
    EXPECT_EQ(deck->samplerate, 44100);
    ASSERT_TRUE(deck->LoopInstance);
    EXPECT_EQ(raised, Log{"SongLoaded"});
    EXPECT_EQ(deck->title(), entry->Title(0));
    EXPECT_EQ(deck->oso(), entry->oso);
}

// Each row opens an entry and unloads it again, comparing both call sequences in full. Order
// counts as well as content: the deckalt cue family registers on the headphone system first but is
// cleared on the main system first.
TEST_F(DeckTest, EachFamilyRegistersItsPlayerInItsMixerSlotAndTheUnloadClearsThatSlotBeforeDeletingIt)
{
    // The tuples hold the engine function, the system and the slot number. Systems are written as
    // letters because the real pointers belong to the fixture and are put in when the expected
    // lines are built.
    struct Case {
        const char* family;
        std::int64_t index, indd, prelMain;
        bool cueSystem;
        // "m" the main system, "c" the headphone system; {} none.
        std::vector<std::tuple<const char*, const char*, int>> registered, cleared;
    };
    const char* deck = "SoundSystem_SetDeckStructure";
    const char* preview = "SoundSystem_SetPreviewStructure";
    const char* transition = "SoundSystem_SetTransitionPreviewStructure";
    const char* clearDeck = "SoundSystem_ClearDeckStructure";
    const char* clearPreview = "SoundSystem_ClearPreviewStructure";
    const char* clearTransition = "SoundSystem_ClearTransitionPreviewStructure";
    // Slots depend on family and index: index 2 takes slot 17 as deckalt and 22 as deckalt cue,
    // while indd 3 takes preview slot 1. With "prel main" at 1 a deckalt deck registers on the
    // main system only, yet the unload clears both systems. For indd 11 that setting chooses which
    // one system gets the player.
    const Case cases[] = {
        {"main", 0, 0, 0, true, {{deck, "m", 0}, {deck, "c", 0}}, {{clearDeck, "m", 0}, {clearDeck, "c", 0}}},
        {"main", 1, 1, 0, true, {{deck, "m", 1}, {deck, "c", 1}}, {{clearDeck, "m", 1}, {clearDeck, "c", 1}}},
        {"main", 1, 1, 0, false, {{deck, "m", 1}}, {{clearDeck, "m", 1}}},
        {"deckalt", 2, 0, 0, true, {{deck, "m", 17}, {deck, "c", 17}}, {{clearDeck, "m", 17}, {clearDeck, "c", 17}}},
        {"deckalt", 2, 0, 1, true, {{deck, "m", 17}}, {{clearDeck, "m", 17}, {clearDeck, "c", 17}}},
        {"deckalt cue", 2, 0, 0, true, {{deck, "c", 22}, {deck, "m", 22}}, {{clearDeck, "m", 22}, {clearDeck, "c", 22}}},
        {"deckalt transitionsampleprelisten", 1, 0, 0, true, {{deck, "c", 31}, {deck, "m", 31}},
         {{clearDeck, "m", 31}, {clearDeck, "c", 31}}},
        {"", 0, 11, 1, true, {{transition, "m", 1}}, {{clearTransition, "c", 1}, {clearTransition, "m", 1}}},
        {"", 0, 11, 0, true, {{transition, "c", 1}}, {{clearTransition, "c", 1}, {clearTransition, "m", 1}}},
        {"", 0, 3, 0, true, {{preview, "m", 1}, {preview, "c", 1}}, {{clearPreview, "m", 1}, {clearPreview, "c", 1}}},
        {"", 0, 3, 0, false, {{preview, "m", 1}}, {{clearPreview, "m", 1}}},
        {"none", 0, 0, 0, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.index) + " indd " + std::to_string(c.indd) +
                     " prel main " + std::to_string(c.prelMain) + (c.cueSystem ? "" : " without cue system"));
        Globals::Prefs->SetInt(QStringLiteral("prel main"), c.prelMain);
        // The flag and the system pointer change together, so a row without a headphone system has
        // neither. Both are set before the deck is made, as is the preference, so construction and
        // opening see the same setup.
        amo::CueSystemAvailable = c.cueSystem;
        amo::syshap[1] = c.cueSystem ? cue : nullptr;
        const Ref<ppla> d = makeDeck(QString::fromUtf8(c.family), c.index, c.indd);
        VortaStandin::clear();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
        d->OpenFile(New<platform::FolderItem>(QStringLiteral("/x")), entryWithFile(30), nullptr);
        BC* const player = d->phan(0);
        ASSERT_NE(player, nullptr);
        const auto lines = [&](const std::vector<std::tuple<const char*, const char*, int>>& calls, bool withPlayer) {
            Log out;
            for (const auto& [name, system, slot] : calls) {
                SC* const s = std::string(system) == "m" ? main : cue;
                out.push_back(withPlayer ? VortaStandin::line(name, s, slot, player) : VortaStandin::line(name, s, slot));
            }
            return out;
        };
        EXPECT_EQ(callsOf({deck, preview, transition}), lines(c.registered, true));
        // The registration ends with the player's BPM; the volume the deck
        // state sends afterwards is not the registration's.
        Log registration = VortaStandin::calls();
        // Cuts the log at the BPM line, the first setting 1 sent with 0. If that line were
        // missing, find would return the end, nothing would be cut, and volumes sent later would
        // show up in the comparison.
        registration.erase(std::find(registration.begin(), registration.end(),
                                     VortaStandin::line("BC_setfval", player, 1, 0.0f)),
                           registration.end());
        std::erase_if(registration, [](const std::string& l) { return !l.starts_with("SetVolume("); });
        // Players with indd 2 to 9 are previews: registration sends them one full volume, and
        // their deck state starts with gain 0.5 and volume 1. The transition preview at indd 11
        // gets no such volume.
        const bool previewPlayer = c.indd >= 2 && c.indd <= 9;
        EXPECT_EQ(registration, previewPlayer ? Log{VortaStandin::line("SetVolume", player, 0, 1.0f)} : Log{});
        if (previewPlayer) {
            EXPECT_EQ(d->pst()->gainval, 0.5);
            EXPECT_EQ(d->pst()->volumeval, 1);
        }
        EXPECT_EQ(callsOf({"SetHasTransitionPreviewFilter"}).size(), c.indd == 11 ? 1u : 0u);

        VortaStandin::clear();
        d->Reset(false);
        Log expected = lines(c.cleared, false);
        // The delete is appended last, so the exact comparison proves that each slot is emptied
        // before its player goes. A slot cleared later would leave the engine's threads reading a
        // deleted player.
        expected.push_back(VortaStandin::line("player_delete", player));
        EXPECT_EQ(callsOf({clearDeck, clearPreview, clearTransition, "player_delete"}), expected);
        EXPECT_FALSE(d->HasContent());
    }
}

TEST_F(DeckTest, BaseSettingsOfANewPlayer)
{
    struct Case {
        double reposition;
        float sent;
    };
    for (const Case c : {Case{0.01, 0.05f}, Case{0.2, 0.2f}}) {
        prefmo::repositionCrossfade = c.reposition;
        Globals::reducedmode = true;
        const Ref<ppla> deck = deckA();
        VortaStandin::clear();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
        deck->OpenFile(New<platform::FolderItem>(QStringLiteral("/x")), entryWithFile(4), nullptr);
        BC* const player = deck->phan(0);
        // Only the first value setting is compared, because the opening sends further ones, such
        // as the BPM, through the same function.
        EXPECT_EQ(callsOf({"BC_setfval"}).front(), VortaStandin::line("BC_setfval", player, 0, c.sent));
        EXPECT_EQ(callsOf({"Deck_SetReduced"}), Log{VortaStandin::line("Deck_SetReduced", player, true)});
        deck->Reset(false);
    }
    // The flag is global and outlives the deck, so it is put back for the tests that follow.
    Globals::reducedmode = false;
}

// On a prelisten player a song is held when its mark is greater than the setting. With setting 1,
// mark 2 is held and mark 1 plays; with setting 0 both are held; mark 0 never is. The last row
// repeats a held pair at indd 0, a main deck, and expects nothing.
TEST_F(DeckTest, MarkedSongsAreHeldOffOnPrelistenPlayersOnly)
{
    struct Case {
        std::int64_t setting, marked, indd;
        bool held;
    };
    const Case cases[] = {
        {1, 2, 3, true}, {1, 1, 3, false}, {0, 1, 3, true}, {0, 2, 3, true},
        {0, 0, 3, false}, {2, 2, 3, false}, {0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("marked as sounds " + std::to_string(c.setting) + ", song marked " + std::to_string(c.marked) +
                     ", indd " + std::to_string(c.indd));
        Globals::Prefs->SetInt(QStringLiteral("marked as sounds"), c.setting);
        const Ref<ppla> deck = makeDeck(c.indd == 0 ? QStringLiteral("main") : QString(), 0, c.indd);
        const Ref<plit> entry = entryWithFile(5);
        entry->oso->markedas = c.marked;
        VortaStandin::clear();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
        deck->OpenFile(New<platform::FolderItem>(QStringLiteral("/x")), entry, nullptr);
        // Integer setting 4 is the hold-off; the deck state sends others.
        const std::string setting4 = "BC_setIVal(" + VortaStandin::arg(deck->phan(0)) + ", 4,";
        Log sent = callsOf({"BC_setIVal"});
        std::erase_if(sent, [&](const std::string& l) { return !l.starts_with(setting4); });
        const Log holdOff{VortaStandin::line("BC_setIVal", deck->phan(0), 4, 0, 44100)};
        EXPECT_EQ(sent, c.held ? holdOff : Log{});
        deck->Reset(false);
    }
}

// The identifier is compared with the loaded song's, so a call for song 41 must leave the deck
// holding song 40 untouched. The single Resetted event shows that the first call did not even
// raise a reset.
TEST_F(DeckTest, ClearfileUnloadsOnlyTheSongOfThatIdentifier)
{
    const Ref<ppla> deck = loaded(deckA(), 40);
    deck->Clearfile(41);
    EXPECT_TRUE(deck->HasContent());
    deck->Clearfile(40);
    EXPECT_FALSE(deck->HasContent());
    EXPECT_EQ(raised, Log{"Resetted"});
}

// The limit is exclusive: 60 points written is not enough and 60.5 is. A finished decoder counts
// as reached whatever has been written, as the row with 0 points shows.
TEST_F(DeckTest, TheDecodeCheckpointIsReachedWhenDoneOrPastSixtyPoints)
{
    const Ref<ppla> deck = loaded(deckA());
    struct Case {
        bool done;
        double written;
        bool reached;
    };
    for (const Case c : {Case{false, 60, false}, Case{false, 60.5, true}, Case{true, 0, true}}) {
        VortaStandin::result("convs_done", c.done ? 1 : 0);
        VortaStandin::result("convs_dispbuf_curwrite", c.written);
        EXPECT_EQ(deck->Decodecheckpoint(), c.reached) << c.done << " " << c.written;
    }
    deck->Reset(false);
}

// Opening another entry on a loaded deck: the engine's fill and mix threads
// read the slot's player, and through it the decoder it was given, until the
// new player takes the slot. The old decoder goes only after that.
TEST_F(DeckTest, ReopeningALoadedDeckFreesTheOldDecoderOnlyOnceTheNewPlayerHoldsTheSlots)
{
    const Ref<ppla> deck = loaded(deckA(), 1);
    ASSERT_TRUE(deck->inspconv && deck->inspconv->handle);
    // The handle is kept as the text the log uses, taken before the reopening, because inspconv
    // then refers to the new decoder and the old handle is gone.
    const std::string oldHandle = VortaStandin::arg(deck->inspconv->handle);
    deck->OpenFile(New<platform::FolderItem>(QStringLiteral("/y")), entryWithFile(2), nullptr);
    ASSERT_TRUE(deck->inspconv && deck->inspconv->handle);
    const Log calls = callsOf({"conv_delete", "SoundSystem_SetDeckStructure"});
    const std::string freed = "conv_delete(" + oldHandle + ")";
    const auto deleted = std::find(calls.begin(), calls.end(), freed);
    ASSERT_NE(deleted, calls.end()) << "the old decoder is freed";
    // Searches from the back, since the new player is registered on more than one system and the
    // old decoder must outlast the last of these registrations, not just the first.
    const auto lastSlot = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& line) {
        return line.starts_with("SoundSystem_SetDeckStructure");
    });
    ASSERT_NE(lastSlot, calls.rend());
    // The right side turns the reverse iterator into a forward index. For the calls slot, slot,
    // delete the last slot is one step from the back, giving 3 - 1 - 1 = 1, and the delete at
    // index 2 lies after it.
    EXPECT_GT(deleted - calls.begin(), calls.rend() - lastSlot - 1) << "freed while a slot still held its player";
    deck->Reset(false);
}

TEST(VortaStandinHandles, ACallWithAFreedHandleIsRecorded)
{
    VortaStandin engine;
    BC* const player = VORTA(player_create)(0, 44100, 44100, false, false, false, 0);
    VORTA(player_state_playing)(player, 0);
    EXPECT_EQ(VortaStandin::freedUses(), Log{});
    VORTA(player_delete)(player);
    EXPECT_EQ(VortaStandin::freedUses(), Log{}) << "the freeing call is no use";
    VortaStandin::clear();
    VORTA(player_state_playing)(player, 0);
    // A second delete of the same player counts as a use, unlike the first, so a double free shows
    // up in the same list.
    VORTA(player_delete)(player);
    EXPECT_EQ(VortaStandin::freedUses(), (Log{VortaStandin::line("player_state_playing", player, 0),
                                             VortaStandin::line("player_delete", player)}));
    // These uses were made on purpose, so the list is emptied again and must then read as if none
    // had happened.
    VortaStandin::forgetFreedUses();
    EXPECT_EQ(VortaStandin::freedUses(), Log{});
}

} // namespace
