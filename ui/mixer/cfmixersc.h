// The mixer panel of the main window (1024 x 150): the crossfader, the
// master and headphone section with the limiter and the information
// display, and one channel strip for each of the two on-screen decks
// (cue, crossfader filter mode, brake, BPM, a three- or four-band
// equaliser, filter, gain, pan, volume and level meter). It keeps no audio
// values: every control reads and writes the engine levels, the deck states
// and the decks through the dispatcher (cfmixerevents.cpp). Construction
// and the equaliser switch are in cfmixerconstruct.cpp, placement, the
// brake-time menu and the launch spot in cfmixerplacement.cpp.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>

class DMenu;
class FilterModeSelectra;
class FilterSliderra;
class advancedbuttonra;
class basicbuttonscra;
class bpmdisplaysc;
class crossfadersliderra;
class fourmodebuttonRA;
class giffext;
class knob28RA;
class knob38RA;
class labelsc;
class limiterminivumetersc;
class volumesliderra;
class vumetersc;

class cfmixersc : public scContainer {
public:
    template <class T> using Pair = std::array<platform::Ref<T>, 2>;

    // Builds every control once, places them and shows the equaliser set
    // of the band count.
    void Construct() override;
    bool adders() override;
    bool mouseDown(std::int64_t x, std::int64_t y) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t type,
                                     std::int64_t index, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;
    // Shows the knobs of the band count and their background; force 1
    // switches even when the count is the one last switched for.
    virtual void updateequalizer(std::int64_t force);

    // ---- Properties, in class order ----------------------------------
    Pair<advancedbuttonra> mixercuebutton;
    Pair<fourmodebuttonRA> crossfaderfiltermodecontrol;
    Pair<basicbuttonscra> brakebutton;
    Pair<bpmdisplaysc> deckbpm;
    Pair<knob38RA> panknob;
    Pair<knob38RA> filterresknob;
    Pair<FilterModeSelectra> filtermodecontrol;
    Pair<FilterSliderra> filterslider;
    Pair<knob38RA> gainknob;
    Pair<knob38RA> trebleknob;
    Pair<knob38RA> midknob;
    Pair<knob38RA> bassknob;
    Pair<volumesliderra> volumeslider;
    Pair<vumetersc> levelmeter;
    platform::Ref<fourmodebuttonRA> limiterbutton;
    // Element 1 stands on this panel, element 0 on the master adjust panel.
    Pair<limiterminivumetersc> limitervu;
    platform::Ref<knob38RA> cueslider;
    platform::Ref<knob38RA> mixslider;
    platform::Ref<volumesliderra> masterslider;
    platform::Ref<vumetersc> mainmeter;
    platform::Ref<crossfadersliderra> crossfaderslider;
    platform::Ref<labelsc> controlnamefield;
    platform::Ref<labelsc> valuefield;
    // The four-band knobs of each deck: low, low-middle, high-middle, high.
    std::array<std::array<platform::Ref<knob28RA>, 4>, 2> eqknob;
    std::int64_t previous_equalizercount = 0;
    // The three-band and the four-band background; the skin manager sets
    // them.
    platform::Ref<giffext> bkA;
    platform::Ref<giffext> bkB;

private:
    void applyCrossfader(double x);
    void linkEqualiser(const platform::Ref<knob38RA>& knob, const Pair<knob38RA>& row, std::size_t deck, double v);
    void openBrakeMenu(const platform::Ref<basicbuttonscra>& button);
};

// Redraws the mixer's limiter button and the master adjust panel's
// "masterlimiterbutton": the reaction to the limiter's refresh request.
void LimiterControls();
