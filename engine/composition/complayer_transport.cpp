// Transport commands of a composition (play and pause, cue, stop, jumps),
// its positions and durations, and the background file that plays along.

#include <algorithm>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition/complayer_streaminfo.h"
#include "deck/player.h"
#include "effects/effchain.h"

// Carries out numbered transport commands on the composition's parts and works out where the
// composition stands. Parts come in pairs of halves: seeks act on the half that is current in its
// pair, while the stops go through both. The counter and repeatIndex a seek leaves in a half are
// what the position sums and the background cue read afterwards, so players and counters have to
// move together. An unknown command does nothing.
void compLayer::sub(int command)
{
    switch (command) {
    case 0:
        mutlo(mainLock);
        if (nParts > 0) {
            clPartAB* pair = parts[curPart];
            clPart* a = pair->parts[pair->current];
            a->setLayersActiveIfNot_wmut();
            a->playPause_wmut(false);
            pair->parts[1 - pair->current]->playPause_wmut(true);
        }
        // Comes after both halves have changed state, because it chooses between play and stop by
        // asking whether the current half is playing.
        bkFilePlayPauseAccordingTo();
        mutun(mainLock);
        break;
    case 1:
        mutlo(mainLock);
        mutun(mainLock);
        if (nParts > 0) {
            clPart* h = currentHalf(selPart);
            h->cue(0, 0, nullptr, true);
            h->fadeOutFX();
        }
        // The background file is placed from the current part's counters, while the cue above went
        // to the selected part.
        bkFileCueToPosition();
        break;
    case 2:
        if (nParts > 0)
            currentHalf(selPart)->cue(1, 0, nullptr, true);
        break;
    case 3: setCurPart(curPart, 0, 0); break;
    case 4: stopAll(); break;
    case 5: stopAllReset(); break;
    case 6: testLen(0); break;
    case 7: testLen(1); break;
    default: break;
    }
}

void compLayer::stopAll()
{
    MutLock hold(mainLock);
    // Both halves of each pair are cued, not just the current one, under a single hold of the main
    // lock.
    for (clPartAB* pair : parts)
        for (clPart* h : pair->parts) {
            h->cue_wmut(0, 0, nullptr, true, true);
            h->resetFXtails_wmut();
        }
}

void compLayer::stopAllReset()
{
    MutLock hold(mainLock);
    for (clPartAB* pair : parts)
        for (clPart* h : pair->parts) {
            h->cue_wmut(0, 0, nullptr, true, false);
            h->reset_wmut();
        }
    if (masterChain != nullptr)
        masterChain->reset();
}

namespace {

// Moves every layer of the half to composition frame pos of the part and
// starts a paused half there.
void seekHalf(clPart* h, int pos, int lastPlay)
{
    for (BC* player : h->players) {
        if (!clPlayerOpen(player))
            continue;
        // fadeInStart is in seconds and pos in frames, so only the first is multiplied by the file
        // rate. With fadeInStart 2, file rate 48000, rater 1 and pos 44100 the target is 96000 +
        // 44100 = 140100.
        const int target = static_cast<int>(player->fadeInStart * player->fileRate + pos * player->rater());
        MutLock hold(player->mtx);
        player->_controls(1, target, 0, -1, 0);
    }
    // Moves with the players, since totalPosition and bkFileCueToPosition take the place within
    // the part from this counter.
    h->counter = pos;
    if (lastPlay == 1)
        h->repeatIndex = h->nPlays;
    if (h->paused(0))
        h->playPause(false);
}

} // namespace

void compLayer::jump(float x, int lastPlay)
{
    MutLock hold(mainLock);
    if (nParts <= 0)
        return;
    clPart* h = currentHalf(curPart);
    // x is a fraction of the part's length: 0.25 of 441000 frames gives frame 110250. A negative x
    // lands on 0; there is no upper limit here.
    const int pos = std::max(0, static_cast<int>(static_cast<float>(h->lenFrames) * x));
    // Lock order is main lock, then part, then each player's own mutex inside seekHalf.
    h->partmutlo();
    seekHalf(h, pos, lastPlay);
    h->partmutun();
}

void compLayer::testLen(int lastPlay)
{
    MutLock hold(mainLock);
    if (nParts <= 0)
        return;
    clPart* h = currentHalf(curPart);
    // Starts 1.8 seconds before the end, 79380 frames at 44100; a shorter part starts at 0.
    const int pos = std::max(0, static_cast<int>(h->lenFrames - 1.8 * sampleRate));
    seekHalf(h, pos, lastPlay);
}

void compLayer::setFirstPlayingAsCurPart()
{
    for (int i = 0; i < nParts; ++i)
        if (currentHalf(i)->isPlayingAll(-1, 0))
            setCurPart(i, 0, 0);
}

// Looks in half 0 or 1 as asked, whichever of the two is current. Callers must expect nullptr when
// there is no such part or no valid layer selection.
BC* compLayer::selLayer(int which)
{
    if (nParts <= 0 || selPart >= nParts)
        return nullptr;
    clPart* h = half(selPart, which != 0 ? 1 : 0);
    if (h->selectedLayer < 0 || h->selectedLayer >= h->nLayers)
        return nullptr;
    return h->players[h->selectedLayer];
}

// Same lookup as selLayer but in the current part; a nonzero flag gives nullptr.
BC* compLayer::getBCHandle(int flag, int which)
{
    if (flag != 0 || nParts <= 0)
        return nullptr;
    clPart* h = half(curPart, which != 0 ? 1 : 0);
    if (h->selectedLayer < 0 || h->selectedLayer >= h->nLayers)
        return nullptr;
    return h->players[h->selectedLayer];
}

// ---- Positions -----------------------------------------------------------------------

int compLayer::totalPosition()
{
    float sum = 0;
    const int current = curPart;
    for (int i = 0; i < nParts && i <= current; ++i) {
        const clPart* h = currentHalf(i);
        if (h->disabled != 0)
            continue;
        if (i < current)
            sum += static_cast<float>(h->len()) * h->nPlays;
        else
            sum += static_cast<float>(h->len()) * h->repeatIndex + std::min(h->len(), h->counter);
    }
    return static_cast<int>(sum);
}

int compLayer::totalDuration()
{
    float sum = 0;
    const int n = nParts;
    for (int i = 0; i < n; ++i) {
        const clPart* h = currentHalf(i);
        if (h->disabled == 0)
            sum += static_cast<float>(h->len()) * h->nPlays;
    }
    // Only the last part's fade-out lengthens the total, and not when that part is disabled.
    if (n > 0 && currentHalf(n - 1)->disabled == 0)
        sum += currentHalf(n - 1)->fadeOutFrames;
    return static_cast<int>(sum);
}

float compLayer::totalPositionSecs()
{
    return static_cast<float>(totalPosition()) / sampleRate;
}

float compLayer::totalDurationSecs()
{
    return static_cast<float>(totalDuration()) / sampleRate;
}

// ---- Background file ----------------------------------------------------------------------

void compLayer::bkFileCueToPosition()
{
    BC* player = backgroundPlayer;
    if (player == nullptr || nParts <= 0 || !clPlayerOpen(player))
        return;
    const double rate = timelineRate;
    double secs = 0;
    for (int i = 0; i < curPart; ++i) {
        const clPart* h = currentHalf(i);
        secs += h->nPlays * static_cast<double>(h->lenFrames) / rate;
    }
    const clPart* cur = currentHalf(curPart);
    secs += cur->counter / rate + cur->repeatIndex * static_cast<double>(cur->lenFrames) / rate;
    // Here the sum is in seconds until the file rate turns it into frames: 32 seconds played,
    // fadeInStart 0.5, rater 1 and file rate 48000 give frame 1560000.
    const int target = static_cast<int>((player->fadeInStart + secs * player->rater()) * player->fileRate);
    MutLock hold(player->mtx);
    player->_controls(0, target, 0, -1, 0);
}

void compLayer::bkFilePlayPauseAccordingTo()
{
    bkFileCueToPosition();
    BC* player = backgroundPlayer;
    if (!clPlayerOpen(player))
        return;
    if (nParts > 0 && currentHalf(curPart)->isPlayingAll(-1, 0)) {
        player->controls_play();
    } else {
        MutLock hold(player->mtx);
        player->controls_stop();
    }
}
