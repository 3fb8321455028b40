// The deck's play log: how much of the loaded track has been played forward,
// sampled at most every two seconds, and, when the deck unloads the track,
// whether that was enough for the play to count.
#include "model/decks/pplarecords.h"

#include "base/settings/loggingmodule.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "model/bridge/mainwindowrequests.h"

using platform::Ref;

namespace {

// Ticks between two samples (two seconds).
constexpr std::int64_t kSampleTicks = 120;

} // namespace

void plaLog::timer()
{
    const Ref<ppla> owner = p.Get();
    ppla& deck = *owner;
    if (platform::Ticks() - st <= kSampleTicks)
        return;
    if (deck.IsPlaying()) {
        if (lastpos == -1)
            lastpos = deck.Position(0);
        const double x = deck.Position(0);
        if (x < lastpos) {
            // A jump back counts nothing and takes nothing off.
            lastpos = x;
        } else if (x > lastpos) {
            totplayed += x - lastpos;
            lastpos = x;
            dat = platform::Date::Now();
        }
    } else {
        lastpos = -1;
    }
    st = platform::Ticks();
}

void plaLog::finish()
{
    const Ref<plit> entry = p.Get()->TheItem;
    const double need = (entry->Time(1) - entry->CuePoint(0)) * LoggingModule::LogPercentvalue * 0.8;
    if (totplayed > need) {
        entry->PlayCount(entry->PlayCount() + 1);
        entry->ModifiedInZembrio(true);
        if (!dat)
            dat = platform::Date::Now();
        mainwindow::requests().AddToRecentPlit(entry, *dat);
    }
    lastpos = -1;
    totplayed = 0;
}
