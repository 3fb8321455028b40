// The multiband stage as a preset of kind 9924: entry 0 holds the stage's
// 31 float parameters and its integer settings, entries 1 to 18 the band
// effects (per band, chain 0's three effects, then chain 1's).
#include "ui/effects/mbandlimsc.h"

#include "composition/complayer.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetin.h"
#include "model/effects/mbandlimobj.h"
#include "model/transitions/mixsettings.h"

using platform::New;
using platform::Ref;

namespace {

// Turns the stage's whole state into a preset and writes such a preset back. topreset and
// FromPreset share one column order and one entry numbering, so a column or entry moved in one
// must move in the other, and stored presets depend on both. FromPreset runs presetFits before its
// first write, which is what keeps a refused preset from being half applied. On a panel without a
// stage both work on copies of settings instead.
constexpr std::size_t mbandLastEntry = 18;
// The highest column in use is 7 + 2 = 9, the high band's lookahead, hence ten columns.
constexpr std::int64_t mbandIntegerColumns = 10;

// The preset entry of effect e of band b's chain `position`.
std::size_t mbandEntryIndex(std::size_t band, std::size_t position, std::size_t effect)
{
    // Band 1, position 1, effect 2 gives 6 + 1 + 3 + 2 = 12; the largest, band 2, gives 18, which
    // is mbandLastEntry. The 1 leaves entry 0 to the head.
    return 6 * band + 1 + 3 * position + effect;
}

// A missing chain and one too short for the effect both give nothing, so callers need a single
// test.
Ref<effe> mbandBandEffect(const mbandlimobj& stage, std::size_t band, std::size_t position, std::size_t effect)
{
    const Ref<effChain>& chain = stage.eff[band][position];
    return chain && effect < chain->Eff.size() ? chain->Eff[effect] : nullptr;
}

} // namespace

bool mbandlimsc::presetFits(const Ref<effepres>& preset)
{
    if (!preset || preset->pp.empty() || !preset->pp[0])
        return false;
    const effpresetin& head = *preset->pp[0];
    if (head.iparamDimcount < 1 || head.iparamCount < mbandIntegerColumns ||
        std::int64_t(head.fParamVal.size()) < mbandlimobj::floatCount)
        return false;
    // A list of 18 entries or fewer passes without this check, because FromPreset then leaves the
    // band effects alone.
    if (preset->pp.size() > mbandLastEntry)
        for (std::size_t i = 1; i <= mbandLastEntry; ++i)
            if (!preset->pp[i])
                return false;
    return true;
}

Ref<effepres> mbandlimsc::topreset(const QString& name) const
{
    if (!pmband) {
        // The name is set on a copy, so the preset kept in settings keeps its own.
        Ref<effepres> preset = settings ? settings->Duplicate() : New<effepres>(effepres::kindMultiband);
        preset->nname = name;
        return preset;
    }
    auto preset = New<effepres>(0);
    auto head = New<effpresetin>();
    head->name = name;
    head->type = effepres::kindMultiband;
    for (std::size_t i = 0; i < pmband->paramfv.size(); ++i)
        head->fParamVal[i] = pmband->paramfv[i];
    auto& row = head->iParamVal[0];
    row[0] = pmband->enabledv;
    // This column comes from the panel's owner, not the stage: the composition's switch or the
    // master limiter as 1 or 0.
    row[1] = clp ? clp->limiterv : (Globals::Limiter() ? 1 : 0);
    row[2] = pmband->dynamicsmodev;
    row[3] = pmband->bypassmicv;
    row[5] = pmband->reducebelowv;
    row[6] = pmband->autogainv;
    // Lookahead fills columns 7, 8 and 9. Column 4 is neither written here nor read back in
    // FromPreset.
    for (std::size_t band = 0; band < 3; ++band)
        row[7 + band] = pmband->lookaheadv[band];
    preset->ntype = effepres::kindMultiband;
    preset->pp.assign(mbandLastEntry + 1, nullptr);
    preset->pp[0] = head;
    for (std::size_t band = 0; band < 3; ++band)
        for (std::size_t position = 0; position < 2; ++position)
            for (std::size_t effect = 0; effect < 3; ++effect) {
                // A band chain without its effects leaves a blank entry.
                const Ref<effe> unit = mbandBandEffect(*pmband, band, position, effect);
                // The blank stands in for a null because presetFits refuses a list of this length
                // with a null in it.
                preset->pp[mbandEntryIndex(band, position, effect)] = unit ? unit->ToPresetn(0) : New<effpresetin>();
            }
    preset->nname = head->name;
    return preset;
}

bool mbandlimsc::FromPreset(const Ref<effepres>& preset)
{
    if (!pmband) {
        // A null preset leaves the earlier settings in place and gives false.
        if (preset)
            settings = preset->Duplicate();
        return bool(preset);
    }
    if (!presetFits(preset))
        return false;
    const effpresetin& head = *preset->pp[0];
    for (std::int64_t j = 0; j < mbandlimobj::floatCount; ++j)
        pmband->paramf(j, head.fParamVal[std::size_t(j)]);
    const auto& row = head.iParamVal[0];
    // A composition receives the stored number as it is; the master limiter is on only for exactly
    // 1.
    if (clp)
        clp->limiter(row[1]);
    else
        Globals::SetLimiter(false, row[1] == 1);
    pmband->enabled(row[0]);
    pmband->dynamicsmode(row[2]);
    pmband->bypassmic(row[3]);
    pmband->reducebelow(row[5]);
    pmband->autogain(row[6]);
    for (std::int64_t band = 0; band < 3; ++band)
        pmband->lookahead(band, row[std::size_t(7 + band)]);
    // A shorter preset changes the parameters and switches but leaves the band effects as they
    // were. Effects the stage does not have are skipped.
    if (preset->pp.size() > mbandLastEntry)
        for (std::size_t band = 0; band < 3; ++band)
            for (std::size_t position = 0; position < 2; ++position)
                for (std::size_t effect = 0; effect < 3; ++effect)
                    if (const Ref<effe> unit = mbandBandEffect(*pmband, band, position, effect))
                        unit->FromPreset(preset->pp[mbandEntryIndex(band, position, effect)]);
    // Comes last so that the controls, which read the stage, draw the finished state.
    DrawAllControls2();
    return true;
}
