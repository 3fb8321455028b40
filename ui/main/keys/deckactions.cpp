// The deck actions of keys and controller buttons: the deck lookup, the bend
// step and the dispatcher, which visits the fourteen deck indexes and runs
// on each the action the name gives it. The branches are in the
// deck*keys.cpp files beside this one, by kind.
#include "input/keys/deckkeys.h"

#include "base/values/keyshortcutcontainer.h"
#include "input/keys/decknames.h"
#include "input/midi/midimod.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/loops/looppanel.h"
#include "ui/decks/pitchkeys.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/keys/deckactions.h"
#include "ui/controls/nameis.h"
#include "ui/registry/mawra.h"

#include <array>

using platform::Ref;

namespace {

// Values of a shortcut's grouping that get a block of their own in playerkeys, ahead of the name
// chain.
constexpr std::int64_t loopKeysGroup = 19;
constexpr std::int64_t pitchKeysGroup = 9;
constexpr std::int64_t viewCrossfaderGroup = 26;

// The name chain after the loop keys, in its order of tests; the three
// filter names share one block, which tells them apart.
constexpr std::array<deckkeys::NamedBranch, 67> deckChain{{
    {"Playlist File Menu", deckkeys::playlistFileMenu},
    {"Ignore File Samplerate", deckkeys::ignoreFileSamplerate},
    {"Open as video", deckkeys::openAsVideo},
    {"back step a", deckkeys::backStep},
    {"forward step a", deckkeys::forwardStep},
    {"back step b", deckkeys::backStep},
    {"forward step b", deckkeys::forwardStep},
    {"back step c", deckkeys::backStep},
    {"forward step c", deckkeys::forwardStep},
    {"file start", deckkeys::fileStart},
    {"file end - v", deckkeys::fileEnd},
    {"save point", deckkeys::savePoint},
    {"song info", deckkeys::songInfo},
    {"Comment", deckkeys::comment},
    {"volume up", deckkeys::volumeUp},
    {"volume down", deckkeys::volumeDown},
    {"volume full", deckkeys::volumeFull},
    {"volume 0", deckkeys::volumeZero},
    {"Controller Scroll 1x/2.5x", deckkeys::scroll25},
    {"Controller Scroll 1x/5x", deckkeys::scroll50},
    {"Controller Scroll 1x/10x", deckkeys::scroll100},
    {"Controller Scroll 1x/20x", deckkeys::scroll200},
    {"gain up", deckkeys::gainUp},
    {"gain down", deckkeys::gainDown},
    {"Notes...", deckkeys::notesWindow},
    {"whole wave", deckkeys::wholeWave},
    {"Clear", deckkeys::clearDeck},
    {"add bookmark", deckkeys::addBookmark},
    {"delete bookmark", deckkeys::deleteBookmark},
    {"prev bookmark", deckkeys::prevBookmark},
    {"next bookmark", deckkeys::nextBookmark},
    {"add loop", deckkeys::addLoop},
    {"delete loop", deckkeys::deleteLoop},
    {"prev loop", deckkeys::prevLoop},
    {"next loop", deckkeys::nextLoop},
    {"play/pause", deckkeys::playPause},
    {"cue", deckkeys::cue},
    {"zoomwavein", deckkeys::zoomIn},
    {"zoomwaveout", deckkeys::zoomOut},
    {"brake", deckkeys::brake},
    {"filter lp", deckkeys::filterKeys},
    {"filter lp/hp", deckkeys::filterKeys},
    {"filter hp", deckkeys::filterKeys},
    {"backward", deckkeys::seekBackward},
    {"forward", deckkeys::seekForward},
    {"backward 2x", deckkeys::seekBackwardFast},
    {"forward 2x", deckkeys::seekForwardFast},
    {"temporeset", deckkeys::tempoReset},
    {"Tempo Modifier Btn 1", deckkeys::tempoModifier1},
    {"Tempo Modifier Btn 2", deckkeys::tempoModifier2},
    {"Tempo Modifier Btn 3", deckkeys::tempoModifier3},
    {" tempo preset 1", deckkeys::tempoPreset},
    {" tempo preset 2", deckkeys::tempoPreset},
    {" tempo preset 3", deckkeys::tempoPreset},
    {" tempo preset 4", deckkeys::tempoPreset},
    {" tempo preset 5", deckkeys::tempoPreset},
    {" tempo preset 6", deckkeys::tempoPreset},
    {" tempo preset 7", deckkeys::tempoPreset},
    {" tempo preset 8", deckkeys::tempoPreset},
    {" tempo preset 9", deckkeys::tempoPreset},
    {"temposync", deckkeys::tempoSync},
    {"Reverse", deckkeys::reversePlay},
    {"playlist up", deckkeys::playlistUp},
    {"playlist down", deckkeys::playlistDown},
    {"playlist load", deckkeys::playlistLoad},
    {"headphones", deckkeys::headphones},
    {"load", deckkeys::loadSelected},
}};

// A list has the keyboard focus, itself or through the host that shows it.
bool prelistenListFocused(const Ref<plistertsyd>& host, const Ref<songListsc>& list)
{
    // A null pointer counts as not focused, so either argument may be missing.
    return (host && host->HasFocus) || (list && list->HasFocus);
}

// The pitch-slider keys: the view and operation come from the record.
void pitchBlock(const QString& name, const Ref<KeyShortcutContainer>& record, const Ref<ppla>& deck)
{
    // Code -13 only flips the deck's trp10x between 1 and 10 and makes no pitch call; a value
    // other than 1 goes back to 1.
    const std::int64_t code = record->ind[2];
    if (code == -13) {
        deck->trp10x = deck->trp10x == 1 ? 10 : 1;
        return;
    }
    // With code -11 the record's view number is passed on as it is; with the other codes it counts
    // from 1, so 1 becomes view 0.
    const std::int64_t view = code == -11 ? record->ind[1] : record->ind[1] - 1;
    keybmod::playerkeyspitch(name, record, deck, view, code, -1.0, -2.0);
}

// The crossfader keys of decks C to G: their view's crossfader to the left
// end, the middle or the right end (ind(1) 0, 1, 2).
void viewCrossfaderBlock(const Ref<KeyShortcutContainer>& record, std::int64_t resolved)
{
    // The range keeps the subtraction below within entries 0 to 4: index 5 gives entry 0, index 9
    // gives entry 4.
    if (resolved < 5 || resolved > 9)
        return;
    const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(resolved - 5)];
    if (!view || !view->bm || !view->bm->slid[0])
        return;
    view->bm->slid[0]->value(double(record->ind[1]) * 0.5);
}

} // namespace

namespace keybmod {

// Finds the deck for a key index and reports in resolved the index it really stands for. Index 2
// is the selected deck: with SwitchDeckKeysv at 5, resolved becomes 5. The result can be null,
// which the callers here test for.
Ref<ppla> deckbykeyindex(std::int64_t index, std::int64_t& resolved)
{
    resolved = index == 2 ? mawra::SwitchDeckKeysv : index;
    // The lookup gets the index as asked for, not the resolved one. Only 13 goes on to the focus
    // tests, and index 2 gets there too while 13 is the selected deck.
    if (resolved != 13)
        return midiMod::deckByInd(index);
    // The order decides: focus on the first list wins over the second, and with neither focused
    // the last previewed deck is taken.
    if (prelistenListFocused(mawra::tlistview, mawra::tlist))
        return mainwindow::PreviewPlayer;
    if (prelistenListFocused(mawra::sublistview, mawra::sublist))
        return mawra::editorplayer;
    return mawra::pLastPreview;
}

// Handles the bend keys, the only deck actions here that also run on the further events of a held
// key.
void playerkeysRepeat(const QString& name, bool held, const Ref<KeyShortcutContainer>&)
{
    // Indexes 14 and 15 have no deck; the selected deck answers to "Deck
    // Selected" at its own index.
    for (std::int64_t slot = 0; slot <= 13; ++slot) {
        // The selected deck is visited at its own index, so taking slot 2 as well would bend it
        // twice per event.
        if (slot == 2)
            continue;
        std::int64_t resolved = slot;
        const Ref<ppla> deck = deckbykeyindex(slot, resolved);
        if (!deck)
            continue;
        const QString action = NoDeckString(name, slot, mawra::SwitchDeckKeysv == slot);
        const bool up = is(action, "bendup");
        if (!up && !is(action, "benddown"))
            continue;
        // A fresh press starts the bend from zero; a held event leaves the amount as it stands.
        // The direction, 0 for up and 1 for down, has to be set before Rate() is called.
        if (!held)
            deck->BendAmountValue = 0;
        deck->BendDirection = up ? 0 : 1;
        deck->Rate();
    }
}

// Bends run first, for fresh and held events alike; everything after them is for a fresh press
// only. Each slot with a deck then goes through the fades, the blocks of the key groups and the
// name chain, in that order.
void playerkeys(const QString& name, bool held, const Ref<KeyShortcutContainer>& shortcut, std::int64_t)
{
    playerkeysRepeat(name, held, shortcut);
    if (held)
        return;
    // An empty record stands in for a missing shortcut, so the code below can read its fields
    // without a null test.
    const Ref<KeyShortcutContainer> record = shortcut ? shortcut : platform::New<KeyShortcutContainer>();
    const std::int64_t group = record->grouping;
    for (std::int64_t slot = 0; slot <= 13; ++slot) {
        deckkeys::Pass pass;
        pass.slot = slot;
        pass.resolved = slot;
        // Replaces the index preset above when the slot is 2, so slot names the key's target and
        // resolved the deck behind it.
        pass.deck = deckbykeyindex(slot, pass.resolved);
        if (!pass.deck)
            continue;
        pass.alt = pass.deck->cont_bkalt.Get();
        pass.loop = pass.deck->cont_loop.Get();
        // Unlike in the bend pass, the selected deck answers to its name at slot 2 here, not at
        // its own index.
        pass.action = NoDeckString(name, slot, slot == 2);
        pass.record = record;
        deckkeys::fadeKeys(pass);
        if (group == loopKeysGroup) {
            // A true result ends the whole call, so the remaining slots are not visited.
            if (deckkeys::loopKeys(pass))
                return;
            // Moves the timer to 40 ticks from now, on each deck reached with a loop key, whether
            // or not the name chain then finds an action.
            if (pass.deck->Settingsp)
                pass.deck->Settingsp->loopviewtimer = platform::Ticks() + 40;
        }
        // Compared with slot, not resolved, so a record for index 2 means the selected deck. The
        // name chain is skipped for this slot only.
        if (group == pitchKeysGroup && record->ind[0] == slot) {
            pitchBlock(name, record, pass.deck);
            continue;
        }
        // Compared with resolved, so with deck 5 selected both slot 2 and slot 5 match a record
        // for 5 and set the same position. The name chain still follows.
        if (group == viewCrossfaderGroup && record->ind[0] == pass.resolved)
            viewCrossfaderBlock(record, pass.resolved);
        // Tested only now because the fades and the group blocks above do not depend on the action
        // being filled.
        if (pass.action.isEmpty())
            continue;
        for (const deckkeys::NamedBranch& row : deckChain) {
            // The first matching row wins, and the break leaves only the chain: later slots are
            // still tried with the same key name.
            if (is(pass.action, row.name)) {
                row.branch(pass);
                break;
            }
        }
    }
}

} // namespace keybmod
