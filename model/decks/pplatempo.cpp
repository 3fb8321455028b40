// Tempo, rate and pitch of a deck: what the deck sends to its engine players
// as a rate and a time-stretch setting, the slider ranges, the constant tempo
// of decks A and B, and the tempo modes.
#include "base/settings/prefs.h"
#include "model/bridge/pconv.h"
#include "model/decks/deckview.h"
#include "model/transitions/playbackoptions.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/bridge/amo.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodesetup.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "model/decks/mainadjustmodule.h"
#include "model/decks/mawradecks.h"
#include "vorta.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

constexpr double semitone = 1.059463;

// The master set-up while the master tempo control is on and has one.
Ref<tempoModeSetup> masterSetup()
{
    return mainadjustmodule::tempo_enabled == 1 ? mainadjustmodule::tempo_preset : nullptr;
}

double limited(double x, double low, double high) { return std::max(std::min(x, high), low); }

bool usesTimeStretch(std::int64_t indd) { return indd == 0 || indd == 1 || indd == 10 || indd == 11; }

} // namespace

void ppla::Rate()
{
    pplastate& state = *pst();
    const double bend = 1 + BendAmountValue + (temprateadjust - 0.5) * 0.5;
    Ref<tempoModeSetup> mode = masterSetup();
    if (!mode)
        mode = state.tempomodep(0);
    const bool modeShiftsPitch = mode->hasPitch();

    double tempo;
    double rate;
    // A state without a BPM of its own holds factors even while the deck
    // knows a BPM (a deck that shares deck A's or B's entry leaves the
    // state's BPM to that deck); dividing by its BPM of 0 would send no
    // number at all.
    if (BPM() != 0 && state.bpm != 0) {
        tempo = state.Conv_tv(state.tempobo());
        rate = state.Conv_tv(state.ratebo());
    } else {
        tempo = state.tempov == 0 ? 1 : state.tempov;
        rate = state.ratev == 0 ? 1 : state.ratev;
    }
    double pitch = double(state.pitchv) / 10;
    if (mainadjustmodule::tempo_enabled == 1) {
        tempo *= mainadjustmodule::tempov;
        rate *= mainadjustmodule::ratev;
        pitch += mainadjustmodule::pitchv;
    }
    if (state.rateIgnore == 1) {
        // The file plays at the output rate whatever its own.
        if (!inspconv)
            return;
        const std::int64_t fileRate = inspconv->samplerate();
        if (fileRate != 0)
            rate = double(amo::OutputSampleRate) / double(fileRate) * rate;
    }

    bool stretch = true;
    const double pitchFactor = std::max(std::min(std::pow(semitone, pitch), 4.0), 0.0002);
    if (state.pitchasRate == 1) {
        // The rate carries the pitch; the time-stretch must not shift it a
        // second time.
        rate *= pitchFactor;
        pitch = 0;
    } else if (!modeShiftsPitch) {
        // The pitch is made by resampling, and the tempo corrected so that
        // the speed stays.
        rate *= pitchFactor;
        tempo /= pitchFactor;
        pitch = 0;
    }
    rate = limited(rate, 0.0002, 30);
    tempo = limited(tempo, 0.0002, 30);
    lastrateset = rate;
    if (forwardbackwarddirection != 0)
        rate = limited(forbaratev, 1.2, 5);
    if (Globals::Prefs->Int(QStringLiteral("bypass tempo at 100%"), 1) == 0 && tempo == 1)
        stretch = false;
    if (modeShiftsPitch && pitch != 0)
        stretch = true;
    if (Nofx)
        rate = 1;
    if (!usesTimeStretch(indd)) {
        tempo = 1;
        stretch = false;
    }

    eachPlayer([&](BC* player) {
        VORTA(SetRate)(player, float(rate * bend));
        if (stretch)
            VORTA(SetTempo)(player, true, float(tempo), float(pitch));
        else
            VORTA(SetTempo)(player, false, 1, 0);
    });

    if (Globals::Prefs->Int(QStringLiteral("constant tempo c"), 0) == 1
        && platform::TextEquals(connector, QStringLiteral("deckalt")) && connectorInd == 0) {
        for (std::int64_t deck = 0; deck < 2; ++deck) {
            if (const Ref<ppla> main = mawra::deckPlayer(deck))
                main->Constanttempocheck();
        }
    }
}

void ppla::forbarate(double value)
{
    forbaratev = value;
    Rate();
}

std::int64_t ppla::tempoRateRange()
{
    const pplastate& state = *pst();
    switch (state.viewmodev) {
    case 0:
        return state.temporangev == 0 ? 50 : state.temporangev;
    case 1:
        return state.raterangev == 0 ? 50 : state.raterangev;
    case 2:
        return state.pitchrangev == 0 ? 120 : state.pitchrangev;
    default:
        return 0;
    }
}

void ppla::adjusttempomax(std::int64_t index, std::int64_t coarse, std::int64_t target)
{
    pplastate& state = *pst();
    if (target == 2 || state.viewmodev == 2) {
        if (coarse >= 0 && coarse <= 2)
            index = coarse * 3;
        static constexpr std::int64_t pitchRanges[] = {10, 50, 70, 120, 170, 190, 240, 480};
        if (index >= 0 && index < 8)
            state.pitchrangev = pitchRanges[index];
        else if (index == 9)
            state.pitchasRate = 1 - state.pitchasRate;
    } else {
        static constexpr std::int64_t speedRanges[] = {15, 30, 50, 75, 100, 200, 300, 400};
        const std::int64_t range = index >= 0 && index < 8 ? speedRanges[index] : 0;
        if (target == 0)
            state.temporangev = range;
        else if (target == 1)
            state.raterangev = range;
        else
            state.temporange(range);
    }
    pprefs& settings = *Globals::Prefs;
    switch (state.viewmodev) {
    case 0:
        settings.SetInt(state.defaultpre + QStringLiteral("default tempo range"), state.temporangev);
        break;
    case 1:
        settings.SetInt(state.defaultpre + QStringLiteral("default rate range"), state.raterangev);
        break;
    case 2:
        settings.SetInt(state.defaultpre + QStringLiteral("default pitch range"), state.pitchrangev);
        break;
    default:
        break;
    }
    state.Clstreaminfo_update();
    deckView().tempoChanged(*this);
}

void ppla::Constanttempocheck()
{
    if (clp || Globals::Prefs->Int(QStringLiteral("constant tempo c"), 0) != 1)
        return;
    // The first alternative deck view and its deck may not be built yet.
    const Ref<ppla> deck = deckView().altViewPlayer(0);
    if (!deck)
        return;
    const Ref<pplastate> source = deck->pst();
    if (!source)
        return;
    pst()->Copytemporatepitch(source, 1);
    RateDual();
}

void ppla::tempoModeUpdate()
{
    pplastate& state = *pst();
    state.Clstreaminfo_update();
    temprateadjust = 0.5;
    const Ref<tempoModeSetup> master = masterSetup();
    eachPlayer([&](BC* player) {
        for (int slot = 0; slot < 2; ++slot) {
            const Ref<tempoModeSetup> setup = master ? master : state.tempomodep(slot);
            const tempoModeDefine& define = *setup->paramsp;
            const std::int64_t sets = define.numsubparams();
            // Every parameter is in place before the algorithm is selected.
            for (std::int64_t set = 0; set < sets; ++set) {
                for (int i = 0; i < 15; ++i)
                    VORTA(BC_tempoMode_setParamI)(player, slot, int(set), i, int(setup->ival_get(set, i)));
            }
            VORTA(BC_tempoMode_setParamI)(player, slot, 0, 19, int(define.bypass_atidle));
            for (std::int64_t set = 0; set < sets; ++set) {
                const Ref<tempomodedefineParams> params = define.params_sb(set);
                VORTA(BC_tempoMode_setParamI)(player, slot, int(set), 20, params && params->solo ? 1 : 0);
            }
            for (std::int64_t set = 0; set < sets; ++set) {
                for (int i = 0; i < 99; ++i)
                    VORTA(BC_tempoMode_setParamF)(player, slot, int(set), i, float(setup->fval_get(set, i)));
            }
            BC_setIVal(0, slot, setup->typeval);
        }
    });
    Rate();
}
