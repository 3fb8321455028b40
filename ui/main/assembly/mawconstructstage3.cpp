// The third construction stage of the main window: the main decks' loop
// panels, the effect and transition effects panels, the pitch controls, the
// collapse bar pool, the lists in their hosts, the canvas, the deck players
// and the pitch-bend deck list. Every step reaches its objects through
// checked references, so a missing panel or index raises at that step and
// the construction stops there.
#include "ui/main/maw.h"

#include "base/common/dictvalues.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/checked.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/platform/pguitimer.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/sourcescontainer.h"
#include "ui/lists/columnsc.h"
#include "base/values/columnstore.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlist/sublisttabbuttons.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transviewsc.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/kit/values/pads/dualadjustsc.h"

#include <QWidget>

using platform::At;
using platform::New;
using platform::Ref;

namespace {

// The main deck of the number; a missing deck raises.
Ref<ppla> deck(std::int64_t index)
{
    const Ref<ppla> player = At(mawra::pla, index);
    if (!player)
        platform::throwMissingObject();
    return player;
}

Ref<PlayerContainer> deckPanel(std::int64_t index)
{
    const Ref<PlayerContainer> panel = At(mawra::plaview, index);
    if (!panel)
        platform::throwMissingObject();
    return panel;
}

Ref<cfmixersc> builtMixer()
{
    if (!mawra::cfmixerp)
        platform::throwMissingObject();
    return platform::Cast<cfmixersc>(mawra::cfmixerp);
}

// Places the list in the host; either missing raises.
void host(const Ref<plistertsyd>& view, const Ref<plisterSuper>& list)
{
    if (!list)
        platform::throwMissingObject();
    view->SetItem(list);
}

} // namespace

void maw::ConstructStage3()
{
    // Loop panels of the main decks: sized, built, then tied to the deck,
    // the deck panel's strip and the mixer's filter type selector.
    for (std::int64_t j = 0; j <= 1; ++j) {
        auto loop = New<Loopsc>();
        loop->Constructor();
        At(playbackOptions::deckloopview, j) = loop;
        loop->wid = 512;
        loop->hei = 29;
        loop->Construct();
        loop->pla = deck(j);
        deckPanel(j)->lpp->loopview = loop;
        At(builtMixer()->filtermodecontrol, j)->pla = deck(j);
    }

    mawra::samplereditor->samplersource->CreateWavePocture();
    mawra::samplereditor->samplertimeline->CreateWavePocture();

    // The chain panels get their size and number before they are built.
    effChainp(0)->hei = 32;
    effChainp(0)->_index = 0;
    effChainp(1)->_index = 1;
    effChainp(2)->_index = 2;
    effChainp(1)->hei = 32;
    effChainp(2)->hei = 32;
    for (std::int64_t i = 0; i <= 2; ++i)
        effChainp(i)->Construct();
    for (std::int64_t i = 0; i <= 2; ++i)
        At(EffectsBottom, i)->Construct();
    for (std::int64_t i = 0; i <= 1; ++i)
        At(DualAdjustBackground, i)->Construct();

    // The transition view and its effects panel refer to each other, the
    // envelope display to the panel holding it.
    pTransEff->Construct();
    pTransEff->main = mawra::fadeview;
    mawra::fadeview->fxmain = pTransEff;
    pTransEff->pxydisp->main = pTransEff;
    TransitionNavigator->Construct();
    mawra::fadeview->sublist = mawra::sublist;

    // The pitch buttons repeat while held; the deck's pitch slider is the one
    // its deck panel shows.
    for (std::int64_t i = 0; i <= 1; ++i) {
        const Ref<PlayerContainer> view = At(mawra::plaview, i);
        view->pitchaddbutton->AcceptRepeatMouseDrag = true;
        view->pitchremovebutton->AcceptRepeatMouseDrag = true;
        deckPanel(i)->AcceptRepeatMouseDrag = true;
        deck(i)->cont_pitch = view->pitchslider;
    }

    // The collapse bars exist before the canvas is built, so that it
    // registers them.
    CollapseDeviceCreate();

    PreviewPlayer->wave = mawra::libraryarea->waver;
    mawra::editorplayer->wave = EditorWave;

    // The locations list: one column 800 wide, rows 16 high in the system
    // font at size 10.
    mawra::locationslistview->Construct();
    host(mawra::locationslistview, mawra::locationslist);
    const Ref<plister> locations = platform::Cast<plister>(mawra::locationslist);
    locations->UpdateColumns(Globals::SingleColumnStore(QString(), 800), 0);
    locations->DefaultRowHeight(16, 16);
    locations->DefaultTextSize = 10;
    locations->DefaultFont = QStringLiteral("System");
    LoadLocations();

    // The canvas registers the window's devices as it is built; its own
    // refresh timer is not wanted (the window's timer draws).
    interf->Construct();
    interf->pguitimerp->Disable();
    interf->canvas()->setFocus();

    EditorDisplay->SetOff(true);

    // Each list goes into its host before it is built.
    host(mawra::tlistview, mawra::tlist);
    host(mawra::sublistview, mawra::sublist);
    host(mawra::DrawerListview, mawra::drawerlist);
    host(mawra::playlistmenucview, mawra::playlistmenuc);
    mawra::sublist->transiResetList = New<ttransiResetList>(mawra::sublist);
    mawra::tlist->Construct();
    mawra::sublist->Construct();
    mawra::tlist->editableScrollSpeed = true;
    mawra::sublist->editableScrollSpeed = true;
    mawra::drawerlist->Construct();

    auto sources = New<ColumnStore>();
    sources->Add(New<ColumnStoreItem>(QString(), 1000));
    mawra::playlistmenuc->UpdateColumns(sources, 0);

    EditorWave->pla = mawra::editorplayer;
    mawra::playlistarea->playlisttabbutton->Toggle(true);
    mawra::playlistarea->RequestsTabbutton->Toggle(false);

    mawra::editorplayer->Construct(QString(), 0);
    mawra::editorplayer->cont_pitchCreate();

    mawra::libraryarea->ListHeading->SetList(mawra::tlist);
    mawra::playlistarea->subListHeading->SetList(mawra::sublist);
    mawra::libraryarea->DrawerListHeading->SetList(mawra::drawerlist);

    // The two main decks, marked by their connector "main".
    for (std::int64_t i = 0; i <= 1; ++i)
        deck(i)->Construct(QStringLiteral("main"), i);
    for (std::int64_t i = 0; i <= 1; ++i)
        At(mawra::PlayerStateGUI, i) = deck(i)->PlayerState();

    for (std::int64_t i = 0; i <= 1; ++i) {
        At(mawra::horizontalwave, i)->pla = deck(i);
        const Ref<wavec> whole = At(entwa, i);
        whole->pla = deck(i);
        whole->entirec = 1;
        At(mawra::wavedeckbottom, i)->wavedeckdisplay->pla = deck(i);
    }

    mawra::fadeview->Construct();
    OffsetPlay->Construct();
    PreviewPlayer->Construct(QString(), 0);
    PreviewPlayer->cont_pitchCreate();

    // The decks whose pitch bend the fast pass advances: the main decks,
    // then decks C to G.
    keybmod::plal[0] = deck(0);
    keybmod::plal[1] = deck(1);
    for (std::int64_t i = 0; i <= 4; ++i)
        keybmod::plal[std::size_t(2 + i)] = At(playbackOptions::deckaltview, i)->pla;
}
