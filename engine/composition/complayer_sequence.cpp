// Part sequencing: which parts sound in a block, the hand-over between the
// two halves of the current part (a repetition) and from the current part to
// the next, under the play, repeat and manual modes and while rendering.

#include <algorithm>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "deck/player.h"
#include "effects/effchain.h"

// A whole-composition render has to pass from part to part whatever the user's play mode, so it
// reports 1, the mode in which partsOutput moves on.
int compLayer::playMode() const
{
    if (rendering && renderModeSetting == 0)
        return 1;
    return playModeSetting;
}

// Modes 1 and 2 both render just the current part, so they count as one here. Code that depends on
// the different ending reads renderModeSetting itself.
int compLayer::renderMode() const
{
    return renderModeSetting == 2 ? 1 : renderModeSetting;
}

// Result 0 stops at the end, 1 repeats the part through its other half and 2 goes round the parts.
// A half with plays left answers 1 first: with nPlays 3, repeatIndex 0 and 1 repeat and 2 falls
// through. Passing null skips that and asks for the composition's mode alone.
int compLayer::repeatMode(const clPart* h) const
{
    if (h != nullptr && h->nPlays > 1 && h->repeatIndex < h->nPlays - 1 && (rendering || playModeSetting == 1))
        return 1;
    if (rendering) {
        int mode = renderMode() == 1 ? 1 : renderMode() == 0 ? (renderRepeats < 2 ? 0 : 2) : repeatModeSetting;
        // The last pass must not repeat: with renderRepeats 3, the mode drops to 0 once two passes
        // are done.
        if (renderRepeatsDone >= renderRepeats - 1)
            mode = 0;
        return mode;
    }
    // Going round a single enabled part is the same as repeating it, so the two halves take turns.
    if (repeatModeSetting == 2 && nPartsEnabled() <= 1)
        return 1;
    return repeatModeSetting;
}

int compLayer::nPartsEnabled() const
{
    int n = 0;
    for (const clPartAB* pair : parts)
        n += pair->parts[0]->disabled == 0 ? 1 : 0;
    return n;
}

bool compLayer::isPlayingAny(clPart* except)
{
    const int n = nParts;
    for (int i = 0; i < n; ++i) {
        clPart* h = currentHalf(i);
        if (h != except && h->isPlayingAny(-1, 1))
            return true;
    }
    return false;
}

// Taking outputLock waits for a block in progress, and a busy output counts as playing.
bool compLayer::isPlayingAnyFromSystem()
{
    MutLock hold(outputLock);
    return outputBusy != 0 || isPlayingAny(nullptr);
}

// Selects a part directly, or with index -1 moves by step under the repeat mode. The part being
// left is kept in prevPart, so partsOutput goes on rendering it while it fades.
void compLayer::setCurPart(int index, int step, int locked)
{
    prevPart = curPart.load();
    if (index != -1) {
        curPart = index;
    } else if (!(rendering && renderModeSetting != 0)) {
        const int mode = repeatMode(nullptr);
        const int n = nParts;
        if (n > 0 && mode == 0) {
            if (locked != 0)
                parts[curPart]->resetKeepFX();
            else
                parts[curPart]->resetKeepFXwmut();
            // At most n + 1 tries, so the search ends even when every part is disabled or empty.
            // Without repeat the index stops at the first or last part.
            for (int k = 0; k < n + 1; ++k) {
                curPart = std::min(n - 1, std::max(0, curPart + step));
                if (!currentHalf(curPart)->disabledOrZero())
                    break;
            }
        } else if (n > 0 && mode == 2) {
            for (int k = 0; k < n + 1; ++k) {
                const int from = curPart;
                // The remainder of a negative number is negative in C++, hence the second one:
                // step -1 from part 0 of 4 gives (-1 + 4) % 4 = 3.
                curPart = ((curPart + step) % n + n) % n;
                // An index that went down means the composition wrapped round, which completes one
                // pass of the render.
                if (rendering && renderModeSetting == 0 && curPart < from)
                    ++renderRepeatsDone;
                if (!currentHalf(curPart)->disabledOrZero())
                    break;
            }
        }
    } else {
        return;
    }
    writeCount = 0;
}

// Tells whether the coming block crosses the end of cur: at 88000 of 88200, a block of 512 passes
// it by 312.
bool compLayer::overOffset(clPart* next, clPart* cur, int frames) const
{
    return next != nullptr && cur->len() > 0 && cur->counterLat() + frames - cur->len() > 0;
}

// Runs after cur has rendered its block and starts next at the exact frame where cur ended. With
// length 88200 and counter 88512, over is 312, so next waits 512 - 312 = 200 frames. Returns 0
// both for no start and for a start at frame 0, so callers test whether next is paused.
int compLayer::testStartNext(clPart* next, clPart* cur, int frames, bool toNext)
{
    if (next == nullptr || cur->len() <= 0 || !next->paused(0))
        return 0;
    const int over = cur->counterLat() - cur->len();
    if (over <= 0)
        return 0;
    const int offset = std::max(0, frames - over);
    next->resetPlayers();
    if (toNext)
        next->cue(4, 0, nullptr, true);
    else
        next->cue(2, 0, cur, false);
    next->startDelay = offset;
    if (next->partChain != nullptr)
        next->partChain->initializeF();
    // The effects get the number of the play now beginning, wrapping to 0 after the last;
    // repeatIndex itself changes only in testThisDone.
    next->fxRepeatIndex = next->repeatIndex + 1 == next->nPlays ? 0 : next->repeatIndex + 1;
    next->activate(true);
    return offset;
}

int compLayer::testStartNext_wmut(clPart* next, clPart* cur, int frames, bool toNext)
{
    if (next == nullptr)
        return 0;
    lockHalves(next, cur);
    const int offset = testStartNext(next, cur, frames, toNext);
    unlockHalves(next, cur);
    return offset;
}

// Retires the current half once it has played its length and its fade-out, then either moves to
// the next part or hands over to the other half. It locks both halves itself, so it is called with
// them unlocked.
void compLayer::testThisDone(clPartAB* pair, bool advance)
{
    clPart* cur = pair->parts[pair->current];
    if (cur->lenFrames == 0)
        return;
    const bool lastPlay = cur->repeatIndex >= cur->nPlays - 1;
    int fadeOut = rendering && renderModeSetting == 2 && lastPlay ? 512 : static_cast<int>(cur->fadeOutFrames);
    // With length 88200 and a fade of 4410, live play ends after 92610 frames and a whole render
    // after 93122; mode 2 ends its last play after 89224.
    if (rendering)
        fadeOut += 512;
    const int over = cur->counterLat() - (cur->len() + fadeOut);
    clPart* first = pair->parts[0];
    clPart* second = pair->parts[1];
    lockHalves(first, second);
    if (over > 0) {
        if (cur->partChain != nullptr) {
            cur->partChain->fadeOut = 1;
            cur->partChain->tailCalc(2);
        }
        cur->removePosLatency(1);
        auto layerTailsStart = [&] {
            for (int i = 0; i < cur->nLayers; ++i) {
                if (cur->players[i] == nullptr)
                    continue;
                for (effChain* chain : cur->layers[i]->chains) {
                    if (chain == nullptr)
                        continue;
                    chain->fadeOut = 1;
                    if (layerTails)
                        chain->tailCalc(0);
                }
            }
        };
        if (advance) {
            // Step 0 stays on this part; it is called for the reset that setCurPart does when the
            // repeat mode is 0.
            setCurPart(-1, 0, 1);
            layerTailsStart();
            cur->cue(0, 0, nullptr, true);
            if (cur->partChain == nullptr || !cur->partChain->setTail())
                cur->resetKeepFX();
            for (clPart* h : pair->parts)
                h->repeatIndex = h->fxRepeatIndex = 0;
            // The move comes last, since the steps above still work on the part being left.
            setCurPart(-1, 1, 1);
        } else {
            int r = first->repeatIndex;
            cur->cue(0, 0, nullptr, true);
            layerTailsStart();
            if (manualMode != 0) {
                first->repeatIndex = second->repeatIndex = 0;
            } else {
                pair->switchAB();
                r = r >= cur->nPlays - 1 ? 0 : r + 1;
                // Both halves carry the same count, so it survives the switch: with nPlays 3 it
                // runs 0, 1, 2, 0.
                for (clPart* h : pair->parts)
                    h->repeatIndex = h->fxRepeatIndex = r;
                // Each hand-over counts as one repetition of a part render. Live play can raise
                // the count too, but renderStart sets it back to 0.
                if (repeatMode(nullptr) == 1)
                    ++renderRepeatsDone;
            }
        }
    }
    unlockHalves(first, second);
}

// Renders the parts that matter for this block and makes the hand-overs inside it. The current
// part goes first, so a next part started here still sounds in the same block, after its
// startDelay.
void compLayer::partsOutput(float** destination, int frames)
{
    const int n = nParts;
    if (n == 0)
        return;
    const int current = curPart;
    clPart* cur = currentHalf(current);
    clPart* next = nullptr;
    if (!(rendering && renderModeSetting != 0)) {
        for (int i = current + 1; i < n && next == nullptr; ++i)
            if (!currentHalf(i)->disabledOrZero())
                next = currentHalf(i);
        if (next == nullptr && repeatMode(nullptr) == 2)
            for (int i = 0; i < n && next == nullptr; ++i)
                if (!currentHalf(i)->disabledOrZero())
                    next = currentHalf(i);
        if (next == cur)
            next = nullptr;
    }
    bool first = true;
    // The current part first, then the others by index (index 0 takes the
    // current part's place). A half that is being given players (busy) is
    // left alone: busy does not come on while this block renders, so the
    // players of an idle half stay as they are until it ends.
    for (int k = 0; k < n; ++k) {
        // With 4 parts and part 2 current, the order is 2, 1, 0, 3.
        const int index = k == 0 ? current : (k == current ? 0 : k);
        clPartAB* pair = parts[index];
        clPart* a = pair->parts[pair->current];
        clPart* b = pair->parts[1 - pair->current];
        const bool processed = partCueMode != 0 || index == current || a == next || index == prevPart
                               || a->hasEffTails() || b->hasEffTails();
        if (!processed)
            continue;
        const bool idle = !a->busy && !b->busy;
        // While the end is not yet within reach, the other half is kept inactive and cued, ready
        // for testStartNext.
        if (idle && repeatMode(a) == 1 && !overOffset(b, a, frames)) {
            lockHalves(a, b);
            b->activate(false);
            a->activate(true);
            if (b->paused(0) && !b->cued)
                b->cue(0, 0, nullptr, false);
            unlockHalves(a, b);
        }
        a->isCurrent = true;
        a->outputW_wmut(destination, frames, 0, first);
        first = false;
        if (!idle)
            continue;
        if (manualMode != 0) {
            a->partmutlo();
            const bool all = a->isPlayingAll(-1, 0);
            a->partmutun();
            if (all)
                testThisDone(pair, false);
            continue;
        }
        // The other half is started before this one may be retired, so a repetition leaves no gap.
        // The locks are released first because testThisDone takes them again.
        if (repeatMode(a) == 1 && a->anyPlaying != 0) {
            lockHalves(a, b);
            testStartNext(b, a, frames, false);
            const bool started = !b->paused(0);
            unlockHalves(a, b);
            if (started)
                testThisDone(pair, false);
        }
        b->isCurrent = false;
        // The other half is rendered even when nothing repeats, so its fade and effect tails are
        // heard. The pointer was taken before any switch and still names the same half.
        b->outputW_wmut(destination, frames, 0, false);
        const bool lastPlay = a->nPlays == 1 || a->repeatIndex >= a->nPlays - 1;
        // The move on waits while the next part is given players.
        if ((playMode() == 1 || rendering) && repeatMode(nullptr) != 1 && index == current && lastPlay
            && a->allPlaying == 1 && !(next != nullptr && next->busy)) {
            // Until the end comes within this block, the next part is only cued; then it is
            // started, and this part retires once that has worked or when there is no next part.
            if (next != nullptr && !overOffset(next, cur, frames))
                next->cue_wmut(0, 0, nullptr, true, false);
            testStartNext_wmut(next, cur, frames, true);
            if (next == nullptr || !next->paused_wmut(0))
                testThisDone(pair, true);
        }
    }
}
