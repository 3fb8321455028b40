// Starting and stopping the automatic mix.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/automix/automixparts.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void maw::StartPlaylist()
{
    if (Globals::mmoMan())
        Globals::SetMixMode(false, 2);
    // Without the main window there are no decks to start.
    const Ref<maw> window = automix::builtWindow();
    if (!window)
        return;
    window->PlaylistElapsed = platform::Microseconds();
    // Deck 0 is asked first: when both play, it becomes the now-playing deck.
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (automix::deck(deck)->IsPlaying()) {
            Globals::NowPlayingSet(deck);
            return;
        }
    automix::deck(Globals::NowPlaying)->Play();
}

void maw::StopPlaylist(bool rightClick, std::int64_t kind)
{
    const Ref<maw> window = automix::builtWindow();
    if (!window || (!ProtectedModeActive() && kind != 2))
        return;
    if (Globals::mmoMan()) {
        window->ClearDeck(0, false);
        window->ClearDeck(1, false);
    } else {
        automix::deck(0)->Stop();
        automix::deck(1)->Stop();
        automix::deck(0)->Cue(false, 0, 0);
        automix::deck(1)->Cue(false, 0, 0);
        // A deck takes its date again when it next starts.
        mawra::playdate[0].reset();
        mawra::playdate[1].reset();
        Globals::NowPlayingSet(0);
        AutoLoad(false);
        window->PlaylistElapsed = 0;
        automix::setCrossfader(double(Globals::NowPlaying));
    }
    if (Globals::RealtimeAutoList() || kind == 1)
        return;
    const std::int64_t after = prefmo::afterplayliststop;
    if (kind == 2 || after == 0 || (after == 2 && rightClick)) {
        automix::mainList()->ClearNonRealTime();
        AutoLoad(false);
    }
}
