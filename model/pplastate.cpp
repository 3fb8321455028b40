/*
 * Builds, overwrites and clones the values a track is played with. Construction goes through fill,
 * which takes the slider spans and modes from the settings and sets the rest to neutral values;
 * only a state made for a null deck skips it. Copy changes an existing state and leaves its tempo,
 * rate and pitch alone, while Duplicate makes a new state and carries those over too.
 */
#include "model/pplastate.h"

#include "app/prefs.h"
#include "composition/clstreaminfo.h"
#include "model/effepres.h"
#include "model/ppla.h"
#include "model/tempomodesetup.h"

using platform::Ref;

pplastate::pplastate() { fill(QString()); }

pplastate::pplastate(const QString& prefix) { fill(prefix); }

pplastate::pplastate(const Ref<ppla>& deck)
{
    if (deck) {
        fill(deck->DefaultPre());
        // Must follow fill, which sets the volume to 1.
        if (deck->clp)
            volumeval = 0.7;
    }
    // With a null deck nothing else is set here, so tempov, for one, stays at its initial 0
    // instead of fill's 1.
    silentab = {-1, -1};
    silentabincr = 0.1;
}

void pplastate::fill(const QString& prefix)
{
    // The settings must exist before a state is built, as they are used here without a check.
    const pprefs& settings = *Globals::Prefs;
    defaultpre = prefix;
    tempov = 1;
    ratev = 1;
    pitchv = 0;
    // With the prefix "clp_" the key is "clp_default pitch range".
    pitchrangev = settings.Int(prefix + QStringLiteral("default pitch range"), 120);
    tempob = -1;
    rateb = -1;
    raterangev = settings.Int(prefix + QStringLiteral("default rate range"), 50);
    temporangev = settings.Int(prefix + QStringLiteral("default tempo range"), 15);
    // Read without the prefix, so this mode is common to states of every prefix.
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
    // Comes last to override the values just copied, the gain included; slider spans and track
    // positions remain the source's.
    if (neutral) {
        filterfval = 1;
        filterqval = 0.06;
        gainval = 0.5;
        filtertypeval = 0;
        hival = midval = lowval = panval = 0.5;
        volumeval = 1;
    }
}

Ref<pplastate> pplastate::Duplicate(const QString&) const
{
    // The new state is filled first, so a field not assigned below, such as setgetv or mutevolume,
    // has its starting value.
    auto copy = platform::New<pplastate>(defaultpre);
    // The copy refers to the same decks; they are not cloned.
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
    for (std::size_t k = 0; k < tempomodeva.size(); ++k) {
        // Each set-up is duplicated, not shared, and an empty slot stays empty.
        if (tempomodeva[k])
            copy->tempomodeva[k] = tempomodeva[k]->Duplicate();
    }
    copy->tempob2 = tempob2;
    copy->rateb2 = rateb2;
    // The live chains are built from the presets by the effects model.
    for (std::size_t k = 0; k < effp.size(); ++k) {
        if (effp[k])
            copy->effp[k] = effp[k]->Duplicate();
    }
    copy->rateIgnore = rateIgnore;
    copy->silentab = silentab;
    copy->silentabincr = silentabincr;
    copy->pitchasRate = pitchasRate;
    return copy;
}

void pplastate::Clstreaminfo_update()
{
    if (clstreaminfop)
        clstreaminfop->updateFrom(platform::Self(this), pl_clp);
}
