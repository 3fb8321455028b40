// Keeping the two main decks in line with the head of the main playlist:
// the current entry on the now-playing deck, the next one on the other deck.
// Entries whose file failed are passed over (deckentries.h), so the mix goes
// on with the next entry that can play.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/thread.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/automix/automixparts.h"
#include "ui/main/automix/deckentries.h"

#include <unordered_map>

using platform::Ref;

namespace {

// An entry whose file is missing or cannot be opened fails every time; the
// mix tries each entry at most this often per call and then passes over it
// to the entries after it, so that a bad file can neither hold the main
// thread nor stop the mix. A later call (the next edit of the list, the
// next mode change) tries it again unless its file is marked failed.
constexpr int kAttemptsPerEntry = 2;

// The failed attempts of one call, per entry, and the entries given up on.
class Attempts {
public:
    // Counts a failure of the entry; once it may not be tried again it is
    // passed over for the rest of the call.
    void failed(const Ref<plit>& entry)
    {
        if (++counts_[entry.get()] >= kAttemptsPerEntry)
            passed_.insert(entry.get());
    }
    const automix::PassedEntries& passed() const { return passed_; }

private:
    std::unordered_map<const plit*, int> counts_;
    automix::PassedEntries passed_;
};

bool holds(const Ref<ppla>& deck, const Ref<plit>& entry) { return deck->TheItem == entry; }

bool sameLibrarySong(const Ref<plit>& a, const Ref<plit>& b)
{
    return a && b && a->oso->LibraryUniqueID == b->oso->LibraryUniqueID;
}

} // namespace

void maw::AutoLoad(bool)
{
    const Ref<maw> window = automix::builtWindow();
    if (!window)
        return;
    using automix::deck;

    if (!deck(0)->HasContent() && !deck(1)->HasContent() && Globals::NowPlaying != 0)
        Globals::NowPlayingSet(0);
    if (!Globals::mmoAS())
        return;
    automix::moveOnPastPlayedLast(*automix::mainList());

    // The now-playing deck: the current entry, unless it plays. A failed
    // load marks the file failed (or, tried too often, the entry is given
    // up for this call), so each round takes the next playable entry.
    Attempts attempts;
    for (;;) {
        const Ref<songListsc> list = automix::mainList();
        const std::int64_t now = Globals::NowPlaying;
        const std::int64_t at = automix::deckPositions(*list, attempts.passed()).now;
        if (at < 0) {
            if (!deck(now)->IsPlaying())
                window->ClearDeck(now, false);
            break;
        }
        if (deck(now)->IsPlaying())
            break;
        const Ref<plit> entry = list->AudioItemT(at, 0);
        if (holds(deck(now), entry))
            break;
        // One entry object is never loaded on both decks.
        if (holds(deck(Globals::otherdeck), entry))
            window->ClearDeck(Globals::otherdeck, false);
        if (window->LoadTrack(now, entry))
            break;
        if (Globals::MixMode() == 0)
            return;
        attempts.failed(entry);
    }

    // The other deck: the next playable entry after the current one, unless
    // it plays.
    Ref<plit> lastFailed;
    for (;;) {
        const Ref<songListsc> list = automix::mainList();
        const std::int64_t other = Globals::otherdeck;
        if (!deck(Globals::NowPlaying)->HasContent() || deck(other)->IsPlaying()) {
            if (deck(other)->HasContent() && list->ListCount() == 0)
                window->ClearDeck(other, false);
            return;
        }
        const std::int64_t at = automix::deckPositions(*list, attempts.passed()).next;
        if (at < 0) {
            window->ClearDeck(other, false);
            return;
        }
        const Ref<plit> entry = list->AudioItemT(at, 0);
        if (holds(deck(other), entry))
            return;
        if (window->LoadTrack(other, entry))
            return;
        if (Globals::MixMode() == 0)
            return;
        // The same song failing twice in a row ends the tries.
        if (sameLibrarySong(lastFailed, entry))
            return;
        attempts.failed(entry);
        lastFailed = entry;
    }
}

void maw::LoadNextTrack(std::int64_t deck)
{
    const bool current = deck == Globals::NowPlaying;
    // The entry that belongs on the deck, passing over failed ones.
    const auto position = [current](const automix::PassedEntries& passed) {
        const automix::DeckPositions at = automix::deckPositions(*automix::mainList(), passed);
        return current ? at.now : at.next;
    };
    const bool nothing = position({}) < 0;
    ClearDeck(deck, false);
    if (nothing)
        return;
    Attempts attempts;
    for (;;) {
        const std::int64_t at = position(attempts.passed());
        const Ref<plit> entry = at >= 0 ? automix::mainList()->AudioItemT(at, 0) : nullptr;
        if (!entry || LoadTrack(deck, entry) || Globals::MixMode() == 0)
            return;
        attempts.failed(entry);
        platform::YieldToNextThread();
    }
}

bool maw::NextItem(std::int64_t deck)
{
    const Ref<songListsc> list = automix::mainList();
    if (list->ListCount() < 1)
        return false;
    return deck == Globals::NowPlaying ? list->RemoveFirst(false) : list->RemoveSecond();
}

void maw::SetNowPlaying(std::int64_t deck) { Globals::NowPlayingSet(deck); }

void maw::SetDecktoAutomixAudible(std::int64_t deck)
{
    Globals::NowPlayingSet(deck);
    automix::setCrossfader(double(deck));
}
