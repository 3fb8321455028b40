// Playback control of a part half: taking and returning players, filling and
// decoding ahead, cue, reset, play and pause, the playing tests, the
// periodic re-cue of waiting parts and the effect-tail operations.

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition/complayer_streaminfo.h"
#include "composition/compvocoder.h"
#include "deck/player.h"
#include "effects/effchain.h"
#include "vorta.h"

namespace {

// The player's start: its start offset in frames of its file.
int startFrame(const BC* player)
{
    // A start of 1.5 seconds at 44100 frames per second gives frame 66150; the cast drops any
    // fraction of a frame.
    return static_cast<int>(player->fadeInStart * player->fileRate);
}

// Moves an opened player, holding its mutex (its render runs on another
// thread); a player that was never opened has nothing to move.
void move(BC* player, bool play, int position, float fade = 0)
{
    if (!clPlayerOpen(player))
        return;
    MutLock hold(player->mtx);
    player->_controls(play ? 1 : 0, position, 0, -1, fade);
}

} // namespace

// ---- Resources ------------------------------------------------------------------

void clPart::isActiveForOutput(int which, int far)
{
    // Despite its name this answers nothing: it prepares the half for output, effect chains first,
    // then players, then the vocoder, so a layer gets its player only once its chains are set up.
    // The part chain is touched under fxLock, which hasEffTails also takes.
    if (partChain != nullptr) {
        MutLock hold(fxLock);
        partChain->createTypes(0, 0);
    }
    for (clLayer* layer : layers)
        for (effChain* chain : layer->chains)
            if (chain != nullptr)
                chain->createTypes(0, 0);
    setPlayers(false, which, far);
    // The allocated test keeps a repeated call from allocating the vocoder twice.
    if (vocoder != nullptr && !vocoder->allocated)
        vocoder->allocateWM(channels, owner->timelineRate);
}

void clPart::clearBuffers(int which)
{
    // Undoes isActiveForOutput. The last step returns the players, so the caller must already hold
    // partLock and keep block renders away, as releasePlayers does.
    if (partChain != nullptr)
        partChain->unallocTypes(0, 0);
    for (clLayer* layer : layers)
        for (effChain* chain : layer->chains)
            if (chain != nullptr)
                chain->unallocTypes(0, 0);
    if (vocoder != nullptr)
        vocoder->unallocateWM();
    setPlayers(true, which, 0);
}

void clPart::setBusy(bool on)
{
    // Only raising the flag needs outputLock. It is taken before partLock; code that needs both
    // must keep that order, or two threads could block each other for good.
    if (on && owner != nullptr) {
        // Under outputLock: no block render is between its look at busy and
        // its use of the players.
        MutLock output(owner->outputLock);
        MutLock hold(partLock);
        busy = true;
        return;
    }
    MutLock hold(partLock);
    busy = on;
}

void clPart::setPlayers(bool release, int which, int far)
{
    if (release) {
        // The caller holds partLock, and no block render touches the half:
        // it is busy, or the whole composition's output is.
        for (int i = 0; i < nLayers; ++i) {
            if (layers[i]->streamInfo == nullptr || players[i] == nullptr)
                continue;
            BC* player = players[i];
            // The slot is emptied before the player goes back, so it never points at a player the
            // owner may already have given to another layer.
            players[i] = nullptr;
            owner->returnPlayer(player, layers[i]->streamInfo, which);
        }
        return;
    }
    // Looks for an empty slot first, so a half that already has its players neither waits for
    // outputLock nor turns busy. Layers without stream info never need a player.
    bool wanted = false;
    for (int i = 0; i < nLayers; ++i)
        wanted = wanted || (layers[i]->streamInfo != nullptr && players[i] == nullptr);
    if (!wanted)
        return;
    setBusy(true);
    for (int i = 0; i < nLayers; ++i) {
        clStreamInfo* info = layers[i]->streamInfo;
        if (info == nullptr || players[i] != nullptr)
            continue;
        // Opened before it is shown: no other thread sees the player until
        // it is the layer's.
        BC* player = owner->getFreePlayer(info, which, far);
        // A null player is stored as it is: the layer stays empty, and the next call tries again
        // because its slot still counts as wanted.
        if (player != nullptr) {
            info->outputRate = owner->timelineRate;
            info->openFile(player, which, 0, owner);
            // It has produced no output yet: idle until a block renders it.
            player->silent = 1;
        }
        // partLock is held just for the slot change, so opening a file above does not hold up
        // threads waiting for that lock.
        MutLock hold(partLock);
        players[i] = player;
    }
    setBusy(false);
}

bool clPart::hasPlayers() const
{
    for (const BC* player : players)
        if (player != nullptr)
            return true;
    return false;
}

void clPart::releasePlayers(int which)
{
    // Without players the busy steps and their wait for outputLock are left out. setBusy stands
    // outside the partmutlo pair because it does its own locking.
    const bool had = hasPlayers();
    if (had)
        setBusy(true);
    partmutlo();
    // With resident at 0, fill and removePosLatency do nothing from here on.
    resident = 0;
    clearBuffers(which);
    partmutun();
    if (had)
        setBusy(false);
}

bool clPart::fill()
{
    if (resident != 1)
        return false;
    bool worked = false;
    // The loop goes on after a player has reported work, so one busy stream cannot keep the others
    // from being filled.
    for (BC* player : players)
        if (player != nullptr && player->fill(true))
            worked = true;
    return worked;
}

bool clPart::fill_wmut()
{
    // The fill pass and the memory pass exclude each other (fillLock).
    return busy ? false : fill();
}

int clPart::write()
{
    // A nonzero result does not stop the remaining layers; if several return one, the last is
    // reported.
    int result = 0;
    for (int i = 0; i < nLayers; ++i) {
        clStreamInfo* info = layers[i]->streamInfo;
        if (info == nullptr)
            continue;
        info->applyTempoMode(players[i]);
        const int r = info->write();
        if (r != 0)
            result = r;
    }
    return result;
}

void clPart::removePosLatency(int)
{
    if (resident != 1)
        return;
    for (BC* player : players)
        if (clPlayerOpen(player)) {
            MutLock hold(player->mtx);
            player->removePosLatency();
        }
}

// ---- Cue and reset ----------------------------------------------------------------

void clPart::cue(int mode, float fade, clPart* other, bool resetPasses)
{
    if (!owner->layerTails)
        fadeOutGain = 1;
    for (int i = 0; i < nLayers; ++i) {
        BC* player = players[i];
        if (!clPlayerOpen(player))
            continue;
        // Layers are paired by index. If the other half has 2 layers, layer index 2 of this one
        // gets no counterpart and, in modes other than 0, 1 and 4, stays stopped.
        BC* counterpart = other != nullptr && i < other->nLayers ? other->players[i] : nullptr;
        bool play;
        if (mode == 0)
            play = false;
        else if (mode == 1 || mode == 4)
            play = true;
        else
            play = clPlayerOpen(counterpart) && counterpart->playing();
        {
            // The lock ends with this block because move, called below, locks the same mutex
            // itself.
            MutLock hold(player->mtx);
            if (clPlayerOpen(counterpart))
                player->copyLoop(counterpart);
            player->loopListStart();
        }
        if (layers[i]->streamInfo != nullptr)
            layers[i]->streamInfo->setValues(player, 0, -1);
        move(player, play, startFrame(player), fade);
    }
    startDelay = 0;
    counter = 0;
    // Without resetPasses the pass counts survive, so a cue can return to the start without losing
    // them.
    if (resetPasses)
        repeatIndex = fxRepeatIndex = 0;
    cued = true;
}

void clPart::cue_wmut(int mode, float fade, clPart* other, bool resetPasses, bool unlessCued)
{
    partmutlo();
    // A half already cued is skipped only when unlessCued is set. A busy half is skipped in either
    // case, and its cued flag stays as it was.
    if (!(cued && unlessCued) && !busy)
        cue(mode, fade, other, resetPasses);
    partmutun();
}

void clPart::reset_wmut()
{
    // Goes further than resetKeepFX: it also resets the part chain, the players' playback state
    // and the layer chains. Unlike cue_wmut it does not look at busy.
    partmutlo();
    cued = false;
    cue(0, 0, nullptr, true);
    if (partChain != nullptr) {
        partChain->fadeOut = 0;
        partChain->reset();
    }
    resetPlayers();
    partmutun();
}

void clPart::resetKeepFX()
{
    cue(0, 0, nullptr, true);
}

void clPart::resetKeepFXwmut()
{
    partmutlo();
    resetKeepFX();
    partmutun();
}

void clPart::resetPlayers()
{
    for (int i = 0; i < nLayers; ++i) {
        BC* player = players[i];
        // A layer without an opened player is left out whole, its effect chains included.
        if (!clPlayerOpen(player))
            continue;
        {
            MutLock hold(player->mtx);
            player->resetPlaybackM();
        }
        for (effChain* chain : layers[i]->chains)
            if (chain != nullptr)
                chain->reset();
    }
}

void clPartAB::reset_wmut()
{
    // Each half locks and unlocks on its own, so for a moment the first half is reset and the
    // second is not.
    parts[0]->reset_wmut();
    parts[1]->reset_wmut();
}

void clPartAB::resetKeepFX()
{
    parts[0]->resetKeepFX();
    parts[1]->resetKeepFX();
}

void clPartAB::resetKeepFXwmut()
{
    parts[0]->resetKeepFXwmut();
    parts[1]->resetKeepFXwmut();
}

// ---- Play and pause ---------------------------------------------------------------

void clPart::playPause(bool stopOnly)
{
    allPlaying = -1;
    // With compskipmuted set, layers silenced by mute or by another layer's solo have no say in
    // whether the part counts as running, but the action chosen below still reaches their players.
    const bool anySolo = compskipmuted && nSolosGet() != 0;
    bool running = false, stopped = false;
    for (int i = 0; i < nLayers; ++i) {
        BC* player = players[i];
        if (player == nullptr)
            continue;
        const clLayer* layer = layers[i];
        if (compskipmuted && !(anySolo ? layer->solo : !layer->mute))
            continue;
        if (player->paused())
            stopped = true;
        else
            running = true;
    }
    if (running && !stopped) {
        for (BC* player : players)
            if (clPlayerOpen(player)) {
                MutLock hold(player->mtx);
                player->controls_stop();
            }
    } else if (running) {
        // Some layers run and some are stopped: all restart from their own start offsets, which
        // brings them back in step, and counter starts over with them.
        if (!stopOnly) {
            for (BC* player : players)
                if (clPlayerOpen(player))
                    move(player, true, startFrame(player));
            counter = 0;
        }
    } else if (!stopOnly) {
        // No counted layer runs, so each player goes on from where it stands, without a move to
        // its start.
        for (int i = 0; i < nLayers; ++i) {
            BC* player = players[i];
            if (!clPlayerOpen(player))
                continue;
            if (layers[i]->chains[0] != nullptr)
                layers[i]->chains[0]->reset();
            player->controls_play();
        }
    }
}

void clPart::playPause_wmut(bool stopOnly)
{
    partmutlo();
    playPause(stopOnly);
    partmutun();
}

void clPart::setLayersActiveIfNot_wmut()
{
    partmutlo();
    if (!busy)
        for (BC* player : players)
            if (player != nullptr)
                player->active = true;
    partmutun();
}

// ---- Playing tests ------------------------------------------------------------------

bool clPart::paused(int mode) const
{
    if (nLayers == 0)
        return true;
    const bool anySolo = nSolosGet() != 0;
    bool someStopped = false, someRunning = false;
    for (int i = 0; i < nLayers; ++i) {
        const BC* player = players[i];
        const clLayer* layer = layers[i];
        // A missing player counts as stopped even if its layer is skipped or silenced, because
        // this test comes first.
        if (player == nullptr) {
            someStopped = true;
            continue;
        }
        if (layer->skip || silenced(i, anySolo))
            continue;
        bool stopped = false;
        // An inactive player is stopped in both modes. Any mode other than 0 and 1 leaves stopped
        // false, so each layer that gets here counts as running.
        if (mode == 0)
            stopped = player->paused() || !player->active;
        else if (mode == 1)
            stopped = player->silent != 0 || !player->active;
        if (stopped)
            someStopped = true;
        else
            someRunning = true;
    }
    // If every layer was passed over, both flags are false and the part does not count as paused.
    return someStopped && !someRunning;
}

bool clPart::paused_wmut(int mode)
{
    partmutlo();
    const bool result = paused(mode);
    partmutun();
    return result;
}

bool clPart::isPlayingp(int how, int exclude, int rule, int test) const
{
    const bool solos = nSolosGet() != 0;
    int playing = 0, direct = 0, notPlaying = 0;
    for (int i = 0; i < nLayers; ++i) {
        const BC* player = players[i];
        const clLayer* layer = layers[i];
        if (player == nullptr)
            continue;
        // Rule 1 leaves out muted and non-solo layers whatever compskipmuted says. With
        // compskipmuted set, a layer both muted and soloed is left out under rules 0 and 1 but
        // still counts under other rules.
        const bool passOver = (solos && !layer->solo && rule == 1)
                              || (compskipmuted && rule == 0 && ((solos && !layer->solo) || layer->mute))
                              || (layer->mute && rule == 1) || i == exclude || layer->skip
                              || (compskipmuted && ((!solos && layer->mute) || (solos && !layer->solo)));
        if (passOver)
            continue;
        const bool plays = (test == 1 && player->playingF()) || (test == 0 && player->state_playinga());
        if (plays) {
            ++playing;
            if (player->startedDirectly)
                ++direct;
        } else {
            ++notPlaying;
        }
    }
    // All counted layers must play, and exactly one directly started layer makes the answer false:
    // of three playing layers, one started directly gives false, two give true.
    if (how == 0)
        return direct != 1 && playing > 0 && notPlaying == 0;
    if (how == 1)
        return playing > 0;
    return false;
}

// ---- Effect tails and periodic re-cue -------------------------------------------------

bool clPart::hasEffTails()
{
    MutLock hold(fxLock);
    return partChain != nullptr && partChain->tailRemaining > 0;
}

void clPart::resetFXtails()
{
    // Only raises a request on each layer's first chain; nothing is reset within this call, and
    // the part chain is not touched.
    for (clLayer* layer : layers)
        if (layer->chains[0] != nullptr)
            layer->chains[0]->resetRequested = 1;
}

void clPart::resetFXtails_wmut()
{
    partmutlo();
    resetFXtails();
    partmutun();
}

void clPart::fadeOutFX()
{
    if (partChain == nullptr)
        return;
    partChain->fadePos = effChain::kFadeLength;
    partChain->fadeOut = 1;
}

void clPart::autoCue()
{
    // Nine calls out of ten end here. The count also starts over when the play mode rules out the
    // work below.
    if (++autoCueTicks < 10)
        return;
    autoCueTicks = 0;
    if (owner->playModeSetting != 1)
        return;
    const BC* selected0 = owner->selLayer(0);
    const BC* selected1 = owner->selLayer(1);
    // Only paused players are moved, so nothing audible jumps. The two selected layers keep their
    // positions.
    for (BC* player : players)
        if (clPlayerOpen(player) && player->paused() && player != selected0 && player != selected1)
            move(player, false, startFrame(player));
}

// ---- Export ------------------------------------------------------------------------

VORTA_API int clPart_setLayerPlaPosition(clPart* part, int layer, int mode, float seconds)
{
    part->partmutlo();
    if (layer >= 0 && layer < part->nLayers) {
        BC* player = part->players[layer];
        // Mode 1 leaves a paused player alone; other modes start it. The position counts from the
        // start of the file, without the layer's start offset: 2.5 seconds at 44100 is frame
        // 110250.
        if (clPlayerOpen(player) && !(mode == 1 && player->paused()))
            move(player, true, static_cast<int>(seconds * player->fileRate));
    }
    part->partmutun();
    return 0;
}
