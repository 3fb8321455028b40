// The first construction stage: the registry's panels and the two main
// decks, the canvas's and the lists' interaction flags, the deck and player
// numbers, the master limiter, the drop-target, pause and tempo-modifier
// panels, the menu bar, spectrum backgrounds, tap counter and offset-play
// background, one sampler panel pair per configured sampler, and the five
// alternative decks with their loop panels. Nothing is put on the canvas
// here.
#include "ui/main/maw.h"

#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "tools/developer/ver75add.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/main/controls/droptargsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/ptabviesc.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/lists/columnsc.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/assembly/looppanels.h"
#include "ui/registry/mawra.h"
#include "ui/main/registry/mawramain.h"
#include "ui/main/tapcountersc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/transitions/offsetplaybackgroundsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"

using platform::At;
using platform::Ref;

void maw::ConstructStage1()
{
    ver75add::init();
    mawra::construct();
    mawra::pla_create();
    const Ref<ppla> deck0 = At(mawra::pla, 0);
    const Ref<ppla> deck1 = At(mawra::pla, 1);

    // From now on every press on the canvas first runs the idle handling.
    interf->sleeptest1 = 1;
    mawra::libraryarea->ListHeading->s_AcceptDragAndDrop = true;
    mawra::playlistarea->subListHeading->s_AcceptDragAndDrop = true;
    mawra::libraryarea->DrawerListHeading->s_AcceptDragAndDrop = true;
    // The library list only remembers what it is asked to load until the
    // window is first shown.
    At(mawra::tlist->lockload, 0) = 1;
    interf->finderDragDrop = true;
    interf->smsc_noinit = 1;
    interf->uimouseset = 1;
    deck0->indd = 0;
    deck1->indd = 1;
    MainTabPanel->s_AcceptDragAndDrop = true;
    MainTabPanel->isUIDevice(1, true);

    // The master multiband limiter on the engine's two master limiters.
    auto limiter = platform::New<mbandlimobj>();
    void* const first = amo::pmbandhandle(0);
    void* const second = amo::pmbandhandle(1);
    limiter->Constructor(first, second);
    effm::pMainmband = limiter;

    auto targets = platform::New<droptargsc>();
    targets->Constructor();
    playbackOptions::droptargview = targets;
    targets->Construct();
    auto pauser = platform::New<pausermousesc>();
    pauser->s_name = QStringLiteral("Pauser Mouse");
    pauser->Constructor();
    playbackOptions::ppausermouse = pauser;
    pauser->Construct();

    deck0->mainpla = 1;
    deck1->mainpla = 1;
    deck0->ind_ = 0;
    deck1->ind_ = 1;
    // The window's players: 0 and 1 the main decks, 2 the editor, 3 the
    // prelisten player.
    mawra::editorplayer->indd = 2;
    PreviewPlayer->indd = 3;

    At(mawra::horizontalwave, 0)->scalablecontrolset = true;
    At(mawra::horizontalwave, 1)->scalablecontrolset = true;
    mawra::transitionbackground()->scalablecontrolset = true;
    mawra::fadeview->scalablecontrolset = true;
    mawra::playerbackground(0)->mind = 0;
    mawra::playerbackground(1)->mind = 1;
    OffsetPlay->scalablecontrolset = true;
    mawra::libraryarea->LibraryTabs->lister = mawra::tlist;
    mawra::fadeview->ContentOKv = 3;
    mawra::fadeview->list = mawra::sublist;
    deck0->list = mawra::sublist;
    deck1->list = mawra::sublist;
    for (const Ref<ppla>& preview : mawra::transitionpreview)
        preview->list = mawra::sublist;

    mawMenuBar->Construct();
    SpectrumBackground[0]->Construct();
    SpectrumBackground[1]->Construct();
    mawra::tapcounter->Construct();
    OffsetPlayBackground->Construct();

    // One tempo-modifier panel that both main decks share.
    auto tempo = platform::New<tempoModifiersc>();
    tempo->Constructor();
    Module2::tempoModifierView = tempo;
    tempo->wid = 1024;
    tempo->Construct();
    deck0->cont_tempoModifiers = Module2::tempoModifierView;
    deck1->cont_tempoModifiers = Module2::tempoModifierView;

    // A sampler panel and its controls panel per sampler; the count is read
    // again before each pass, and a count past the ten tables fails there.
    for (std::int64_t i = 0; i <= prefmo::numSamplers - 1; ++i) {
        auto panel = platform::New<SamplerDisplayClass>();
        panel->Constructor();
        panel->AcceptRepeatMouseDrag = true;
        panel->s_AcceptDragAndDrop = true;
        panel->ind = i;
        panel->wid = 1024;
        panel->hei = 123;
        const Ref<SamplerClass>& sampler = At(sampmo::Main, i);
        panel->Sampler = sampler;
        sampler->display = panel;
        auto controls = platform::New<SamplerControlsDisplaysc>();
        controls->Constructor();
        controls->ind = i;
        controls->wid = 1024;
        panel->cnt = controls;
        At(sampmo::cnt, i) = controls;
        At(sampmo::disp, i) = panel;
        panel->Construct();
        controls->Construct();
    }
    // The samplers in use come back from their data sets.
    for (std::int64_t i = 0; i <= prefmo::numSamplers - 1; ++i)
        At(sampmo::Main, i)->Read(nullptr, 40, -1);

    // The five alternative decks, each with its playlist and a loop panel on
    // its own deck.
    for (std::int64_t i = 0; i <= 4; ++i) {
        auto view = platform::New<deckaltviewsc>();
        view->Constructor(i, 0, QString(), false);
        At(playbackOptions::deckaltview, i) = view;
        view->Construct();
        view->OpenPlaylist(At(playbackOptions::deckaltPlistview, i));
        At(playbackOptions::loopViewAlt, i) = assembly::makeLoopPanel(view);
    }
}
