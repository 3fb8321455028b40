// The transition sample module: the one transition sample panel of the
// main window (smpPlayViewp), the fade knob law, the counter that numbers
// effect presets (model/effects/presetidcounter.h) and the resets of the
// players transition samples play on.
//
// A transition carries up to two samples, slot 0 ("Sample 1") and slot 1
// ("Sample 2"), kept in the entry that ends in the transition (the bound
// entry, the transition view's first entry): smp[s] the sample entry,
// smpPlay[s] its values (0 start in seconds after the end of the entry's
// audio on the transition view's axis, exactly -1 not set; 1 length in
// seconds, 0 off; 2 and 3 the fade-in and fade-out knobs; 4 the curve kind).
// Each slot has a prelisten deck (deckaltview_transitionsampleprelisten[s]),
// a transition-sample deck the automatic mix plays it on (deckaltview[s +
// 3], decks F and G), a prelisten chain (effect grid row 30 + s, column 9)
// and a deck chain (row 8 + s, column 9).
//
// The panel: ui/transitions/samples/smpplayview*.cpp; its waveform view:
// ui/transitions/samples/smpplaywave.h.
#pragma once

#include "model/effects/presetidcounter.h"
#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/transitions/samples/smpplaywave.h"

#include <cstdint>
#include <vector>

class DMenu;
class effChain;
class fourmodebuttonRA;
class labelscRA;
class plit;
class ppla;

namespace smpmod {

// The panel "Transition Sample" (1024 x 68): the waveform view of the
// selected slot, its length label and the buttons "Ef", "1 F", "Deck",
// "Set", "Reset" and ">". Every control reports to interfacEvents.
class smpPlayViewsc : public scContainer {
public:
    // ---- Handlers (smpplayview.cpp, smpplayviewevents.cpp, smpplayvieweffects.cpp)
    bool adders() override;
    void actionc(std::int64_t code, const platform::Variant& what, const platform::Variant& value,
                 const platform::Variant& extra) override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool get,
                                     bool set) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    // ---- Operations -------------------------------------------------------
    // The chain window on the slot's prelisten chain: -1 removes every
    // effect, -2 shows the window, k >= 0 appends effect type k.
    void EditChain(std::int64_t mode);
    void EditChainDone(std::int64_t mode);
    // The waveform view redraws when a value its last drawing used changed.
    void hasStartChanged();
    // The transition view's first entry; nothing without one.
    platform::Ref<plit> Mainitem() const;
    void Reset();
    // The slot's prelisten chain into the sample entry's preset slot 9.
    void Saveeffects(std::int64_t mode);
    // The prelisten deck's entry as the slot's sample, the deck sharing it.
    void Setitem();
    std::int64_t Sind3() const;
    // Setitem while the slot holds no sample.
    void testSetitem();
    // The main window's slow pass (smpplayviewpass.cpp).
    void timerslow();
    // The player of the selected slot's prelisten deck.
    platform::Ref<ppla> pla() const;

    // ---- Fields -----------------------------------------------------------
    std::vector<platform::Ref<fourmodebuttonRA>> btn;
    platform::Ref<fourmodebuttonRA> fxb;
    platform::Ref<labelscRA> lb;
    platform::Ref<fourmodebuttonRA> playb;
    double startval = 0;
    // The preset id of the effect chain shown beneath the panel; -1 none.
    std::int64_t viewchainid = -1;
    platform::Ref<smpPlayWavesc> wave;
    // How often the slow pass asked for the start check.
    std::int64_t startChecks = 0;

private:
    // The slot's prelisten chain (row 30 + s) or deck chain (row 8 + s).
    platform::Ref<effChain> chain(std::int64_t row) const;
    void removeAllEffects();
};

// The transition sample panel, once the main window has made it.
inline platform::Ref<smpPlayViewsc> smpPlayViewp;

// Cues the players of the transition-sample decks (the alternative deck
// views 3 and 4) back to their start; views not built are passed over.
void resetSmpPlayDone();
// For both transition-sample prelisten views: the prelisten chain of the
// view (effect chain row 30 + i, slot 9) is reset and the view's player
// cued back to its start.
void resetprelisten();
// A transition sample's fade knob (0 to 1) in seconds: 30 x knob^1.66; a
// knob below 0 gives 0.
double fadeFromKnob(double knob);
// The inverse, limited to 0 to 1; a time before 0 gives 0.
double knobFromFade(double seconds);

} // namespace smpmod
