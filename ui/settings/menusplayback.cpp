// The catalogue's playback menus: "Main List" (the main playlist's default
// mode and restore copies, fades, documents, playlist control and export)
// and "Mix" (buffering, microphone, recording, effects, song sampler,
// prelisten options and the mix modes).
#include "base/globals/globalsettings.h"
#include "ui/settings/menubuild.h"
#include "ui/settings/menucatalogue.h"
#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/effects/mbandlim.h"
#include "model/lists/playlistsaveopts.h"
#include "model/decks/mawradecks.h"

using platform::Ref;

namespace prefmo::menus {

void mainListMenu(Build& b)
{
    // Before the main playlist's panel exists the main list is the default
    // list, as the mix settings count it.
    const Ref<playlistSaveOpts>& opts = playbackOptions::saveOpts;
    const bool mainMode = !opts || opts->mainMode;
    // Without the options object this is off, while mainMode above is on in the same case.
    const bool copyAudio = opts && opts->CopyAudioFilesMode == 1;

    b.add(QStringLiteral("Default"));
    if (!b.reg)
        b.check(mainMode);
    // Registration lists the restore item in either mode and leaves it enabled, so its shortcut
    // exists even while another list mode is active.
    if (b.reg || mainMode) {
        b.add(QStringLiteral("Restore Default Playlist Past..."));
        if (!b.reg)
            b.disable(playbackOptions::defaultrestore.isEmpty());
    }
    b.addAll({"-", "Fade Now", "Fade Now Continue Later", "-", "New", "Open...", "-", "Save", "Save As...",
               "Copy Audio Files Next To Saved"});
    if (!b.reg)
        b.check(copyAudio);
    b.sep();
    // The caption follows the playlist's state, but the shortcut name stays fixed, so a key bound
    // to the item works for both captions.
    b.add(Globals::AutoModeActive() ? QStringLiteral("Stop Playlist") : QStringLiteral("Start Playlist"),
          QStringLiteral("Start/Stop Playlist"));
    b.addAll({"Playlist from Start", "Pause Playlist"});
    const Ref<ppla> nowPlaying = mawra::deckPlayer(Globals::NowPlaying);
    // Tested in this order so that the player is asked only when there is one. In registration
    // mode the answer is false, which fixes the next caption to "Fade Start Playlist".
    const bool playing = !b.reg && nowPlaying && nowPlaying->IsPlaying();
    b.add(playing ? QStringLiteral("Fade Pause Playlist") : QStringLiteral("Fade Start Playlist"));
    b.addAll({"-", "Export as Audio...", "Export as Audio Singly...", "Process All Songs on Main Playlist...", "-",
               "Remove Songs After Playing"});
    if (!b.reg) {
        b.disable(false);
        // The check mark needs both the setting and the main mode; in another list mode the item
        // shows unchecked even when the setting is on.
        b.check(Globals::RealtimeAutoList() && mainMode);
    }
}

// Each switch is an add followed by a check that reads the setting or state at this moment. The
// second argument of pref decides how a setting that was never stored appears: 1 shows it checked,
// 0 unchecked.
void mixMenu(Build& b)
{
    b.add(QStringLiteral("Long Buffer"));
    // Both settings must agree: with neither stored the first counts as 3 and passes, the second
    // counts as 0, and the item is unchecked.
    b.check(pref("audio double buffer", 3) > 0 && pref("audio double buffer 2", 0) == 1);
    b.add(QStringLiteral("Limiter for Mic Input"));
    b.check(pref("compress mic input", 1) == 1);
    b.sep();
    b.add(recordingCaption(amo::IsRecording, amo::GetRecPosition()), QStringLiteral("Start/Stop Recording"));
    b.add(QStringLiteral("Stop Rec as AAC to Music Folder"));
    // Disabled while nothing is being recorded, but left enabled in the registration list, which
    // must not depend on the recorder.
    b.disable(!b.reg && !amo::IsRecording);
    b.addAll({"-", "Stop Effect Tails", "Playlist Reset Gain, Volume, EQs, Filters", "Wave Scroll Repeat Sound"});
    // Marks "Wave Scroll Repeat Sound", the last caption of the list above, so that caption has to
    // stay last.
    b.check(pref("wave scroll repeat", 1) == 1);
    b.sep();
    b.add(QStringLiteral("Limiter"));
    b.check(Globals::Limiter());
    b.add(QStringLiteral("Multiband Dynamics Enable"));
    // The first test keeps the item unchecked when there is no multiband object to ask.
    b.check(effm::pMainmband && effm::pMainmband->enabledv == 1);
    b.sep();
    b.add(QStringLiteral("Song Sampler..."));
    // Only the first element of sSampleMode decides the check mark.
    b.check(amixModule::sSampleMode[0] == 1);
    b.sep();
    b.add(QStringLiteral("Prelisten Through Main Output"));
    b.check(pref("prel main", 0) == 1);
    b.add(QStringLiteral("Prelisten Change If Playing"));
    b.check(pref("prel double", 1) == 1);
    b.add(QStringLiteral("Prelisten Continue to Next"));
    b.check(pref("prel play next", 0) == 1);
    b.add(QStringLiteral("Prelisten Remember Playlist Position"));
    b.check(pref("prel remem", 0) == 1);
    b.sep();
    b.add(QStringLiteral("Main Playlist Navigate on Select (Caps-Lock)"));
    b.check(mainplaylistnavi == 1);
    b.sep();
    b.add(QStringLiteral("Manual Mode"));
    // Manual and Semi compare the mix mode with 0 and 1, while Automix below asks mmoAuto instead
    // of comparing with a number.
    b.check(Globals::MixMode() == 0);
    b.add(QStringLiteral("Semi Mode"));
    b.check(Globals::MixMode() == 1);
    b.add(QStringLiteral("Automix Mode"));
    b.check(Globals::mmoAuto());
}

} // namespace prefmo::menus
