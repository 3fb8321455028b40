// The panel of a multiband limiter, as far as the program has it yet: a
// light-weight control keeping the limiter's settings as a preset. Its bands
// and meters come with the multiband panels.
#pragma once

#include "model/effects/effepres.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"

class mbandlimsc : public sc {
public:
    // A new preset of the current settings.
    platform::Ref<effepres> topreset(const QString& name) const
    {
        platform::Ref<effepres> preset = settings ? settings->Duplicate() : platform::New<effepres>(effepres::kindMultiband);
        preset->nname = name;
        return preset;
    }
    // Takes the preset's settings; no preset leaves them as they are.
    void FromPreset(const platform::Ref<effepres>& preset)
    {
        if (preset)
            settings = preset->Duplicate();
    }
    platform::Ref<effepres> settings;
    // The periodic refresh of the band meters while the panel shows; the
    // bands come with the multiband panels.
    void timer() {}
    // The limiter's gain-reduction meter, fed by the main window's fast pass.
    platform::Ref<limiterminivumetersc> limitermeter = platform::New<limiterminivumetersc>();
};
