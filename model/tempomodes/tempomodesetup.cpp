/*
 * Keeps a type number and the definition built for it in step, and answers nearly every question
 * by passing it on to that definition. A value is reached in two steps: params_sb picks the
 * parameter set, then entry picks the parameter from the set's float or int list. The items found
 * are those of the definition itself, so an assignment changes the set-up in place. A type has to
 * be selected before its values are written, since selecting one loads its parameter sets afresh.
 */
#include "model/tempomodes/tempomodesetup.h"

#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodestore.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "model/decks/mainadjustmodule.h"

using platform::Ref;

namespace {

using ItemList = QList<Ref<tempomodedefineitem>>;

// The parameter at that position of the list; nothing past its end.
Ref<tempomodedefineitem> entry(const ItemList& list, std::int64_t index)
{
    // Only the upper end is tested here: with 3 parameters, index 3 gives nothing, and so does
    // index 0 of an empty list.
    if (index > list.size() - 1)
        return nullptr;
    return platform::At(list, index);
}

} // namespace

// The definition has to exist before type_set, which loads the parameter sets into it. The type is
// looked up by name, so its position in the type list may change.
tempoModeSetup::tempoModeSetup() : paramsp(platform::New<tempoModeDefine>())
{
    type_set(paramsp->TypeFromStr(QStringLiteral("AU")));
}

std::int64_t tempoModeSetup::typeInEffect() const
{
    // Both conditions are needed: with the master control on but no master set-up held, this
    // set-up's own type still counts.
    if (mainadjustmodule::tempo_enabled == 1 && mainadjustmodule::tempo_preset)
        return mainadjustmodule::tempo_preset->typeval;
    return typeval;
}

Ref<tempoModeSetup> tempoModeSetup::Duplicate() const
{
    auto copy = platform::New<tempoModeSetup>();
    // The type number is copied directly rather than through type_set, which would build default
    // parameter sets only for the copied definition to replace them two steps later.
    copy->typeval = typeval;
    copy->name = name;
    copy->paramsp = paramsp->Duplicate();
    return copy;
}

bool tempoModeSetup::hasPitch() const
{
    return paramsp->haspitch;
}

std::int64_t tempoModeSetup::ivalc() const
{
    return paramsp->paramCount_int();
}

void tempoModeSetup::reset()
{
    paramsp->factoryreset();
}

std::int64_t tempoModeSetup::typec() const
{
    // Needs the shared registry to have been made, unlike typeStr, which asks this set-up's own
    // definition.
    return Module2::tempomodedefinep->numtypes();
}

QString tempoModeSetup::typeStr(std::int64_t index) const
{
    return paramsp->typeStr(index == -1 ? typeval : index);
}

std::int64_t tempoModeSetup::RequiresMoreModifiers() const
{
    // Tests this set-up's own type, even while the master tempo control puts another type in
    // effect.
    return platform::TextEquals(typeStr(-1), QStringLiteral("HuTD Duo")) ? 1 : 0;
}

void tempoModeSetup::type_set(std::int64_t index)
{
    // The two steps belong together: values are found by position alone, so a new type number
    // without Load would go with the parameters of the former type.
    typeval = index;
    paramsp->Load(index);
}

double tempoModeSetup::fval_get(std::int64_t set, std::int64_t index) const
{
    const Ref<tempomodedefineParams> values = paramsp->params_sb(set);
    // A missing set and an index past the list both end as no parameter, and so as 0.
    const Ref<tempomodedefineitem> parameter = values ? entry(values->itemlist_float, index) : nullptr;
    return parameter ? parameter->fval : 0;
}

std::int64_t tempoModeSetup::ival_get(std::int64_t set, std::int64_t index) const
{
    const Ref<tempomodedefineParams> values = paramsp->params_sb(set);
    const Ref<tempomodedefineitem> parameter = values ? entry(values->itemlist_int, index) : nullptr;
    return parameter ? parameter->ival : 0;
}

void tempoModeSetup::fval_assign(std::int64_t set, std::int64_t index, double value)
{
    if (const Ref<tempomodedefineitem> parameter = entry(paramsp->params_sb(set)->itemlist_float, index))
        parameter->fval = value;
}

void tempoModeSetup::ival_assign(std::int64_t set, std::int64_t index, std::int64_t value)
{
    if (const Ref<tempomodedefineitem> parameter = entry(paramsp->params_sb(set)->itemlist_int, index))
        parameter->ival = value;
}

QString tempoModeSetup::ivalLabel_get(std::int64_t set, std::int64_t index)
{
    // Fetching the label may correct the stored choice, so ival_get can return a different number
    // afterwards; that is why this method is not const.
    const Ref<tempomodedefineitem> parameter = entry(paramsp->params_sb(set)->itemlist_int, index);
    return parameter ? parameter->ivlist_current() : QString();
}

QString tempoModeSetup::fvalstr_get(std::int64_t set, std::int64_t index) const
{
    const Ref<tempomodedefineitem> parameter = entry(paramsp->params_sb(set)->itemlist_float, index);
    return parameter ? parameter->name : QString();
}

std::int64_t tempoModeSetup::ival_max(std::int64_t set, std::int64_t index) const
{
    const Ref<tempomodedefineitem> parameter = entry(paramsp->params_sb(set)->itemlist_int, index);
    // This is a count, not the highest choice: with 4 labels the choices run from 0 to 3.
    return parameter ? parameter->ivlist.size() : 0;
}

std::int64_t tempoModeSetup::type_fromstr(const QString& typeName) const
{
    return paramsp->findType(typeName);
}

void tempoModeSetup::PresetLoaded()
{
    // The question is put to a fresh definition that is given only the type number, so the values
    // held by this set-up play no part in the answer.
    tempoModeDefine probe;
    probe.type_set = typeval;
    if (probe.paramsf_private())
        reset();
}
