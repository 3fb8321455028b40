// The main window's share of quitting: PrepareToClosef stops the heartbeat
// and the sample loading thread and empties every player (PreparetoCloseCleanAudio, which
// the decks' song reload also calls while the program runs on), and
// PrepareToClose, once the sound systems are down, stops the other threads,
// switches the controller LEDs off, breaks the links between the window's
// panels, lists, players and views, and writes "maw Data" and the play logs.
//
// Steps run in order and catch nothing: a failure ends the operation where
// it stands. A thread still running when its stop gives up is no failure:
// it keeps what it uses until it ends, and the shutdown goes on.
#include "ui/main/maw.h"

#include "base/files/blankthread.h"
#include "base/globals/interfacerefresh.h"
#include "base/settings/mawpreferences.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "input/zembriomidi.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransireset.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/timer.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/display/wavedecknwtclasssc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistersuper.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/sourcescontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/assembly/backgrounddecks.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// What a step works on. A window whose construction has not run may lack
// what the construction makes, and the step leaves that out; on a
// constructed window a missing object is the missing-object failure.
template <class T> T* stepTarget(const maw& window, const Ref<T>& object)
{
    if (!object && window.Constructed)
        platform::throwMissingObject();
    return object.get();
}

void stop(const maw& window, const Ref<blankthread>& thread)
{
    if (blankthread* t = stepTarget(window, thread))
        t->StopRun(blankthread::stopLimit);
}

void resetPlayer(const maw& window, const Ref<ppla>& player, bool andStop)
{
    if (ppla* p = stepTarget(window, player)) {
        p->Reset(false);
        if (andStop)
            p->Stop();
    }
}

void destruct(const maw& window, const Ref<ppla>& player)
{
    if (ppla* p = stepTarget(window, player))
        p->Destruct();
}

} // namespace

void maw::PrepareToClosef()
{
    // The heartbeat stops first: the engine's shut-down that follows pumps
    // events while it waits, and a slow pass run then would open the
    // transition players again after they were emptied below, leaving their
    // engine players to no one.
    if (timertimer* heartbeat = stepTarget(*this, mactimer))
        heartbeat->SetMode(platform::TimerMode::Off);
    // The resume timer starts the thread again whenever it is not running.
    if (platform::Timer* timer = stepTarget(*this, resumetimerp))
        timer->SetMode(platform::TimerMode::Off);
    stop(*this, ProcessThread);
    PreparetoCloseCleanAudio();
}

void maw::PreparetoCloseCleanAudio()
{
    ClearDeck(0, false);
    ClearDeck(1, false);
    for (const Ref<ppla>& player : mawra::transitionpreview)
        resetPlayer(*this, player, false);
    resetPlayer(*this, PreviewPlayer, true);
    resetPlayer(*this, mawra::editorplayer, true);

    samplereditorsc* editor = stepTarget(*this, mawra::samplereditor);
    SamplerSourceView* source = editor ? stepTarget(*this, editor->samplersource) : nullptr;
    if (source)
        source->ClearSample(false, false, QString());

    if (songListsc* list = stepTarget(*this, mawra::sublist))
        if (ttransiResetList* recalculator = stepTarget(*this, list->transiResetList))
            if (ttransiReset* calculator = stepTarget(*this, recalculator->tt)) {
                calculator->p1c = nullptr;
                calculator->p2c = nullptr;
            }

    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (deckaltviewsc* v = stepTarget(*this, view))
            resetPlayer(*this, v->pla, false);
    // The transition samples' prelisten decks hold players of their own.
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview_transitionsampleprelisten)
        if (deckaltviewsc* v = stepTarget(*this, view))
            resetPlayer(*this, v->pla, false);

    if (transViewsc* view = stepTarget(*this, mawra::fadeview))
        for (Ref<pconv>& converter : view->Converter)
            converter = nullptr;

    // The loading job goes only now: its thread was stopped before.
    if (source)
        source->loadingfile = nullptr;
}

namespace {

// Step 3 of PrepareToClose: the references that tie the library, sources
// and playlist panels, their lists and scroll bars to each other, released
// row by row; a list's link to its host before the host's own field.
void releasePanelLinks(maw& window)
{
    LibraryContainer* library = stepTarget(window, mawra::libraryarea);
    if (library) {
        library->parent = nullptr;
        library->AddToPlaylistButton = nullptr;
        library->Alphabets = nullptr;
        library->BackButton = nullptr;
        library->ArtworkBrowser = nullptr;
        for (auto& browser : library->Browser)
            browser = nullptr;
        for (auto& button : library->HelperButton)
            button = nullptr;
        library->LibraryTabs = nullptr;
    }

    PlaylistContainer* playlist = stepTarget(window, mawra::playlistarea);
    if (library) {
        if (auto* bar = stepTarget(window, library->ListScrollbar))
            bar->Owner = nullptr;
    }
    if (songListsc* list = stepTarget(window, mawra::tlist))
        list->owner = nullptr;
    if (library)
        if (auto* bar = stepTarget(window, library->ListHScrollbar))
            bar->Owner = nullptr;
    if (playlist) {
        if (auto* bar = stepTarget(window, playlist->subListScrollbar))
            bar->Owner = nullptr;
        if (auto* list = stepTarget(window, playlist->sublistp))
            list->owner = nullptr;
        if (auto* bar = stepTarget(window, playlist->subListHScrollbar))
            bar->Owner = nullptr;
    }
    if (auto* list = stepTarget(window, mawra::playlistmenuc))
        list->owner = nullptr;
    if (auto* bar = stepTarget(window, window.PlaylistScrollbar))
        bar->Owner = nullptr;
    if (songListsc* list = stepTarget(window, mawra::drawerlist))
        list->owner = nullptr;
    if (library) {
        if (auto* bar = stepTarget(window, library->DrawerListScrollbar))
            bar->Owner = nullptr;
        if (auto* bar = stepTarget(window, library->locationslistscrollbar))
            bar->Owner = nullptr;

        library->tlistp = nullptr;
        library->tlistviewp = nullptr;
        library->ListHeading = nullptr;
        library->ListScrollbar = nullptr;
        library->ListHScrollbar = nullptr;
        library->DrawerListp = nullptr;
        library->DrawerListviewp = nullptr;
        library->DrawerListHeading = nullptr;
        library->DrawerListScrollbar = nullptr;
        library->locationslistp = nullptr;
        library->locationslistviewp = nullptr;
        library->locationslistscrollbar = nullptr;
        library->locationslistcaption = nullptr;
        library->MiniPlayer = nullptr;
        library->SearchField = nullptr;
    }

    if (SourcesContainer* sources = stepTarget(window, mawra::sourcesarea)) {
        sources->parent = nullptr;
        sources->DeletePlaylistButton = nullptr;
        sources->iTunesButton = nullptr;
        sources->playlistmenucp = nullptr;
        sources->playlistmenucviewp = nullptr;
        sources->ListScrollbar = nullptr;
        sources->NewFolderButton = nullptr;
        sources->NewPlaylistButton = nullptr;
    }

    if (playlist) {
        playlist->parent = nullptr;
        playlist->CuePlayer = nullptr;
        playlist->sublistp = nullptr;
        playlist->subListHeading = nullptr;
        playlist->subListScrollbar = nullptr;
        playlist->subListHScrollbar = nullptr;
        playlist->MiniPlayer = nullptr;
        playlist->playlistrequeststabbackground = nullptr;
        for (auto& button : playlist->ToolButton)
            button = nullptr;
    }

    if (auto* list = stepTarget(window, mawra::locationslist))
        list->scrollbar = nullptr;
    if (songListsc* list = stepTarget(window, mawra::requestsbox))
        list->owner = nullptr;
    if (transViewsc* view = stepTarget(window, mawra::fadeview))
        view->sublist = nullptr;
}

} // namespace

void maw::PrepareToClose()
{
    // The links it lets go of are gone after one run; a second call (a
    // quit after the window was closed) has nothing left to do.
    if (closedDown)
        return;
    closedDown = true;
    stop(*this, rtThread);

    if (ZembrioMidi* midi = stepTarget(*this, MidiInput)) {
        midi->FlushAllLeds();
        midi->Close();
    }

    releasePanelLinks(*this);

    for (std::int64_t i = 0; i <= prefmo::numSamplers - 1; ++i) {
        SamplerDisplayClass& panel = *platform::At(sampmo::disp, i);
        panel.Sampler = nullptr;
        panel.StoreProperties();
        platform::At(sampmo::Main, i)->display = nullptr;
    }

    if (wavec* wave = stepTarget(*this, EditorWave))
        wave->pla = nullptr;
    destruct(*this, mawra::editorplayer);
    destruct(*this, PreviewPlayer);
    if (samplereditorsc* editor = stepTarget(*this, mawra::samplereditor))
        destruct(*this, editor->samplerpreviewplayer);

    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (deckaltviewsc* v = stepTarget(*this, view))
            destruct(*this, v->pla);
    for (const Ref<complayerview>& view : playbackOptions::complview)
        if (complayerview* v = stepTarget(*this, view)) {
            if (v->clp != nullptr)
                v->clp->reset();
            else if (Constructed)
                platform::throwMissingObject();
        }
    assembly::releaseBackgroundDecks();

    // The saved state holds values of the main decks and their states, so it
    // is written before their links go.
    if (mawPreferences* prefs = stepTarget(*this, mawPrefs))
        prefs->Write();

    for (std::int64_t i = 0; i <= 1; ++i) {
        destruct(*this, mawra::deckPlayer(i));
        if (wavec* wave = stepTarget(*this, platform::At(mawra::horizontalwave, i)))
            wave->pla = nullptr;
        if (wavec* wave = stepTarget(*this, entwa[std::size_t(i)]))
            wave->pla = nullptr;
        wavedeckbottomsc* bottom = stepTarget(*this, platform::At(mawra::wavedeckbottom, i));
        if (bottom)
            if (auto* display = stepTarget(*this, Ref<WaveDecknwtClasssc>(bottom->wavedeckdisplay)))
                display->pla = nullptr;
        if (PlayerContainer* panel = stepTarget(*this, platform::At(mawra::plaview, i)))
            if (fzoomsub* zoom = stepTarget(*this, panel->wavefzoom)) {
                zoom->wave = nullptr;
                zoom->wave2control = nullptr;
            }
        if (bottom)
            if (fzoomsub* zoom = stepTarget(*this, bottom->NWTwavefzoom)) {
                zoom->wave = nullptr;
                zoom->wave2control = nullptr;
            }
        if (pplastate* state = stepTarget(*this, platform::At(mawra::PlayerStateGUI, i))) {
            state->ap[0] = nullptr;
            state->ap[1] = nullptr;
        }
    }

    DailyPlayLogs();
    ClearPreview();
    stop(*this, iTunesScripts);

    // No refresh reaches the window any more.
    Globals::setInterfaceRefreshHook(nullptr);
}
