/*
 * Sorts the two main decks into ready, still decoding or incomplete, and resets the view whenever
 * that answer differs from the one the view holds in contentOKv.
 */
#include "ui/main/offsetplay/mawoffsetplay.h"

#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/offsetplaysc.h"

using platform::Ref;

namespace mawoffsetplay {

namespace {

Ref<ppla> deck(std::int64_t index) { return index == 0 || index == 1 ? mawra::GuiPlayer(index) : nullptr; }

} // namespace

std::int64_t ContentState(const Ref<ppla>& deck0, const Ref<ppla>& deck1)
{
    // An entry without an open decoder handle counts as no content, so one such deck gives 1, not
    // 3.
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
    // Skipped until ConnectOffsetPlay has set the callback.
    if (view->ContentState && view->ContentState(deck(0), deck(1)) != view->contentOKv)
        view->Reset();
}

} // namespace mawoffsetplay
