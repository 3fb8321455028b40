// The second construction stage: the transition-sample prelisten decks, the
// three composition editors with their chained documents, the
// transition-sample player view, the composition decks with their loop
// panels, and the tempo-modifier panels of the alternative and composition
// decks. Nothing is put on the canvas here: the layout places the panels
// by device name.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "ui/composition/view/complayerview.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/clpopts.h"
#include "ui/kit/uiclasses.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/main/assembly/looppanels.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

using platform::At;
using platform::Ref;

namespace {

// A tempo-modifier panel of the view's type 1, 1024 wide.
Ref<tempoModifiersc> makeTempoModifiers()
{
    auto panel = platform::New<tempoModifiersc>();
    panel->Constructor();
    return panel;
}

void finishTempoModifiers(const Ref<tempoModifiersc>& panel)
{
    At(panel->type, 0) = 1;
    panel->wid = 1024;
    panel->Construct();
}

} // namespace

void maw::ConstructStage2()
{
    const Ref<transViewsc>& fadeview = mawra::fadeview;

    // Two prelisten decks for the transition samples; they show the
    // playlists of the alternative decks 3 and 4.
    for (std::int64_t i = 0; i <= 1; ++i) {
        auto view = platform::New<deckaltviewsc>();
        view->Constructor(i, 0, QStringLiteral("deckalt transitionsampleprelisten"), true);
        At(playbackOptions::deckaltview_transitionsampleprelisten, i) = view;
        view->Construct();
        view->bm->trv = fadeview;
        view->bm->trvsind = i;
        view->OpenPlaylist(At(playbackOptions::deckaltPlistview, i + 3));
    }

    // The composition editors A to C. Each document owns its editor view,
    // so the document is made and its view named after the editor's letter.
    for (std::int64_t i = 0; i <= 2; ++i) {
        auto document = platform::New<compLayer>(i);
        // The editor's main player knows its document once there is a
        // reference to give it.
        document->clextp->plav->clp = document;
        const Ref<complayerview> view = document->view;
        view->Constructor(i);
        At(playbackOptions::complview, i) = view;
        At(Globals::complayerp, i) = document;
    }
    const Ref<compLayer> a = At(Globals::complayerp, 0);
    const Ref<compLayer> b = At(Globals::complayerp, 1);
    const Ref<compLayer> c = At(Globals::complayerp, 2);
    a->subclp = b;
    b->subclp = c;
    b->mainclp = a;
    c->mainclp = b;

    // The transition-sample player view and the transition view point at
    // each other.
    smpmod::smpPlayViewp = platform::New<smpmod::smpPlayViewsc>();
    smpmod::smpPlayViewp->Constructor();
    smpmod::smpPlayViewp->Construct();
    smpmod::smpPlayViewp->wave->trv = fadeview;
    fadeview->smpPlay = smpmod::smpPlayViewp;

    // The composition decks, each on its editor's document, with a loop panel.
    for (std::int64_t i = 0; i <= 2; ++i) {
        auto view = platform::New<deckaltviewsc>();
        view->Constructor(i, 1, QString(), false);
        At(playbackOptions::deckaltviewcomp, i) = view;
        const Ref<complayerview> editor = At(playbackOptions::complview, i);
        view->clp = At(Globals::complayerp, i);
        editor->plaview = view;
        view->Construct();
        At(playbackOptions::loopViewComp, i) = assembly::makeLoopPanel(view);
    }

    // Each document's background-file deck, in composition mode on the
    // extras' background player, with the current layer's silence marks on
    // its waveform; the main window adds it, hidden, at its next interface
    // update and shows it while the extras ask for it.
    for (std::int64_t i = 0; i <= 2; ++i) {
        const Ref<compLayer> document = At(Globals::complayerp, i);
        auto view = platform::New<deckaltviewsc>();
        view->Constructor(0, 1, QString(), false);
        view->clp = document;
        view->clpoptsp = platform::New<clpopts>();
        view->clpoptsp->Constructor(1);
        view->Construct();
        view->clp_type = 1;
        view->SetPlaExt(document->clextp->bkfilepla, 0, -1);
        document->clextp->bkfilepla_view = view;
        if (Globals::uiclassesp) {
            Globals::uiclassesp->addtoPgui.push_back(view);
            Globals::uiclassesp->addtoPgui.push_back(view->bm);
        }
    }

    // The alternative decks' tempo-modifier panels, each on its deck.
    for (std::int64_t i = 0; i <= 4; ++i) {
        const Ref<tempoModifiersc> panel = makeTempoModifiers();
        At(Module2::tempoModifierViewA, i) = panel;
        const Ref<ppla> deck = At(playbackOptions::deckaltview, i)->pla;
        panel->SetPla(deck);
        deck->cont_tempoModifiers = panel;
        finishTempoModifiers(panel);
    }

    // The composition decks' panels get no deck here: a composition deck
    // hands its current player to its panel whenever it takes one.
    for (std::int64_t i = 0; i <= 2; ++i) {
        const Ref<tempoModifiersc> panel = makeTempoModifiers();
        At(Module2::tempoModifierViewComp, i) = panel;
        const Ref<deckaltviewsc>& view = At(playbackOptions::deckaltviewcomp, i);
        view->tempoModifierView = panel;
        view->pla->cont_tempoModifiers = panel;
        finishTempoModifiers(panel);
    }
}

Ref<Loopsc> assembly::makeLoopPanel(const Ref<deckaltviewsc>& view)
{
    auto loop = platform::New<Loopsc>();
    loop->Constructor();
    loop->wid = 512;
    loop->hei = 29;
    loop->Construct();
    loop->pla = view->pla;
    view->cont_loop = loop;
    view->pla->cont_loop = loop;
    view->lpp->loopview = loop;
    return loop;
}
