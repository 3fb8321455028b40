// A dropped deck is freed: with its states, its engine setting block, its
// play log and its tempo-mode set-ups, whether it was detached first or
// not, while the entry it played (and the entry's own state) live on.
#include "decktest.h"

#include "model/decks/pplarecords.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodesetup.h"

using platform::Ref;
using platform::WeakRef;

namespace {

class DeckLifetime : public DeckTest {};

} // namespace

TEST_F(DeckLifetime, ADroppedDeckIsFreedWithWhatItOwns)
{
    for (const bool detached : {true, false}) {
        SCOPED_TRACE(detached ? "detached first" : "dropped as it is");
        const Ref<plit> entry = entryWithFile(7);
        WeakRef<ppla> deck;
        WeakRef<pplastate> defaultState, tempoState;
        WeakRef<pplaSettings> settings;
        WeakRef<plaLog> log;
        WeakRef<tempoModeSetup> tempoMode;
        {
            const Ref<ppla> made = loaded(deckA());
            made->Reset(false);
            made->OpenFile(platform::New<platform::FolderItem>(QStringLiteral("/x")), entry, nullptr);
            ASSERT_EQ(made->lastitem, entry);
            ASSERT_TRUE(entry->PlayerState);
            ASSERT_TRUE(entry->PlayerState->ap[0] == made || entry->PlayerState->ap[2] == made)
                << "the entry's state drives the deck";
            deck = made;
            defaultState = made->DefaultPlayerState;
            tempoState = made->tempostate;
            settings = made->Settingsp;
            log = made->plalogp;
            const Ref<tempoModeSetup> own = platform::New<tempoModeSetup>();
            made->DefaultPlayerState->tempomodeva[0] = own;
            tempoMode = own;
            made->Reset(false);
            if (detached)
                made->Destruct();
        }
        EXPECT_FALSE(deck) << "the deck outlived its last owner";
        EXPECT_FALSE(defaultState);
        EXPECT_FALSE(tempoState);
        EXPECT_FALSE(settings);
        EXPECT_FALSE(log);
        EXPECT_FALSE(tempoMode);
        // The entry and its state stay; the state no longer names a deck.
        ASSERT_TRUE(entry->PlayerState);
        for (const WeakRef<ppla>& link : entry->PlayerState->ap)
            EXPECT_TRUE(link == nullptr);
    }
}
