// The decks' canvas menus: a playlist entry chosen for a deck or a control,
// the tempo-sync menus, and the fade-template pickers of the main controls.
#include "ui/main/menus/canvasmenurows.h"

#include "base/globals/globalsettings.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/deckplace.h"
#include "model/lists/plit.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/decks/syncmenus.h"

using platform::Ref;

namespace canvasmenus {

Ref<fadetypecanvassc> mainControlsSelector()
{
    if (platform::IsA<scContainer>(mawra::maincontrolsp))
        for (const Ref<sc>& control : platform::Cast<scContainer>(mawra::maincontrolsp)->Controls)
            if (control && control->s_name == QLatin1String("fadesel") && platform::IsA<fadetypecanvassc>(control))
                return platform::Cast<fadetypecanvassc>(control);
    return Globals::mainWindow ? Globals::mainWindow->fadesel : nullptr;
}

namespace {

Ref<ppla> deckOf(const MenuRef& menu)
{
    const Ref<platform::Object> held = menu->extra.ObjectValue();
    return platform::IsA<ppla>(held) ? platform::Cast<ppla>(held) : nullptr;
}

// The entry chosen for main deck i: in semi-automatic or automatic mixing
// it takes the place of the deck's entry in the main playlist, the row that
// holds that very entry, whatever rows were played above it; when no row
// holds it, it goes in at the row the mix fills for the deck and nothing
// leaves. A close transition drops the choice; either way the handling
// ends. In manual mixing it loads as the user's load and the other views
// are looked at.
bool playlistEntryOnMainDeck(std::int64_t i, const Ref<ppla>& deck, const Ref<plit>& entry)
{
    if (!Globals::mmoAS()) {
        if (const Ref<maw> window = Globals::mainWindow)
            window->LoadTrackAsUser(i, entry);
        return false;
    }
    if (amo::IsCloseToTransition(nullptr))
        return true;
    if (deck->IsPlaying())
        deck->Stop();
    if (const Ref<songListsc>& list = mawra::sublist) {
        const std::int64_t held = deck->TheItem ? list->itemlistn(-1, deck->TheItem) : -1;
        if (held >= 0) {
            list->bRemoveRow(held, true, true);
            list->bInsertRow(held, entry, false, false, false);
        } else {
            list->bInsertRow(mainplaylist::PlaceRow(list, mainplaylist::DeckPlace(i)), entry, false, false, false);
        }
    }
    return true;
}

} // namespace

bool playlistFiles(const MenuRef& m, const MenuRef&)
{
    const Ref<plit> entry = m->seltag().ObjectValue<plit>();
    const Ref<platform::Object> held = m->extra.ObjectValue();
    if (platform::IsA<sc>(held)) {
        platform::Cast<sc>(held)->openPlit(entry);
        return false;
    }
    const Ref<ppla> deck = deckOf(m);
    if (!deck)
        return false;
    for (std::int64_t i = 0; i < 2; ++i)
        if (mawra::deckPlayer(i) == deck && playlistEntryOnMainDeck(i, deck, entry))
            return true;
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (view && view->pla == deck)
            view->OpenFileEsOne(entry, 0);
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (view && view->placue == deck)
            view->Openfile(entry, 3, false);
    for (const Ref<complayerview>& editor : playbackOptions::complview)
        if (editor && editor->plaview && editor->plaview.Get()->pla == deck)
            editor->OpenFile(entry);
    return false;
}

bool syncTempo(const MenuRef& m, const MenuRef&)
{
    if (const Ref<ppla> deck = deckOf(m))
        playbackOptions::synctempoMenuDone(deck, m);
    return false;
}

bool syncTempoSL(const MenuRef& m, const MenuRef&)
{
    if (const Ref<ppla> deck = deckOf(m))
        playbackOptions::synctempoMenuSLDone(deck, m);
    return false;
}

bool fadeSelector(const MenuRef& m, const MenuRef&)
{
    // The chosen template becomes the default, and the selector finds again
    // whether a sample plays.
    const Ref<platform::Object> templ = m->seltag().ObjectValue();
    if (platform::IsA<fadtem>(templ))
        maw::SetDefaultFade(platform::Cast<fadtem>(templ), false);
    if (const Ref<fadetypecanvassc> selector = mainControlsSelector())
        selector->Sampleactive_update();
    return false;
}

bool fadeAdvance(const MenuRef& m, const MenuRef&)
{
    maw::MoveToNextSong(0, m->seltag().ObjectValue<fadtem>());
    return false;
}

} // namespace canvasmenus
