// The owner of a digit control in the digit tests: it holds the value,
// answers the control's questions and writes down every request other than
// the value reads as "code:value".
#pragma once

#include "tests/ui/kit/values/meterstest.h"

#include "ui/kit/controls/sccontainer.h"

#include <QStringList>

namespace digitowner {

class NumberOwner : public scContainer {
public:
    platform::Variant interfacEvents(const QString&, const platform::Variant& v, std::int64_t code, std::int64_t,
                                     const platform::Ref<sc>&, bool, bool) override
    {
        if (code == 0) {
            if (v.IsNull() || v.IntegerValue() == 0)
                return platform::Variant(value);
            if (v.IntegerValue() == 1)
                return platform::Variant(decimals);
            return platform::Variant(step);
        }
        requests.push_back(QString::number(code) + ":" + v.StringValue());
        switch (code) {
        case 2:
            value = v.DoubleValue();
            sets.push_back(value);
            return {};
        case 8:
            return platform::Variant(takesPress);
        case 9:
            return platform::Variant(doubleClickTaken);
        case 13:
            return platform::Variant(resetTo);
        default:
            return {};
        }
    }
    double value = 0;
    std::int64_t decimals = 2;
    double step = 0.5;
    bool takesPress = false;
    bool doubleClickTaken = false;
    double resetTo = 1.0;
    QStringList requests;
    std::vector<double> sets;
};

} // namespace digitowner
