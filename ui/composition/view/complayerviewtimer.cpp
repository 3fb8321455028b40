// The editor view's pass on every firing of the main window's timer: its
// position and play displays, level meter and timeline follow playback,
// the document and the player's waveform do their own periodic work, and
// every ninth call the slow work keeps a recorded layer in view and shows
// how far the layers' files have been decoded.
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "ui/composition/cltimeline.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/values/meters/vumetersc.h"

#include <algorithm>

using platform::Ref;

namespace {

void clvRedraw(const Ref<sc>& control)
{
    if (control)
        control->Draw(nullptr, false, false);
}

} // namespace

void complayerview::timer()
{
    if (!clp)
        return;
    clvRedraw(posp);
    clvRedraw(countpos);
    clvRedraw(possongp);
    clvRedraw(effb);
    const Ref<deckaltviewsc> deck = plaview.Get();
    if (deck && deck->wave)
        deck->wave->timer();
    const Ref<compLayerPart> part = Curp();
    double scaled = 0;
    if (vu)
        vu->Value(part ? clp->levels() : 0.0);
    if (part)
        scaled = part->lenSecsScaled();
    clvRedraw(playb);
    if (timelinec) {
        if (clp->isPlayingAny(-1) && scaled > 0)
            timelinec->position(std::min(clp->partPositionSecs() / scaled, 1.0));
        else if (timelinec->pos != -1)
            timelinec->position(-1);
    }
    clp->timer();
    timer_effectpoints();
    if (everyt == 8) {
        if (everytt[0] == 3 && part) {
            // A layer being recorded into stays in view at its end.
            const Ref<complayerLayer> layer = part->selLayer();
            const Ref<ppla> player = layer ? layer->pla() : nullptr;
            const Ref<Song> song = layer && layer->item ? layer->item->Song() : nullptr;
            if (song && song->rare().clRecFlag == clp->indd && player && player->inspconv && deck && deck->wave) {
                const double d = player->inspconv->recDuration();
                const double w = deck->wave->WidAsSeconds();
                player->Position(true, false, 0, std::max(d - w / 2.0, 0.0));
            }
        }
        everytt[0] = (everytt[0] + 1) % 4;
        clvRedraw(lensongp);
        const std::int64_t now = platform::Ticks();
        if (now - progupd > 30) {
            progupd = now;
            const double progress = decodingProgress();
            if (title)
                title->updateProgress(progress);
        }
    }
    everyt = (everyt + 1) % 9;
}

double complayerview::decodingProgress()
{
    std::vector<double> values;
    bool decoding = false;
    for (std::int64_t f = 0; f < clp->nfolds(); ++f)
        for (const Ref<compLayerPart>& part : clp->fold[std::size_t(f)]->part)
            for (const Ref<complayerLayer>& layer : part->layer) {
                const double v = layer->Convprog();
                values.push_back(v);
                decoding = decoding || v < 1.0;
            }
    clp->loading = decoding;
    return progressOf(values, decoding);
}

double complayerview::progressOf(const std::vector<double>& values, bool decoding)
{
    // The count does not shrink while decoding goes on: layers that left
    // the document count as finished.
    progresscount = decoding ? std::max(progresscount, std::int64_t(values.size())) : 0;
    if (progresscount == 0)
        return 0;
    double sum = 0;
    for (std::int64_t i = 0; i < progresscount; ++i)
        sum += i < std::int64_t(values.size()) ? values[std::size_t(i)] : 1.0;
    return sum / double(progresscount);
}
