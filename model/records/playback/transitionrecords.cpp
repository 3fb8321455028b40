/*
 * Saves and restores transitions and the fade templates that hold one. Nothing in the stream names
 * a field, so the writers and readers are mirror images: a change of order or width on one side
 * must be made on the other, and a new field needs a higher version and a test for it in the
 * reader. A template nests a whole transition record with a header of its own, and a transition in
 * turn nests effect presets and entry records.
 */
#include "model/records/playback/transitionrecords.h"

#include "base/records/bmstream.h"
#include "model/records/entryrecords.h"
#include "model/records/playback/effectpresetrecords.h"
#include "base/records/records.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/ttransi.h"
#include "platform/exceptions.h"
#include "platform/memoryblock.h"

namespace writers {

namespace {

using platform::New;
using platform::Ref;

// The retired values of version 669 (the sizes of intOLd and floatOLD).
constexpr int retiredValues = 11;

// The play values are written whether or not the slot has an entry, so a slot takes its flag, an
// optional entry record and then 80 bytes.
void writeSampleSlot(const Ref<bmStream>& stream, const ttransi& transition, std::size_t slot)
{
    bmStream& st = *stream;
    const Ref<plit>& entry = transition.smp[slot];
    if (!entry) {
        st.writeint32(0);
    } else {
        st.writeint32(1);
        Wplit(stream, entry, 0);
    }
    for (double value : transition.smpplay[slot])
        st.WriteDouble(value);
}

void readSampleSlot(const Ref<bmStream>& stream, ttransi& transition, std::size_t slot)
{
    bmStream& st = *stream;
    if (st.readint32() == 1) {
        transition.smp[slot] = Rplit(stream, 0);
    }
    for (double& value : transition.smpplay[slot])
        value = st.ReadDouble();
}

} // namespace

void Wtransi(const Ref<bmStream>& stream, const Ref<ttransi>& transition)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, transitionVersion);
    if (!transition) {
        st.writeint16(0);
        writenewPos(stream, endOffset);
        return;
    }
    const ttransi& t = *transition;
    st.writeint16(1);
    st.WriteDouble(t.FadeInIntermedAmount);
    st.WriteDouble(t.FadeInIntermedStart);
    st.WriteDouble(t.fadeinlength);
    st.writeint32(t.fadeintypeval);
    st.WriteDouble(t.FadeOutIntermedAmount);
    st.WriteDouble(t.FadeOutIntermedstart);
    st.WriteDouble(t.fadeoutlength);
    st.WriteDouble(t.fadeoutstartA);
    st.writeint32(t.fadeouttypeval);
    st.WriteDouble(t.OffsetA);
    // Keeps the place of the reserved double, which Rtransi reads and drops. Without it,
    // ScrollPositionval and all that follows would be read 8 bytes off.
    st.WriteDouble(0.0);
    st.WriteDouble(t.ScrollPositionval);
    st.WriteDouble(t.zoomvalue);
    st.WriteDouble(t.adjust);
    WEffePreset(stream, t.effp[0]);
    WEffePreset(stream, t.effp[1]);
    st.WriteDouble(t.mch_current_endthreshold);
    st.writeint32(t.mch_nextsong_id);
    st.WriteDouble(t.mch_nextsong_starttime);
    st.WriteDouble(t.mch_splitter_end);
    st.writeint32(t.mch_splitter_id);
    writeSampleSlot(stream, t, 0);
    writeSampleSlot(stream, t, 1);
    writenewPos(stream, endOffset);
}

Ref<ttransi> Rtransi(const Ref<bmStream>& stream)
{
    const std::int64_t version = checkHeader(stream, transitionVersion, oldestTransitionVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    if (st.readint16() == 0)
        return nullptr;
    auto transition = New<ttransi>();
    ttransi& t = *transition;
    t.FadeInIntermedAmount = st.ReadDouble();
    t.FadeInIntermedStart = st.ReadDouble();
    t.fadeinlength = st.ReadDouble();
    t.fadeintypeval = st.readint32();
    t.FadeOutIntermedAmount = st.ReadDouble();
    t.FadeOutIntermedstart = st.ReadDouble();
    t.fadeoutlength = st.ReadDouble();
    t.fadeoutstartA = st.ReadDouble();
    t.fadeouttypeval = st.readint32();
    t.OffsetA = st.ReadDouble();
    st.ReadDouble();
    t.ScrollPositionval = st.ReadDouble();
    t.zoomvalue = st.ReadDouble();
    t.adjust = st.ReadDouble();
    // Fields that the stored version lacks keep the values New<ttransi>() gave them. Version 667
    // ends before this test, 668 after the presets.
    if (version >= 668) {
        t.effp[0] = REffePreset(stream);
        t.effp[1] = REffePreset(stream);
    }
    // The retired values and the link marks share this place but never occur together, hence the
    // two exclusive branches: version 669 has 44 + 88 = 132 bytes of the former, 670 and later
    // have 32 bytes of the latter.
    if (version >= 670) {
        t.mch_current_endthreshold = st.ReadDouble();
        t.mch_nextsong_id = st.readint32();
        t.mch_nextsong_starttime = st.ReadDouble();
        t.mch_splitter_end = st.ReadDouble();
        t.mch_splitter_id = st.readint32();
    } else if (version == 669) {
        for (int i = 0; i < retiredValues; ++i)
            st.readint32();
        for (int i = 0; i < retiredValues; ++i)
            st.ReadDouble();
    }
    if (version >= 671) {
        readSampleSlot(stream, t, 0);
        readSampleSlot(stream, t, 1);
    }
    return transition;
}

void Wfadtem(const Ref<bmStream>& stream, const Ref<fadtem>& templ)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, fadeTemplateVersion);
    // Unlike a transition, this record has no presence flag, so a missing template cannot be
    // expressed in it.
    if (!templ)
        throw platform::MissingObjectException("fade template record: no template");
    const fadtem& f = *templ;
    st.WriteString(f.name);
    st.writeint32(f.FadeInMS);
    st.writeint32(f.FadeOutMS);
    st.writeint32(f.OffsetMS);
    // Here the fade-out comes first and position precedes level; in a transition the fade-in comes
    // first and level precedes position. The fields must not be matched up by place between the
    // two records.
    st.WriteDouble(f.FadeoutIntermedStart);
    st.WriteDouble(f.FadeOutIntermedAmount);
    st.WriteDouble(f.FadeInIntermedStart);
    st.WriteDouble(f.FadeinIntermedAmount);
    st.writeint32(f.FadeInType);
    st.writeint32(f.FadeOutType);
    if (f.SampleData) {
        st.writeint32(f.SampleData->Size());
        st.Write(f.SampleData->Bytes());
    } else {
        // A block of size 0 is stored the same way, so after reading it has become no block at
        // all.
        st.writeint32(0);
    }
    st.WriteDouble(f.SampleOffset);
    st.WriteDouble(f.SampleGain);
    st.WriteDouble(f.SampleTempo);
    st.WriteDouble(f.SamplePitch);
    st.WriteString(f.SampleName);
    st.WriteString(f.gro);
    Wtransi(stream, f.rtrans);
    writenewPos(stream, endOffset);
}

Ref<fadtem> Rfadtem(const Ref<bmStream>& stream)
{
    const std::int64_t version = checkHeader(stream, fadeTemplateVersion, oldestFadeTemplateVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    auto templ = New<fadtem>();
    fadtem& f = *templ;
    f.name = st.ReadString();
    f.FadeInMS = st.readint32();
    f.FadeOutMS = st.readint32();
    f.OffsetMS = st.readint32();
    f.FadeoutIntermedStart = st.ReadDouble();
    f.FadeOutIntermedAmount = st.ReadDouble();
    f.FadeInIntermedStart = st.ReadDouble();
    f.FadeinIntermedAmount = st.ReadDouble();
    f.FadeInType = st.readint32();
    f.FadeOutType = st.readint32();
    const std::int64_t sampleBytes = st.readint32();
    if (sampleBytes > 0) {
        // Checked before the block is read, so that a damaged count cannot ask for more than the
        // data holds.
        requireBytes(st, sampleBytes);
        f.SampleData = New<platform::MemoryBlock>(st.Read(sampleBytes));
    }
    f.SampleOffset = st.ReadDouble();
    f.SampleGain = st.ReadDouble();
    f.SampleTempo = st.ReadDouble();
    f.SamplePitch = st.ReadDouble();
    f.SampleName = st.ReadString();
    if (version >= 668)
        f.gro = st.ReadString();
    // The nested record is checked against its own version range, so a 667 template can carry a
    // 671 transition. A transition stored as none leaves rtrans nil.
    f.rtrans = Rtransi(stream);
    return templ;
}

} // namespace writers
