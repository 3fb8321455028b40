// A tempo-mode definition: the list of time-stretch types, the selected type
// and that type's parameters, grouped in parameter sets. A type's position in
// the list is its number everywhere: in stored set-ups, in the type menu and
// towards the engine, whose stretch algorithm of that number receives the
// parameters. "Houg MB" has one parameter set per band (three); every other
// type has one. Further sets start as copies of set 0.
//
// Set indices: -1 means set 0 (for edits: all sets, made in set 0 and then
// spread); 0 and up address the sets in order.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class tempomodedefineitem;
class tempomodedefineParams;

class tempoModeDefine : public platform::Object {
public:
    // The type list; no parameter sets until Load (or CreateParams).
    tempoModeDefine();

    // Selects the type and builds its parameter sets at their defaults; the
    // values of the former type are dropped.
    void Load(std::int64_t index);
    // Rebuilds the parameter sets of the selected type: fresh sets, the
    // definition chosen by the type's name (letter case aside; a name no
    // definition knows gives sets without parameters), further sets copied
    // from set 0, the value and choice lists split.
    void CreateParams();
    void constructor_loadlist();

    // The type's name: -1 the selected type; a number past the list gives
    // the first entry ("AU"). Numbers below -1 raise OutOfRangeException.
    QString typeStr(std::int64_t index) const;
    std::int64_t numtypes() const { return typelist.size(); }
    std::int64_t type() const { return type_set; }
    // The first type of that name, letter case aside: -1 for none in
    // findType, 0 in TypeFromStr.
    std::int64_t findType(const QString& name) const;
    std::int64_t TypeFromStr(const QString& name) const;
    std::int64_t typetoindex(const QString& name) const { return TypeFromStr(name); }

    // Makes the item's values its defaults and appends it to set 0; the
    // split lists are not rebuilt here.
    void additem(const platform::Ref<tempomodedefineitem>& item);

    // A deep copy of the type and the values of every set, with the same
    // bypass setting; the copy has no factory preset name.
    platform::Ref<tempoModeDefine> Duplicate() const;

    // Of set 0: all parameters, the value parameters, the choice parameters.
    std::int64_t paramCount() const;
    std::int64_t paramCount_float() const;
    std::int64_t paramCount_int() const;
    // The name of the index-th value (choice) parameter of set 0, counted in
    // definition order; the empty text past the last.
    QString OldPrefs_GetFParamNameByIndex(std::int64_t index) const;
    QString OldPrefs_GetIntParamNameByIndex(std::int64_t index) const;

    // Every value of every set back to its default: in set k a value
    // parameter takes its default for set k, a choice parameter its default.
    void factoryreset();

    // 3 for "Houg MB", 1 for every other name.
    std::int64_t numsubparams() const;
    bool hasSubParams() const { return numsubparams() > 1; }
    // Set 0; OutOfRangeException before the first Load.
    platform::Ref<tempomodedefineParams> params0() const;
    // -1 gives set 0, a set past the last nothing.
    platform::Ref<tempomodedefineParams> params_sb(std::int64_t set) const;
    // The set an edit at that editing index goes to: set 0 for -1.
    platform::Ref<tempomodedefineParams> params_editing(std::int64_t editing) const;
    // After value (choice) parameter `index` of params_editing(editing)
    // changed: with several sets and editing index -1, every further set
    // takes that one value of set 0; otherwise nothing.
    void subparams_editingall_apply_float(std::int64_t editing, std::int64_t index);
    void subparams_editingall_apply_int(std::int64_t editing, std::int64_t index);
    // Every further set takes all of set 0's values.
    void applyparams0toallsubparamst();

    // The steps of CreateParams.
    void CreateParams_initsubparams();
    void CreateParams_createsubparams();
    void CreateParams_Itemlists_separately();

    // Per-type flags, decided on the type's name. Private parameters get no
    // controls on the panel, and a stored set-up of such a type returns to
    // its factory values when it is loaded ("Houg MB").
    bool paramsf_private() const;
    bool paramsi_private() const { return paramsf_private(); }
    // The engine never bypasses these stretchers at idle, whatever
    // bypass_atidle says.
    bool BypassDisabled() const;

    // The definitions of the types (tempomodedefinitions.cpp): each builds
    // its parameters in set 0 through pa and additem.
    void Create_AU();
    void Create_EWB4();
    void Create_PVVPPVVP2();
    void Create_Zembrio1();
    void Create_Tremreve();
    void Create_Omitpo();
    void Create_Peaker();
    void create_HougTD();
    void Create_Accumulato();
    void create_HougTD3x();
    void create_DoubleStretch();

    std::int64_t type_set = 0;
    QList<platform::Ref<tempomodedefineParams>> params;
    QStringList typelist;
    // The type's stretcher shifts pitch itself ("AU", "EWB4").
    bool haspitch = false;
    // The parameter under construction while a definition runs.
    platform::Ref<tempomodedefineitem> pa;
    // The stretcher's bypass at idle (non-zero on); integer parameter 19 of
    // set 0 towards the engine.
    std::int64_t bypass_atidle = 1;
    // The display name of the factory preset last applied.
    QString lastfactorypresetname;

private:
    // With several sets: every further set takes from set 0 (values or
    // copies of the parameters).
    void fromSet0(void (tempomodedefineParams::*take)(const tempomodedefineParams&));
};
