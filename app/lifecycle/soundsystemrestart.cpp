// Restarting the sound systems while the program runs, so that changed audio
// settings reach the engine.
#include "app/appobject.h"

#include "app/lifecycle/interfacesteps.h"
#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"

#include <array>

using platform::Ref;

namespace {

// The objects are all there once the main window is built; one that is
// missing is skipped.
void reset(const Ref<ppla>& player)
{
    if (player)
        player->Reset(false);
}

void updateSettings(const Ref<ppla>& player)
{
    if (player)
        player->updateSettings();
}

// Editors that show no document are passed over, so the action gets a reference and needs no null
// check.
template <class Action> void eachComposition(Action action)
{
    for (std::int64_t editor = 0; editor < std::int64_t(playbackOptions::complview.size()); ++editor)
        if (compLayer* const document = compositionPanels().shownDocument(editor))
            action(*document);
}

} // namespace

// True means the restart may go on; the restart itself is left to the caller. A recording may
// already have been stopped when the answer is still false, because the question about playing
// decks comes last.
bool App::RestartSoundSystemAsk()
{
    if (amo::IsRecordingEditor) {
        Globals::MessD(QStringLiteral("audio settings are not changed: close recorded audio window first"), 0);
        return false;
    }
    if (amo::IsRecording) {
        // At position 0 nothing would be lost, so the recording is stopped without a question.
        if (amo::GetRecPosition() > 0) {
            if (Globals::messAsker(
                    QStringLiteral("Recording needs to be stopped for new settings, discard recorded audio output?"),
                    QString(), QString(), QString(), 0) != 1)
                return false;
            amo::preventRec = 1;
        }
        amo::RecStopOpt(4);
    }
    const Ref<ppla> deck0 = mawra::deckPlayer(0);
    const Ref<ppla> deck1 = mawra::deckPlayer(1);
    if ((deck0 && deck0->IsPlaying()) || (deck1 && deck1->IsPlaying()))
        return Globals::MessAsk(QStringLiteral("sysrestart")) == 1;
    return true;
}

// Runs in three stages: note the state and let go of what uses the engine, shut the engine down
// and start it, then rebuild and restore. The stages must keep this order, since the notes are
// needed after the engine is back.
void App::RestartSoundSystem()
{
    const std::int64_t mode = Globals::MixModeValue;
    Globals::SetMixMode(false, 0);
    // Taken before cleardecks runs, as the decks are emptied there; a deck without a player leaves
    // its slot null, which reloaddecks takes as no entry.
    std::array<Ref<plit>, 2> entries;
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (const Ref<ppla> player = mawra::deckPlayer(deck))
            entries[std::size_t(deck)] = player->TheItem;

    lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    lifecycle::run(steps.cleardecks);
    reset(mawra::transitionpreview[0]);
    reset(mawra::transitionpreview[1]);
    lifecycle::run(steps.resetsamplerprelisten);
    lifecycle::run(steps.clearprelistens);
    amo::MicStop();
    // Disconnected while the old engine still runs; Recreate is the counterpart once the new one
    // has started.
    eachComposition([](compLayer& composition) { composition.Cp_disconn(0); });
    lifecycle::run(steps.stopsamplerrecording);
    amo::RecStop(true, false, 0, 0);
    lifecycle::run(steps.resetdeckviews);
    amo::stopTails();

    amo::Shutdown();
    amo::Startup(false, 0);

    eachComposition([](compLayer& composition) { composition.Recreate(); });
    // Puts back the mode saved at the top, which was set to 0 for the length of the restart.
    Globals::SetMixMode(false, mode);
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (const Ref<ppla> player = mawra::deckPlayer(deck))
            player->updateChain(0);
    updateSettings(mawra::deckPlayer(0));
    updateSettings(mawra::deckPlayer(1));
    lifecycle::run(steps.updatedeckviews);
    // Comes after the chains and settings are renewed, so the entries load onto decks that are
    // already set up.
    if (Globals::mmoMan())
        lifecycle::run(steps.reloaddecks, entries);
    // Passes the current value back in: the setting stays the same, but the setter runs again
    // after the restart.
    AudioModule::HeadphoneMix(AudioModule::HeadphoneMix());
    amo::playSimpleSound(QStringLiteral("sound restarted"), 0, false, false);
}

// Restarts the input alone, without Shutdown and Startup, so no deck or composition is cleared or
// rebuilt here. The sampler's recording and the microphone are stopped first, as both use the
// input.
void App::RestartSoundSystemInput()
{
    lifecycle::run(lifecycle::interfacesteps().stopsamplerrecording);
    amo::MicStop();
    amo::RestartInput();
}
