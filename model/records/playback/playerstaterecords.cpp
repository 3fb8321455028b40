/*
 * Saves the full state of a player and restores it from records of many versions. The state record
 * nests further records, two tempo modes and two effect presets, which are written even when a
 * preset is missing so that the sequence stays fixed. Reading follows the writer's order and uses
 * the version to skip fields an older record lacks; those keep the values a new pplastate starts
 * with. Saving also updates the state, because presets are taken afresh from the effect chains.
 */
#include "model/records/playback/playerstaterecords.h"

#include "base/records/bmstream.h"
#include "model/records/playback/effectpresetrecords.h"
#include "model/records/playback/tempomoderecords.h"
#include "base/records/records.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"

namespace writers {

using platform::New;
using platform::Ref;

void WPlayerState(const Ref<bmStream>& stream, const Ref<pplastate>& state)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, playerStateVersion);
    if (!state) {
        // An absent state still needs its record closed, hence the separate writenewPos before
        // returning.
        st.writeint32(0);
        writenewPos(stream, endOffset);
        return;
    }
    pplastate& s = *state;
    st.writeint32(1);
    st.WriteDouble(s.filterfval);
    st.WriteDouble(s.filterqval);
    st.writeint32(s.filtertypeval);
    st.WriteDouble(s.gainval);
    st.WriteDouble(s.hival);
    st.WriteDouble(s.lowval);
    st.WriteDouble(s.midval);
    st.WriteDouble(s.panval);
    st.writeint32(s.temporangev);
    st.writeint32(s.raterangev);
    st.writeint32(s.pitchrangev);
    st.WriteDouble(s.bpm);
    st.WriteDouble(s.tempov);
    st.WriteDouble(s.tempob);
    st.WriteDouble(s.ratev);
    st.WriteDouble(s.rateb);
    // The integer travels as a double, which holds whole numbers exactly up to 2^53.
    st.WriteDouble(double(s.pitchv));
    st.WriteDouble(s.volumeval);
    st.writeint32(s.viewmodev);
    st.writeint32(s.tempoModeEdit());
    st.writeint32(s.reverse);
    st.wbi(s.mono);
    st.WriteBoolean(s.loopActive);
    WTempoMode(stream, s.tempomodecc(0));
    WTempoMode(stream, s.tempomodecc(1));
    st.writeint32(s.rateIgnore);
    // Where a chain exists, its current content replaces the stored preset before writing; without
    // one, the preset already in effp is written. The caller's state is changed by this, and it
    // must happen before the two WEffePreset calls.
    for (std::size_t i = 0; i < 2; ++i)
        if (s.effc[i])
            s.effp[i] = s.effc[i]->ToPreset(0);
    WEffePreset(stream, s.effp[0]);
    WEffePreset(stream, s.effp[1]);
    st.WriteDouble(s.silentab[0]);
    st.WriteDouble(s.silentab[1]);
    st.writeint32(s.pitchasRate);
    st.WriteDouble(s.silentabincr);
    writenewPos(stream, endOffset);
}

Ref<pplastate> RPlayerState(const Ref<bmStream>& stream)
{
    const std::int64_t version = checkHeader(stream, playerStateVersion, oldestPlayerStateVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    if (st.readint32() == 0)
        return nullptr;
    auto state = New<pplastate>();
    pplastate& s = *state;
    s.filterfval = st.ReadDouble();
    s.filterqval = st.ReadDouble();
    s.filtertypeval = st.readint32();
    s.gainval = st.ReadDouble();
    s.hival = st.ReadDouble();
    s.lowval = st.ReadDouble();
    s.midval = st.ReadDouble();
    s.panval = st.ReadDouble();
    s.temporangev = st.readint32();
    // The tests follow the order of the fields in the data, not the order of the versions: 674
    // stands before 673 here, and 679 before 677 further down. Sorting them by version would
    // misplace everything after them. A record of 672, for example, has bpm, the tempo edit mode,
    // both tempo modes and the first preset, but no reverse, mono, loopActive, rateIgnore or
    // second preset.
    if (version >= 669) {
        s.raterangev = st.readint32();
        s.pitchrangev = st.readint32();
        if (version >= 670)
            s.bpm = st.ReadDouble();
        s.tempov = st.ReadDouble();
        s.tempob = st.ReadDouble();
        s.ratev = st.ReadDouble();
        s.rateb = st.ReadDouble();
        // Truncated toward zero; a stored value beyond 64 bits keeps 0.
        const double pitch = st.ReadDouble();
        // NaN fails both comparisons and so also gives 0. The bounds keep the conversion within
        // the integer range; -3.7 becomes -3.
        s.pitchv = pitch > -9.2e18 && pitch < 9.2e18 ? std::int64_t(pitch) : 0;
        s.volumeval = st.ReadDouble();
        s.viewmodev = st.readint32();
        if (version >= 672)
            s.tempoModeEdit_Set = st.readint32();
        if (version >= 674)
            s.reverse = st.readint32();
        if (version >= 673)
            s.mono = st.rbi();
        if (version >= 675)
            s.loopActive = st.ReadBoolean();
        s.tempomodecc(0, RTempoMode(stream));
        if (version >= 671)
            s.tempomodecc(1, RTempoMode(stream));
        if (version >= 676)
            s.rateIgnore = st.readint32();
    } else {
        // Before 669 the tempo range is followed directly by these three values, with no range,
        // rate or pitch fields between them.
        s.tempov = st.ReadDouble();
        s.volumeval = st.ReadDouble();
        s.viewmodev = st.readint32();
    }
    // The result may be null, for a preset stored as absent or a refused record, and then the slot
    // is empty. The effect chains in effc are not rebuilt here; the effects come back as presets.
    if (version >= 668)
        s.effp[0] = REffePreset(stream);
    if (version >= 679)
        s.effp[1] = REffePreset(stream);
    if (version >= 677) {
        s.silentab[0] = st.ReadDouble();
        s.silentab[1] = st.ReadDouble();
    }
    if (version >= 678)
        s.pitchasRate = st.readint32();
    if (version >= 680)
        s.silentabincr = st.ReadDouble();
    return state;
}

} // namespace writers
