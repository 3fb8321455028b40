/*
 * Keeps a player's tempo, pitch, BPM and parameters apart from the stretcher that uses them, so
 * that they outlive a mode switch. setModen destroys the old stretcher, builds and resets the new
 * one and hands it tempo and pitch; parameters are stored as atomics and reach it through
 * handParameters, which sends just what differs from the last value sent. The _wmut forms,
 * setTempo, setPitch, setBPM and setPlayer take the unit's mutex themselves, while setModen,
 * resetn and handParameters take none and rely on the caller for it.
 */
#include "tempo/tempomode.h"

#include "core/zeroedblock.h"
#include "eightband/eightweight.h"
#include "tempo/tempomode_stretcher.h"
#include "vorta.h"

std::atomic<int> debug_tempomodes_created{0};
double apgainsl_set = 0;
bool fadedPause_set = false;

tempoMode* newtempoMode(int sampleRate, int channels, int reserved, bool crossover)
{
    return new tempoMode(sampleRate, channels, reserved, crossover);
}

VORTA_API void tempoModeGlobalSetting(int what, float value)
{
    // The value is a fade time in seconds, turned into a gain step per frame at 44100 frames a
    // second: 0.5 gives 1 / 22050.
    if (what == 0)
        apgainsl_set = 1.0 / static_cast<double>(value * 44100.0f);
    else if (what == 1)
        fadedPause_set = value > 0;
}

int tempomode_debug_set(int what)
{
    if (what == 0) {
        debug_tempomodes_created = 0;
        ew_debug_set(0);
        debug_convs_set(0);
    }
    return 0;
}

int tempomode_debug_get(int what)
{
    switch (what) {
    case 0:
        return debug_tempomodes_created;
    case 1:
        return ew_debug_get(0);
    case 2:
        return debug_convs_get(0);
    default:
        return 0;
    }
}

tempoMode::tempoMode(int rate, int channelCount, int, bool withCrossover)
    : sampleRate(rate), channels(channelCount), crossover(withCrossover)
{
    ++debug_tempomodes_created;
    for (int r = 0; r < kRows; ++r) {
        for (int i = 0; i < kIntParams; ++i) {
            intParams[r][i].store(0, std::memory_order_relaxed);
            // Differs from the stored 0, so the first handParameters hands over even the zeros.
            sentIntParams[r][i] = -1;
        }
        for (int i = 0; i < kFloatParams; ++i) {
            floatParams[r][i].store(0, std::memory_order_relaxed);
            sentFloatParams[r][i] = -1;
        }
    }
    for (float& p : overrideParams)
        p = -1;
    mtx = newmut();
    alloc1(0);
    mode = -1;
}

tempoMode::~tempoMode()
{
    --debug_tempomodes_created;
    for (int c = 0; c < 2; ++c) {
        freethru(inBuf[c]);
        freethru(bypassRing[c]);
        freethru(fadeScratch[c]);
    }
    destroymut(mtx);
    delMode(mode);
}

void tempoMode::alloc1(int)
{
    if (allocated)
        return;
    for (int c = 0; c < 2; ++c) {
        inBuf[c] = zeroedFloats(kInBuf);
        // Without a crossover these pointers stay null.
        if (crossover) {
            bypassRing[c] = zeroedFloats(kRing);
            fadeScratch[c] = zeroedFloats(kRing);
        }
    }
    allocated = true;
}

void tempoMode::delMode(int)
{
    delete stretcher;
    stretcher = nullptr;
}

void tempoMode::setModen(int newMode, int)
{
    if (newMode == mode)
        return;
    // The render path reads mode without the lock, so it shows -1 until the new stretcher is
    // ready: a switch from 9 to 7 reads 9, -1, 7.
    mode = -1;
    delMode(mode);
    // Left at 1, this would make the resetn below return without resetting the new stretcher.
    resetDone = 0;
    if (newMode >= 0 && newMode < kModes)
        stretcher = newTempoStretcher(newMode, *this);
    // Must be set before resetn, handTempo and handPitch: they ask reaches, which compares with
    // this field because mode is still -1 here.
    stretcherMode_ = stretcher ? newMode : -1;
    // Forgetting what the old stretcher was sent makes the next handParameters send the whole set
    // to the new one.
    for (auto& row : sentIntParams)
        for (int& v : row)
            v = -1;
    bypassWritten = bypassWriteIdx = fadePos = bypassReadIdx = feedReadIdx = feedCount = fadeLength = 0;
    resetn(newMode, 0, 0);
    for (auto& row : sentFloatParams)
        for (float& v : row)
            v = -1;
    handTempo(newMode);
    handPitch(newMode);
    mode = stretcherMode_;
}

void tempoMode::setMode_wmut(int newMode, int)
{
    MutLock hold(mtx);
    setModen(newMode, 0);
}

void tempoMode::setParamI(int row, int index, int value)
{
    // An index outside the table is dropped. Relaxed order is enough, as handParameters compares
    // each value by itself.
    if (row >= 0 && row < kRows && index >= 0 && index < kIntParams)
        intParams[row][index].store(value, std::memory_order_relaxed);
}

void tempoMode::setParamF(int row, int index, float value)
{
    if (row >= 0 && row < kRows && index >= 0 && index < kFloatParams)
        floatParams[row][index].store(value, std::memory_order_relaxed);
}

bool tempoMode::reaches(int wanted) const
{
    return stretcher && (wanted == -1 || wanted == stretcherMode_);
}

void tempoMode::handTempo(int wanted)
{
    if (reaches(wanted))
        stretcher->setTempo(tempo);
}

void tempoMode::handPitch(int wanted)
{
    if (reaches(wanted))
        stretcher->setPitch(pitch);
}

void tempoMode::setTempo(float t, int wanted, int)
{
    MutLock hold(mtx);
    // Kept even when wanted names another mode and the call goes no further; the next switch hands
    // it over.
    tempo = t;
    handTempo(wanted);
}

void tempoMode::setPitch(float p, int wanted, int)
{
    MutLock hold(mtx);
    pitch = p;
    handPitch(wanted);
}

void tempoMode::setBPM(float b)
{
    MutLock hold(mtx);
    bpm = b;
    if (stretcher)
        stretcher->setBPM(b);
}

int tempoMode::latencyLocked() const
{
    return stretcher ? stretcher->latency() : 0;
}

int tempoMode::latency()
{
    MutLock hold(mtx);
    return latencyLocked();
}

int tempoMode::numSumParams() const
{
    // Rows past this count are neither handed over by handParameters nor compared by differs.
    return mode == 1 ? 3 : 1;
}

void tempoMode::setPlayer(BC* p, int wanted)
{
    MutLock hold(mtx);
    player = p;
    // Both -1 and -2 mean the current mode here, since reaches knows only -1.
    if (reaches(wanted == -2 ? -1 : wanted))
        stretcher->setPlayer(p);
}

void tempoMode::resetn(int wanted, int, int)
{
    if (resetDone == 1)
        return;
    if (reaches(wanted))
        stretcher->reset();
    resetDone = 1;
}

void tempoMode::reset_wmut(int wanted, int, int)
{
    MutLock hold(mtx);
    resetn(wanted, 0, 0);
}

bool tempoMode::idleOK() const
{
    switch (mode) {
    case 1:
    case 2:
    case 8:
    case 9:
    case 10:
        return true;
    default:
        // The remaining modes, and a unit without a stretcher, depend on integer parameter 19 of
        // row 0.
        return intParams[0][19].load(std::memory_order_relaxed) == 0;
    }
}

bool tempoMode::pauseDone() const
{
    // The application's mode change rebuilds the unit under its lock.
    MutLock hold(mtx);
    return resetDone == 1 || mode == -1 || pauseGain == 0;
}

bool tempoMode::differs(tempoMode* other, int wanted)
{
    // With -1 the other unit's mode is the one to match, and a unit that has no mode itself
    // reports no difference.
    if (wanted == -1) {
        if (mode == -1)
            return false;
        wanted = other->mode;
    }
    if (wanted != mode)
        return true;
    for (int r = 0; r < numSumParams(); ++r) {
        for (int i = 0; i < 20; ++i)
            if (intParams[r][i].load(std::memory_order_relaxed) != other->intParams[r][i].load(std::memory_order_relaxed))
                return true;
        for (int i = 0; i < kFloatParams; ++i)
            if (!(floatParams[r][i].load(std::memory_order_relaxed)
                  == other->floatParams[r][i].load(std::memory_order_relaxed)))
                return true;
    }
    return false;
}

void tempoMode::setFeed(feedFunction feed, void* context)
{
    MutLock hold(mtx);
    // Function and context change under one lock, so a pass cannot pair one with the other's
    // predecessor.
    feed_ = feed;
    feedContext_ = context;
}

// Needs a stretcher: the pointer is used without a check.
void tempoMode::handParameters()
{
    const int rows = numSumParams();
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < kIntParams; ++i) {
            const int v = intParams[r][i].load(std::memory_order_relaxed);
            if (v == sentIntParams[r][i])
                continue;
            sentIntParams[r][i] = v;
            if (v != -1)
                stretcher->setParamInt(r, i, v);
        }
        for (int i = 0; i < kFloatParams; ++i) {
            float v = floatParams[r][i].load(std::memory_order_relaxed);
            // An override wins over the stored value while it is set. Once it returns to -1, the
            // stored value differs from the one last sent and is handed over again.
            if (r == 0 && overrideParams[i] != -1)
                v = overrideParams[i];
            if (v == sentFloatParams[r][i])
                continue;
            // Recorded even for -1, which is itself never handed over: a value going 5, -1, 5 is
            // sent twice.
            sentFloatParams[r][i] = v;
            if (v != -1)
                stretcher->setParamFloat(r, i, v);
        }
    }
}
