// Lets go of a constructed main window in a test. The program keeps its
// window, decks and panels until it quits, and many of them point at one
// another: a deck at the controls that show it and the controls back at the
// deck, a strip or a list at the deck view that holds it. A test that builds
// the window cuts those links at its end, so that everything it built goes
// when the last reference does.
#pragma once

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "ui/composition/complayerview.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "platform/ref.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "ui/kit/values/buttons/filtermodeselectsc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace guitest {

// The deck's links to the controls and lists that show it.
inline void cutDeckLinks(const platform::Ref<ppla>& deck)
{
    if (!deck)
        return;
    deck->cont_pitch = nullptr;
    deck->cont_tempo = nullptr;
    deck->cont_tempoModifiers = nullptr;
    deck->cont_loop = nullptr;
    deck->cont_bk = nullptr;
    deck->cont_bpmdisp = nullptr;
    deck->list = nullptr;
}

// The control's links to its deck and to the view that holds it, then the
// same for every control it holds; each control once.
inline void cutControlLinks(const platform::Ref<sc>& control, std::unordered_set<const sc*>& seen)
{
    if (!control || !seen.insert(control.get()).second)
        return;
    if (auto* view = dynamic_cast<deckaltviewsc*>(control.get())) {
        cutDeckLinks(view->pla);
        cutDeckLinks(view->placue);
        cutDeckLinks(view->dpla);
        // The view's strips and list are devices of their own, not among its
        // controls; each points back at the view.
        const auto visit = [&](const auto& part) { cutControlLinks(platform::Ref<sc>(part), seen); };
        visit(view->bm);
        visit(view->lpp);
        if (view->list)
            view->list->evre = nullptr;
        visit(view->listview);
        visit(view->wave);
        visit(view->wave2);
        visit(view->wavefzoom);
        visit(view->tempom);
        visit(view->elapsed);
        visit(view->remaining);
        visit(view->filtmod);
        visit(view->bpm);
        visit(view->percent);
        // A composition deck's view and its document point at each other
        // through the document's editor view.
        view->clp = nullptr;
        view->bm = nullptr;
        view->lpp = nullptr;
        view->list = nullptr;
        view->listview = nullptr;
    }
    if (auto* strip = dynamic_cast<splitterViewsc*>(control.get())) {
        cutDeckLinks(strip->p);
        strip->deckalt = nullptr;
        strip->list = nullptr;
        strip->p = nullptr;
    }
    if (auto* wave = dynamic_cast<wavec*>(control.get())) {
        cutDeckLinks(wave->pla);
        wave->deckAltdroplisten = nullptr;
    }
    if (auto* zoom = dynamic_cast<fzoomsub*>(control.get()))
        zoom->wave = nullptr;
    if (auto* zoom = dynamic_cast<fzoomsubvert*>(control.get()))
        zoom->wave = nullptr;
    if (auto* tempo = dynamic_cast<TempoControlModeClasssc*>(control.get()))
        tempo->p = nullptr;
    if (auto* digits = dynamic_cast<DigitDisplaySC*>(control.get()))
        digits->pla = nullptr;
    if (auto* filter = dynamic_cast<FilterModeSelectsc*>(control.get()))
        filter->pla = nullptr;
    if (auto* bpm = dynamic_cast<bpmdisplaysc*>(control.get()))
        bpm->pla = nullptr;
    if (auto* time = dynamic_cast<smalltimedisplaysc*>(control.get()))
        time->pla = nullptr;
    if (auto* container = dynamic_cast<scContainer*>(control.get()))
        for (const platform::Ref<sc>& child : std::vector<platform::Ref<sc>>(container->Controls))
            cutControlLinks(child, seen);
}

inline void cutControlLinks(const platform::Ref<sc>& control)
{
    std::unordered_set<const sc*> seen;
    cutControlLinks(control, seen);
}

// Everything the window registered: the canvas's devices, the deck views of
// the alternative, composition and prelisten decks, and the decks the
// registry and the key table hold.
inline void cutWindowLinks()
{
    std::unordered_set<const sc*> seen;
    if (const platform::Ref<maw> window = Globals::mainWindow)
        if (window->interf)
            for (const platform::Ref<sc>& control : std::vector<platform::Ref<sc>>(window->interf->Controls))
                cutControlLinks(control, seen);
    for (const auto* views : {&playbackOptions::deckaltview, &playbackOptions::deckaltviewcomp})
        for (const platform::Ref<deckaltviewsc>& view : *views)
            cutControlLinks(view, seen);
    for (const platform::Ref<deckaltviewsc>& view : playbackOptions::deckaltview_transitionsampleprelisten)
        cutControlLinks(view, seen);
    for (const platform::Ref<wavec>& wave : mawra::horizontalwave)
        cutControlLinks(wave, seen);
    for (const platform::Ref<ppla>& deck : mawra::pla)
        cutDeckLinks(deck);
    for (const platform::Ref<ppla>& deck : keybmod::plal)
        cutDeckLinks(deck);
    cutDeckLinks(mawra::editorplayer);
    cutDeckLinks(maw::PreviewPlayer);
    for (const platform::Ref<compLayer>& document : Globals::complayerp)
        if (document && document->view)
            document->view->plaview = nullptr;
}

} // namespace guitest
