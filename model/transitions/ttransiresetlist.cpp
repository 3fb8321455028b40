/*
 * Walks the audio rows of a song list and has ttransiReset::set bring each hand-over up to date.
 * CheckUpdate turns due deadlines into passes. When a full or resumed pass meets a file that is
 * not decoded, update leaves that row in finishedList and arms timed[1], and the next resumed pass
 * goes on from there. Changes are gathered during the walk and reported once at its end, to the
 * list and to the main window.
 */
#include "model/transitions/ttransiresetlist.h"

#include "base/globals/globalsettings.h"
#include "model/lists/songlistsview.h"
#include "model/decks/mawradecks.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransireset.h"
#include "platform/clock.h"
#include "model/bridge/mainwindowrequests.h"

#include <algorithm>

using platform::Ref;

namespace {

// Rows beyond this one are never visited.
constexpr std::int64_t kLastRowCap = 90000;
// Ticks before a pass that met a file still decoding goes on.
constexpr std::int64_t kResumeDelay = 40;

// A next entry that is still decoding counts as a change too, although set computed nothing; a
// current entry that is still decoding does not.
bool handoverChanging(std::int64_t result)
{
    return result == ttransiReset::kApplied || result == ttransiReset::kRecomputed
           || result == ttransiReset::kNextNotReady;
}

// The other main deck is armed as the incoming side of the hand-over.
bool incomingArmed()
{
    const Ref<ppla> other = mawra::deckPlayer(Globals::otherdeck);
    return other && other->HasContent() && other->armedIncoming;
}

} // namespace

ttransiResetList::ttransiResetList(const Ref<songListsc>& list) : list(list), tt(platform::New<ttransiReset>()) {}

std::int64_t ttransiResetList::deadline(std::int64_t delay) { return std::max<std::int64_t>(1, platform::Ticks() + delay); }

bool ttransiResetList::due(std::int64_t deadline) { return deadline != 0 && platform::Ticks() - deadline >= 0; }

void ttransiResetList::timedReset(std::int64_t delay) { timed[0] = deadline(delay); }

void ttransiResetList::CheckUpdate()
{
    if (due(timed[0])) {
        // A deadline is cleared before its pass runs, because update may arm timed[1] again and
        // clearing it afterwards would lose the resumption.
        timed[0] = 0;
        update(kFull, nullptr);
    } else if (finishedList != -1 && due(timed[1])) {
        timed[1] = 0;
        update(kResume, nullptr);
    }
}

void ttransiResetList::update(std::int64_t kind, const Ref<fadtem>& templ)
{
    const bool manual = Globals::mmoMan();
    if (manual && kind != kNow)
        return;

    SongListsView& lists = songListsView();
    const Ref<songListsc> rows = list.Get();
    std::int64_t last = lists.audioCountT(rows) - 1;
    std::int64_t first = 0;
    std::int64_t bound = last;
    if (kind == kResume)
        first = std::max<std::int64_t>(0, finishedList);
    if (kind == kOne) {
        first = last = lists.audioNavi(rows);
        // bound lies one past the row so that the following row is still looked up as the next
        // entry; with bound equal to the row, next would be nil.
        bound = lists.audioNavi(rows) + 1;
    }
    // This comes after a resumed pass has read its starting row. If there are no rows to walk,
    // nothing stays pending.
    if (kind == kResume || kind == kFull)
        finishedList = -1;
    // bound is not capped: with 100000 rows the walk ends at row 90000, which still finds row
    // 90001 as its next entry.
    last = std::min(last, kLastRowCap);
    if (manual)
        first = last = 0;

    bool listChanged = false;
    bool handoverChanged = false;
    for (std::int64_t i = first; i <= last; ++i) {
        // The row is noted before the work, so leaving the loop early keeps the place to resume
        // from.
        if (kind == kResume || kind == kFull)
            finishedList = i;

        Ref<plit> current;
        Ref<plit> next;
        Ref<plit> owner;
        bool firstRow = false;
        if (manual) {
            // The hand-over between the two decks' entries.
            if (const Ref<ppla> playing = mawra::deckPlayer(Globals::NowPlaying))
                current = playing->TheItem;
            if (const Ref<ppla> other = mawra::deckPlayer(Globals::otherdeck))
                next = other->TheItem;
            firstRow = true;
        } else if (i == 0) {
            // The playing hand-over is left alone while the engine is about
            // to play it; one without an incoming deck (the list had ended,
            // entries were added since) is made and armed, or the last song
            // would play out and the mix stop.
            if (amo::IsCloseToTransition(nullptr) && incomingArmed())
                continue;
            firstRow = true;
        }
        if (Globals::mmoAS()) {
            current = lists.audioItemT(rows, i, 0);
            owner = lists.audioItemT(rows, i, 1);
            next = i < bound ? lists.audioItemT(rows, i + 1, 0) : nullptr;
        }

        std::int64_t result = 0;
        if (kind == kNow && firstRow) {
            // From the current position, with a working copy.
            const Ref<fadtem> working = (templ ? templ : MoreGlobals::DefaultFade())->Duplicate();
            // Mode 1 makes set skip the wait for decoding and anchor at the play position. It is
            // set on a duplicate, so the template passed in or the default one keeps its own mode.
            working->mode = 1;
            result = tt->set(current, next, owner, working);
            if (result == ttransiReset::kApplied) {
                listChanged = true;
                handoverChanged = true;
            }
            break;
        }
        result = tt->set(current, next, owner, templ);
        if (firstRow && handoverChanging(result))
            handoverChanged = true;

        if (lists.hasTransitionView()) {
            const std::int64_t target = i < bound ? finishedList + 1 : -1;
            const bool shown = result == ttransiReset::kApplied || result == ttransiReset::kRecomputed
                               || result == ttransiReset::kCurrentNotReady || result == ttransiReset::kNextNotReady;
            // At the navigation row the view is refreshed on every result but kKept, and on that
            // one too if its content is OK. An earlier row refreshes it only with OK content and a
            // finished result; later rows leave it alone.
            if (i == lists.audioNavi(rows)) {
                if (shown || lists.transitionViewContentOK())
                    lists.transitionViewSetView(target, 0);
            } else if (i < lists.audioNavi(rows) && lists.transitionViewContentOK()
                       && (result == ttransiReset::kApplied || result == ttransiReset::kRecomputed
                           || result == ttransiReset::kKept)) {
                lists.transitionViewSetView(target, 0);
            }
        }

        if (result == ttransiReset::kCurrentNotReady || result == ttransiReset::kNextNotReady) {
            timed[1] = deadline(kResumeDelay);
            break;
        }
        if (result == ttransiReset::kApplied || result == ttransiReset::kRecomputed)
            listChanged = true;
        // Reached only when the last row was ready; -1 keeps CheckUpdate from resuming a finished
        // pass even if timed[1] is still set.
        if (i == last)
            finishedList = -1;
    }

    if (listChanged)
        lists.timeEvent(rows, 0, 90);
    if (handoverChanged)
        mainwindow::requests().UpdTransPlay(kind);
    // set leaves its decoders bound when it answers not ready, so they are released here.
    tt->p1c = nullptr;
    tt->p2c = nullptr;
}
