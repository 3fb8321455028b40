// The end of a layout pass, once the device stack stands: the two deck
// artworks beside the column, the list boxes and their panels, the mixer's
// cue controls, the list status bars, the canvas drawn once, and the tab,
// the transition players and the visible sampler brought up to date.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "model/transitions/mixsettings.h"
#include "platform/numbers.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/layout/layoutpass.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/sampler/samplerclass.h"

#include <algorithm>

using platform::Ref;

void maw::UpdUISideArtwork(mawLayoutPass& pass)
{
    const std::int64_t stack = platform::Trunc(double(pass.top) - pass.deviceTop);
    bool shown = false;
    if (Globals::ctab->ShowArtworkAtSides && pass.space >= 100 && tabl >= 80 && pass.top >= 80) {
        const double side = std::min({double(tabl), double(stack), double(pass.space) / 2});
        const std::int64_t art = platform::Trunc(side - 6);
        const Ref<DeckArt> left = DeckArtDrop(0);
        const Ref<DeckArt> right = DeckArtDrop(1);
        left->wid = art;
        left->hei = art;
        right->wid = art;
        right->hei = art;
        left->lef = tabl - (art + 6) + 3;
        // Both centred on the device stack.
        const std::int64_t top = platform::Trunc(double(stack - art) / 2 + pass.deviceTop);
        left->topp = top;
        right->topp = top;
        right->lef = platform::Trunc(ProGrophics::WithGUIZoom(1024) + double(tabl) + 3);
        shown = true;
    }
    DeckArtDrop(1)->s_visible(false, shown);
    DeckArtDrop(0)->s_visible(false, shown);
}

void maw::UpdUIComplete(mawLayoutPass& pass)
{
    UpdUISideArtwork(pass);
    UpdUIListBoxes(pass);
    UpdUIRefreshLibraryPanels(pass);

    // Automatic mixing without headphones has no use for cueing.
    const bool hideCue = Globals::mmoAuto() && prefmo::autoheaddisab == 0 && !amo::HeadphonesOK();
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    mixer->mixercuebutton[0]->s_visible(false, !hideCue);
    mixer->mixercuebutton[1]->s_visible(false, !hideCue);
    mixer->crossfaderslider->s_visible(false, !hideCue);

    mawra::tlist->ReupdateStatusBar();
    mawra::sublist->ReupdateStatusBar();
    mawra::drawerlist->ReupdateStatusBar();

    lasttabval = platform::At(Globals::MainTabs, Globals::CurrentTab());

    interf->effectdisptoremoveclear();
    interf->LockDrawing = false;
    interf->CheckWidthHeight();
    interf->DrawAll(nullptr, false, 0);
    ++UpdUIPassesCompleted;

    Globals::ctab->Clean();
    CheckLoadTransitionPlayers(0);
    if (sampmo::visible())
        sampmo::lastVisible = sampmo::visible();
}
