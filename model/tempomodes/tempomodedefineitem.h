// One parameter of a tempo mode (a time-stretch type): its kind, its name,
// its current value, its factory defaults and, for a choice parameter, the
// texts of its choices. The values an item holds when the type's definition
// adds it become its factory defaults.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class tempomodedefineitem : public platform::Object {
public:
    // Kind 0: a value parameter (fval, 0 to 1); kind 1: a choice parameter
    // (ival, an index into ivlist).
    explicit tempomodedefineitem(std::int64_t kind) : paramtype(kind) {}

    // An independent copy of every field.
    platform::Ref<tempomodedefineitem> Duplicate() const;
    // Takes the source's current values (fval, ival and fvalm) and nothing
    // else.
    void PasteReadFrom(const tempomodedefineitem& source);
    // The text of the chosen choice; an ival past the last choice is first
    // set back to 0. A negative ival or an empty choice list raises
    // OutOfRangeException.
    QString ivlist_current();
    // The value default of that parameter set: its per-set default when it
    // has one for the set, else the common default. A negative set raises
    // OutOfRangeException.
    double Defaultf(std::int64_t set) const;
    // The choice default, the same for every set, as a double.
    double Defaulti(std::int64_t set) const;
    // The current values become the factory defaults.
    void values_to_default();

    std::int64_t paramtype = 0;
    double fval = 0;
    std::int64_t ival = 0;
    // Also the key under which stored set-ups and preset files keep the
    // value; one set may hold several parameters of one name.
    QString name;
    QStringList ivlist;
    double default_fval = 0;
    std::int64_t default_ival = 0;
    // Per-set values, entry k for parameter set k; empty for a parameter
    // with one value for all sets.
    QList<double> fvalm;
    QList<double> default_fvalm;
};
