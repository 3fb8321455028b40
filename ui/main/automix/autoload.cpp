// Keeping the two main decks in line with the head of the main playlist:
// the current entry on the now-playing deck, the next one on the other deck.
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

#include <unordered_map>

using platform::Ref;

namespace {

// An entry whose file is missing or cannot be opened fails every time; the
// mix tries each entry at most this often per call and then leaves the deck
// empty, so that a bad file cannot hold the main thread. A later call (the
// next edit of the list, the next mode change) tries again.
constexpr int kAttemptsPerEntry = 2;

// The failed attempts of one call, per entry.
class Attempts {
public:
    // Counts a failure of the entry; whether it may be tried again.
    bool failedMayRetry(const Ref<plit>& entry) { return ++counts_[entry.get()] < kAttemptsPerEntry; }

private:
    std::unordered_map<const plit*, int> counts_;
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

    // The now-playing deck: the current entry, unless it plays.
    Attempts current;
    for (;;) {
        const Ref<songListsc> list = automix::mainList();
        const std::int64_t now = Globals::NowPlaying;
        if (list->ListCountAudioT() <= 0) {
            if (!deck(now)->IsPlaying())
                window->ClearDeck(now, false);
            break;
        }
        if (deck(now)->IsPlaying())
            break;
        const Ref<plit> entry = list->AudioItemT(0, 0);
        if (holds(deck(now), entry))
            break;
        // One entry object is never loaded on both decks.
        if (holds(deck(Globals::otherdeck), entry))
            window->ClearDeck(Globals::otherdeck, false);
        if (window->LoadTrack(now, entry))
            break;
        if (Globals::MixMode() == 0)
            return;
        if (!current.failedMayRetry(entry))
            break;
    }

    // The other deck: the next entry, unless it plays.
    Attempts next;
    Ref<plit> lastFailed;
    for (;;) {
        const Ref<songListsc> list = automix::mainList();
        const std::int64_t other = Globals::otherdeck;
        if (!deck(Globals::NowPlaying)->HasContent() || deck(other)->IsPlaying()) {
            if (deck(other)->HasContent() && list->ListCount() == 0)
                window->ClearDeck(other, false);
            return;
        }
        if (list->ListCountAudioT() <= 1) {
            window->ClearDeck(other, false);
            return;
        }
        const Ref<plit> entry = list->AudioItemT(1, 0);
        if (holds(deck(other), entry))
            return;
        if (window->LoadTrack(other, entry))
            return;
        if (Globals::MixMode() == 0)
            return;
        // The same song failing twice in a row ends the tries.
        if (sameLibrarySong(lastFailed, entry) || !next.failedMayRetry(entry))
            return;
        lastFailed = entry;
    }
}

void maw::LoadNextTrack(std::int64_t deck)
{
    const std::int64_t now = Globals::NowPlaying;
    const std::int64_t position = deck != now ? 1 : 0;
    const std::int64_t count = automix::mainList()->ListCountAudioT();
    const bool nothing = (count <= 1 && deck == Globals::otherdeck) || (count < 1 && deck == now);
    ClearDeck(deck, false);
    if (nothing)
        return;
    Attempts attempts;
    for (;;) {
        const Ref<plit> entry = automix::mainList()->AudioItemT(position, 0);
        if (!entry || LoadTrack(deck, entry) || Globals::MixMode() == 0 || !attempts.failedMayRetry(entry))
            return;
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
