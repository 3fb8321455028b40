// The transition from an entry to the next one of its list: when the
// outgoing entry fades out and for how long, when the incoming one starts and
// fades in, the shapes of both fades, the effect presets of both sides, the
// two transition samples and state of the views that edit it. All times are
// seconds from the time origin `adjust` on the outgoing entry's time axis. The
// transition's timing along a playlist comes with the transition subsystem.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class effepres;
class fadtem;
class plit;

class ttransi : public platform::Object {
public:
    // An independent copy; trmode, resetScroll, tempSmpOffset and the old
    // layout's values start afresh.
    platform::Ref<ttransi> Duplicate() const;
    // Takes over the template's fades and hand-over offset (or, when it holds
    // a stored transition, that transition's shape).
    void Paste(const platform::Ref<fadtem>& templ);
    // Takes over the source's fades, offsets, view values, presets and
    // samples; the anchoring (adjust and the computed inputs) stays.
    void Paste(const platform::Ref<ttransi>& source);
    // Whether this transition, used between the entry and the next one (which
    // may be nothing), differs from the reference: in its fades and offset,
    // or in the entry's transition samples. The effect presets of the two
    // sides are compared once the effects model can compare them.
    bool Different(const platform::Ref<plit>& entry, const platform::Ref<plit>& next,
                   const platform::Ref<ttransi>& reference) const;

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
