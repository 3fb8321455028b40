// The alternative deck view: one compact panel that runs a whole deck beyond
// the two main decks (decks C to G, the two transition-sample prelisten
// decks, the composition layer decks and a composition's background-file
// deck). It owns a deck player and a cue player, and its controls work on
// whichever player is bound to them: waveform and overview, tempo control
// with sync, pitch and volume sliders, gain and filter knobs, a three- and
// a four-band equaliser, filter slider and mode, meter, times, tempo
// percent, BPM, title, reverse and, in layout mode 0, its own song list.
// Construction and layout live in ui/decks/altview/altviewbuild.cpp, the
// deck commands in altviewdeck.cpp, loading in altviewload.cpp, binding in
// altviewbind.cpp, sample items in altviewsample.cpp and the periodic
// update in altviewtimer.cpp, the answers to the user's input in
// altviewevents.cpp.
#pragma once

#include "platform/ref.h"
#include "ui/decks/altview/deckaltviewb.h"

#include <array>
#include <cstdint>
#include <vector>

class DigitDisplaySC;
class FilterModeSelectsc;
class FilterSlidersc;
class HorizontalSliderRA;
class Loopsc;
class TempoControlModeClasssc;
class bpmdisplaysc;
class clpopts;
class compLayer;
class complayerLayer;
class fourmodebuttonRA;
class fzoomsub;
class giffext;
class knob28RA;
class knob38RA;
class labelsc;
class pitchslidersc;
class plisterScrollBarsc;
class plistertsyd;
class plit;
class plitlivie;
class ppla;
class smalltimedisplaysc;
class songListsc;
class splitterViewsc;
class tempoModifiersc;
class valueFieldDrag;
class volumeslidersc;
class vumetersc;
class wavec;

class deckaltviewsc : public deckaltviewb {
public:
    // ---- Handlers of the base's events -------------------------------
    bool adders() override;
    void topenFileE(const platform::Ref<plit>& entry) override;

    // ---- The user's input (altviewevents.cpp) ------------------------
    // The children's events by control name (any case): knobs to and from
    // the shown player's deck state, "Rev", "sync", "elapsed", "percent",
    // "title" and the view's own list.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;
    // Code 2: the tempo percent typed into the value-entry window.
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;
    // Code 55 with "openfile": the file picked for the view's list loads.
    void actione_plain(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2) override;
    // A right click on the background of decks C to G: the "Looping" menu.
    bool mouseDown(std::int64_t x, std::int64_t y) override;
    // "bk rightclick menu": the deck's "Looping" flag of the current tab
    // flips, and the main window lays itself out again.
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    // ---- Construction, view modes and the equaliser (altviewbuild.cpp)
    // Index in its group, layout mode (0 with a song list, 1 a composition
    // deck without), the players' kind label ("deckalt" when empty) and
    // whether the strips leave out their options and headphones buttons.
    // Makes both players; Construct then builds the controls.
    virtual void Constructor(std::int64_t index, std::int64_t mode, const QString& label, bool noButtons);
    using sc::Constructor;
    // -1 the full view (150 high); any other page shows only the controls
    // of that page and ends at the bottom of the waveform (page 1: 83).
    virtual void setViewMode(std::int64_t page);
    // Shows the three- or four-band equaliser for the "equalizer count"
    // setting; with force 0 only when the count changed.
    virtual void updateequalizer(std::int64_t force);
    virtual void visually(std::int64_t) {}
    virtual void UpdateGUIElement(std::int64_t) {}
    // Updateplayer, then every control redrawn.
    virtual void upd();

    // ---- Deck commands (altviewdeck.cpp) -----------------------------
    // Unloads both players and refreshes; redraw 1 also redraws every
    // control.
    virtual void Reset(std::int64_t redraw);
    virtual void Reverse();
    // Toggles the headphone send of the shown player.
    virtual void Headphones();
    // The player the controls show.
    virtual platform::Ref<ppla> pt() { return pla; }
    // The filter and volume sliders take the shown player's values.
    virtual void Loaded();
    // Raised by the player after it opened a file; nothing to redraw.
    virtual void fileopened() {}

    // ---- Loading (altviewload.cpp) -----------------------------------
    // Loads one entry on the player of the mode (2 the cue player, else
    // pla); see the mode table in altviewload.cpp. False for no entry or a
    // missing file.
    virtual bool Openfile(const platform::Ref<plit>& entry, std::int64_t mode, bool record);
    // Loads the entry on the cue player alone and cues it.
    virtual bool Openfilecue(const platform::Ref<plit>& entry, std::int64_t ignored);
    // Lists the entries at the top of the view's list and loads the first.
    virtual void OpenFileEs(const std::vector<platform::Ref<plit>>& entries, std::int64_t mode);
    void OpenFileEsOne(const platform::Ref<plit>& entry, std::int64_t mode) { OpenFileEs({entry}, mode); }
    // The selection of another song list, in row order.
    virtual void OpenFile(const platform::Ref<songListsc>& source);
    // Shows the playlist in the view's own list; loads nothing.
    virtual void OpenPlaylist(const platform::Ref<plitlivie>& view);
    // Loads the first selected row of the view's own list.
    virtual void OpenplaylistSelected();

    // ---- Binding players (altviewbind.cpp) ---------------------------
    virtual void SetPla();
    virtual void SetPlacue();
    // Binds the player to every control and the view to the player. first
    // 0 makes it pla first (none: the view's own player); the refresh
    // OpenFileComp runs only when both are 0.
    virtual void SetPlaExt(const platform::Ref<ppla>& player, std::int64_t first, std::int64_t second);
    virtual void OpenFileComp();
    // Shows a composition layer's player, none the view's own player.
    virtual void SetPlaExtL(const platform::Ref<complayerLayer>& layer);
    virtual void SetPlaExtLcomplayers(const platform::Ref<complayerLayer>& layer, const platform::Ref<ppla>& player);
    // The "sync" command: the tempo-sync menu for the shown player.
    virtual void Synctempo(const platform::Ref<sc>& control);

    // ---- Sample items (altviewsample.cpp) ----------------------------
    // On a transition-sample prelisten deck in automatic mix mode, stores a
    // copy of the entry as the selected slot's sample of the transition
    // shown and answers it; else none.
    virtual platform::Ref<plit> SetSmpItem(platform::Ref<plit> transitionEntry, platform::Ref<plit> entry);

    // ---- Periodic update (altviewtimer.cpp) --------------------------
    virtual void timer();
    virtual void Updateplayer();

    // ---- Fields, in table order --------------------------------------
    platform::Ref<splitterViewsc> bm;
    platform::Ref<bpmdisplaysc> bpm;
    platform::Ref<complayerLayer> cl;
    platform::Ref<compLayer> clp;
    platform::Ref<Loopsc> cont_loop;
    platform::Ref<HorizontalSliderRA> crossf;
    platform::Ref<ppla> dpla;
    platform::Ref<DigitDisplaySC> elapsed;
    std::array<platform::Ref<knob38RA>, 3> eq;
    platform::Ref<FilterSlidersc> filt;
    platform::Ref<FilterModeSelectsc> filtmod;
    platform::Ref<knob38RA> filtq;
    platform::Ref<knob38RA> gain;
    platform::Ref<HorizontalSliderRA> hpgain;
    std::int64_t ind = 0;
    platform::Ref<fourmodebuttonRA> keybsel;
    std::vector<platform::Ref<knob38RA>> knob;
    std::int64_t l11 = 0;
    platform::Ref<songListsc> list;
    platform::Ref<plisterScrollBarsc> listscroll;
    platform::Ref<plistertsyd> listview;
    platform::Ref<splitterViewsc> lpp;
    std::int64_t mmode = 0;
    platform::Ref<smalltimedisplaysc> percent;
    platform::Ref<pitchslidersc> pit;
    platform::Ref<ppla> pla;
    platform::Ref<ppla> placue;
    platform::Ref<DigitDisplaySC> remaining;
    platform::Ref<fourmodebuttonRA> reverseb;
    platform::Ref<fourmodebuttonRA> syncb;
    platform::Ref<TempoControlModeClasssc> tempom;
    platform::Ref<tempoModifiersc> tempoModifierView;
    platform::Ref<labelsc> title;
    std::int64_t tt1 = 0;
    platform::Ref<volumeslidersc> vol;
    platform::Ref<vumetersc> vu;
    platform::Ref<wavec> wave;
    platform::Ref<wavec> wave2;
    platform::Ref<fzoomsub> wavefzoom;
    std::int64_t wpasl = 0;
    platform::Ref<fourmodebuttonRA> silentab;
    platform::Ref<fourmodebuttonRA> silentbb;
    platform::Ref<clpopts> clpoptsp;
    // A draggable field for the silence marks; no view fills it yet.
    platform::Ref<valueFieldDrag> silentabscroll;
    std::int64_t orighei = 150;
    std::int64_t clp_type = 0;
    platform::Ref<fourmodebuttonRA> cueb;
    std::array<platform::Ref<knob28RA>, 4> eqfour;
    std::int64_t previous_equalizercount = 0;
    // The backgrounds of the three- and four-band layouts ("nvdeckalt" and
    // "nvdeckaltb"); the re-skin pass sets them.
    platform::Ref<giffext> bkA;
    platform::Ref<giffext> bkB;
    QString deckalt_label = QStringLiteral("deckalt");
    bool nooptionsnoheadphonesbuttons = false;

private:
    // The refresh after a load or a binding: waveform cleared, knobs and
    // sliders from the player's deck state, the tempo and loop controls
    // redrawn, Updateplayer.
    void refreshFrom(const platform::Ref<ppla>& player);
};
