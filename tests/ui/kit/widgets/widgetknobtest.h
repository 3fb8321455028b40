// Shared pieces of the skinned knob tests: the two knobs that keep their
// value with an owner that writes its events down, on the knob fixture's
// canvas (generated skin, saturated ring colour, QTest input).
#pragma once

#include "tests/ui/kit/values/knobtest.h"

#include "ui/kit/widgets/knobs/knob28sc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/knobs/knob38sc.h"

#include <QStringList>

#include <optional>

namespace widgetknobtest {

// Writes the owner events down in order; ResetValue answers `reset` when set.
template <class Knob> class Logged : public Knob {
public:
    void Action(double v) override { events << "Action:" + QString::number(v); }
    void PhysicalChange(double v) override { events << "PhysicalChange:" + QString::number(v); }
    bool LockControl() override { return lock; }
    double ResetValue() override
    {
        events << QStringLiteral("ResetValue");
        return reset.value_or(0);
    }
    void Draw(const platform::Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        if (!context)
            ++redraws;
        Knob::Draw(context, a, b);
    }
    QStringList events;
    std::optional<double> reset;
    bool lock = false;
    int redraws = 0;
};

class Logged28 : public Logged<knob28sc> {
public:
    void Started() override { events << QStringLiteral("Started"); }
    void Ended() override { events << QStringLiteral("Ended"); }
};
using Logged38 = Logged<Knob38sc>;

} // namespace widgetknobtest
