// The transition record: copies, pasting a template or another transition,
// and what its times say.
#include "model/transitions/ttransi.h"

#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "model/transitions/fadtem.h"

using platform::Ref;

// The part shared by Duplicate and Paste: fades, offset and view position. Effects, samples and
// the remaining fields are left to the caller.
void ttransi::copyShape(const ttransi& source)
{
    FadeInIntermedAmount = source.FadeInIntermedAmount;
    FadeInIntermedStart = source.FadeInIntermedStart;
    fadeinlength = source.fadeinlength;
    fadeintypeval = source.fadeintypeval;
    FadeOutIntermedAmount = source.FadeOutIntermedAmount;
    FadeOutIntermedstart = source.FadeOutIntermedstart;
    fadeoutlength = source.fadeoutlength;
    fadeoutstartA = source.fadeoutstartA;
    fadeouttypeval = source.fadeouttypeval;
    OffsetA = source.OffsetA;
    PreviewStartA = source.PreviewStartA;
    ScrollPositionval = source.ScrollPositionval;
    zoomvalue = source.zoomvalue;
}

Ref<ttransi> ttransi::Duplicate() const
{
    auto copy = platform::New<ttransi>();
    copy->copyShape(*this);
    copy->adjust = adjust;
    copy->resetplaybackpositionwas = resetplaybackpositionwas;
    for (std::size_t k = 0; k < effp.size(); ++k) {
        // Effects and samples are duplicated rather than shared, so editing the copy leaves this
        // transition unchanged.
        if (effp[k])
            copy->effp[k] = effp[k]->Duplicate();
    }
    copy->mch_nextsong_id = mch_nextsong_id;
    copy->mch_nextsong_starttime = mch_nextsong_starttime;
    copy->mch_splitter_end = mch_splitter_end;
    copy->mch_splitter_id = mch_splitter_id;
    copy->mch_current_endthreshold = mch_current_endthreshold;
    for (std::size_t i = 0; i < smp.size(); ++i) {
        copy->smpplay[i] = smpplay[i];
        if (smp[i])
            copy->smp[i] = smp[i]->Duplicate(QString());
    }
    return copy;
}

void ttransi::FromPreset(const Ref<ttransi>&) {}

// Strictly later: a fade-out from 10 lasting 4 seconds has a gap with OffsetA 15, but none with
// 14, where the two just touch.
bool ttransi::Gapped() const { return OffsetA > fadeoutstartA + fadeoutlength; }

// Unlike Duplicate, this leaves adjust, resetplaybackpositionwas and the mch fields of the
// receiver as they are.
void ttransi::Paste(const Ref<ttransi>& source)
{
    const ttransi& from = *source;
    copyShape(from);
    // Empty slots of the source leave the receiver's own.
    for (std::size_t k = 0; k < effp.size(); ++k) {
        if (from.effp[k])
            effp[k] = from.effp[k]->Duplicate();
    }
    for (std::size_t i = 0; i < smp.size(); ++i) {
        smpplay[i] = from.smpplay[i];
        if (from.smp[i])
            smp[i] = from.smp[i]->Duplicate(QString());
    }
}

void ttransi::Paste(const Ref<fadtem>& templ)
{
    const fadtem& from = *templ;
    // A transition held by the template takes precedence, and the template's millisecond fields
    // are then not read.
    if (from.rtrans) {
        Paste(from.rtrans);
        return;
    }
    fadeoutlength = double(from.FadeOutMS) / 1000;
    FadeOutIntermedAmount = from.FadeOutIntermedAmount;
    FadeOutIntermedstart = from.FadeoutIntermedStart;
    fadeouttypeval = from.FadeOutType;
    fadeinlength = double(from.FadeInMS) / 1000;
    FadeInIntermedAmount = from.FadeinIntermedAmount;
    FadeInIntermedStart = from.FadeInIntermedStart;
    fadeintypeval = from.FadeInType;
    // The origin is the earlier of the fade-out's end and the incoming
    // entry's start.
    const double offset = double(from.OffsetMS) / 1000;
    // With a 4-second fade-out, an OffsetMS of 1000 gives fadeoutstartA -4 and OffsetA 1: the fade
    // ends at 0 and the entry follows a second later. An OffsetMS of -2000 gives -2 and 0: the
    // fade ends at 2, overlapping the entry by 2 seconds.
    if (from.OffsetMS > 0) {
        fadeoutstartA = -fadeoutlength;
        OffsetA = fadeoutstartA + fadeoutlength + offset;
    } else {
        fadeoutstartA = -fadeoutlength - offset;
        OffsetA = 0;
    }
}

Ref<fadtem> ttransi::ToTemplate()
{
    auto templ = platform::New<fadtem>();
    // The template refers to this very transition, not to a copy, so later changes to it also
    // reach whatever is pasted from the template.
    templ->rtrans = platform::Self(this);
    return templ;
}

// Positive for a gap and negative for an overlap; after pasting a template's millisecond fields it
// gives back their offset in seconds.
double ttransi::fordisplay_offset() const { return OffsetA - (fadeoutstartA + fadeoutlength); }

bool ttransi::transition_hasfx_valid() const
{
    if (effp[1] && effp[1]->Count() > 0)
        return true;
    return effp[0] && effp[0]->Count() > 0;
}

bool ttransi::transition_hassmp_valid() const
{
    for (std::size_t k = 0; k < smp.size(); ++k) {
        // All three conditions must hold for the same slot; a sample alone is not enough.
        if (smpplay[k][1] > 0 && smpplay[k][0] != -1 && smp[k])
            return true;
    }
    return false;
}

void ttransi::topreset_recalculate(bool recalculate)
{
    if (!recalculate)
        return;
    // Subtract before zeroing, or the shift would be lost: a start of 10 with OffsetA 13 becomes 0
    // and 3, and the distance between the two stays the same.
    OffsetA -= fadeoutstartA;
    fadeoutstartA = 0;
}
