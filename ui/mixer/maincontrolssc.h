// The main window's strip of global playback controls, 1024 x 32: the mix
// mode row (manual, semi-automatic, automatic), the automix row (start or
// stop the mix, play or pause the current deck, pause after this song,
// skip), the transition template selector, the microphone level knob, the
// talk-over and microphone row, and the record button with the recording
// time. The panel keeps no state beyond its controls: what their lights show
// is set from outside through its control properties, and every action goes
// to the mix mode, the main window, the engine bridge or the decks.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>

class fadetypecanvasra;
class genbutra;
class knob28RA;
class smalltimedisplaysc;

class maincontrolssc : public scContainer {
public:
    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool isQuery,
                                     bool isSet) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // Builds the children, then the container (which places them).
    void Construct() override;

    // ---- Controls ------------------------------------------------------
    // Of each pair, element 0 is the button on this panel and the only one
    // whose events it handles; element 1 is built alike for placing
    // elsewhere, and whoever lights the buttons lights both.
    platform::Ref<genbutra> manualbutton;
    platform::Ref<genbutra> semibutton;
    std::array<platform::Ref<genbutra>, 2> automixb;
    platform::Ref<genbutra> autobutton;
    std::array<platform::Ref<genbutra>, 2> autopausebutton;
    std::array<platform::Ref<genbutra>, 2> pauseafterthisbutton;
    std::array<platform::Ref<genbutra>, 2> skipb;
    platform::Ref<fadetypecanvasra> fadesel;
    platform::Ref<knob28RA> miclevelknob;
    platform::Ref<genbutra> talkoverbutton;
    platform::Ref<genbutra> micbutton;
    platform::Ref<genbutra> ltrecbutton;
    platform::Ref<smalltimedisplaysc> recfield;

private:
    // The "Pause Playlist" entry after the main playlist's current row goes
    // when there is one (or a "Fade Out" entry); otherwise one is inserted.
    void togglePauseMarker();
    // The template menu offered by a secondary press on skip while the
    // current deck plays into a stopped, loaded other deck; whether shown.
    bool offerAdvanceMenu();
    // The record button's save menu chose the item.
    void recordMenuChosen(const platform::Ref<DMenu>& menu);
};
