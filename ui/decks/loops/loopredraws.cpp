// Cue points and loop memories belong to the song, so a change made through
// one deck shows on every other deck that holds the same Song object (two
// empty decks count as the same). These only redraw; the engine is not
// touched. Strips not yet bound to a deck, and views or panels not yet
// made, are passed over.
#include "ui/decks/deckcontrols.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

bool sameSong(const splitterViewsc& a, const splitterViewsc& b)
{
    return a.p && b.p && a.p->oso() == b.p->oso();
}

// The deck's own loop-memory strip: its player panel's, else its
// alternative view's.
Ref<splitterViewsc> loopStripOf(const ppla& deck)
{
    if (deck.cont_bk)
        return deck.cont_bk.Get()->lpp;
    if (const Ref<deckaltviewsc> view = deck.cont_bkalt.Get())
        return view->lpp;
    return nullptr;
}

} // namespace

namespace Globals {

void updateBookmarkers(const Ref<splitterViewsc>& strip)
{
    if (!strip || !strip->p)
        return;
    for (const Ref<sc>& each : QList<Ref<sc>>(bookmarker)) {
        const Ref<splitterViewsc> other = platform::IsA<splitterViewsc>(each) ? platform::Cast<splitterViewsc>(each)
                                                                               : nullptr;
        if (other && other != strip && sameSong(*other, *strip))
            other->Ref();
    }
}

void updateLoopers(const Ref<ppla>& deck, const Ref<splitterViewsc>& strip, std::int64_t mode)
{
    const Ref<splitterViewsc> own = strip ? strip : deck ? loopStripOf(*deck) : nullptr;
    if (mode == 0 && deck)
        if (const Ref<wavec> wave = deck->wave.Get())
            wave->Draw(nullptr, false, false);
    if (!own || !own->p)
        return;
    QList<Ref<splitterViewsc>> strips;
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (view)
            strips.append(view->lpp);
    for (std::int64_t slot = 0; slot < 2; ++slot)
        if (const Ref<PlayerContainer> panel = mawra::playerbackground(slot))
            strips.append(panel->lpp);
    for (const Ref<splitterViewsc>& other : strips) {
        if (!other || other == own || !sameSong(*other, *own))
            continue;
        other->Ref();
        if (other->p->cont_loop)
            other->p->cont_loop.Get()->DrawAllControls2();
    }
}

} // namespace Globals
