// Transport of a deck player: every command ends in BC::_controls, which
// turns it into a fade of the current play item or a crossfade between two
// items that the render pass carries out once the new item has data. Also
// the brake, the state questions, the latency-corrected positions and the
// playback resets.

#include <algorithm>
#include <cmath>

#include "core/dcomp.h"
#include "deck/player.h"
#include "deck/playeritem.h"
#include "vorta.h"

// For play, position, itemLoop and reverseArg, -1 keeps the present value. A fadeSeconds of 0
// takes jumpFadeStep; a negative one gives a length that holds for stopping too, unless loops call
// for the short fades. mtx is to be held by the caller.
void BC::_controls(int play, int position, int itemLoop, int reverseArg, float fadeSeconds)
{
    bounceStop = 0;
    startedDirectly = false;
    const bool forced = fadeSeconds < 0;
    fadeSeconds = std::fabs(fadeSeconds);
    const float e = fadeSeconds != 0 ? static_cast<float>(1.0 / (static_cast<double>(fileRate) * fadeSeconds))
                                     : jumpFadeStep.load();
    // controls_brake depends on this: it starts playback first and sets its brake fields
    // afterwards, or they would be wiped here.
    if ((play != 0 || itemLoop > 0) && brakeLength != 0) {
        brakeLength = 0;
        brakeCounter = 0;
        braking = false;
    }
    const bool loops = (!current->starting && !current->stop && current->itemLoopLength != 0)
                       || (!previous->stop && previous->itemLoopLength != 0) || loopLength > 0 || reverseArg == 1;
    // Read before the item is chosen, since n can be current itself and setcurm changes which item
    // current is.
    const bool savedPlay = current->play;
    const int savedLoop = current->itemLoopLength;
    const int savedPosition = current->position;
    const bool savedReverse = reverse;
    const bool shortFades = itemLoop > 0 || loops;
    const double plainStep = play == 1 || forced ? e : playOutFadeStep;

    mplayeritem* n;
    bool crossfade = false;
    // With nothing in current, the item is reused and needs no partner to fade out.
    if (current->empty()) {
        n = current;
        n->fadeStep = shortFades ? shortFadeInStep : forced ? e : playInFadeStep;
    } else if (current->starting || current->shortRead) {
        // The item is still waiting to start, or is marked shortRead, so the new command takes it
        // over instead of starting another crossfade.
        n = current;
        if (shortFades)
            previous->fadeStep = n->fadeStep = shortFadeOutStep;
        else
            n->fadeStep = plainStep;
    } else {
        crossfade = true;
        const bool wasSettled = current->settled;
        mplayeritem* old;
        // A settled current steps back to previous and another item takes its place. An unsettled
        // one stays, and the command waits in spare until ReadInternalCopyRes moves on to it; a
        // further command before then overwrites the one waiting there.
        if (wasSettled) {
            setcurm(currentIndex + 1);
            n = current;
            old = previous;
        } else {
            n = spare;
            old = current;
        }
        if (shortFades) {
            n->fadeStep = old->fadeStep = shortFadeOutStep;
            if (!wasSettled)
                previous->fadeStep = shortFadeOutStep;
        } else {
            // The old item gets this step later, when ReadInternalCopyRes starts the crossfade.
            n->fadeStep = plainStep;
        }
        n->starting = true;
    }

    n->reverse = reverseArg == -1 ? savedReverse : reverseArg != 0;
    n->play = play == -1 ? savedPlay : play == 1;
    const int at = position == -1 ? savedPosition : position;
    n->position = at;
    if (!crossfade && n->play)
        silentAB_beforePlay(at);
    // The second modulo brings negative positions into range: -10 in a ring of 1000 gives 990.
    n->ringIndex = ((at % n->ringLength) + n->ringLength) % n->ringLength;
    n->waitCount = 0;
    n->startPosition = at;
    n->itemLoopLength = itemLoop == -1 ? savedLoop : itemLoop;
    n->fadeLevel = 0;
    n->stop = false;
    n->setk();
}

// Pass lock as false when mtx is already held. hardStop cuts previous and current off without a
// fade and drops resampled leftovers before the command is carried out.
void BC::controls(int play, int position, int itemLoop, int reverseArg, float fadeSeconds, bool lock, bool hardStop)
{
    if (lock)
        mutlo(mtx);
    if (hardStop) {
        previous->fadeLevel = 0;
        previous->play = false;
        previous->stop = true;
        current->fadeLevel = 0;
        current->play = false;
        resetResampler();
    }
    _controls(play, position, itemLoop, reverseArg, fadeSeconds);
    if (lock)
        mutun(mtx);
}

void BC::controls_play()
{
    MutLock hold(mtx);
    // A braking player does not count as playing, so play during a brake goes through and cancels
    // it.
    if (!state_playing(0))
        _controls(1, getPosition(), -1, -1, 0);
}

// Takes no lock, unlike controls_play, so the caller must hold mtx. During a brake it does
// nothing.
void BC::controls_stop()
{
    if (state_playing(0))
        _controls(0, getPosition(), -1, -1, 0);
}

// When paused, it starts playback and spins up from 0. When playing, it slows down, from the point
// reached if a spin-up is under way. When already braking, it turns round and speeds up again from
// where it is.
void BC::controls_brake(int frames)
{
    if (paused()) {
        _controls(1, getPosition(), -1, -1, 0);
        braking = false;
        brakeCounter = 0;
        brakeLength = frames;
    } else if (!braking) {
        brakeLength = frames;
        if (brakeCounter == 0)
            brakeCounter = frames;
        braking = true;
    } else {
        braking = false;
        brakeLength = frames;
    }
}

double BC::brakeFactor() const
{
    const int L = brakeLength;
    if (L <= 0)
        return 1;
    // The min covers a counter left over from a longer brake. With a counter of 14400 and a length
    // of 48000, x is 0.3 and the factor about 0.33.
    const double x = static_cast<double>(std::min(brakeCounter, L)) / L;
    double s;
    if (x < 0.1)
        s = 0.02 + std::pow(std::max(0.0, x - 0.02) / 0.1, 1.25) * 0.1;
    else if (x < 0.5)
        s = 0.1 + std::pow((x - 0.1) / 0.4, 0.8) * 0.4;
    else if (x < 0.7)
        s = 0.5 + std::pow((x - 0.5) / 0.19999999, 1.1) * 0.19999999;
    else if (x < 0.8)
        s = 0.7 + std::pow((x - 0.7) / 0.10000002, 1.5) * 0.10000002;
    else
        s = x;
    return std::max(0.02, s);
}

void BC::brakeAdvance(int n)
{
    if (braking) {
        if (brakeCounter > 0) {
            brakeCounter = std::max(0, brakeCounter - n);
            // braking stays true after this stop, so the factor remains at 0.02 during the
            // fade-out, and the test above keeps the stop from being sent twice.
            if (brakeCounter == 0)
                _controls(0, getPosition(), -1, -1, 0);
        }
    } else if (brakeLength > 0 && brakeCounter < brakeLength) {
        brakeCounter = std::min(brakeLength, brakeCounter + n);
    }
}

void BC::reverseMode(bool on)
{
    // Kept for later commands that pass -1; the items themselves turn at once, with no crossfade.
    reverse = on;
    for (mplayeritem* item : items)
        if (item != nullptr)
            item->reverse = on;
}

void BC::monoMode(bool on)
{
    monoOutput = on;
}

// ---- state questions -------------------------------------------------------

bool BC::paused() const
{
    for (const mplayeritem* item : items)
        if (item != nullptr && !item->empty())
            return false;
    return true;
}

bool BC::state_playing(int playOnly) const
{
    return current != nullptr && current->bplay(playOnly != 0) && !braking;
}

bool BC::state_playinga() const
{
    return current != nullptr && current->play;
}

bool BC::state_playinga2() const
{
    return current != nullptr && current->play && (spare->play || spare->stop);
}

bool BC::pausedDirect() const
{
    return !state_playinga2();
}

bool BC::playingF() const
{
    return current != nullptr && (current->play || current->fadeLevel > 0);
}

bool BC::state_playingf() const
{
    return current != nullptr && current->fadeLevel > 0;
}

// ---- positions -------------------------------------------------------------

int BC::getPosition() const
{
    if (current == nullptr)
        return 0;
    // A command waiting in spare already counts as the position, so that a following one builds on
    // it.
    if (spare->starting)
        return spare->startPosition;
    if (current->play)
        return current->position + current->waitCount;
    // When stopped, this is the place given by the stop command, not where the fade-out ran on to.
    return current->startPosition;
}

int BC::positionDispNoExtLat() const
{
    if (current == nullptr)
        return 0;
    if (spare->starting)
        return spare->startPosition;
    if (!current->play)
        return current->startPosition;
    if (tempoOn)
        return displayPosition;
    return current->position + current->waitCount;
}

void BC::positionDispSet()
{
    if (spare->starting)
        displayPosition = spare->startPosition;
    else if (current->play)
        displayPosition = current->position + current->waitCount - (tempoOn ? tempoLatency : 0);
    else
        displayPosition = current->startPosition;
}

int BC::state_positiondisplay() const
{
    const int p = positionDispNoExtLat();
    if (current == nullptr || spare->starting || !current->play)
        return p;
    int e = externalLatency;
    // External latency is in output frames and is turned into file frames: 480 at step 1 and tempo
    // 1.5 is 720. positionLatency was already converted when it was set.
    if (e >= 1)
        e = static_cast<int>(e * resamplingStep * appliedTempo);
    const int r = p - positionLatency - e;
    // Latency alone does not push the display below 0: 100 less 300 shows 0, while a position that
    // is itself negative is not held at 0.
    return p >= 0 && r < 0 ? 0 : r;
}

int BC::positionSecs() const
{
    return state_positiondisplay() / fileRate;
}

int BC::positionSecsTempo() const
{
    // At step 1 and tempo 1.25, 120 seconds of the file take 96.
    return static_cast<int>(positionSecs() / resamplingStep / appliedTempo);
}

double BC::outputTempoRate() const
{
    return resamplingStep * appliedTempo;
}

void BC::setPosLatency(int frames)
{
    positionLatency = static_cast<int>(frames * resamplingStep * appliedTempo);
}

void BC::posLatencyBSet(SC*, int frames)
{
    externalLatency = frames;
}

void BC::removePosLatency()
{
    for (mplayeritem* item : items) {
        item->fadeLevel = 0;
        item->play = false;
    }
    previous->stop = spare->stop = true;
    spare->starting = current->starting = false;
    tempoReset();
    resetFilters();
    resetResampler();
    // Counts the run-out after a pause as already over, so the next paused pass is silent at once.
    framesSincePause = pauseddelay_set;
    if (positionLatency != 0) {
        int p = std::max(0, positionDispNoExtLat() - positionLatency);
        p = std::max(p, static_cast<int>(fadeInStart * fileRate));
        // Cleared so that the shift is made once; a repeated call leaves the position alone.
        positionLatency = externalLatency = 0;
        _controls(0, p, -1, -1, 0);
    }
}

// ---- resets ----------------------------------------------------------------

void BC::resetPlayback()
{
    resetResampler();
    resetStretch();
    resetFilters();
    if (!plain && limiter != nullptr)
        limiter->reset();
}

void BC::resetPlaybackM()
{
    resetPlayback();
    current->reset();
    previous->reset();
    spare->reset();
    previous->stop = spare->stop = true;
}

void BC::resetPlay()
{
    // The flags are raised before the lock is taken, so a pass still running can see them, and the
    // loops are cleared again once it has ended.
    for (mplayeritem* item : items) {
        item->itemLoopLength = 0;
        item->starting = false;
        item->stop = true;
    }
    MutLock hold(mtx);
    for (mplayeritem* item : items) {
        item->itemLoopLength = 0;
        item->settled = true;
        item->play = false;
        item->fadeLevel = 0;
    }
    items[0]->stop = false;
    setcurm(0);
    resetPlayback();
}

void BC::resetPlayZero()
{
    for (mplayeritem* item : items) {
        item->itemLoopLength = 0;
        item->starting = false;
        item->stop = true;
    }
    mic.written = mic.read = mic.writeIndex = mic.readIndex = 0;
    MutLock hold(mtx);
    resetPlaybackM();
    // Beyond what resetPlay does, the items lose their position and fill mark and the player's
    // loop is removed; setcurm is not called, so the current item stays the same one.
    for (mplayeritem* item : items) {
        item->itemLoopLength = 0;
        item->position = item->startPosition = item->waitCount = 0;
        item->filledUpTo = 0;
        item->startOffset = 0;
        item->starting = false;
        item->stop = true;
    }
    loopLengthF = loopStartF = 0;
    loopStart = loopLength = 0;
    activeLoopLength = 0;
}

void BC::resettersB()
{
    if (plain || mic.ringLength <= 0)
        return;
    mic.read = mic.written;
    mic.readIndex = mic.written % mic.ringLength;
}

void BC::resetStretch()
{
    if (!plain)
        tempoReset();
}

void BC::resetter()
{
    displayPosition = 0;
    // spare is left alone, so a command waiting there survives.
    for (mplayeritem* item : {previous, current}) {
        item->fadeLevel = 0;
        item->play = false;
        item->stop = true;
    }
    current->starting = false;
    tempoReset();
    resetFilters();
    resetResampler();
}

// ---- exports ---------------------------------------------------------------

VORTA_API void player_controls(BC* player, int play, int position, int itemLoop, float fadeSeconds)
{
    player->controls(play, position, itemLoop, -1, fadeSeconds, true, false);
}

VORTA_API void player_controls_play(BC* player)
{
    player->controls_play();
    // Set last because _controls clears it.
    player->startedDirectly = true;
}

VORTA_API void player_controls_stop(BC* player)
{
    MutLock hold(player->mtx);
    player->controls_stop();
}

VORTA_API void player_brake(BC* player, int frames)
{
    MutLock hold(player->mtx);
    player->controls_brake(frames);
}

VORTA_API void SetReverse(BC* player, bool on)
{
    player->reverseMode(on);
}

VORTA_API bool player_state_playing(BC* player, int kind)
{
    if (kind == 0)
        return player->state_playing(0);
    if (kind == 4)
        return player->state_playing(1);
    return player->state_playinga2();
}

VORTA_API bool player_state_playinga(BC* player)
{
    return player->state_playinga2();
}

VORTA_API bool player_state_playingf(BC* player)
{
    return player->state_playingf();
}

VORTA_API int player_state_positiondisplay(BC* player)
{
    return player->state_positiondisplay();
}

VORTA_API void BC_resetPlay(BC* player)
{
    player->resetPlay();
}

VORTA_API void BC_resetPlayZero(BC* player)
{
    player->resetPlayZero();
}
