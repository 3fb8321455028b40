// The slow pass's player event pumps. On the every-fourth-pass group's
// passes: the play events and view refreshes of the transition-sample
// prelisten decks, the composition editors and the two main decks (a deck
// shown at place i that is also main deck i gets its play events twice).
// On every pass: the main playlist's tidy-up, the composition layers'
// decoder messages, and the further decks' messages with the cue back of a
// further deck that played to its end.
#include "ui/main/scheduler/players/playerpumps.h"

#include "composition/complayer.h"
#include "composition/complayerpart.h"
#include "ui/composition/view/complayerview.h"
#include "model/decks/ppla.h"
#include "model/lists/clstreaminfo.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/scheduler/slowpassparts.h"

using platform::Ref;
using slowpass::present;

namespace {

// The composition that editor k shows; nothing while the window is still
// being built.
compLayer* composition(const maw& window, std::size_t k)
{
    const Ref<complayerview>& view = playbackOptions::complview[k];
    if (!present(window, view))
        return nullptr;
    if (!view->clp && window.Constructed)
        platform::throwMissingObject();
    return view->clp;
}

// A composition's play events go to its deck player; a composition has no
// deck player of its own yet, so they go nowhere.
void compositionPlayEvents(compLayer&) {}

// Every layer's player of every part of the composition gets its decoder
// messages.
void compositionMessages(compLayer& layers)
{
    for (const Ref<clFolder>& folder : layers.fold)
        for (const Ref<compLayerPart>& part : folder->part)
            for (const Ref<complayerLayer>& layer : part->layer)
                if (layer->item && layer->item->pst() && layer->item->pst()->clstreaminfop)
                    if (const Ref<ppla>& player = layer->item->pst()->clstreaminfop->pla)
                        player->messages(0);
}

// The deck view's player and cue player.
bool bothPlayers(const maw& window, const Ref<deckaltviewsc>& view)
{
    return present(window, view) && present(window, view->pla) && present(window, view->placue);
}

} // namespace

namespace playerpumps {

void FirstGroup(const maw& window)
{
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview_transitionsampleprelisten) {
        if (!bothPlayers(window, view))
            continue;
        view->pla->Cpp_playEvents();
        view->placue->Cpp_playEvents();
        view->timer();
    }
    for (std::size_t k = 0; k < 3; ++k) {
        if (compLayer* layers = composition(window, k))
            compositionPlayEvents(*layers);
        if (present(window, playbackOptions::deckaltviewcomp[k]))
            playbackOptions::deckaltviewcomp[k]->timer();
    }
    for (std::int64_t i = 0; i < 2; ++i) {
        if (const Ref<ppla> shown = mawra::GuiPlayer(i); present(window, shown))
            shown->Cpp_playEvents();
        if (const Ref<PlayerContainer> panel = mawra::playerbackground(i); present(window, panel))
            panel->timer();
        if (present(window, mawra::wavedeckbottom[std::size_t(i)]))
            mawra::wavedeckbottom[std::size_t(i)]->timer();
        if (const Ref<ppla> deck = mawra::deckPlayer(i); present(window, deck))
            deck->Cpp_playEvents();
    }
}

} // namespace playerpumps

void maw::SlowTimer_PlayerPumps()
{
    if (present(*this, mawra::sublist))
        mawra::sublist->Clean();
    for (std::size_t k = 0; k < 3; ++k)
        if (compLayer* layers = composition(*this, k))
            compositionMessages(*layers);
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview) {
        if (!bothPlayers(*this, view))
            continue;
        view->pla->messages(0);
        view->placue->messages(0);
        // Only the view's own deck is cued back at its end; a deck with
        // nothing loaded has no end.
        const double duration = view->pla->Duration();
        if (duration != 0 && view->pla->Position(0) >= duration)
            view->pla->DoneAndCue();
    }
}
