/*
 * Holds the definition of the selected tempo mode: its type and one or more sets of parameters.
 * CreateParams() makes empty sets, lets the builder found by the type's name do its work, copies
 * set 0 to the further sets and then has each set make its float and integer lists. "Houg MB" has
 * three sets, other types one. Edits by position go through those lists, so they must be made
 * again whenever the sets are replaced.
 */
#include "model/tempomodes/tempomodedefine.h"

#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "platform/checked.h"
#include "platform/text.h"

#include <algorithm>
#include <initializer_list>

using platform::At;
using platform::Ref;

namespace {

const char* const kHougMB = "Houg MB";

bool nameIsOneOf(const QString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char* n) { return platform::TextEquals(name, QString::fromUtf8(n)); });
}

// The name of the index-th parameter of that kind in the set's definition
// order; the empty text past the last.
QString nameOfKind(const tempomodedefineParams& set, std::int64_t kind, std::int64_t index)
{
    // Starts at -1 so that the first parameter of the kind gets index 0. With kinds 0, 1, 0, a
    // search for kind 0 at index 1 ends at the third parameter.
    std::int64_t counter = -1;
    for (const Ref<tempomodedefineitem>& parameter : set.item) {
        if (parameter->paramtype == kind && ++counter == index)
            return parameter->name;
    }
    return {};
}

// Every further set takes the value of set 0's parameter at that position of
// the list.
template <class Value>
void spreadValue(const QList<Ref<tempomodedefineParams>>& sets,
                 QList<Ref<tempomodedefineitem>> tempomodedefineParams::*list, Value tempomodedefineitem::*field,
                 std::int64_t index)
{
    // Reads from set 0 and writes by position alone, so the lists must hold the same parameters in
    // the same order in every set.
    const Value value = (*At((*At(sets, 0)).*list, index)).*field;
    for (qsizetype set = 1; set < sets.size(); ++set)
        (*At((*sets[set]).*list, index)).*field = value;
}

} // namespace

tempoModeDefine::tempoModeDefine()
{
    constructor_loadlist();
}

// type_set is a position in this list, so moving or inserting a name changes which type a given
// index selects.
void tempoModeDefine::constructor_loadlist()
{
    typelist = {QStringLiteral("AU"),       QStringLiteral("Houg MB"),         QStringLiteral("Houg TD"),
                QStringLiteral("EWB4"),     QStringLiteral("Zembrio1"),        QStringLiteral("Tremreve1"),
                QStringLiteral("Pvvppvvp2"), QStringLiteral("Omitpo"),         QStringLiteral("Accumulato (FX)"),
                QStringLiteral("Peaker (FX)")};
}

void tempoModeDefine::Load(std::int64_t index)
{
    type_set = index;
    CreateParams();
}

void tempoModeDefine::CreateParams()
{
    // The names the definitions answer to; three of them are spelled in lower
    // case and match the list only because letter case is ignored.
    struct Definition {
        const char* name;
        void (tempoModeDefine::*build)();
    };
    static const Definition definitions[] = {
        {"AU", &tempoModeDefine::Create_AU},
        {"EWB4", &tempoModeDefine::Create_EWB4},
        {"pvvppvvp2", &tempoModeDefine::Create_PVVPPVVP2},
        {"zembrio1", &tempoModeDefine::Create_Zembrio1},
        {"tremreve1", &tempoModeDefine::Create_Tremreve},
        {"Omitpo", &tempoModeDefine::Create_Omitpo},
        {"Peaker (FX)", &tempoModeDefine::Create_Peaker},
        {"Houg TD", &tempoModeDefine::create_HougTD},
        {kHougMB, &tempoModeDefine::create_HougTD3x},
        {"Double Stretch", &tempoModeDefine::create_DoubleStretch},
        {"Accumulato (FX)", &tempoModeDefine::Create_Accumulato},
    };
    // The sets must exist before a builder runs, because additem() appends to set 0.
    CreateParams_initsubparams();
    // Reset on each rebuild, so that the value from the type selected before doesn't carry over.
    haspitch = false;
    const QString name = typeStr(-1);
    for (const Definition& definition : definitions) {
        if (platform::TextEquals(name, QString::fromUtf8(definition.name))) {
            (this->*definition.build)();
            // The first match ends the search. A type name without a definition would leave the
            // sets without parameters.
            break;
        }
    }
    CreateParams_createsubparams();
    CreateParams_Itemlists_separately();
}

// -1 asks for the selected type. An index past the end falls back to the first name: with ten
// names, 10 gives "AU".
QString tempoModeDefine::typeStr(std::int64_t index) const
{
    if (index == -1)
        index = type_set;
    if (index > typelist.size() - 1)
        index = 0;
    return At(typelist, index);
}

// Gives -1 for an unknown name. typeStr() reads -1 as the selected type, so test the result before
// passing it on; TypeFromStr() gives 0 instead.
std::int64_t tempoModeDefine::findType(const QString& name) const
{
    for (qsizetype i = 0; i < typelist.size(); ++i) {
        if (platform::TextEquals(typelist[i], name))
            return i;
    }
    return -1;
}

std::int64_t tempoModeDefine::TypeFromStr(const QString& name) const
{
    return std::max<std::int64_t>(findType(name), 0);
}

// The item takes its default values before it joins set 0, and only set 0; further sets get theirs
// by the copy in CreateParams_createsubparams().
void tempoModeDefine::additem(const Ref<tempomodedefineitem>& item)
{
    item->values_to_default();
    params0()->item.append(item);
}

// Sets up the copy as a new definition of the same type, then swaps its fresh sets for duplicates
// of this one's.
Ref<tempoModeDefine> tempoModeDefine::Duplicate() const
{
    auto copy = platform::New<tempoModeDefine>();
    copy->type_set = type_set;
    copy->CreateParams();
    copy->params.clear();
    for (std::int64_t i = 0; i < numsubparams(); ++i)
        copy->params.append(At(params, i)->Duplicate());
    // The lists made by CreateParams() went away with the sets cleared above, so the duplicated
    // sets make theirs here.
    copy->CreateParams_Itemlists_separately();
    copy->bypass_atidle = bypass_atidle;
    return copy;
}

std::int64_t tempoModeDefine::paramCount() const
{
    return params0()->paramCount();
}

std::int64_t tempoModeDefine::paramCount_float() const
{
    return params0()->paramCount_float();
}

std::int64_t tempoModeDefine::paramCount_int() const
{
    return params0()->paramCount_int();
}

QString tempoModeDefine::OldPrefs_GetFParamNameByIndex(std::int64_t index) const
{
    return nameOfKind(*params0(), 0, index);
}

QString tempoModeDefine::OldPrefs_GetIntParamNameByIndex(std::int64_t index) const
{
    return nameOfKind(*params0(), 1, index);
}

// Defaults are asked for by set number, so the sets may end up with different values. The idle
// bypass is left alone.
void tempoModeDefine::factoryreset()
{
    for (std::int64_t set = 0; set < numsubparams(); ++set) {
        const Ref<tempomodedefineParams>& sub = At(params, set);
        for (const Ref<tempomodedefineitem>& parameter : sub->itemlist_float)
            parameter->fval = parameter->Defaultf(set);
        for (const Ref<tempomodedefineitem>& parameter : sub->itemlist_int)
            parameter->ival = std::int64_t(parameter->Defaulti(set));
    }
}

std::int64_t tempoModeDefine::numsubparams() const
{
    return platform::TextEquals(typeStr(-1), QString::fromUtf8(kHougMB)) ? 3 : 1;
}

Ref<tempomodedefineParams> tempoModeDefine::params0() const
{
    return At(params, 0);
}

// -1 stands for set 0, and a number past the last set gives null, which callers must test for.
Ref<tempomodedefineParams> tempoModeDefine::params_sb(std::int64_t set) const
{
    if (set == -1)
        return params0();
    if (set > params.size() - 1)
        return nullptr;
    return At(params, set);
}

Ref<tempomodedefineParams> tempoModeDefine::params_editing(std::int64_t editing) const
{
    return editing == -1 ? params0() : params_sb(editing);
}

// An editing value of -1 means all sets are edited at once. The edit itself lands in set 0, as
// params_editing() gives that set for -1, and this call then carries the one value to the others.
void tempoModeDefine::subparams_editingall_apply_float(std::int64_t editing, std::int64_t index)
{
    if (hasSubParams() && editing == -1)
        spreadValue(params, &tempomodedefineParams::itemlist_float, &tempomodedefineitem::fval, index);
}

void tempoModeDefine::subparams_editingall_apply_int(std::int64_t editing, std::int64_t index)
{
    if (hasSubParams() && editing == -1)
        spreadValue(params, &tempomodedefineParams::itemlist_int, &tempomodedefineitem::ival, index);
}

void tempoModeDefine::applyparams0toallsubparamst()
{
    fromSet0(&tempomodedefineParams::pastefrom);
}

// Runs the given copying method on each further set with set 0 as its source. Starting at 1 keeps
// set 0 from being copied onto itself.
void tempoModeDefine::fromSet0(void (tempomodedefineParams::*take)(const tempomodedefineParams&))
{
    if (!hasSubParams())
        return;
    for (std::int64_t set = 1; set < numsubparams(); ++set)
        ((*At(params, set)).*take)(*params0());
}

void tempoModeDefine::CreateParams_initsubparams()
{
    params.clear();
    const std::int64_t count = hasSubParams() ? numsubparams() : 1;
    for (std::int64_t i = 0; i < count; ++i) {
        auto set = platform::New<tempomodedefineParams>();
        set->debug_index = i;
        params.append(set);
    }
}

void tempoModeDefine::CreateParams_createsubparams()
{
    fromSet0(&tempomodedefineParams::pastefromcreatedonce);
}

void tempoModeDefine::CreateParams_Itemlists_separately()
{
    for (std::int64_t set = 0; set < numsubparams(); ++set)
        At(params, set)->CreateParams_Itemlists_separately();
}

bool tempoModeDefine::paramsf_private() const
{
    return platform::TextEquals(typeStr(-1), QString::fromUtf8(kHougMB));
}

bool tempoModeDefine::BypassDisabled() const
{
    return nameIsOneOf(typeStr(-1), {"Peaker (FX)", "Houg TD", kHougMB, "Accumulato (FX)"});
}
