// The two numbers the value dialog's two-number form shows. The numbers it
// confirms come back as action code 3 and are ignored.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class devplacementhoo : public sc {
public:
    void actione(std::int64_t, const platform::Variant&, const platform::Variant&, const platform::Variant&,
                 const platform::Variant&) override
    {
    }

    std::int64_t v1 = 0;
    std::int64_t v2 = 0;
};
