// The transition effects panel's choices of side, unit and parameter, and
// its editing verbs: the point editor switch, clearing envelopes, removing
// units, and copying and pasting envelopes.
#include "ui/transitions/transeffdisp.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "ui/kit/widgets/popupscra.h"
#include "base/values/tabclass.h"
#include "model/transitions/pointarr.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/transviewsc.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "platform/exceptions.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

// Safe to call again: a popup that exists is kept, and the rows are refreshed on each call. The
// names set here are the strings that interfacEvents compares, so a renamed popup would no longer
// get its answers.
void transEffDisp::makePopups()
{
    const Ref<scContainer> self = platform::Self(static_cast<scContainer*>(this));
    for (auto [made, name] : {std::pair{&prepopup, "prepopup"}, {&popup, "popup"}, {&subpopup, "subpopup"}}) {
        if (*made)
            continue;
        *made = platform::New<PopupscRA>();
        (*made)->Constructor();
        (*made)->s_name = QString::fromLatin1(name);
        (*made)->parentInv = self;
    }
    // The row number is the side itself: "Current" is 0 and "Next" is 1, the index used on
    // sidechains.
    prepopup->Item = {QStringLiteral("Current"), QStringLiteral("Next")};
    FillPopups();
}

// Rebuilds the unit and parameter rows from chain and CurEff(), so callers change chain or
// cureffindex first and call this before Reload. A popup that is not made yet is passed over.
void transEffDisp::FillPopups()
{
    if (popup) {
        popup->Item.clear();
        // A null unit still gets an empty row. Skipping it would shift the later rows, and the
        // chosen row would no longer match the unit's place in the chain.
        if (chain)
            for (const Ref<effe>& unit : chain->Eff)
                popup->Item.append(unit ? unit->name : QString());
    }
    if (subpopup) {
        subpopup->Item.clear();
        // The captions count from 1 but the rows from 0: choosing "Param 3" stores 2 in selparam,
        // which Paste uses directly as an index into params.
        if (CurEff())
            for (std::int64_t k = 1; k <= kAutomatedParams; ++k)
                subpopup->Item.append(QStringLiteral("Param %1").arg(k));
    }
}

Variant transEffDisp::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                                     const Ref<sc>&, bool, bool)
{
    // For the three popups, kind 0 asks which row is selected and kind 3 reports a newly chosen
    // row; other kinds fall through to the empty answer.
    const bool reading = kind == 0;
    const bool choosing = kind == 3;
    // The point editor asks for the selected parameter (37) and side (36).
    if (name == QLatin1String("xy")) {
        if (kind == 37)
            return Variant(selectedParam());
        if (kind == 36)
            return Variant(side);
        return Variant();
    }
    if (name == QLatin1String("prepopup")) {
        if (reading)
            return Variant(side);
        if (choosing) {
            // The clamp keeps the index inside the two sides: -1 becomes 0 and 5 becomes 1.
            side = std::clamp<std::int64_t>(value.IntegerValue(), 0, 1);
            if (sidechains[std::size_t(side)])
                chain = sidechains[std::size_t(side)];
            // The old index belonged to the other side's units, so the selection returns to the
            // first one. This comes before FillPopups, whose parameter rows depend on the current
            // unit.
            cureffindex = 0;
            FillPopups();
            Reload();
        }
    } else if (name == QLatin1String("popup")) {
        if (reading)
            return Variant(cureffindex);
        if (choosing) {
            cureffindex = value.IntegerValue();
            FillPopups();
            Reload();
        }
    } else if (name == QLatin1String("subpopup")) {
        // Without a current unit the question is answered with 0 and a choice is ignored.
        const Ref<effe> unit = CurEff();
        if (reading)
            return Variant(unit ? unit->selparam() : std::int64_t(0));
        if (choosing && unit) {
            unit->selparam(value.IntegerValue());
            Reload();
        }
    }
    return Variant();
}

// Flips flag 1 of the current tab, and only while clp is null; in that case a missing tab throws.
// The interface is refreshed whether or not the flag was flipped.
void transEffDisp::pointEditort()
{
    if (clp == nullptr) {
        if (!Globals::ctab)
            throw platform::MissingObjectException("current tab");
        Globals::ctab->boolv[1] = !Globals::ctab->boolv[1];
    }
    panelhost::Host().UpdUI(false, 0, 0);
}

// "Clear All Params" is handed to each envelope that exists, while any other shape goes to the
// selected parameter's envelope alone. Without a current unit nothing changes and nothing is
// redrawn.
void transEffDisp::Reset(const QString& shape)
{
    const Ref<effe> unit = CurEff();
    if (!unit)
        return;
    if (shape == QLatin1String("Clear All Params")) {
        if (const Ref<pointarrc>& points = unit->pPoints[0])
            for (std::int64_t k = 0; k < kAutomatedParams; ++k)
                if (const Ref<PointArr>& envelope = points->params[std::size_t(k)])
                    envelope->Reset(shape);
    } else {
        unit->selparamPointsp()->Reset(shape);
    }
    // The unit takes in the changed points before the point editor and the transition view are
    // redrawn. Either of them may be absent.
    unit->updatePoints();
    if (pxydisp)
        pxydisp->Draw(nullptr, false, false);
    if (const Ref<transViewsc> view = main.Get())
        view->Draw(nullptr, false, false);
}

void transEffDisp::Removeeffect()
{
    const Ref<effe> unit = CurEff();
    if (!chain || !unit)
        return;
    // The change is made on a copy of the list and handed over through UpdateEffects, so the
    // chain's own list is not edited behind its back.
    std::vector<Ref<effe>> kept = chain->Eff;
    kept.erase(std::remove(kept.begin(), kept.end(), unit), kept.end());
    chain->UpdateEffects(kept);
    // Uses the count after the removal. Removing the last of three units at index 2 leaves a count
    // of 2, so the index becomes 1; removing the only unit gives 0 rather than -1.
    cureffindex = std::clamp<std::int64_t>(cureffindex, 0, std::max<std::int64_t>(0, chain->Count() - 1));
    FillPopups();
    Reload();
}

void transEffDisp::Removealleffects()
{
    if (!chain || chain->Count() == 0)
        return;
    // Only the answer 1 goes ahead. An empty chain has already returned, so the user is not asked
    // about nothing.
    if (Globals::messAsker(QStringLiteral("Remove all effects?"), QString(), QString(), QString(), 0) != 1)
        return;
    chain->UpdateEffects({});
    cureffindex = 0;
    FillPopups();
    Reload();
}

// Mode 0 fills copiedAll and mode 1 fills copiedOne; the two are kept apart, so one kind of copy
// does not overwrite the other. Duplicates are stored, so later edits to the unit do not reach
// them.
void transEffDisp::Copy(std::int64_t mode)
{
    const Ref<effe> unit = CurEff();
    if (!unit)
        return;
    if (mode == 0) {
        copiedAll.clear();
        const Ref<pointarrc>& points = unit->pPoints[0];
        for (std::int64_t k = 0; k < kAutomatedParams; ++k) {
            const Ref<PointArr> envelope = points ? points->params[std::size_t(k)] : nullptr;
            // A missing envelope is stored as a new PointArr. This keeps position k equal to
            // parameter k and lets Paste duplicate each element without a null test.
            copiedAll.push_back(envelope ? envelope->Duplicate() : platform::New<PointArr>());
        }
    } else if (mode == 1) {
        copiedOne = unit->selparamPointsp()->Duplicate();
    }
}

void transEffDisp::Paste(std::int64_t mode)
{
    const Ref<effe> unit = CurEff();
    if (!unit)
        return;
    // The envelopes are written straight into params, so a unit that has no container needs one
    // first.
    if (!unit->pPoints[0])
        unit->pPoints[0] = platform::New<pointarrc>();
    auto& params = unit->pPoints[0]->params;
    if (mode == 0) {
        if (copiedAll.empty())
            return;
        // Bounded by both lengths. Each paste makes fresh duplicates, so units pasted from the
        // same copy do not share envelopes.
        for (std::size_t k = 0; k < copiedAll.size() && k < params.size(); ++k)
            params[k] = copiedAll[k]->Duplicate();
    } else if (mode == 1) {
        const std::int64_t k = unit->selparam();
        // Nothing is replaced when no single envelope was copied or the selected parameter lies
        // outside params.
        if (!copiedOne || k < 0 || k >= std::int64_t(params.size()))
            return;
        params[std::size_t(k)] = copiedOne->Duplicate();
    } else {
        return;
    }
    unit->updatePoints();
    if (pxydisp)
        pxydisp->Draw(nullptr, false, false);
    if (const Ref<transViewsc> view = main.Get())
        view->Draw(nullptr, false, false);
}
