// Whether a transition, with what its two entries carry, differs from a
// reference transition: the program's test for transitions the user edited.
// The fades and offsets come from the transition; the effects from the
// entries' deck states (the outgoing entry's end, the incoming entry's
// start); the samples from the outgoing entry's own sample slots.
#include "model/transitions/ttransi.h"

#include "model/effects/effpresetcompare.h"
#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "model/decks/pplastate.h"

using platform::Ref;

namespace {

// Two values of which one is not a number count as equal.
bool transDiffers(double a, double b) { return a == a && b == b && a != b; }

// A sample slot is off while its placement is -1 or its play length 0; a
// value that is not a number is neither.
bool off(const std::array<double, 10>& values) { return values[0] == -1 || values[1] == 0; }

QString samplePath(const Ref<plit>& sample, const std::array<double, 10>& values)
{
    return sample && !off(values) ? sample->Path() : QString();
}

// The preset of a side, refreshed first from its live chain.
Ref<effepres> sidePreset(pplastate& state, std::size_t side)
{
    if (state.effc[side])
        state.effChaintoPreset();
    return state.effp[side];
}

// Steps through the sample slots. A difference of file, start or tempo ends
// the walk; one in the further values only ends its slot.
bool samplesDiffer(const plit& a, const ttransi& r)
{
    bool result = false;
    for (std::size_t i = 0; i < 2; ++i) {
        const QString referencePath = samplePath(r.smp[i], r.smpplay[i]);
        const QString entryPath = samplePath(a.smp[i], a.smpPlay[i]);
        // Letter case counts: on this system two such paths are two files.
        if (referencePath != entryPath)
            return true;
        if (referencePath.isEmpty())
            continue;
        if (transDiffers(r.smp[i]->pstarttime, a.smp[i]->pstarttime))
            return true;
        const double referenceTempo = r.smp[i]->pstCreateIf()->outputtempo();
        const double entryTempo = a.smp[i]->pstCreateIf()->outputtempo();
        if (transDiffers(referenceTempo, entryTempo))
            return true;
        for (std::size_t j = 1; j < 10; ++j) {
            if (transDiffers(a.smpPlay[i][j], r.smpplay[i][j])) {
                result = true;
                break;
            }
        }
    }
    return result;
}

} // namespace

bool ttransi::Different(const Ref<plit>& entry, const Ref<plit>& next, const Ref<ttransi>& reference) const
{
    const ttransi& r = *reference;
    plit& a = *entry;
    bool result = transDiffers(r.FadeInIntermedAmount, FadeInIntermedAmount)
                  || transDiffers(r.FadeInIntermedStart, FadeInIntermedStart)
                  || transDiffers(r.fadeinlength, fadeinlength) || r.fadeintypeval != fadeintypeval
                  || transDiffers(r.FadeOutIntermedAmount, FadeOutIntermedAmount)
                  || transDiffers(r.FadeOutIntermedstart, FadeOutIntermedstart)
                  || transDiffers(r.fadeoutlength, fadeoutlength) || transDiffers(r.fadeoutstartA, fadeoutstartA);

    // The entries' presets are refreshed whatever the fades gave. An entry
    // without a deck state carries no effects for its side.
    Ref<effepres> outgoing;
    if (a.pst())
        outgoing = sidePreset(*a.pst(), 1);
    Ref<effepres> incoming;
    if (next && next->pst())
        incoming = sidePreset(*next->pst(), 0);
    if (!result)
        result = effm::compareeffectpresets_wpoints(outgoing, r.effp[1], 1);
    if (next && !result)
        result = effm::compareeffectpresets_wpoints(incoming, r.effp[0], 0);

    if (samplesDiffer(a, r))
        result = true;
    return result || r.fadeouttypeval != fadeouttypeval || transDiffers(r.OffsetA, OffsetA);
}
