// The automix hand-over of a sound system: which main deck plays the
// current entry, the per-block start of the next deck on the exact frame at
// which the current deck passes its mix-out point, offset play (one deck
// started when another passes a position), and the close-to-transition and
// transition-done evaluations the application polls.
//
// The calculations run in the mixer pass under M and take each deck's own
// mutex while they read or start it, never two at once: the two main decks
// swap roles, so holding both would take them in either order.

#include <algorithm>

#include "core/common76.h"
#include "core/stresample.h"
#include "deck/player.h"
#include "decode/conv.h"
#include "system/sys.h"
#include "system/transsample.h"

namespace {

constexpr int kCloseFrames = 132300; // three seconds at 44100 Hz
constexpr int kDoneMargin = 15000;

} // namespace

int overshootFrames(int position, int point, double step)
{
    return step > 0 ? std::max(0, static_cast<int>((position - point) / step)) : 0;
}

int deliveredPosition(const BC* deck)
{
    const int ahead = static_cast<int>(deck->overflowCount * deck->resamplingStep)
                      + (deck->resampler != nullptr ? deck->resampler->stored : 0);
    return deck->state_positiondisplay() - ahead;
}

int AmixOffsetCalculation(SC* sc, int frames)
{
    BC* current = sc->nowPlayingPlayer;
    BC* next = sc->nextPlayer;
    if (current == nullptr || next == nullptr)
        return 0;
    int mixOut, fadeIn, start;
    {
        MutLock hold(current->mtx);
        mixOut = current->mixOutPoint;
    }
    {
        MutLock hold(next->mtx);
        fadeIn = next->fadeInLength;
        start = next->nextStart;
    }
    if (mixOut == -1 || !current->playing() || !next->paused() || fadeIn == -1)
        return 0;
    // The current deck has rendered this block already. One without a
    // length counts as past the point.
    const int position = deliveredPosition(current);
    if (position <= mixOut && current->totalLength() > 0)
        return 0;
    const int overshoot = overshootFrames(position, mixOut, current->resamplingStep);

    next->clearloop();
    {
        MutLock hold(next->mtx);
        next->startedByTransition = true;
        next->_controls(1, start, 0, -1, 0.0f);
    }
    const int lead = frames - std::min(frames, overshoot);
    clearBuf(sc->deckBuf[sc->nextSlot], sc->busChannels, lead);
    next->automixGain = 0;

    // The recording marks the new track that fraction of the fade-in after
    // the start of the next deck.
    econv* recording = sc->outputRecorder;
    convs* reader = next->attachedReader;
    if (recording != nullptr && reader != nullptr && reader->decodedFile != nullptr) {
        const float at = static_cast<float>(lead)
                         + static_cast<float>(fadeIn) / static_cast<float>(next->fileRate)
                               * static_cast<float>(sc->outputRate) * recording->recStartValue;
        recording->recaddtrack(static_cast<int>(at), reader->decodedFile->callerHandle);
    }
    return lead;
}

int OffsetPlayCalculation(SC* sc, BC** pairSlots, int frames, int pair)
{
    const int targetIndex = sc->offsetTarget[pair];
    BC* target = pairSlots[targetIndex];
    BC* master = pairSlots[sc->offsetMaster[pair]];
    const int trigger = sc->offsetTrigger[pair];
    if (target == nullptr || master == nullptr || trigger == -1)
        return 0;
    int position;
    {
        MutLock hold(master->mtx);
        if (!master->playing())
            return 0;
        position = deliveredPosition(master);
    }
    MutLock hold(target->mtx);
    if (!target->paused() || position < trigger)
        return 0;
    int overshoot = overshootFrames(position, trigger, master->resamplingStep);
    int start = sc->offsetStart[pair];
    // A start further back than the block (a seek past the trigger) moves
    // the target's start on by the frames it missed.
    if (overshoot > frames) {
        start += overshoot - frames;
        overshoot = frames;
    }
    target->resetPlayback();
    target->_controls(1, start, 0, -1, 0.0f);
    const int lead = frames - overshoot;
    clearBuf(sc->deckBuf[targetIndex], sc->busChannels, lead);
    if (sc->offsetOneShot[pair])
        sc->offsetTrigger[pair] = -1;
    return lead;
}

int SC::setNowPlaying(int current)
{
    if (current != 0 && current != 1)
        return 0;
    MixHold hold(this);
    nowPlayingSlot = current;
    nextSlot = 1 - current;
    nowPlayingPlayer = mixSlots[current];
    nextPlayer = mixSlots[1 - current];
    transitionSampler->position = 0;
    transitionSampler->stopped = 1;
    return 0;
}

void SC::refreshNowPlaying()
{
    MixHold hold(this);
    nowPlayingPlayer = mixSlots[nowPlayingSlot];
    nextPlayer = mixSlots[nextSlot];
}

bool SC::setIsCloseToTransition(int)
{
    BC* d = nowPlayingPlayer;
    bool close = false;
    if (d != nullptr && d->fadeOutStart != -1 && d->mixOutPoint != -1 && !d->paused() && d->totalLength() > 0) {
        const int read = d->mrp();
        close = read >= d->fadeOutStart - kCloseFrames || read >= d->mixOutPoint - kCloseFrames;
    }
    closeToTransition = close;
    return close;
}

bool SC::isCloseToTransition(int)
{
    return closeToTransition;
}

bool SC::hasTrans(int)
{
    BC* current = nowPlayingPlayer;
    if (current == nullptr || current->fadeOutStart == -1)
        return false;
    return pauseAfterCurrentSong != 0 || nextPlayer == nullptr || nextPlayer->fadeInLength != -1;
}

bool SC::setTransitionDoneSub(int margin, int force)
{
    if (force == 0 && !hasTrans(0))
        return false;
    BC* current = nowPlayingPlayer;
    BC* next = nextPlayer;
    const double tail = floatSetting2;

    if (setting12 != 0) {
        // Single export: the item ends after the export length (its deck is
        // stopped there), or when the deck or its loop's tail has ended.
        if (current == nullptr)
            return false;
        econv* recording = outputRecorder;
        const double length = floatSetting1;
        const double recorded = recording != nullptr ? recording->recPositionSecs() : 0.0;
        if (length > 0) {
            if (recorded > length + 0.2 + tail)
                return true;
            if (current->playing() && recorded > length) {
                MutLock hold(current->mtx);
                current->controls_stop();
                current->bounceStop = 1;
            }
        }
        bool deckEnded = false;
        bool loopTailEnded = false;
        if (recording != nullptr) {
            if (recording->exportDeckStarted == 0)
                recording->exportDeckStarted = current->playingF() ? 1 : 0;
            if (recording->loopSilentSince == 0 && recording->exportDeckStarted != 0 && current->loopMuted())
                recording->loopSilentSince = recorded;
            else if (recording->loopSilentSince > 0)
                loopTailEnded = recorded - recording->loopSilentSince > tail + 0.05;
        }
        if (current->loopLength == 0)
            deckEnded = current->positionSecs()
                        > current->durationSecs() + tail * current->resamplingStep * current->appliedTempo;
        return deckEnded || loopTailEnded;
    }

    int m = margin;
    if (current != nullptr && current->tempoOn)
        m = std::max(m, current->tempoLatency);
    m = static_cast<int>(m + tail * outputRate);
    auto past = [&](BC* d) {
        return d->fadeOutStart != -1
               && (d->mrp() >= d->fadeOutStart + d->fadeOutLength + m || current->totalLength() <= 0);
    };

    bool done = false;
    if (current != nullptr && next != nullptr) {
        if (current->paused() && current->mrp() >= current->fadeOutStart && next->playing())
            return true;
        done = past(current);
        if (pauseAfterCurrentSong == 0) {
            done = done && next->playing()
                   && next->mrp() >= std::min(next->totalLength(), next->nextStart + next->fadeInLength + m);
            done = done && current->mixOutPoint != -1;
        }
        done = done && transitionSampler->finished();
    } else if (current != nullptr) {
        done = current->playing() && past(current) && transitionSampler->finished();
    }

    if (outputRecorder != nullptr && (next == nullptr || pauseAfterCurrentSong != 0) && hasTails())
        done = false;

    // A transition-sample deck that still sounds holds the transition open;
    // one that has sounded long enough is stopped.
    if (done && current != nullptr && !(bouncing && setting13 != 0)) {
        for (int i = 0; i < 2; ++i) {
            BC* sample = mixSlots[18 + i];
            if (sample == nullptr || current->sampleValues[i] == 0 || current->sampleStarts[i] == -1)
                continue;
            const int rate = sample->fileRate;
            const bool playing = sample->playing();
            if (playing
                && current->sampleValues[i] + sample->fadeOutLength / rate + 0.3
                       > sample->positionDispNoExtLat() / rate - sample->fadeInStart) {
                done = false;
            } else if (playing) {
                MutLock hold(sample->mtx);
                sample->controls_stop();
            }
        }
    }
    return done;
}

bool SC::setTransitionDone(int, int)
{
    transitionDoneFlag = setTransitionDoneSub(kDoneMargin, 0);
    return transitionDoneFlag;
}

bool SC::transitionDoneGet(int, int)
{
    return setTransitionDoneSub(kDoneMargin, 0);
}

bool SC::transitionDone(int, int)
{
    return transitionDoneFlag;
}

// ---------------------------------------------------------------- exports

VORTA_API int SoundSystem_SetNowPlaying(SC* sc, int current)
{
    return sc->setNowPlaying(current);
}

VORTA_API int SoundSystem_SetDeckStructure(SC* sc, int slot, BC* player)
{
    if (slot < 0 || slot >= SC::kSlots)
        return 0;
    sc->setPlayer(slot, player);
    // The current and next deck follow slots 0 and 1; a transition sample
    // that plays goes on (only swapping the roles rearms it).
    sc->refreshNowPlaying();
    return 0;
}

VORTA_API int SoundSystem_ClearDeckStructure(SC* sc, int slot)
{
    return SoundSystem_SetDeckStructure(sc, slot, nullptr);
}

VORTA_API int SoundSystem_SetTransitionPreviewStructure(SC* sc, int i, BC* player)
{
    if (i == 0 || i == 1)
        sc->setPlayer(i + 2, player);
    return 0;
}

VORTA_API int SoundSystem_ClearTransitionPreviewStructure(SC* sc, int i)
{
    return SoundSystem_SetTransitionPreviewStructure(sc, i, nullptr);
}

VORTA_API int SoundSystem_SetPreviewStructure(SC* sc, int i, BC* player)
{
    if (i >= 0 && i + 4 < SC::kSlots)
        sc->setPlayer(i + 4, player);
    return 0;
}

VORTA_API int SoundSystem_ClearPreviewStructure(SC* sc, int i)
{
    return SoundSystem_SetPreviewStructure(sc, i, nullptr);
}

VORTA_API void SoundSystem_SetPauseAfterCurrentSong(SC* sc, int mode)
{
    sc->pauseAfterCurrentSong = mode;
}

VORTA_API int SoundSystem_GetPauseAfterCurrentSong(SC* sc)
{
    return sc->pauseAfterCurrentSong;
}

VORTA_API bool SoundSystem_IsCloseToTransition(SC* sc)
{
    return sc->isCloseToTransition(0);
}

VORTA_API bool SoundSystem_TransitionDone(SC* sc)
{
    return sc->transitionDone(0, 0);
}

VORTA_API int SoundSystem_SetOffsetPlayParameters(SC* sc, int pair, int target, int trigger, int start,
                                                  bool oneShot)
{
    if ((pair != 0 && pair != 1) || (target != 0 && target != 1))
        return 0;
    MixHold hold(sc);
    sc->offsetTrigger[pair] = trigger;
    sc->offsetTarget[pair] = target;
    sc->offsetMaster[pair] = 1 - target;
    sc->offsetStart[pair] = start;
    sc->offsetOneShot[pair] = oneShot;
    return 0;
}

VORTA_API int SoundSystem_ClearOffsetPlayParameters(SC* sc, int pair)
{
    if (pair != 0 && pair != 1)
        return 0;
    MixHold hold(sc);
    sc->offsetTrigger[pair] = -1;
    sc->offsetTarget[pair] = 0;
    sc->offsetMaster[pair] = 1;
    sc->offsetStart[pair] = 0;
    return 0;
}
