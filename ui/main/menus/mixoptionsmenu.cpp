// The mixing and prelisten options of the "Mix" menu: each 0/1 setting
// becomes 1 minus its value (most are passed on to the globals, windows and
// engine at once), the master limiter, multiband dynamics and trimmed starts
// are switched, and the playback option and song sampler windows open.
// Sending the prelisten players through the main output resets and reloads
// every player that may sound on the old road.
#include "ui/main/maw.h"

#include "ui/main/menus/menucommandtable.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/transitions/transsamples.h"
#include "ui/decks/deckaltview.h"
#include "ui/dialogs/playbackoptionswin.h"
#include "ui/dialogs/songsamplerwin.h"
#include "ui/effects/mbandlim.h"
#include "ui/registry/mawra.h"
#include "ui/main/menus/menuwindow.h"

namespace {

void apply() { prefmo::UpdateValues(0); }

// Stores 1 minus the setting (read with its default).
void flipMixSetting(const char* key, std::int64_t fallback)
{
    const QString name = QString::fromLatin1(key);
    Globals::Prefs->SetInt(name, 1 - Globals::Prefs->Int(name, fallback));
}

// Only a stored 1 turns the long buffer off; any other value turns it on.
void longBuffer()
{
    const QString key = QStringLiteral("audio double buffer 2");
    Globals::Prefs->SetInt(key, Globals::Prefs->Int(key, 0) == 1 ? 0 : 1);
    apply();
}

// The players that may sound on the old road are emptied first and loaded
// again afterwards, on the new one.
void prelistenThroughMainOutput()
{
    for (std::size_t i = 0; i < 2; ++i)
        mawra::transitionpreview[i]->Reset(false);
    for (std::size_t i = 0; i < 2; ++i)
        playbackOptions::deckaltview_transitionsampleprelisten[i]->Reset(0);
    flipMixSetting("prel main", 0);
    Globals::TransSampleDSPUpdate();
    maw::PreviewPlayer->reLoad();
    mawra::editorplayer->reLoad();
    maw::CheckLoadTransitionPlayers(0);
    apply();
}

// The master multiband dynamics on or off; its panel is drawn again only
// while it shows.
void multibandDynamics()
{
    mbandlimobj& dynamics = *effm::pMainmband;
    dynamics.enabled(1 - dynamics.enabledv);
    if (dynamics.view && dynamics.view->s_Visibleget())
        dynamics.view->DrawM();
}

using mawmenus::MenuCommandEntry;

const MenuCommandEntry mixOptionCommands[] = {
    {"Long Buffer", longBuffer},
    {"Limiter for Mic Input",
     [] {
         flipMixSetting("compress mic input", 1);
         apply();
     }},
    {"Wave Scroll Repeat Sound",
     [] {
         flipMixSetting("wave scroll repeat", 1);
         apply();
     }},
    {"Prelisten Continue to Next", [] { flipMixSetting("prel play next", 0); }},
    {"Main Playlist Navigate on Select (Caps-Lock)",
     [] {
         Globals::Prefs->intrev(QStringLiteral("main playlist navi"), 0);
         apply();
     }},
    {"Prelisten change if playing", [] { flipMixSetting("prel double", 1); }},
    {"Prelisten remember Playlist position", [] { flipMixSetting("prel remem", 0); }},
    {"Low-Quality Prelisten", [] { Globals::Prefs->intrev(QStringLiteral("prel low quality"), 0); }},
    {"Prelisten through main output", prelistenThroughMainOutput},
    {"BPM Detection", [] { Globals::DetectDeckBPM = !Globals::DetectDeckBPM; }},
    {"Limiter", [] { Globals::SetLimiter(false, !Globals::Limiter()); }},
    {"Trim Starts", [] { Globals::SetSearchTransitionOffset(false, !Globals::SearchTransitionOffset()); }},
    {"Multiband Dynamics Enable", multibandDynamics},
    {"Playlist Reset Gain, Volume, EQs, Filters",
     [] {
         playbackOptions::resetGainVolumeFilters();
         mawra::SetPlayerStateGUI(0);
     }},
    {"Playback Options...",
     [] {
         const platform::Ref<playbackoptionswin> window = playbackoptionswin::instance();
         window->Construct();
         window->Show();
     }},
    {"Song Sampler...",
     [] {
         const platform::Ref<SongSamplerWin> window = SongSamplerWin::instance();
         window->Construct();
         window->Show();
     }},
    // Listed for the shortcuts; scrolling before the start is not offered.
    {"Wave Allow Scroll Before Zero", [] {}},
};

} // namespace

maw::MenuCommand maw::MainMenuMixOptionCommand(const QString& item)
{
    return mawmenus::runMenuCommand(item, mixOptionCommands) ? MenuCommand::Done : MenuCommand::NoMatch;
}
