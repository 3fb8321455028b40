/*
 * Holds the settings of one stream as numbered integer and real parameters and passes them on to a
 * deck player. The exported setters mainly store values; they reach the player when setValues
 * runs, which openFile does once itself after opening the converter's decoded file. Nothing is
 * sent before that opening. Tempo, rate and pitch take their own way through setValues_TRP, which
 * turns them into ratios, and the BPM decides whether the stored tempo and rate are read as ratios
 * or as target BPMs.
 */
#include "composition/complayer_streaminfo.h"

#include <algorithm>
#include <cmath>

#include "composition/complayer.h"
#include "deck/player.h"
#include "deck/tripleq.h"
#include "decode/conv.h"
#include "tempo/tempomode.h"
#include "vorta.h"

namespace {

// The twelfth root of two, rounded: twelve such steps make a factor of about 2.
constexpr double kSemitone = 1.059463;

// The real and integer index lists do not overlap, so a value sent through the wrong setter is
// dropped and cannot change a parameter of the other kind.
bool isReal(int index)
{
    switch (index) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 8: case 9: case 10: case 11: case 12: case 13: case 16:
    case 17: case 18: case 19: case 20: case 21: case 22: case 28: case 29: case 30: case 32:
        return true;
    default:
        return false;
    }
}

bool isInteger(int index)
{
    switch (index) {
    case 5: case 7: case 14: case 23: case 24: case 25: case 26: case 27: case 31: case 33:
        return true;
    default:
        return false;
    }
}

} // namespace

bool clPlayerOpen(const BC* player)
{
    return player != nullptr && player->current != nullptr;
}

clStreamInfo::clStreamInfo()
{
    // The value -1 means no pending target. It has to be in place before the second loop, because
    // index 16 runs BPMSet, which looks at both.
    real[19] = real[22] = -1;
    for (int i = 0; i < kParams; ++i)
        setInt(i, 0);
    for (int i = 0; i < kParams; ++i)
        setDouble(i, 1.0);
}

void clStreamInfo::setInt(int index, int value)
{
    if (!isInteger(index))
        return;
    // Index 25 is also kept as a flag, which setValues_TRP reads.
    if (index == 25)
        pitchAsRate = value != 0;
    integer[index] = value;
}

void clStreamInfo::setDouble(int index, double value)
{
    if (!isReal(index))
        return;
    // The BPM is not simply stored, since a change of it also converts the tempo and rate targets.
    if (index == 16)
        BPMSet(value);
    else
        real[index] = value;
}

// Turns a target BPM into a ratio, with -1 for no target giving 1: 126 at a BPM of 120 is 1.05.
// The BPM must not be 0. tb is the inverse.
double clStreamInfo::tv(double x) const
{
    return x == -1 ? 1 : x / bpm;
}

double clStreamInfo::tb(double x) const
{
    return bpm * x;
}

// Without a target the stream's own BPM is used, which tv then turns into a ratio of 1.
double clStreamInfo::targetTempo() const
{
    return real[18] != -1 && real[18] != 0 ? real[18] : bpm;
}

double clStreamInfo::targetRate() const
{
    return real[21] != -1 && real[21] != 0 ? real[21] : bpm;
}

// While the BPM is 0 tempo and rate are ratios (17, 20); with a BPM they are
// target BPMs (18, 21). A pending target (19, 22) takes over once a BPM is set.
void clStreamInfo::BPMSet(double x)
{
    if (x == 0) {
        if (bpm != 0) {
            // The ratios are worked out while the old BPM is still there to divide by, so the
            // speed stays the same when the BPM is removed.
            real[17] = tv(real[18]);
            real[20] = tv(real[21]);
            real[18] = real[21] = -1;
        }
        bpm = 0;
        return;
    }
    // Read before bpm changes, so the ratio outlives a new BPM: a target of 126 at 120 is 1.05 and
    // becomes 105 when the BPM is set to 100.
    const double tempoRatio = bpm != 0 ? tv(real[18]) : real[17].load();
    const double rateRatio = bpm != 0 ? tv(real[21]) : real[20].load();
    bpm = x;
    real[17] = real[20] = 1;
    real[18] = tb(tempoRatio);
    real[21] = tb(rateRatio);
    // A pending target replaces the converted one and is then cleared, so it is used once.
    if (real[19] != -1) {
        real[18] = real[19];
        real[19] = -1;
    }
    if (real[22] != -1) {
        real[21] = real[22];
        real[22] = -1;
    }
}

// In these two modes the pitch is sent along with the tempo; in the others setValues_TRP builds it
// from rate and tempo.
bool clStreamInfo::tempomode_haspitch() const
{
    return integer[14] == 0 || integer[14] == 3;
}

// A BPM found in the decoded file replaces the present one; 0 means there is none to take.
void clStreamInfo::timer()
{
    if (converter == nullptr || converter->decodedFile == nullptr)
        return;
    const float detected = converter->decodedFile->bpm;
    if (detected != 0)
        BPMSet(detected);
}

int clStreamInfo::write()
{
    if (converter == nullptr || converter->decodedFile == nullptr)
        return 0;
    return converter->decodedFile->write(8192, -1);
}

// The opened flag is down while the player changes files, so settings are not pushed meanwhile. It
// must be up again before setValues, which otherwise returns at once.
bool clStreamInfo::openFile(BC* player, int half, int, compLayer* composition)
{
    if (player == nullptr || converter == nullptr || converter->decodedFile == nullptr)
        return false;
    opened = false;
    BCopenstruct open;
    open.reader = converter;
    open.outputRate = outputRate;
    open.composition = composition;
    open.stretchType = integer[14];
    player->openFile(&open);
    opened = true;
    setValues(player, 2, half);
    return true;
}

void clStreamInfo::setValues_TRP(BC* player, int)
{
    if (!opened)
        return;
    // A ratio of 0 counts as unset and becomes 1.
    double tempo = bpm != 0 ? tv(targetTempo()) : (real[17] == 0 ? 1 : real[17].load());
    double rate = bpm != 0 ? tv(targetRate()) : (real[20] == 0 ? 1 : real[20].load());
    // Corrects for differing sample rates: a 44100 file with an output rate of 48000 multiplies
    // the rate by about 1.088. An unknown file rate of 0 changes nothing.
    if (integer[26] != 0) {
        if (converter == nullptr)
            return;
        const int fileRate = converter->samplerate();
        if (fileRate != 0)
            rate *= static_cast<double>(outputRate) / fileRate;
    }
    // The pitch is stored in tenths of a semitone, so 35 means 3.5.
    const double semitones = integer[24] / 10.0;
    const double p = std::clamp(std::pow(kSemitone, semitones), 0.01, 4.0);
    double sent = 0;
    // Pitch is applied in one of three ways: as plain speed, by the stretcher itself, or as a
    // faster rate with the tempo lowered to match. In the last case +12 semitones give rate times
    // 2 and tempo times 0.5, so the duration stays.
    if (pitchAsRate) {
        rate *= p;
    } else if (tempomode_haspitch()) {
        sent = semitones;
    } else {
        rate *= p;
        tempo /= p;
    }
    rate = std::clamp(rate, 0.01, 30.0);
    tempo = std::clamp(tempo, 0.01, 30.0);
    if (clPlayerOpen(player)) {
        SetRate(player, static_cast<float>(rate));
        SetTempo(player, true, static_cast<float>(tempo), static_cast<float>(sent));
    }
}

// Pushes the whole set to the player. Mode 2 is the opening call, which also sets the tempo type,
// the start position and the loop.
void clStreamInfo::setValues(BC* player, int mode, int)
{
    if (!opened)
        return;
    timer();
    // A loop needs a length above 0; otherwise playback starts at parameter 13.
    const bool loop = integer[27] != 0 && real[29] > 0;
    const double start = loop ? real[28] : real[13];
    if (clPlayerOpen(player)) {
        // A player that is opening or paused takes band gains and pan at once.
        const bool immediate = mode == 2 || player->paused();
        if (player->equaliser != nullptr) {
            MutLock hold(player->mtx);
            player->equaliser->applyPrefs(false);
        }
        const double bands[4] = {real[0], real[1], real[2], real[32]};
        for (int band = 0; band < 4; ++band)
            SettripleqGain(player, band, false, immediate, static_cast<float>(bands[band]));
        // Squaring gives finer control at the low end: 0 gives 0.5, 0.5 gives 6.375 and 1 gives
        // 24.
        const float q = static_cast<float>(real[4] * real[4] * 23.5 + 0.5);
        // Parameter 5 picks the filter: 0 low-pass, 1 high-pass, and another value turns both off.
        SetLowpassParameters(player, integer[5] == 0, static_cast<float>(real[3]), q);
        SetHighpassParameters(player, integer[5] == 1, static_cast<float>(real[3]), q);
        const double g6 = real[6];
        // The upper half of the control rises twice as fast: 0.5 sends a gain of 1.5, 0.75 sends 3
        // and 1 sends 4.5.
        const double g = g6 <= 0.5 ? g6 : 0.5 + 2 * (g6 - 0.5);
        SetGain(player, 0, static_cast<float>(3 * g));
        SetDeckPan(player, immediate, static_cast<float>(real[8]));
        BC_setfval(player, 3, static_cast<float>(real[9]));
        BC_setfval(player, 4, static_cast<float>(real[10]));
        BC_setfval(player, 5, static_cast<float>(real[11]));
        // Muting sends volume 0 but keeps the stored volume for later.
        SetVolume(player, 0, integer[7] == 1 ? 0.0f : static_cast<float>(real[12]));
        BC_setfval(player, 2, static_cast<float>(start));
        for (int row = 0; row < kTempoRows; ++row) {
            for (int i = 0; i < kTempoInts; ++i)
                BC_tempoMode_setParamI(player, 0, row, i, tempoInt[row][i]);
            for (int i = 0; i < kTempoReals; ++i)
                BC_tempoMode_setParamF(player, 0, row, i, static_cast<float>(tempoReal[row][i]));
        }
        // A type change builds a stretcher: only where allocation is allowed
        // (opening here; otherwise the write pass, applyTempoMode).
        if (mode == 2)
            BC_setIVal(player, 0, 0, integer[14]);
        player_controls_autogain(player, true);
        BC_setfval(player, 0, 0.2f);
        player_loopParam(player, 0, static_cast<float>(real[30]));
        player_loopParam(player, 1, 0);
        player->reverseMode(integer[31] != 0);
        player->monoMode(integer[33] != 0);
    }
    setValues_TRP(player, 0);
    // Seeking happens only on opening, so later setting changes do not move the playback position.
    // Positions are seconds times the file's rate: 2.5 at 44100 is frame 110250.
    if (mode == 2 && clPlayerOpen(player)) {
        const int rate = player->fileRate;
        {
            MutLock hold(player->mtx);
            player->_controls(0, static_cast<int>(start * rate), 0, -1, 0);
        }
        if (loop)
            player_loopin(player, static_cast<int>(real[28] * rate), 1,
                          static_cast<float>(std::max(1, static_cast<int>(real[29] * rate))),
                          static_cast<float>(real[30]));
    }
}

// Does the type change that setValues leaves out after opening. It acts only when the type
// differs, so repeated calls do not rebuild the stretcher.
void clStreamInfo::applyTempoMode(BC* player) const
{
    if (!opened || !clPlayerOpen(player) || player->tempoUnit == nullptr)
        return;
    if (player->tempoUnit->mode != integer[14])
        BC_setIVal(player, 0, 0, integer[14]);
}

// ---- Exports ----------------------------------------------------------------

VORTA_API clStreamInfo* clStreamInfo_Create(void)
{
    return new clStreamInfo;
}

VORTA_API int clStreamInfo_Delete(clStreamInfo* info)
{
    delete info;
    return 0;
}

VORTA_API int clStreamInfo_SetConverter(clStreamInfo* info, convs* reader)
{
    info->converter = reader;
    return 0;
}

VORTA_API convs* clStreamInfo_getConvHandle(clStreamInfo* info)
{
    return info->converter;
}

VORTA_API int clStreamInfo_SetParam_Int(clStreamInfo* info, int index, int value)
{
    info->setInt(index, value);
    return 0;
}

VORTA_API int clStreamInfo_SetParam_Double(clStreamInfo* info, int index, double value)
{
    info->setDouble(index, value);
    return 0;
}

VORTA_API int clStreamInfo_SetParam_TempoMode_Double(clStreamInfo* info, int row, int index, double value)
{
    // A row or index out of range is ignored, and the caller still gets 0.
    if (row >= 0 && row < clStreamInfo::kTempoRows && index >= 0 && index < clStreamInfo::kTempoReals)
        info->tempoReal[row][index] = value;
    return 0;
}

VORTA_API int clStreamInfo_SetParam_TempoMode_Int(clStreamInfo* info, int row, int index, int value)
{
    if (row >= 0 && row < clStreamInfo::kTempoRows && index >= 0 && index < clStreamInfo::kTempoInts)
        info->tempoInt[row][index] = value;
    return 0;
}

VORTA_API int clStreamInfo_updated(int)
{
    return 0;
}
