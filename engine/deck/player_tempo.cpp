// The deck player's tempo stage and every call it makes into its tempo-mode
// unit. The pass either reads plainly (bypass) or lets the unit render,
// pulling its input through BC::ReadInternal; the unit fades between the two
// when processing starts or stops being needed.

#include <algorithm>

#include "composition/complayer.h"
#include "deck/player.h"
#include "deck/playeritem.h"
#include "tempo/tempomode.h"

namespace {

// The pass reads plainly: the bypass side of the stage.
void readPlain(BC* player, float** dst)
{
    player->ReadInternal(dst, static_cast<unsigned>(player->passFrames), static_cast<int>(player->passOffset));
    // Has to be zero before positionDispSet, which subtracts it from the position shown.
    player->tempoLatency = 0;
    player->positionDispSet();
    if (!player->plain)
        player->resettersB();
}

} // namespace

void BC::tempoCreate(BCopenstruct* open)
{
    // A composition voice borrows its unit from the composition's pool (whose
    // units never crossfade), by rate, channels and stretch type.
    const bool pooled = open != nullptr && open->composition != nullptr;
    // Remembered because it decides how tempoRelease gives the unit back.
    poolOwner = pooled ? open->composition : nullptr;
    tempoUnit = pooled ? open->composition->tempomodelist_getUnit(static_cast<int>(outputRate), channels,
                                                                   open->stretchType)
                       : newtempoMode(static_cast<int>(outputRate), channels, 0, true);
    tempoUnit->setPlayer(this, -2);
    tempoUnit->setTempo(1.0f, -1, 0);
}

// A borrowed unit goes back to its pool and an own one is deleted. Both pointers end as null, so a
// second call does nothing and the other tempo calls skip the unit.
void BC::tempoRelease()
{
    if (poolOwner != nullptr)
        poolOwner->tempomodelist_returnUnit(tempoUnit);
    else
        delete tempoUnit;
    tempoUnit = nullptr;
    poolOwner = nullptr;
}

void BC::tempoReset()
{
    if (tempoUnit != nullptr)
        tempoUnit->reset_wmut(-1, 0, 0);
}

void BC::tempoSetBPM(double bpm)
{
    if (tempoUnit != nullptr)
        tempoUnit->setBPM(static_cast<float>(bpm));
}

// Without a unit nothing has to run out, so output may go idle.
bool BC::tempoPauseDone() const
{
    return tempoUnit == nullptr || tempoUnit->pauseDone();
}

void BC::tempoSetMode(int mode)
{
    if (tempoUnit != nullptr)
        tempoUnit->setMode_wmut(mode, 0);
}

void BC::tempoSetParamI(int row, int index, int value)
{
    if (tempoUnit != nullptr)
        tempoUnit->setParamI(row, index, value);
}

float BC::tempoSetParamF(int row, int index, float value)
{
    if (tempoUnit != nullptr)
        tempoUnit->setParamF(row, index, value);
    return value;
}

void BC::outputMakeTempo(float** dst)
{
    tempoMode* unit = tempoUnit;
    if (unit == nullptr) {
        readPlain(this, dst);
        return;
    }
    std::copy(effParams, effParams + kEffectParams, unit->overrideParams);
    // Paused while either item still has a loop set: the pass is then plain, whatever the tempo.
    const bool loopPauseNow = !current->play && (current->itemLoopLength != 0 || previous->itemLoopLength != 0);
    // True when the unit has nothing to change. An idle argument of true, taken from idleOK, makes
    // the unit needed even at tempo 1 and pitch 0.
    const auto unity = [&](float t, float p, bool idle) { return t == 1 && p == 0 && effTempo == -1 && !idle; };
    if (tempoOn) {
        const float wanted = lastsettempo();
        if (wanted != appliedTempo || pitch != appliedPitch || tempoIdle != unit->idleOK()) {
            if (!direct) {
                // The applied values are still those of the last pass here, which is why they are
                // updated only afterwards. Going from tempo 1 to 1.05 at pitch 0 fades into the
                // unit, and going back fades out of it; a player paused in the last pass skips the
                // fade.
                const bool wasNeeded = !unity(appliedTempo, appliedPitch, tempoIdle) && !loopPause;
                const bool needed = !unity(wanted, pitch, unit->idleOK()) && !loopPauseNow;
                if (needed && !wasNeeded && !wasPaused)
                    unit->initBypassToTempo(0);
                if (!needed && wasNeeded && !wasPaused)
                    unit->initTempoToBypass(0);
            }
            unit->setTempo(wanted, -1, 0);
            appliedTempo = wanted;
        }
        wasPaused = paused();
        tempoIdle = unit->idleOK();
        if (pitch != appliedPitch) {
            unit->setPitch(pitch, -1, 0);
            appliedPitch = pitch;
        }
    }
    bool plainPass = loopPauseNow || !tempoOn;
    // At unity the unit keeps rendering until its fade to bypass has ended; going to a plain read
    // earlier would break that fade off.
    if (tempoOn && !loopPauseNow)
        plainPass = !unit->tempoToBypassBusy(0) && unity(appliedTempo, appliedPitch, tempoIdle);
    loopPause = loopPauseNow;
    if (plainPass) {
        unit->setBypassOff(0);
        readPlain(this, dst);
        // resetDone keeps the reset from being repeated in each plain pass.
        if (!plain && unit->resetDone != 1)
            unit->reset_wmut(-1, 0, 0);
        return;
    }
    std::copy(effParams, effParams + kEffectParams, unit->overrideParams);
    unit->make(0, dst, static_cast<int>(passFrames), static_cast<int>(passOffset), pausedDirect(), false);
    // Read after make, so that the position shown uses this pass's latency.
    tempoLatency = unit->latency();
    positionDispSet();
}
