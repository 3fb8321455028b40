// The decks, prelistens, sampler editor and deck views the sound systems'
// restart clears before the engine restarts and brings back after it.
#include "ui/main/assembly/soundrestartsteps.h"

#include "app/lifecycle/interfacesteps.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplereditorsc.h"

#include <array>

using platform::Ref;

namespace {

// Takes any range of view references, which lets one helper serve both sets of deck views. Empty
// slots are skipped, so the action always receives an existing view.
template <class Views, class Action> void eachView(const Views& views, Action action)
{
    for (const Ref<deckaltviewsc>& view : views)
        if (view)
            action(*view);
}

// Accepts null, so the deck view steps can pass pla and placue straight from a view that may lack
// either.
void updateSettings(const Ref<ppla>& player)
{
    if (player)
        player->updateSettings();
}

void clearDecks()
{
    // The decks belong to the window, so without one the step has nothing to do.
    if (const Ref<maw> window = Globals::mainWindow) {
        window->ClearDeck(0, false);
        window->ClearDeck(1, false);
    }
}

void resetSamplerPrelisten()
{
    // Both the editor and its preview player can be missing; either way the step is skipped.
    if (mawra::samplereditor)
        if (const Ref<ppla>& player = mawra::samplereditor->samplerpreviewplayer)
            player->Reset(false);
}

void clearPrelistens()
{
    if (const Ref<maw> window = Globals::mainWindow) {
        window->ClearPreview();
        window->ClearSubPreview();
    }
}

void stopSamplerRecording()
{
    // The source is tested as well as the editor, since the editor may exist without one.
    if (mawra::samplereditor && mawra::samplereditor->samplersource)
        mawra::samplereditor->samplersource->StopRecording();
}

void resetDeckViews()
{
    // Both sets are reset with the same argument, the regular deck views before the transition
    // sample prelisten views.
    eachView(playbackOptions::deckaltview, [](deckaltviewsc& view) { view.Reset(1); });
    eachView(playbackOptions::deckaltview_transitionsampleprelisten, [](deckaltviewsc& view) { view.Reset(1); });
}

void updateDeckViews()
{
    // Separate passes fix the order: every pla of the regular views is updated before the first
    // placue. In the prelisten views only placue is updated.
    eachView(playbackOptions::deckaltview, [](deckaltviewsc& view) { updateSettings(view.pla); });
    eachView(playbackOptions::deckaltview, [](deckaltviewsc& view) { updateSettings(view.placue); });
    eachView(playbackOptions::deckaltview_transitionsampleprelisten,
             [](deckaltviewsc& view) { updateSettings(view.placue); });
}

void reloadDecks(const std::array<Ref<plit>, 2>& entries)
{
    const Ref<maw> window = Globals::mainWindow;
    if (!window)
        return;
    // The array index is the deck number. A null entry leaves its deck alone: with {null, B} only
    // deck 1 is loaded, with B.
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (entries[std::size_t(deck)])
            window->LoadTrackAsUser(deck, entries[std::size_t(deck)]);
}

} // namespace

void installSoundRestartSteps()
{
    // The steps hand nothing to one another: clearDecks keeps no record of what the decks held, so
    // the entries for reloadDecks have to come from the caller.
    lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    steps.cleardecks = clearDecks;
    steps.resetsamplerprelisten = resetSamplerPrelisten;
    steps.clearprelistens = clearPrelistens;
    steps.stopsamplerrecording = stopSamplerRecording;
    steps.resetdeckviews = resetDeckViews;
    steps.updatedeckviews = updateDeckViews;
    steps.reloaddecks = reloadDecks;
}
