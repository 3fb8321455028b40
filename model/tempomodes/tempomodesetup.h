// A tempo-mode set-up: one chosen time-stretch type with the values of its
// parameters, as a deck, a playlist entry or a composition layer keeps it,
// as the master adjust panel keeps it, and as the preset store and the
// per-type defaults hold it. It owns its own definition (paramsp) and is
// passed between owners only as a copy (Duplicate).
//
// Values are addressed by set and parameter index: set -1 is the main set
// (set 0), 0 and up the sets in order; the index counts within one kind, the
// value parameters (fval) and the choice parameters (ival) each from 0 in
// definition order. Reads past a list give 0 or the empty text, which the
// deck relies on when it sends fixed ranges of indices to the engine; writes
// past a list do nothing. A set that does not exist reads as 0; the other
// operations raise MissingObjectException for it.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class tempoModeDefine;

class tempoModeSetup : public platform::Object {
public:
    // Type "AU".
    tempoModeSetup();

    // The type in effect: the master set-up's while the master tempo
    // control is on, else this set-up's. (The interface's menu of the
    // types: ui/decks/tempomodemenus.h.)
    std::int64_t typeInEffect() const;
    // A copy of name, type and values that shares nothing with this one.
    platform::Ref<tempoModeSetup> Duplicate() const;
    bool hasPitch() const;
    // The number of choice parameters of the main set.
    std::int64_t ivalc() const;
    // Every value of every set back to its factory default; type and name
    // stay.
    void reset();
    // Takes no action.
    void savetoClipboard() const {}
    // The number of registered types, asked of the shared registry
    // (Module2::tempomodedefinep).
    std::int64_t typec() const;
    // -1 the selected type; a number past the list gives "AU".
    QString typeStr(std::int64_t index) const;
    // 1 for the type "HuTD Duo", which no registered type is.
    std::int64_t RequiresMoreModifiers() const;
    QString fvalStrDEPR(std::int64_t, std::int64_t) const { return {}; }
    // Selects the type: its parameter sets are rebuilt at the type's
    // defaults and the former values are dropped.
    void type_set(std::int64_t index);

    double fval_get(std::int64_t set, std::int64_t index) const;
    std::int64_t ival_get(std::int64_t set, std::int64_t index) const;
    void fval_assign(std::int64_t set, std::int64_t index, double value);
    // Not checked against the label count.
    void ival_assign(std::int64_t set, std::int64_t index, std::int64_t value);
    // The label of the current choice (a choice past the last label is first
    // set back to 0).
    QString ivalLabel_get(std::int64_t set, std::int64_t index);
    // The value parameter's name, shown beside its control.
    QString fvalstr_get(std::int64_t set, std::int64_t index) const;
    // The number of labels of the choice parameter.
    std::int64_t ival_max(std::int64_t set, std::int64_t index) const;
    // The type of that name, letter case aside; -1 for none.
    std::int64_t type_fromstr(const QString& name) const;
    // After the set-up was read from the settings or taken from the per-type
    // defaults: a type whose values are private ("Houg MB") returns to its
    // factory values; every other type keeps its values.
    void PresetLoaded();

    // The preset name in the preset store, empty for a working set-up.
    QString name;
    std::int64_t typeval = 0;
    platform::Ref<tempoModeDefine> paramsp;
};
