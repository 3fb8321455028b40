// Settings of the deck players: the player-wide globals, the numbered
// setters, the direct setters of rate, gain, volume and tempo, and the
// settings block of a mixer slot.

#include <algorithm>
#include <cmath>

#include "deck/player.h"
#include "system/pplasetting.h"
#include "vorta.h"

VORTA_API void setBCGlobalSetting(int which, float value)
{
    if (which == 0) {
        playinf_set = std::clamp(value, 0.01f, 8.0f);
        playinf_set_m = 0.02f;
    } else if (which == 1) {
        // In frames, never below 16000: 0.1 gives 12800 and is raised, 1 gives 56000. It sets how
        // long outputMake goes on rendering after a pause.
        pauseddelay_set = std::max(16000, static_cast<int>(value * 48000 + 8000));
        playoutf_set = std::clamp(value, 0.01f, 8.0f);
        playoutf_set_m = 0.02f;
    }
}

// Only case 0 looks at index, and case 2 ignores value as well. No lock is taken here.
VORTA_API void BC_setIVal(BC* player, int which, int index, int value)
{
    switch (which) {
    case 0:
        if (index == 0 && !player->plain)
            player->tempoSetMode(value);
        break;
    case 1: player->channelMode = value; break;
    case 2: player->resetPlaybackM(); break;
    case 3: player->loopListMode = value; break;
    case 4: player->skipCount = value; break;
    case 5: player->noAutomixInReverse = value != 0; break;
    case 6: player->micInputSet(value != 0); break;
    // Milliseconds become file frames: 250 at 44100 gives 11025.
    case 7: player->mic.delay = static_cast<int>(value / 1000.0 * player->fileRate); break;
    default: break;
    }
}

VORTA_API void BC_setfval(BC* player, int which, float value)
{
    const double rate = player->fileRate;
    switch (which) {
    // Seconds become a fade step per frame: 0.01 at 44100 gives 1/441. _controls uses it when a
    // command names no fade length.
    case 0: player->jumpFadeStep = static_cast<float>(1.0 / (value * rate)); break;
    case 1: player->fileBPM = value; break;
    case 2: player->fadeInStart = value; break;
    case 3:
    case 4: player->gatePoint[which - 3] = value == -1 ? -1 : static_cast<int>(value * rate); break;
    // A value of 0 gives half a millisecond, 0.25 gives 0.2505 seconds and 1 gives 2.0005, so low
    // values are finely spaced.
    case 5: player->gateStep = 1.0 / ((0.0005 + 2 * std::pow(value, 1.5)) * rate); break;
    default: break;
    }
}

VORTA_API void SetRate(BC* player, float rate)
{
    player->targetRate = std::clamp(rate, 0.1f, 10.0f);
    // While playing, GetSampleRate glides to the target. A paused player may render nothing, so
    // rate and step are set here at once and the position getters use the new speed.
    if (player->paused()) {
        player->currentRate = player->targetRate;
        player->resamplingStep = player->GetSampleRate();
    }
}

VORTA_API void SetGain(BC* player, int, float gain)
{
    MutLock hold(player->mtx);
    player->gainTarget = gain;
    if (player->paused())
        player->gain = gain;
}

VORTA_API void SetVolume(BC* player, int, float volume)
{
    MutLock hold(player->mtx);
    // Below 1 a curve applies, so 0.5 becomes about 0.354; from 1 up the value is used as it is,
    // and both parts meet at 1.
    if (volume < 1)
        volume = std::pow(volume, 1.5f);
    player->volumeTarget = volume;
    if (player->paused())
        player->volume = volume;
}

// Stores the wishes only; outputMakeTempo compares them with the applied values in its next pass
// and hands changes to the unit.
VORTA_API void SetTempo(BC* player, bool on, float tempo, float pitch)
{
    player->tempoOn = on;
    player->tempo = tempo;
    player->pitch = pitch;
}

VORTA_API void SetBypass(BC* player, bool on)
{
    MutLock hold(player->mtx);
    player->bypass = on;
}

VORTA_API void BC_tempoMode_setParamI(BC* player, int unit, int row, int index, int value)
{
    if (!player->plain && unit == 0)
        player->tempoSetParamI(row, index, value);
}

VORTA_API float BC_tempoMode_setParamF(BC* player, int unit, int row, int index, float value)
{
    if (!player->plain && unit == 0)
        return player->tempoSetParamF(row, index, value);
    return value;
}

VORTA_API void Deck_SetReduced(BC* player, bool on)
{
    player->reduced = on;
}

VORTA_API void SetHasTransitionPreviewFilter(BC* player)
{
    player->transitionPreviewFilter = true;
}

VORTA_API void deck_setSampleStuff(BC* player, int which, float secondsFromEnd, float value)
{
    if (which != 0 && which != 1)
        return;
    // Negative seconds lie before the end: -2 at 44100 in 441000 frames gives 352800.
    player->sampleStarts[which] = static_cast<int>(player->duration() + secondsFromEnd * player->fileRate);
    player->sampleValues[which] = value;
}

VORTA_API void DeckSyncPlay(void) {}

VORTA_API unsigned FillWithZero(short* values, unsigned start, unsigned count)
{
    std::fill(values + start, values + start + count, static_cast<short>(0));
    return count;
}

// The caller owns the block and must hand it back to pplaSetting_delete.
VORTA_API pplaSetting* pplaSetting_new(void)
{
    return new pplaSetting;
}

VORTA_API void pplaSetting_delete(pplaSetting* block)
{
    delete block;
}

VORTA_API void pplaSetting_setfval(pplaSetting* block, int which, float value)
{
    if (which == 0) {
        // At most one side is lowered: 0 gives A 1 and B 0, 0.5 gives both 1, 0.75 gives A 0.5 and
        // B 1.
        block->gainATarget = 1 - (std::max(0.5f, value) - 0.5) * 2;
        block->gainBTarget = std::min(0.5f, value) * 2.0;
    } else if (which == 1) {
        block->gainCTarget = value;
    }
}

VORTA_API void pplaSetting_setival(pplaSetting* block, int which, int value)
{
    if (which == 0)
        block->limiterOn = value;
    else if (which == 1)
        block->switch2 = value;
}
