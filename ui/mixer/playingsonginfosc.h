// The now-playing panel of the main window: a play symbol, the title and
// artist of the track playing now with its elapsed and remaining time, a
// double play symbol before the title and artist of the track on the other
// deck, and three clickable time displays (the main list's elapsed and
// remaining time, the time of day). The panel builds and places its
// controls and answers two clicks; the main window's slow pass writes the
// texts into its controls.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>

class labelsc;
class timedisplayra;
class timedisplaysc;

// The play symbol: a triangle pointing right that fills the control, in the
// list highlight colour during automatic mixing, else in a dim text colour.
class nowplayingiconsc : public sc {
public:
    // Always true: the colour follows the mix mode, so each draw is fresh.
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
};

class playingsonginfosc : public scContainer {
public:
    // 1024 x 46 with its twelve controls made, named and sized, then the
    // container's construction, which places them.
    void Construct() override;
    bool adders() override;
    // A press on the elapsed display restarts the main list's elapsed
    // count; nothing else is acted on, and the answer is always empty.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;
    // A press on the background takes the transition view back to the
    // current transition.
    bool mouseDown(std::int64_t x, std::int64_t y) override;

    platform::Ref<nowplayingiconsc> nowplayingicon;
    // Index 0 the track playing now, 1 the track on the other deck.
    std::array<platform::Ref<labelsc>, 2> titlefield;
    platform::Ref<nowplayingiconsc> NowPlayingIcon1;
    platform::Ref<nowplayingiconsc> NowPlayingIcon11;
    platform::Ref<timedisplayra> showelapsed;
    platform::Ref<timedisplayra> showremaining;
    platform::Ref<timedisplayra> clock;
    std::array<platform::Ref<labelsc>, 2> artistfield;
    // Only index 0 is made: the times of the track playing now.
    std::array<platform::Ref<timedisplaysc>, 2> timefield;
    std::array<platform::Ref<timedisplaysc>, 2> remtimefield;
};
