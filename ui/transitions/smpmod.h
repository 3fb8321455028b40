// The transition sample module, as far as the program has it yet: the
// counter that numbers effect presets (model/effects/presetidcounter.h), and
// the transition sample view with its waveform and the prelisten player it
// is bound to; the view's background comes from the re-skin pass.
#pragma once

#include "model/effects/presetidcounter.h"
#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class plit;
class ppla;
class transViewsc;

namespace smpmod {

// The waveform of the transition sample view: which sample it shows (0 or
// 1); Reset re-reads its decoders and redraws.
class smpPlayWavesc : public platform::Object {
public:
    virtual void Reset() {}
    // Make the waveform's background and its wave picture again from the
    // current skin; the drawing comes with the waveform, until then the
    // requests are counted.
    virtual void CreateWaveBackground() { ++skinRebuilds; }
    virtual void CreateWavePocture() { ++skinRebuilds; }
    // The entry loaded on the prelisten deck of the sample shown; none
    // without one.
    platform::Ref<plit> tem() const;
    std::int64_t sind = 0;
    std::int64_t skinRebuilds = 0;
    // The transition view whose samples it shows; the view holds the sample
    // view, so the waveform only looks back at it.
    platform::WeakRef<transViewsc> trv;
};

class smpPlayViewsc : public scContainer {
public:
    // The prelisten player of the sample shown.
    platform::Ref<ppla> pla;
    platform::Ref<smpPlayWavesc> wave;
    // Building the view makes its waveform.
    bool adders() override
    {
        wave = platform::New<smpPlayWavesc>();
        return false;
    }
    // The label that shows the sample's length.
    platform::Ref<sc> lb;
    // The preset id of the effect chain shown beneath the view; -1 for none.
    std::int64_t viewchainid = -1;
    // The view's slow refresh; nothing to refresh until the view draws its
    // play state.
    void timerslow() {}
    // Tells the waveform that the sample's start may have changed; the
    // waveform draws no start mark yet, so the checks are counted.
    void hasStartChanged() { ++startChecks; }
    std::int64_t startChecks = 0;

    // ---- The shown sample's prelisten chain (effect chain row 30 + the
    // sample, slot 9) -----------------------------------------------------
    // Hands the chain to the effect chain editor: -1 empties it, -2 shows
    // the editor, n >= 0 appends the available effect type n; the editor
    // reports back through EditChainDone. Nothing without the chain.
    void EditChain(std::int64_t mode);
    // The editor applied the chain: it is stored in the sample entry.
    void EditChainDone(std::int64_t mode);
    // Stores the chain as preset 9 of the sample entry and gives the chain
    // that preset's id; without an entry nothing is stored and the chain
    // keeps its changed mark.
    void Saveeffects(std::int64_t mode);
    // The effects button, redrawn after each store.
    platform::Ref<sc> fxb;
};

// The transition sample view, while there is one.
inline platform::Ref<smpPlayViewsc> smpPlayViewp;

// Cues the players of the transition-sample decks (the alternative deck
// views 3 and 4) back to their start; views not built are passed over.
void resetSmpPlayDone();
// For both transition-sample prelisten views: the prelisten chain of the
// view (effect chain row 30 + i, slot 9) is reset and the view's player
// cued back to its start.
void resetprelisten();
// A transition sample's fade knob (0 to 1) in seconds: 30 x knob^1.66.
double fadeFromKnob(double knob);

} // namespace smpmod
