#include "ui/effects/panels/paramrows.h"

#include "base/common/numbertext.h"
#include "model/effects/effe.h"
#include "platform/text.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/values/knobs/knob28ra.h"

#include <algorithm>
#include <cmath>

const ParamRow* findRow(std::span<const ParamRow> rows, const QString& name)
{
    for (const ParamRow& row : rows)
        if (platform::TextEquals(name, QLatin1String(row.name)))
            return &row;
    return nullptr;
}

platform::Variant answerRow(effe& unit, const ParamRow& row, const platform::Variant& value, std::int64_t kind)
{
    const bool squared = row.scale == RowScale::Squared;
    if (kind == 0) {
        const double stored = unit.fParam(row.index);
        return platform::Variant(squared ? std::sqrt(stored) : stored);
    }
    if (kind == 2) {
        const double v = value.DoubleValue();
        unit.fParam(row.index, squared ? v * v : v);
    }
    return {};
}

platform::Ref<knob28RA> addKnob(scContainer& panel, const QString& name, std::int64_t left, std::int64_t top)
{
    const platform::Ref<knob28RA> knob = platform::New<knob28RA>();
    knob->Constructor(name);
    panel.adder(0, knob, left, top, false);
    return knob;
}

QString beatTempoText(double period)
{
    return period == 0 ? QStringLiteral("- -") : Globals::FormatBPM(60 / period, 1);
}

double tapInto(std::vector<double>& times, double now)
{
    if (!times.empty() && now - times.back() > 2000000)
        times.clear();
    else if (times.size() > 10)
        times.erase(times.begin());
    times.push_back(now);
    if (times.size() < 2)
        return 0;
    return std::min(2.0, (times.back() - times.front()) / double(times.size() - 1) / 1000000);
}

std::int64_t divisionButton(const QString& name)
{
    if (name.size() != 4 || !name.startsWith(QLatin1String("bpm"), Qt::CaseInsensitive))
        return 0;
    const int k = name.at(3).digitValue();
    return k >= 1 && k <= 6 ? k : 0;
}
