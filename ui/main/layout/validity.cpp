// The checks that keep tab-dependent state in step with the layout: what a
// change of the tab's library and transition options asks for beyond the
// placement, compared with a copy of the tab taken at the previous pass; and
// the rerun of the pass when an effect panel no longer shows the effect
// whose units the last pass placed beneath it.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "ui/composition/view/complayerview.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "pictures/artwork/artworkindex.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// The object, or the missing-object error when there is none.
template <class T>
T& required(const Ref<T>& object)
{
    return *object;
}

} // namespace

bool maw::updUIValid()
{
    // Before the first pass there is no earlier copy: a fresh tab record
    // stands in for the comparisons and is not kept.
    Ref<TabClass> previous = LastValidTab;
    if (!previous) {
        previous = platform::New<TabClass>();
        previous->Constructor(false);
    }
    const TabClass& before = *previous;
    TabClass& tab = required(Globals::ctab);
    bool reload = false;

    // The transition view edits effects only while the tab attaches the
    // transition effects panel to the transition editor.
    transViewsc& fadeview = required(mawra::fadeview);
    if (!tab.boolv[0] && fadeview.FXEdit()) {
        fadeview.FXMode[0] = 0;
        fadeview.FXMode[3] = 0;
        fadeview.Draw(nullptr, false, false);
    }

    // The artwork browser groups the library by album: switching it on
    // reloads the list when there is album artwork to group by; switching
    // it off drops the album filter it may have left on the list.
    if (before.ShowLibrarySub[1] != tab.ShowLibrarySub[1]) {
        if (tab.ShowLibrarySub[1]) {
            const Ref<platform::Dictionary>& albums = ArtworkModule::AlbumArtworkDict();
            if (albums && albums->Count() > 0)
                reload = true;
        } else {
            plitlivie& current = required(required(mawra::tlist).Current);
            if (current.Albumfilterval)
                current.Albumfilterval = nullptr;
        }
    }
    if (before.ShowAlphabets() != tab.ShowAlphabets() && tab.ShowAlphabets())
        reload = true;
    if (before.ShowLibrarySub[2] != tab.ShowLibrarySub[2] && tab.ShowLibrarySub[2])
        reload = true;

    // The sources box left while the library box stays: the library's tab
    // strip shows its current tab again.
    if (before.ShowSourcesVal != tab.ShowSourcesVal && !tab.showSources() && tab.showlibraryval) {
        ptabviesc& strip = required(required(mawra::libraryarea).LibraryTabs);
        strip.ChangeTab(strip.Currenttab, false, false);
    }

    // Previews the tab does not show are let go of at every pass.
    if (!tab.ShowPlaylistSub[0] && !tab.ShowPlaylistSub[1])
        ClearSubPreview();
    if (!tab.ShowLibrarySub[4])
        ClearPreview();

    // The decks analyse their spectrum only while the tab shows one.
    if (tab.ShowSpectrum() || tab.hasdeviceindevicetabs(QStringLiteral("Spectrum"))) {
        required(mawra::deckPlayer(0)).UpdateSpectrum();
        required(mawra::deckPlayer(1)).UpdateSpectrum();
    }

    LastValidTab = tab.Duplicate();
    return reload;
}

void maw::UpdUICheck(const QString& which)
{
    // A window still being built has placed nothing yet, so nothing can be
    // out of step; its first pass places the effect units.
    const Ref<maw> main = Globals::mainWindow;
    if (!main || !main->Constructed)
        return;
    // Effects are compared by identity: the same object or both none.
    if (platform::TextEquals(which, QStringLiteral("teff"))) {
        const Ref<transEffDisp> panel = required(mawra::fadeview).fxmain.Get();
        if (panel->s_Visibleget() && panel->CurEff() != required(Globals::ctab).fxmaincureff)
            main->UpdUI(false, 0, 0);
    }
    if (platform::TextEquals(which, QStringLiteral("cl eff"))) {
        // The third editor's panel is not followed.
        for (std::int64_t i = 0; i <= 1; ++i) {
            const complayerview& view = required(platform::At(playbackOptions::complview, i));
            if (view.s_Visibleget() && required(view.eff).CurEff() != required(Globals::ctab).compLayerMainCurEff[std::size_t(i)])
                main->UpdUI(false, 0, 0);
            platform::YieldToNextThread();
        }
    }
}
