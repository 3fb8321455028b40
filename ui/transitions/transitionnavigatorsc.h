// The transition navigator of the main window, as far as the program has it
// yet: a container whose background the re-skin pass sets, and whose "left"
// and "right" buttons (event code 20) raise its left and right events.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class TransitionNavigatorSC : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant&, std::int64_t kind,
                                     std::int64_t, const platform::Ref<sc>&, bool, bool) override
    {
        if (kind == kButtonEvent && name == QLatin1String("left"))
            eLeft();
        else if (kind == kButtonEvent && name == QLatin1String("right"))
            eRight();
        return platform::Variant();
    }

    // ---- Events ---------------------------------------------------------------
    virtual void eLeft() {}
    virtual void eRight() {}

    static constexpr std::int64_t kButtonEvent = 20;
};
