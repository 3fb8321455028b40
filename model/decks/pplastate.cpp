// The deck state record: its constructors and the operations that copy state
// from one record to another.
#include "model/decks/pplastate.h"

#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "model/tempomodes/tempomodesetup.h"

using platform::Ref;

// Builds a state from the settings or a deck and moves playback values between states by writing
// the fields directly. Nothing here goes through the mixer setters or tells the decks of ap, so a
// playing deck has to be made to re-send its values separately. The tempo copies must settle which
// BPM a base belongs to: a target BPM means a factor only against the BPM of its own track. They
// turn bases into factors and back, or park them in tempob2 and rateb2 until bpmSet takes them
// over.
pplastate::pplastate() { fill(QString()); }

pplastate::pplastate(const QString& prefix) { fill(prefix); }

pplastate::pplastate(const Ref<ppla>& deck)
{
    if (deck) {
        fill(deck->DefaultPre());
        // A composition's deck starts lower; the record has no deck or stream
        // information yet, so nothing else is told.
        if (deck->clp)
            volumeval = 0.7;
    }
    // Repeats what fill has set, because without a deck fill has not run and these two fields
    // would stay 0.
    silentab = {-1, -1};
    silentabincr = 0.1;
}

void pplastate::fill(const QString& prefix)
{
    // The settings object is dereferenced unchecked, so it must exist before a state is built this
    // way.
    const pprefs& settings = *Globals::Prefs;
    defaultpre = prefix;
    tempov = 1;
    ratev = 1;
    pitchv = 0;
    pitchrangev = settings.Int(prefix + QStringLiteral("default pitch range"), 120);
    tempob = -1;
    rateb = -1;
    raterangev = settings.Int(prefix + QStringLiteral("default rate range"), 50);
    temporangev = settings.Int(prefix + QStringLiteral("default tempo range"), 15);
    // The view mode is one setting for every kind of state.
    viewmodev = settings.Int(QStringLiteral("default tempo mode"), 0);
    filterfval = 1;
    filterqval = 0;
    filtertypeval = 0;
    gainval = 0.5;
    silentab = {-1, -1};
    silentabincr = 0.1;
    hival = midval = midhival = lowval = panval = 0.5;
    volumeval = 1;
    pitchasRate = 0;
    tempoModeEdit_Set = settings.Int(prefix + QStringLiteral("tempomode edit"), 2);
}

// Tempo, rate, pitch and view mode stay as they are. The neutral block runs last, so it overrides
// the copied gain whatever centreGain says, while slider spans and track positions stay copied.
void pplastate::Copy(const Ref<pplastate>& source, bool centreGain, bool neutral)
{
    const pplastate& from = *source;
    filterfval = from.filterfval;
    filterqval = from.filterqval;
    filtertypeval = from.filtertypeval;
    gainval = centreGain ? 0.5 : from.gainval;
    hival = from.hival;
    lowval = from.lowval;
    midval = from.midval;
    midhival = from.midhival;
    panval = from.panval;
    temporangev = from.temporangev;
    raterangev = from.raterangev;
    pitchrangev = from.pitchrangev;
    volumeval = from.volumeval;
    silentab = from.silentab;
    silentabincr = from.silentabincr;
    if (neutral) {
        // A neutral mixer; the resonance is a touch above the constructor's 0
        // and the upper middle band keeps the copied value.
        filterfval = 1;
        filterqval = 0.06;
        gainval = 0.5;
        filtertypeval = 0;
        hival = midval = lowval = panval = 0.5;
        volumeval = 1;
    }
}

// The source is not const because reading a slot may fill it. Each set-up is duplicated so that
// the two states never share one; where the getter yields nil, this state's slot keeps what it
// had.
void pplastate::copyTempoModes(pplastate& source)
{
    for (std::int64_t slot = 0; slot < 2; ++slot) {
        // The getter creates a missing slot in the source.
        const Ref<tempoModeSetup> setup = source.tempomodecc(slot);
        if (setup)
            tempomodecc(slot, setup->Duplicate());
    }
}

// Not a pure read: the presets of this state are rewritten from its live chains on the way. The
// remembered control values, sync counters, mutevolume, stream information and entry link are not
// carried over, so the copy starts with their defaults.
Ref<pplastate> pplastate::Duplicate(const QString&)
{
    auto copy = platform::New<pplastate>(defaultpre);
    // The copy is linked to the same decks, so its setters reach them as well.
    copy->ap = ap;
    copy->reverse = reverse;
    copy->filterfval = filterfval;
    copy->filterqval = filterqval;
    copy->filtertypeval = filtertypeval;
    copy->gainval = gainval;
    copy->hival = hival;
    copy->midhival = midhival;
    copy->midval = midval;
    copy->lowval = lowval;
    copy->panval = panval;
    copy->temporangev = temporangev;
    copy->viewmodev = viewmodev;
    copy->tempov = tempov;
    copy->tempob = tempob;
    copy->ratev = ratev;
    copy->loopActive = loopActive;
    copy->rateb = rateb;
    copy->raterangev = raterangev;
    copy->pitchrangev = pitchrangev;
    copy->pitchv = pitchv;
    copy->volumeval = volumeval;
    copy->bpm = bpm;
    copy->mono = mono;
    copy->clMode = clMode;
    copy->tempoModeEdit_Set = tempoModeEdit_Set;
    copy->copyTempoModes(*this);
    copy->tempob2 = tempob2;
    copy->rateb2 = rateb2;
    for (std::int64_t k = 0; k < 2; ++k) {
        // A live chain is the newer truth: its preset is refreshed first.
        if (effc[k])
            effp[k] = effc[k]->ToPreset(0);
        if (effp[k])
            copy->effp[k] = effp[k]->Duplicate();
        // The copy builds a chain of its own from its preset.
        copy->efft(k, 0);
    }
    copy->rateIgnore = rateIgnore;
    copy->silentab = silentab;
    copy->silentabincr = silentabincr;
    copy->pitchasRate = pitchasRate;
    return copy;
}

void pplastate::paste(const Ref<pplastate>& source)
{
    pplastate& from = *source;
    reverse = from.reverse;
    filterfval = from.filterfval;
    filterqval = from.filterqval;
    filtertypeval = from.filtertypeval;
    gainval = from.gainval;
    hival = from.hival;
    lowval = from.lowval;
    midval = from.midval;
    panval = from.panval;
    temporangev = from.temporangev;
    viewmodev = from.viewmodev;
    tempov = from.tempov;
    tempob = from.tempob;
    ratev = from.ratev;
    loopActive = from.loopActive;
    rateb = from.rateb;
    raterangev = from.raterangev;
    pitchrangev = from.pitchrangev;
    pitchv = from.pitchv;
    volumeval = from.volumeval;
    // The BPM has to come along with the bases: a tempob of 126 is factor 1.05 only against a bpm
    // of 120.
    bpm = from.bpm;
    mono = from.mono;
    clMode = from.clMode;
    tempoModeEdit_Set = from.tempoModeEdit_Set;
    copyTempoModes(from);
    tempob2 = from.tempob2;
    rateb2 = from.rateb2;
}

void pplastate::pasteTempoRatePitch(const Ref<pplastate>& source, bool asBases, double)
{
    const pplastate& from = *source;
    // Pasting onto itself would lose the speed: the factor branch clears tempob and rateb before
    // it reads them through the source, and -1 reads as factor 1.
    if (&from == this)
        return;
    if (asBases) {
        // A base equal to the source's own BPM is no change of speed and
        // stays unset; the tempo base counts so only while the rate base
        // carries the change.
        tempob = from.tempob == from.bpm && from.rateb != from.bpm ? -1 : from.tempob;
        // With a source BPM of 120, tempob 120 and rateb 126 give -1 and 126. If both are 120,
        // tempob stays 120 and only rateb is unset, so a track of 124 BPM is still brought to 120.
        rateb = from.rateb == from.bpm ? -1 : from.rateb;
        if (bpm == 0) {
            // The bases wait until the track's BPM is known.
            tempob2 = tempob;
            rateb2 = rateb;
        }
        ratev = 1;
        tempov = 1;
    } else {
        tempob = -1;
        rateb = -1;
        // The source's bases are divided by its own BPM, 126 at 120 giving 1.05; without a BPM
        // there its factors are already the answer.
        tempov = from.bpm != 0 ? from.Conv_tv(from.tempob) : from.tempov;
        ratev = from.bpm != 0 ? from.Conv_tv(from.rateb) : from.ratev;
        if (bpm != 0) {
            // The factor must be converted before it is set back to 1. At a BPM of 100 here, 1.05
            // becomes a base of 105.
            tempob = Conv_tb(tempov);
            tempov = 1;
            rateb = Conv_tb(ratev);
            ratev = 1;
        }
    }
    pitchv = from.pitchv;
}

void pplastate::pasteTempoRatePitchWmode(const Ref<pplastate>& source, bool asBases, double bpmArg)
{
    pplastate& from = *source;
    copyTempoModes(from);
    tempoModeEdit_Set = from.tempoModeEdit_Set;
    pasteTempoRatePitch(source, asBases, bpmArg);
}

void pplastate::Copytemporatepitch(const Ref<pplastate>& source, std::int64_t mode)
{
    pplastate& from = *source;
    // The BPM the copied bases refer to. A base equal to it means unchanged speed and is dropped,
    // so that it does not become a target for a track with another BPM.
    const double a = from.bpm;
    tempov = from.tempov;
    tempob = from.tempob == a ? -1 : from.tempob;
    tempob2 = from.tempob2;
    temporangev = from.temporangev;
    ratev = from.ratev;
    rateb = from.rateb == a ? -1 : from.rateb;
    rateb2 = from.rateb2;
    pitchv = from.pitchv;
    pitchrangev = from.pitchrangev;
    pitchasRate = from.pitchasRate;
    // Bases of the source's BPM become factors; a source without BPM keeps
    // its bases.
    const auto basesToFactors = [&] {
        if (a == 0)
            return;
        // A base of 126 with a equal to 120 gives the factor 1.05. An unset base leaves the copied
        // factor alone.
        if (tempob != -1) {
            tempov = tempob / a;
            tempob = -1;
        }
        if (rateb != -1) {
            ratev = rateb / a;
            rateb = -1;
        }
    };
    if (mode == 3)
        basesToFactors();
    copyTempoModes(from);
    tempoModeEdit_Set = from.tempoModeEdit_Set;
    if (mode == 0)
        viewmodev = from.viewmodev;
    if (mode == 1 && Globals::Prefs->Int(QStringLiteral("constant tempo bpm"), 0) == 0) {
        // The waiting bases go too, since bpmSet would otherwise put them over the bases it
        // computes from the factors.
        rateb2 = -1;
        tempob2 = -1;
        basesToFactors();
    }
    // Re-expressed for this state's own BPM.
    if (bpm != 0) {
        // Only an unset base is derived from the factor: 1.05 at a BPM of 100 gives 105. A base
        // that survived the steps above stays as a target BPM, so 126 plays this track at 1.26.
        if (tempob == -1 && tempov != 0)
            tempob = bpm * tempov;
        if (rateb == -1 && ratev != 0)
            rateb = ratev * bpm;
    } else {
        // Without a BPM the state plays by its factors, so the bases wait in the second fields. An
        // unset base leaves the waiting one copied from the source in place.
        moveBase(tempob, tempob2);
        moveBase(rateb, rateb2);
    }
}

// An unset source leaves the target untouched, which lets bpmSet use the same move in the other
// direction without erasing the base it has just computed.
void pplastate::moveBase(double& from, double& to)
{
    if (from == -1)
        return;
    to = from;
    from = -1;
}

void pplastate::saveAsStart(const Ref<plit>& entry, double position, const QString& linkMode,
                            const Ref<compLayer>& composition)
{
    plit& item = *entry;
    // Read before the new start time is written, because the shift of silentab at the end is
    // measured from the old cue point.
    const double previous = item.CuePoint(0);
    const bool nolink2 = linkMode.compare(QStringLiteral("nolink2"), Qt::CaseInsensitive) == 0;
    // With a link adjustment of 2 seconds, position 30 is stored as 28, or as 30 under "nolink2".
    const double start = nolink2 ? position : position - item.linkAdjustSecs();
    item.SetStartTime(0, 0, start);
    item.ModifiedInZembrio(true);
    const bool nolink = linkMode.compare(QStringLiteral("nolink"), Qt::CaseInsensitive) == 0;
    // An unset value of -1 must not be shifted, or it would pass for a real position. With an old
    // cue point of 10 and position 12.5, a silentab[0] of 4 becomes 6.5.
    if (composition && !nolink && !nolink2 && silentab[0] != -1)
        silentab[0] += position - previous;
}

void pplastate::nextViewMode()
{
    std::int64_t next = viewmodev + 1;
    // The tempo controls know views 0 to 2, and viewMode stores its argument unchecked, so the
    // wrap from 2 to 0 has to happen here.
    if (next == 3)
        next = 0;
    viewMode(next);
}
