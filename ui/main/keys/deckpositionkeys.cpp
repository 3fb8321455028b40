// The seek step and position keys (steps of the record's seconds, file start
// and end, the saved start point) and the transport keys (play/pause, cue,
// brake, fast seeks while held, wave zoom). Seeks end in the key-up handler
// (heldkeys.cpp).
#include "ui/main/keys/deckactions.h"

#include "base/values/keyshortcutcontainer.h"
#include "model/decks/ppla.h"
#include "ui/decks/wave/wavec.h"

using platform::Ref;

namespace {

// Every move is one crossfaded jump; the deck keeps the target within the
// file (and above 0 unless it allows negative time).
void jumpTo(const deckkeys::Pass& pass, double target) { pass.deck->PositionwCrossfadeMode(1, target); }

// Speed code 1 seeks at factor 2.0, code 3 at 3.0.
constexpr std::int64_t seekNormal = 1;
constexpr std::int64_t seekFast = 3;

} // namespace

namespace deckkeys {

void backStep(const Pass& pass) { jumpTo(pass, pass.deck->Position(0) - pass.record->fval[0]); }
void forwardStep(const Pass& pass) { jumpTo(pass, pass.deck->Position(0) + pass.record->fval[0]); }
void fileStart(const Pass& pass) { jumpTo(pass, 0); }
void fileEnd(const Pass& pass) { jumpTo(pass, pass.deck->Duration() - pass.record->fval[0]); }
void savePoint(const Pass& pass) { pass.deck->saveAsStartT(); }

void playPause(const Pass& pass) { pass.deck->playPause(false, 0); }
void cue(const Pass& pass) { pass.deck->Cue(false, 0, 0); }

void zoomIn(const Pass& pass)
{
    if (const Ref<wavec> wave = pass.deck->wave.Get())
        wave->Setzoom(false);
}

void zoomOut(const Pass& pass)
{
    if (const Ref<wavec> wave = pass.deck->wave.Get())
        wave->Setzoom(true);
}

void brake(const Pass& pass) { pass.deck->BrakeStart(1.6); }

void seekBackward(const Pass& pass) { pass.deck->SetForwardBackward(-1, seekNormal); }
void seekForward(const Pass& pass) { pass.deck->SetForwardBackward(1, seekNormal); }
void seekBackwardFast(const Pass& pass) { pass.deck->SetForwardBackward(-1, seekFast); }
void seekForwardFast(const Pass& pass) { pass.deck->SetForwardBackward(1, seekFast); }

} // namespace deckkeys
