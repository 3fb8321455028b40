// The player panel of an on-screen deck (512 x 144): title and artist of the
// loaded entry, elapsed and remaining time, timeline, tempo percentage, jog
// wheel or artwork, cue and play, back, forward, save-cue-point and
// repeat-one buttons, the tempo control mode display with its sync, pitch and
// reset buttons, and the pitch slider. It keeps no deck state of its own:
// its controls ask it, and it reads and writes its deck `pla`.
//
// Where the code is: construction and layout (playercontainer.cpp), the
// refresh from the deck (playerrefresh.cpp), the control events
// (playerevents.cpp), menus, drops and the group filter (playermenus.cpp);
// the deck's options menu choices stay with the other deck views
// (ui/decks/deckoptionsmenu.cpp).
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class advancedbuttonra;
class basicbuttonscra;
class DeckArt;
class DigitDisplaySC;
class fourmodebuttonRA;
class fzoomsub;
class labelsc;
class pitchslidersc;
class PlayerJogWheelra;
class ppla;
class RepeatIconSC;
class smalltimedisplaysc;
class splitterViewsc;
class TempoControlModeClasssc;
class TimelineSC;

class PlayerContainer : public scContainer {
public:
    // ---- Construction (playercontainer.cpp) --------------------------
    // Help context "Decks", 512 x 144, accepts drops; then the base's own.
    void Constructor() override;
    // Creates the transport and tempo controls, then the base's Construct
    // (which adds them through adders and applies the skin's placements).
    void Construct() override;
    // Adds the transport and tempo controls, creates and adds the labels,
    // displays and small buttons, creates the two deck strips, then raises
    // adderse.
    bool adders() override;

    // ---- Handlers of the container's events --------------------------
    // The value typed into the value window of the percentage (code 2).
    void actionc(std::int64_t code, const platform::Variant& key, const platform::Variant& text,
                 const platform::Variant& extra) override;
    void asknameevent(const QString& tag, const QString& name) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // A press on none of the controls: a right click opens the layout menu.
    bool mouseDown(std::int64_t x, std::int64_t y) override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t index, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;
    // Group 0 always; the jog wheel (1) without, the artwork (2) with the
    // artwork-within-deck setting.
    bool DontAcceptGroup(std::int64_t containerGroup, std::int64_t controlGroup) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    // The file chooser's answer (code 55, key "openfile").
    void actione_plain(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2) override;

    // ---- Refresh (playerrefresh.cpp) ---------------------------------
    // The strips' timers, the key-select indicator when the deck keys'
    // target changed, then the deck's own timer.
    virtual void timer();
    // Binds the displays to the deck and shows its entry's title and artist.
    virtual void UpdatePlayer();
    virtual void UpdateRepeat();
    // Moves the wave view and the deck to the position.
    virtual void Changetime(double seconds);
    // Cycles the time display mode 0, 1, 2 (unset becomes 0).
    virtual void toggleElapsed();

    // ---- Events for the subclasses -----------------------------------
    // Raised last by adders; its answer is adders' answer.
    virtual bool adderse() { return false; }

    // ---- Fields ------------------------------------------------------
    platform::Ref<labelsc> Artist;
    platform::Ref<splitterViewsc> bm;
    platform::Ref<labelsc> curp;
    platform::Ref<DigitDisplaySC> Elapsed;
    platform::Ref<fourmodebuttonRA> keybsel;
    std::int64_t l11 = 0;
    platform::Ref<splitterViewsc> lpp;
    // The main deck (0 or 1) the panel shows.
    std::int64_t mind = 0;
    std::int64_t mtab = 0;
    std::int64_t mtab2 = 0;
    // The "options" button; the deck options helper can attach its own
    // control here (ui/decks/deckoptionsmenu.cpp), hence the base type.
    platform::Ref<sc> options;
    platform::Ref<smalltimedisplaysc> percent;
    platform::Ref<ppla> pla;
    platform::Ref<DigitDisplaySC> Remaining;
    platform::Ref<RepeatIconSC> RepeatIcon;
    platform::Ref<fourmodebuttonRA> reverseb;
    platform::Ref<TimelineSC> Timeline;
    platform::Ref<labelsc> Title;
    platform::Ref<fzoomsub> wavefzoom;
    platform::Ref<PlayerJogWheelra> jog;
    platform::Ref<DeckArt> miniartwork;
    platform::Ref<basicbuttonscra> backbutton;
    platform::Ref<basicbuttonscra> forwardbutton;
    platform::Ref<basicbuttonscra> savecuepointbutton;
    platform::Ref<basicbuttonscra> repeatonebutton;
    platform::Ref<advancedbuttonra> cuebutton;
    platform::Ref<advancedbuttonra> playbutton;
    platform::Ref<TempoControlModeClasssc> tempocontroldisplay;
    platform::Ref<basicbuttonscra> temposyncbutton;
    platform::Ref<basicbuttonscra> pitchremovebutton;
    platform::Ref<basicbuttonscra> pitchaddbutton;
    platform::Ref<basicbuttonscra> temporesetbutton;
    platform::Ref<basicbuttonscra> pitchdownbutton;
    platform::Ref<basicbuttonscra> pitchupbutton;
    platform::Ref<pitchslidersc> pitchslider;
    double jogtempvalue = 0;
    platform::Ref<fourmodebuttonRA> zoomshortcutb;

    // ---- Control events and menus (filled in by their own files) -----
};
