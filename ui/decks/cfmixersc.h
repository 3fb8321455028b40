// The crossfader mixer panel, as far as the program has it yet: it holds its
// crossfader slider's value and counts each time a value set on the slider
// has it apply the crossfader to the decks, which the mixer's own code will
// do; its master slider reads and sets the system level; and its two
// backgrounds, which the re-skin pass sets.
#pragma once

#include "model/bridge/audiomodule.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class giffext;

class cfmixersc : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>&, bool, bool) override
    {
        if (masterslider && name == masterslider->s_name) {
            if (code == 0)
                return platform::Variant(AudioModule::SystemLevel());
            if (code == 2)
                AudioModule::SystemLevel(value.DoubleValue());
            return {};
        }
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

    // Lays out the mixer's equaliser again (mode 1: even when nothing
    // changed); the layout comes with the mixer, until then the requests
    // are counted.
    virtual void updateequalizer(std::int64_t mode)
    {
        (void)mode;
        ++equalizerUpdates;
    }

    platform::Ref<crossfadersliderra> crossfaderslider;
    // The master level slider: its value is the system level.
    platform::Ref<volumesliderra> masterslider;
    // The backgrounds while the mixer shows deck A and deck B.
    platform::Ref<giffext> bkA;
    platform::Ref<giffext> bkB;
    std::int64_t equalizerUpdates = 0;
    double crossfadervalue = 0.5;
    std::int64_t crossfaderApplied = 0;
};
