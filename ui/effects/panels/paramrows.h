// The rows that bind an effect panel's controls by name to the float
// parameters of its unit, and the knob rule they follow: a value query reads
// the parameter, a set stores the knob's value (squared for a squared row,
// which reads back its root); every other request gets nothing.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class effe;
class knob28RA;
class scContainer;

enum class RowScale { Plain, Squared };

struct ParamRow {
    const char* name;
    std::int64_t index;
    RowScale scale = RowScale::Plain;
};

// The row of the name (any case), or none.
const ParamRow* findRow(std::span<const ParamRow> rows, const QString& name);
// Request types 0 and 2 of the row's knob.
platform::Variant answerRow(effe& unit, const ParamRow& row, const platform::Variant& value, std::int64_t kind);
// A 28 x 28 knob of the name, added in group 0 at the place.
platform::Ref<knob28RA> addKnob(scContainer& panel, const QString& name, std::int64_t left, std::int64_t top);
// The tempo text of a beat period in seconds ("- -" for none).
QString beatTempoText(double period);
// One tap at `now` (microseconds) in the series: a pause of more than two
// seconds starts a new one, at most 11 taps are kept. The mean interval in
// seconds, at most 2; 0 for the first tap of a series.
double tapInto(std::vector<double>& times, double now);
// K for the name "bpm" K (1 to 6), else 0.
std::int64_t divisionButton(const QString& name);
