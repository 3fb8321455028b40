#include "ui/main/offsetplay/mawoffsetplay.h"

#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/main/maw.h"
#include "ui/main/mawra.h"
#include "ui/transitions/offsetplaypanel.h"
#include "ui/transitions/offsetplaysc.h"

#include <cmath>

using platform::Ref;

namespace mawoffsetplay {

namespace {

Ref<ppla> deck(std::int64_t index) { return index == 0 || index == 1 ? mawra::GuiPlayer(index) : nullptr; }

} // namespace

std::int64_t Offset0()
{
    const Ref<ppla> a = deck(0);
    const Ref<ppla> b = deck(1);
    const bool aPlays = a && a->IsPlaying();
    const bool bPlays = b && b->IsPlaying();
    return bPlays && !aPlays ? 1 : 0;
}

void Changed(std::int64_t k, double trigger)
{
    const Ref<ppla> coming = deck(k);
    const Ref<ppla> current = deck(1 - k);
    const std::int64_t mark =
        trigger < 0 || !current ? -1 : std::int64_t(std::trunc(trigger * current->samplerate));
    const std::int64_t start = coming ? std::int64_t(std::trunc(coming->StartTime(0) * coming->samplerate)) : 0;
    amo::SetOffsetPlayParametes(0, k, mark, start);
}

std::int64_t ContentState(const Ref<ppla>& deck0, const Ref<ppla>& deck1)
{
    const auto decoder = [](const Ref<ppla>& d) -> Ref<pconv> {
        return d && d->TheItem && d->HasContent() && d->inspconv && d->inspconv->handle ? d->inspconv : nullptr;
    };
    const Ref<pconv> a = decoder(deck0);
    const Ref<pconv> b = decoder(deck1);
    if (!a || !b)
        return 1;
    return a->Done() && b->Done() ? 0 : 3;
}

void SlowPass(const Ref<OffsetPlaysc>& view)
{
    if (!view)
        return;
    view->UpdateResample();
    view->IsComingNextStartTimeChanged();
    view->uPreview();
    if (view->ContentState && view->ContentState(deck(0), deck(1)) != view->contentOKv)
        view->Reset();
}

void Connect(const Ref<OffsetPlaysc>& view)
{
    view->ContentState = [](const Ref<ppla>& a, const Ref<ppla>& b) { return ContentState(a, b); };
    view->Offset0 = [] { return Offset0(); };
    view->Offset1 = [] { return 1 - Offset0(); };
    view->GetDeck = [](std::int64_t i) { return deck(i); };
    view->NowPlayingDuration = [](std::int64_t i) {
        const Ref<ppla> d = deck(i);
        return d && d->inspconv ? d->Duration() : 0.0;
    };
    const auto position = [](std::int64_t i) {
        const Ref<ppla> d = deck(i);
        return d ? d->Position(0) : 0.0;
    };
    view->NowPlayingPosition = position;
    view->DisplayNowPlayingPosition = position;
    view->ComingNextStartTime = [](std::int64_t i) {
        const Ref<ppla> d = deck(i);
        return d && d->TheItem ? d->StartTime(0) : 0.0;
    };
    view->Changed = [](std::int64_t k, double t) { Changed(k, t); };
}

} // namespace mawoffsetplay

void maw::BuildOffsetPlayPanel()
{
    OffsetPlayPanel = platform::New<OffsetPlayPanelsc>(320);
    OffsetPlay = OffsetPlayPanel->view;
    mawoffsetplay::Connect(OffsetPlay);
    OffsetPlay->Construct();
    interf->adder(0, OffsetPlayPanel, 0, FreeTop(), false, false);
}
