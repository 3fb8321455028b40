/*
 * Copies transitions and compares them with a reference. copyShape carries the fades, offsets and
 * view values; Duplicate adds the anchoring and its computed inputs, while Paste leaves those of
 * the target alone so that the pasted shape can be placed anew. Presets and samples are
 * duplicated, so that changing them on one side does not reach the other.
 */
#include "model/ttransi.h"

#include "model/effepres.h"
#include "model/fadtem.h"
#include "model/plit.h"

using platform::Ref;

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

void ttransi::Paste(const Ref<ttransi>& source)
{
    const ttransi& from = *source;
    copyShape(from);
    // A side for which the source has no preset keeps the one it had. The same goes for the
    // samples below, whose value rows are taken over in any case.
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
    // A stored transition settles everything; the template's own lengths and offset are then not
    // read.
    if (from.rtrans) {
        Paste(from.rtrans);
        return;
    }
    fadeoutlength = from.FadeOutMS / 1000;
    FadeOutIntermedAmount = from.FadeOutIntermedAmount;
    FadeOutIntermedstart = from.FadeoutIntermedStart;
    fadeouttypeval = from.FadeOutType;
    fadeinlength = from.FadeInMS / 1000;
    FadeInIntermedAmount = from.FadeinIntermedAmount;
    FadeInIntermedStart = from.FadeInIntermedStart;
    fadeintypeval = from.FadeInType;
    // Both branches give a hand-over offset of OffsetMS / 1000. With a 5 s fade-out, 2000 puts its
    // start at -5 and the incoming entry at 2, a gap of 2. With -3000 the fade-out runs from -2 to
    // 3 and the incoming entry starts at 0, an overlap of 3. Zero takes the second branch, where
    // both meet at 0.
    if (from.OffsetMS > 0) {
        fadeoutstartA = -fadeoutlength;
        OffsetA = fadeoutstartA + fadeoutlength + from.OffsetMS / 1000;
    } else {
        fadeoutstartA = -fadeoutlength - from.OffsetMS / 1000;
        OffsetA = 0;
    }
}

namespace {

// Two values of which one is not a number count as equal.
bool differs(double a, double b) { return a == a && b == b && a != b; }

// A sample slot is off while its placement is -1 or its second value 0.
bool off(const std::array<double, 10>& values) { return values[0] == -1 || values[1] == 0; }

} // namespace

// Values are compared exactly, without a tolerance. adjust is left out, so the same shape placed
// elsewhere in the audio is no difference.
bool ttransi::Different(const Ref<plit>& entry, const Ref<plit>&, const Ref<ttransi>& reference) const
{
    const ttransi& r = *reference;
    const plit& a = *entry;
    bool result = differs(r.FadeInIntermedAmount, FadeInIntermedAmount)
                  || differs(r.FadeInIntermedStart, FadeInIntermedStart) || differs(r.fadeinlength, fadeinlength)
                  || r.fadeintypeval != fadeintypeval || differs(r.FadeOutIntermedAmount, FadeOutIntermedAmount)
                  || differs(r.FadeOutIntermedstart, FadeOutIntermedstart)
                  || differs(r.fadeoutlength, fadeoutlength) || differs(r.fadeoutstartA, fadeoutstartA);

    for (std::size_t i = 0; i < smp.size() && !result; ++i) {
        // A slot that is off or empty gives an empty path, so two such slots count as equal
        // whatever their other values are.
        const QString referencePath = r.smp[i] && !off(r.smpplay[i]) ? r.smp[i]->Path() : QString();
        const QString entryPath = a.smp[i] && !off(a.smpPlay[i]) ? a.smp[i]->Path() : QString();
        // Paths name files exactly: two that differ in letter case are two files.
        if (referencePath != entryPath) {
            result = true;
            break;
        }
        // Past this check both slots hold a sample, which the reads of the start times rely on.
        if (referencePath.isEmpty())
            continue;
        if (differs(r.smp[i]->pstarttime, a.smp[i]->pstarttime)) {
            result = true;
            break;
        }
        // Column 0 is skipped: the entry's placement counts from the end of its file, the
        // reference's from the fade-out's start, so the two do not compare directly.
        for (std::size_t j = 1; j < 10; ++j) {
            if (differs(a.smpPlay[i][j], r.smpplay[i][j])) {
                result = true;
                break;
            }
        }
    }
    return result || r.fadeouttypeval != fadeouttypeval || differs(r.OffsetA, OffsetA);
}
