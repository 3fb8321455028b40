/*
 * Keeps the stored values of an effect unit and its engine effects in step. Setters store a value
 * and pass it to whatever engine effects exist, so a unit without any can still be filled and
 * read. Construct leads through Initialize to the factory state, then the user's defaults, then
 * the panel. Reconstruct makes fresh engine effects and replays stored values into them through
 * the same setters. Destruct undoes the ties to panel, text presets and chain before it frees the
 * engine effects.
 */
#include "model/effects/effe.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "model/effects/effectdefaultstore.h"
#include "model/bridge/amo.h"
#include "model/effects/effchain.h"
#include "model/effects/effectpanels.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/efftypes.h"
#include "model/effects/pointarrc.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "platform/softlib.h"
#include "model/effects/effeparamdefinition.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/effpresetin.h"
#include "model/effects/reverbp.h"
#include "model/decks/mawradecks.h"
#include "model/transitions/pointarr.h"
#include "vorta.h"

#include <algorithm>
#include <cmath>

using platform::At;
using platform::New;
using platform::Ref;

namespace {

// The text of a value shown as a percentage with one decimal.
QString percentText(double value) { return platform::Format(value * 100, QStringLiteral("#.#")); }

} // namespace

effe::effe(std::int64_t type, std::int64_t highestChainIndex) : Type(type)
{
    dispid = effm::neweffdispid();
    mcc = highestChainIndex;
    scid1 = prefmo::newscid();
    effeparamdefinitionp = New<effeparamdefinition>(*this);
}

effe::~effe()
{
    // An exception that left a destructor would end the program, so a missing engine export is
    // caught here.
    try {
        releasehandle(-1);
    } catch (const platform::FunctionNotFoundException&) {
        // Without the engine there is nothing left to free.
    }
}

// The bound min(mcc, 1) keeps the index within the two places of xh: an mcc of 3 still visits 0
// and 1, an mcc of -1 visits none. Empty places are skipped, so callers need no null test.
std::vector<VortaEffect*> effe::engineEffects() const
{
    std::vector<VortaEffect*> handles;
    for (std::int64_t i = 0; i <= std::min<std::int64_t>(mcc, 1); ++i) {
        if (xh[std::size_t(i)] != nullptr)
            handles.push_back(xh[std::size_t(i)]);
    }
    return handles;
}

// Later calls return at once, so they neither change isdeck nor reset parameters that were edited
// since.
void effe::Construct(std::int64_t chainIndex)
{
    if (constructed)
        return;
    constructed = true;
    isdeck = chainIndex;
    Initialize(0, 0);
}

// Overwrites the place without freeing what it held, so releasehandle must come first, as in
// Reconstruct. An index out of range is ignored. crechan records the mono setting used, which
// Reconstruct compares in mode 1.
void effe::Createhandle(std::int64_t chainIndex)
{
    if (chainIndex < 0 || chainIndex > std::min<std::int64_t>(mcc, 1))
        return;
    const bool mono = amo::sysMonoMixb();
    xh[std::size_t(chainIndex)] = VORTA(CreateEffect)(int(amo::OutputSampleRate), int(Type), mono);
    crechan[std::size_t(chainIndex)] = mono;
}

void effe::releasehandle(std::int64_t which)
{
    for (std::int64_t i = 0; i <= std::min<std::int64_t>(mcc, 1); ++i) {
        VortaEffect*& handle = xh[std::size_t(i)];
        if ((which == -1 || which == i) && handle != nullptr) {
            VORTA(DestroyEffect)(handle);
            // The null keeps a second call, such as the destructor's after Destruct, from
            // destroying the same engine effect twice.
            handle = nullptr;
        }
    }
}

// A new engine effect does not know the unit's values, so they are sent again through the setters.
// Since these get the stored values, modified is not raised. The setters reach every existing
// engine effect, so with which = 1 the one at place 0 receives the values again too.
void effe::Reconstruct(std::int64_t mode, std::int64_t which)
{
    for (std::int64_t i = 0; i <= std::min<std::int64_t>(mcc, 1); ++i) {
        if (which != -1 && which != i)
            continue;
        if (mode == 1 && xh[std::size_t(i)] != nullptr && crechan[std::size_t(i)] == amo::sysMonoMixb())
            continue;
        releasehandle(i);
        Createhandle(i);
        for (std::int64_t j = 0; j < floatCount; ++j)
            fParam(j, fParamVal[std::size_t(j)]);
        for (std::int64_t r = 0; r < iParamDimCount; ++r) {
            for (std::int64_t c = 0; c < iparamCount; ++c)
                iParam(r, c, At(At(iParamVal, r), c));
        }
        Enabled(EnabledVal);
        updatePoints();
    }
    // Stands after the loop, so the text presets of type 14 are applied even when mode 1 kept
    // every engine effect.
    updateHandleData();
}

void effe::updateHandleData()
{
    if (Type == 14 && prev)
        prev->Applytxtpresets();
}

void effe::Enabled(bool on)
{
    EnabledVal = on;
    for (VortaEffect* handle : engineEffects())
        VORTA(UpdateEffectEnabled)(handle, on);
}

double effe::fParam(std::int64_t index) const { return At(fParamVal, index); }

void effe::fParam(std::int64_t index, double value)
{
    double& stored = At(fParamVal, index);
    // The comparison must come before the store. Setting 0.5 over 0.5 leaves modified alone, yet
    // the value is still sent and shown.
    if (value != stored)
        modified = 1;
    stored = value;
    for (VortaEffect* handle : engineEffects())
        VORTA(UpdateEffectfParam)(handle, int(index), float(value));
    showValue(index, value);
}

void effe::showValue(std::int64_t index, double value)
{
    const Ref<effChain> chain = Container.Get();
    if (chain)
        chain->SetValueField(percentText(value));
    // Until effm::initialized is set, only the chain's value field takes the text; the panels are
    // not called.
    if (!effm::initialized)
        return;
    effectPanels().showValue(*this, chain, index, percentText(value));
}

std::int64_t effe::IParam(std::int64_t row, std::int64_t column) const { return At(At(iParamVal, row), column); }

void effe::iParam(std::int64_t row, std::int64_t column, std::int64_t value)
{
    std::int64_t& stored = At(At(iParamVal, row), column);
    if (value != stored)
        modified = 1;
    stored = value;
    for (VortaEffect* handle : engineEffects())
        VORTA(UpdateEffectiParam)(handle, int(row), int(column), int(value));
}

void effe::ReverbFreeze(bool on)
{
    ReverbFreezeval = on;
    for (VortaEffect* handle : engineEffects())
        VORTA(SetReverbHold)(handle, on);
}

double effe::GetLevel(std::int64_t which)
{
    if (!EnabledVal)
        return 0;
    double level = 0;
    for (VortaEffect* handle : engineEffects())
        level = std::max(level, double(VORTA(GetEffectLevel)(handle, int(which))));
    return level;
}

std::int64_t effe::eff_setOption(std::int64_t option, std::int64_t value, double, double)
{
    const std::vector<VortaEffect*> handles = engineEffects();
    if (handles.empty())
        return 0;
    return VORTA(eff_setOption)(handles.front(), int(option), int(value));
}

void effe::DelayBPM(std::int64_t choice)
{
    const Ref<ppla> player = mawra::deckPlayer(isdeck);
    if (!player)
        return;
    const double beat = 60 / (player->OutputTempo() * player->BPM());
    double length = beat;
    switch (choice) {
    case 0: length = beat / 4; break;
    case 1: length = beat / 2; break;
    case 2: length = (beat / 4) * 3; break;
    case 3: length = beat; break;
    case 4: length = (beat / 2) * 3; break;
    case 5: length = 2 * beat; break;
    default: break;
    }
    if (length > 2)
        length = 2;
    iParam(0, 0, std::int64_t(std::trunc(1000 * length)));
    // iParam, unlike fParam, shows nothing by itself, so the panel is redrawn here.
    effectPanels().redraw(*this);
}

// A type without main parameter k falls back to float parameter 0, so mainvalue then reads and
// writes that one.
std::int64_t effe::mainind(std::int64_t k) const
{
    const std::int64_t index = effm::mainparam(effm::typetonameindex(Type), k);
    return index == -1 ? 0 : index;
}

double effe::mainvalue(std::int64_t k) const { return fParam(mainind(k)); }

void effe::mainvalue(std::int64_t k, double value)
{
    const std::int64_t index = mainind(k);
    // When main parameter 0 is float parameter 0 and a panel exists, the value goes to the panel's
    // dry/wet knob instead of being stored here.
    if (k == 0 && Displayp && index == 0) {
        effectPanels().setDryWet(*this, value);
        return;
    }
    fParam(index, value);
    effectPanels().drawAll(*this);
}

// Takes a float parameter index directly, whereas mainvalue takes a main parameter number and
// looks the index up.
void effe::midiknobvalue(std::int64_t index, double value)
{
    if (index == 0 && Displayp) {
        effectPanels().setDryWet(*this, value);
        return;
    }
    fParam(index, value);
    effectPanels().drawAll(*this);
}

QString effe::GetName() const { return effm::effName(Type); }

// Two units of this type in the list give the number 3. A unit already in the list counts itself,
// so the name is best given before it is added.
void effe::nameNumber(const std::vector<Ref<effe>>& list)
{
    const auto same = std::count_if(list.begin(), list.end(), [this](const Ref<effe>& unit) { return unit->Type == Type; });
    name = GetName() + QStringLiteral(" ") + QString::number(1 + same);
}

// The copy has not been constructed: calling Construct on it would run Initialize and overwrite
// the copied values. It has no engine effects yet, so its setters only store and show.
Ref<effe> effe::Duplicate()
{
    Ref<effe> copy = New<effe>(Type, mcc);
    for (std::int64_t i = 0; i < floatCount; ++i)
        copy->fParam(i, fParamVal[std::size_t(i)]);
    // The copy needs the counts too, because its own Reconstruct and Duplicate go by them. Integer
    // cells outside the counts are not copied.
    copy->iParamDimCount = iParamDimCount;
    copy->iparamCount = iparamCount;
    for (std::int64_t r = 0; r < iParamDimCount; ++r) {
        for (std::int64_t c = 0; c < iparamCount; ++c)
            copy->iParam(r, c, At(At(iParamVal, r), c));
    }
    for (std::size_t set = 0; set < pPoints.size(); ++set) {
        if (pPoints[set])
            copy->pPoints[set] = pPoints[set]->Duplicate();
    }
    copy->Enabled(EnabledVal);
    return copy;
}

void effe::Disp(std::int64_t action)
{
    if (action == 0)
        effectPanels().open(*this);
    else if (action == 1 && Displayp)
        effectPanels().close(*this);
}

// May still return nothing, since a type can be without a panel; callers have to test the result.
Ref<effedisp> effe::Display()
{
    if (!Displayp)
        Disp(0);
    return Displayp;
}

void effe::UpdateLevelMeter()
{
    if (!Display())
        return;
    effectPanels().showLevel(*this, GetLevel(0));
}

void effe::Destruct()
{
    if (Display())
        effectPanels().unbind(*this);
    // The text presets point back at the unit; clearing that keeps a reverbp held elsewhere from
    // reaching a unit already taken apart.
    if (prev)
        prev->eff = nullptr;
    Disp(1);
    Container = nullptr;
    releasehandle(-1);
}

// The order matters. The general grid size comes first because types 15 and 17 replace it in
// factoryState, definep must be set before the definition defaults are read, and the user's
// defaults come last so that they win.
void effe::Initialize(std::int64_t keepEnabled, std::int64_t)
{
    if (keepEnabled == 0)
        Enabled(true);
    iparamCount = 20;
    iParamDimCount = 1;
    definep = effm::effparamdefinep->effectbyindex(Type);
    factoryState();
    initialize_defaults_user();
    if (Display())
        effectPanels().drawAll(*this);
}

// Fills consecutive parameters from first on: floats(1, {1, 0, 1, 0}) sets 1 to 4 and leaves 0
// alone.
void effe::floats(std::int64_t first, std::initializer_list<double> values)
{
    for (double value : values)
        fParam(first++, value);
}

// Goes through the setters, so existing engine effects follow. Parameters a case does not name
// keep their value, and types without a case, such as 6, 9 and 12, change nothing.
void effe::factoryState()
{
    const auto definitionDefaults = [this] {
        for (std::int64_t i = 0; i < definep->paramCount(); ++i)
            fParam(i, definep->parambyidx(i)->default_);
    };
    const auto textPresets = [this](const char* presetName) {
        prev = New<reverbp>(QString::fromLatin1(presetName), 0);
        prev->eff = platform::Self(this);
    };
    switch (Type) {
    case 5:
        floats(0, {0, 0.5, 0.9, 0.75, 0.07, 0.2, 0.2, 0.2, 0.71, 0.5});
        iParam(0, 0, 1), iParam(0, 1, 0), iParam(0, 2, 0), iParam(0, 3, 0);
        ReverbFreeze(false);
        break;
    case 16:
        floats(0, {0, 0.88, 0.96, 0.43, 0.08, 0.73, 0.06, 0.26, 0.5, 0.1, 0.79, 0.78, 0.49, 0, 1});
        iParam(0, 0, 1), iParam(0, 1, 1), iParam(0, 2, 0), iParam(0, 3, 1);
        break;
    case 17:
        textPresets("none");
        iparamCount = 2;
        iParamDimCount = 1;
        iParam(0, 0, 0), iParam(0, 1, 1);
        definitionDefaults();
        break;
    case 15:
        // The grid size is raised to 2 by 50 because columns up to 44 and row 1 are used below;
        // Reconstruct and Duplicate carry only cells within these counts.
        iparamCount = 50;
        iParamDimCount = 2;
        textPresets("none");
        iParam(0, 1, 0), iParam(0, 2, 1), iParam(0, 3, 1), iParam(0, 0, 0), iParam(0, 43, 0), iParam(0, 44, 1);
        definitionDefaults();
        // Columns 16 to 23 get 3 in row 0 and 0 in row 1.
        for (std::int64_t row = 0; row < 2; ++row) {
            for (std::int64_t column = 16; column <= 23; ++column)
                iParam(row, column, row == 0 ? 3 : 0);
        }
        break;
    case 14:
        textPresets("reverbt_setup");
        floats(0, {0, 0.5, 0.9, 0.15, 0.12, 0.25, 0.25, 0.25, 0.45, 0.25, 0.1, 0.5, 0, 0.4, 0.5, 0, 0.5, 0.4, 0.5, 0,
                   0.5, 0.5, 0.5, 0, 0});
        iParam(0, 0, 1);
        break;
    case 0:
        iParam(0, 0, 4);
        floats(0, {0, 0.35, 0.2, 0, 0, 0.5, 0, 0, 0.25, 0.1});
        break;
    case 2:
        floats(1, {1, 0, 1, 0});
        break;
    case 1:
    case 8:
        floats(0, {0.1, 0.1, 0.5, 0.5, 0.3, 0.5, 0.8, 0.5, 0.5});
        break;
    case 13:
        floats(0, {0.1, 0.3, 0.5, 0.5, 0.3, 0.5, 0.8, 0.3, 0.5});
        break;
    case 3:
        iParam(0, 0, 100);
        // Six values fill parameters 0 to 5, and 7 is set separately, so parameter 6 is left as it
        // was.
        floats(0, {0, 0.8, 0.1, 0.188, 0.0884, 0.4});
        fParam(7, 0);
        break;
    case 4:
        floats(0, {0, 0.53, 0.2, 0.6, 0.2, 0.5});
        iParam(0, 0, 11);
        fParam(7, 0.52);
        break;
    case 7:
        floats(0, {1, 1, 0.1, 0.5, 0.4});
        break;
    case 10:
        iParam(0, 0, 0);
        floats(0, {0, 0.2, 0.1, 0.1, 0, 0, 0, 0, 0.5, 0.5, 0, 0, 0.5, 0.9, 0});
        break;
    case 11:
        iParam(0, 0, 0), iParam(0, 1, 1), iParam(0, 2, 0), iParam(0, 3, 0);
        floats(0, {0, 0.5, 0.5, 0.1, 0.04, 0.16, 0.5, 1, 0.5});
        break;
    case 18:
        floats(1, {1, 1, 0, 0, 0.2});
        break;
    case 19:
        floats(1, {0.21, 0.33, 0, 0.5, 0.9, 0.99, 0.44, 0, 0.5, 0.9, 0.99, 0.05, 0, 0.5, 0.9, 0.99, 0.5, 0.5, 0.164});
        fParam(0, 1);
        break;
    default:
        break;
    }
}

Ref<PointArr> effe::selparamPointsp() const
{
    // When point set 0 exists, the selected index must lie within its params.
    if (pPoints[0])
        return At(pPoints[0]->params, selparam());
    return New<PointArr>();
}

void effe::selparam(std::int64_t index)
{
    // Selecting the same parameter again keeps the earlier one remembered: 2, then 5, then 5
    // leaves 2 as the previous parameter.
    if (index != selParamv)
        otherparam_editedPreviously = selParamv;
    selParamv = index;
}

double effe::GetBPM() const
{
    if (!EnabledVal)
        return 0;
    for (VortaEffect* handle : engineEffects()) {
        const float bpm = VORTA(effect_GetBPM)(handle);
        if (bpm != 0)
            return bpm;
    }
    return 0;
}

// For type 16 the two stored settings go in first, so a stored preset applied afterwards can still
// replace them. With six places in the list, type 14 has no preset and keeps its factory state.
void effe::initialize_defaults_user()
{
    const effectdefaultstore& store = *Globals::effectdefaultstorep;
    if (Type == 16 && store.reverbfade_defaults != -1) {
        iParam(0, 4, store.reverbfade_disablebpfilters);
        iParam(0, 1, store.reverbfade_quality);
    }
    if (Type >= 0 && Type < std::int64_t(store.presets.size()) && store.presets[std::size_t(Type)])
        FromPreset(store.presets[std::size_t(Type)]);
}

void effe::makeDefaultPreset() const
{
    std::vector<Ref<effpresetin>>& presets = Globals::effectdefaultstorep->presets;
    // Storing type 14 into a list of six grows it to 15; places 6 to 13 stay empty and
    // initialize_defaults_user skips them.
    if (Type >= std::int64_t(presets.size()))
        presets.resize(std::size_t(Type + 1));
    At(presets, Type) = ToPresetn(0);
}
