// The transition from an entry to the next one of its list: when the
// outgoing entry fades out and for how long, when the incoming one starts and
// fades in, the shapes of both fades, the effect presets of both sides, the
// two transition samples and state of the views that edit it.
//
// All times are seconds on the outgoing entry's time axis, measured from the
// origin `adjust` seconds into its audio. The fade-out runs from
// fadeoutstartA for fadeoutlength; the incoming entry starts at OffsetA. The
// hand-over offset OffsetA - (fadeoutstartA + fadeoutlength) is a gap when
// positive, an overlap when negative.
//
// A transition belongs to its outgoing entry (plit::transiv). Effect preset
// and sample slot 0 belong to the incoming entry's start, 1 to the outgoing
// entry's end. Row k of smpplay holds the values of sample slot k: column 0
// its placement (-1 switched off), column 1 its play length (0 off), the
// others the transition sample player's settings.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class effepres;
class fadtem;
class plit;

class ttransi : public platform::Object {
public:
    // Whether this transition, used between the entry and the next one (which
    // may be nothing), differs from the reference: in its fades and offset, in
    // the effect presets the two entries' deck states carry for their sides,
    // or in the outgoing entry's transition samples. It refreshes the
    // entries' presets from their live chains; an entry without a deck state
    // has no effects for its side. A nil entry or reference raises
    // MissingObjectException.
    bool Different(const platform::Ref<plit>& entry, const platform::Ref<plit>& next,
                   const platform::Ref<ttransi>& reference) const;
    // An independent copy; trmode, resetScroll, tempSmpOffset and the old
    // layout's values start afresh.
    platform::Ref<ttransi> Duplicate() const;
    // Does nothing: the source is ignored.
    void FromPreset(const platform::Ref<ttransi>& source);
    // Whether a silent gap lies between the fade-out's end and the incoming
    // entry's start (equality is no gap).
    bool Gapped() const;
    // Takes over the template's fades and hand-over offset (or, when it holds
    // a stored transition, that transition's shape).
    void Paste(const platform::Ref<fadtem>& templ);
    // Takes over the source's fades, offsets, view values, presets and
    // samples; the anchoring (adjust and the computed inputs) stays.
    void Paste(const platform::Ref<ttransi>& source);
    // A new template that stands for this very transition (not a copy).
    platform::Ref<fadtem> ToTemplate();
    // The hand-over offset in seconds: the gap, or an overlap as negative.
    double fordisplay_offset() const;
    // Whether an effect preset with entries acts on either side.
    bool transition_hasfx_valid() const;
    // Whether a transition sample will sound: a slot switched on with an
    // entry to play.
    bool transition_hassmp_valid() const;
    // With the flag set, moves the time origin to the fade-out's start; the
    // relative times, the offset and the gap stay.
    void topreset_recalculate(bool recalculate);

    double adjust = 0;
    std::array<platform::Ref<effepres>, 2> effp;
    double FadeInIntermedAmount = 0;
    double FadeInIntermedStart = 0;
    double fadeinlength = 0;
    std::int64_t fadeintypeval = 0;
    double FadeOutIntermedAmount = 0;
    double FadeOutIntermedstart = 0;
    double fadeoutlength = 0;
    double fadeoutstartA = 0;
    std::int64_t fadeouttypeval = 0;
    std::array<double, 11> floatOLD{};
    std::array<std::int64_t, 11> intOLd{};
    std::int64_t trmode = 0;
    double OffsetA = 0;
    double PreviewStartA = 0;
    std::int64_t resetScroll = 0;
    double ScrollPositionval = 0;
    double tempSmpOffset = 0;
    double zoomvalue = 1.0;
    std::int64_t mch_nextsong_id = 0;
    double mch_nextsong_starttime = 0;
    std::int64_t mch_splitter_id = 0;
    double mch_splitter_end = 0;
    double mch_current_endthreshold = 0;
    std::array<platform::Ref<plit>, 2> smp;
    std::array<std::array<double, 10>, 2> smpplay{};
    double resetplaybackpositionwas = 0;

private:
    void copyShape(const ttransi& source);
};
