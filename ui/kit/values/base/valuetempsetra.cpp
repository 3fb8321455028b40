// The owner-kept value base: the value through the container's codes.
#include "ui/kit/values/base/valuetempsetra.h"

#include <algorithm>

using platform::Variant;

// With noevents the base's valuet reads and writes through the container
// as well, so value and valuet agree outside a temporary setting.
valuetempsetra::valuetempsetra() { noevents = true; }

double valuetempsetra::getvaluet() { return interfaceEvents(Variant(std::int64_t(0)), 0).DoubleValue(); }

void valuetempsetra::setvaluet(double x) { interfaceEvents(Variant(x), 2); }

void valuetempsetra::valuet(double x)
{
    if (!notbounds01)
        x = std::max(0.0, std::min(1.0, x));
    if (altmode1 != 1) {
        value(x);
    } else {
        valuetemp1 = x;
        changedbyusermouse();
        valuetempchanged(x);
    }
    Draw(nullptr, false, false);
}

void valuetempsetra::valuetempchanged() { interfaceEvents(Variant(valuet()), 43); }
