// The deck's two periodic passes: the timer keeps the play log, the tempo
// modifiers panel, the video window and a delayed stop of the deck's
// recording in step with the deck; the message pass watches the decoder of
// the open file until it has finished, takes over a BPM it found, applies the
// automatic start point, and keeps a main deck cued in the song sampler.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplarecords.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/amixmodule.h"
#include "platform/clock.h"

using platform::Ref;

namespace {

// A delayed stop of the deck's recording fires this long after it was asked
// for (5 s).
constexpr std::int64_t kRecordStopDelay = 300;

} // namespace

void ppla::timer()
{
    plalogp->timer();
    if (updtempomodifier == 1) {
        updtempomodifier = 0;
        deckView().tempoModifiersChanged(*this, true);
    }
    deckView().videoFollows(*this);
    if (isrecordthisdelaystop >= 1 && platform::Ticks() - isrecordthisdelaystop > kRecordStopDelay) {
        isrecordthisdelaystop = 0;
        if (isrecordthis(0) == 1)
            recordThis(0, QString());
    }
}

void ppla::messages(std::int64_t)
{
    if (!inspconv)
        return;
    if (!done) {
        if (inspconv->Done()) {
            done = true;
            FinishedDecode();
        }
        if (DeckBPM() == 0) {
            const double found = inspconv->bpm(false);
            if (found != 0) {
                TheItem->Song()->bpm = found;
                DeckBPM(0, TheItem->Song()->bpm);
            }
        }
        CheckAutoCue(false, false);
    }
    if (connector == QStringLiteral("main"))
        amixModule::RecueStoppedDeck(*this);
}
