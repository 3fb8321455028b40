// The crossfader mixer panel, as far as the program has it yet: it holds its
// crossfader slider's value and counts each time a value set on the slider
// has it apply the crossfader to the decks, which the mixer's own code will
// do.
#pragma once

#include "ui/kit/controls/sccontainer.h"
#include "ui/main/controls/valuetempsetra.h"

#include <cstdint>

class crossfadersliderra : public valuetempsetra {};

class cfmixersc : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>&, bool, bool) override
    {
        if (!crossfaderslider || name != crossfaderslider->s_name)
            return {};
        if (code == 0)
            return platform::Variant(crossfadervalue);
        if (code == 2) {
            crossfadervalue = value.DoubleValue();
            ++crossfaderApplied;
        }
        return {};
    }

    platform::Ref<crossfadersliderra> crossfaderslider;
    double crossfadervalue = 0.5;
    std::int64_t crossfaderApplied = 0;
};
