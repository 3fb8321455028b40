// The editor player's event handlers: the main playlist panel's play and
// cue buttons follow the player, cue mode follows the current tab, and play
// is refused where it would be heard on the only output while a main deck
// plays.
#include "ui/library/panels/editorplayerclass.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "platform/checked.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/playlistcontainer.h"
#include "base/values/tabclass.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

namespace {

// The main playlist panel; a missing panel is the missing-object failure.
PlaylistContainer& panel() { return *mawra::playlistarea; }

// Element 5 of the current tab's playlist panel flags.
bool tabShowsCueMode() { return Globals::ctab->ShowPlaylistSub[5]; }

} // namespace

editorplayerclass::editorplayerclass()
{
    events.Cued = [this] { Event_Cued(); };
    events.cueModeEvent = [this] { return Event_cueModeEvent(); };
    events.DoNotAllowPlayback = [this] { return Event_DoNotAllowPlayback(); };
    events.overridePlay = [this] { return Event_overridePlay(); };
    events.PrePlayEvent = [this] { Event_PrePlayEvent(); };
    events.savedStart = [this] { Event_savedStart(); };
    events.StoppedPlayingEvent = [this] { Event_StoppedPlayingEvent(); };
    events.Uncued = [this] { Event_Uncued(); };
}

void editorplayerclass::Event_Cued() { panel().editorcuebutton->Value(true); }

void editorplayerclass::Event_Uncued() { panel().editorcuebutton->Value(false); }

std::int64_t editorplayerclass::Event_cueModeEvent() { return tabShowsCueMode() ? 1 : 0; }

bool editorplayerclass::Event_DoNotAllowPlayback() { return panelhost::Host().PrelistenPlaybackRefused(); }

// The main window's playlist prelisten takes the request over: it may load
// the selected entry first, then plays or stops.
bool editorplayerclass::Event_overridePlay()
{
    panelhost::Host().PlaySubPreview();
    return true;
}

void editorplayerclass::Event_PrePlayEvent()
{
    PlaylistContainer& p = panel();
    advancedbuttonra& play = *p.editorplaybutton;
    play.Value(true);
    play.Blink(0);
    p.editorcuebutton->Value(false);
}

void editorplayerclass::Event_savedStart()
{
    if (!tabShowsCueMode())
        return;
    panel().splitteri->labeli->Draw(nullptr, false, false);
}

void editorplayerclass::Event_StoppedPlayingEvent()
{
    advancedbuttonra& play = *panel().editorplaybutton;
    play.Blink(0);
    play.Value(false);
}
