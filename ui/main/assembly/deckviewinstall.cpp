// A deck's requests to its view, answered by the controls and windows the
// deck holds (cont_pitch, cont_loop, cont_tempo, cont_tempoModifiers,
// cont_bkalt, wave, notesw, videowin) and the first alternative deck view.
#include "ui/main/assembly/deckviewinstall.h"

#include "ui/composition/view/complayerview.h"
#include "model/decks/deckview.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/deckviews.h"
#include "ui/library/filebrowsermodule.h"

using platform::Ref;

namespace {

// Holds nothing itself. A deck without the control in question mostly makes a request do nothing,
// so decks can run before or without their interface.
class DeckControls final : public DeckView {
public:
    void tempoChanged(ppla& deck) override
    {
        if (deck.cont_pitch)
            deck.cont_pitch->upd();
    }

    void loopsChanged(ppla& deck) override
    {
        if (deck.cont_loop)
            deck.cont_loop.Get()->DrawAllControls2();
    }

    // The null second argument is passed on by loopMemoryChanged as well; here the caller picks
    // the mode, there it is fixed at 1.
    void loopsSpread(const Ref<ppla>& deck, std::int64_t mode) override { Globals::updateLoopers(deck, nullptr, mode); }

    void loopEndEdited(ppla& deck) override { deck.cont_loop.Get()->ppla_endedited = 1; }

    void loopMemoryChanged(ppla& deck) override
    {
        // Both steps depend on the deck having its own loop control: without one, the other
        // loopers are not updated from here either.
        if (deck.cont_loop) {
            deck.cont_loop.Get()->update();
            Globals::updateLoopers(platform::Self(&deck), nullptr, 1);
        }
    }

    void tempoModeChanged(ppla& deck) override
    {
        if (deck.cont_tempo)
            deck.cont_tempo.Get()->viewRefresh();
    }

    void tempoModifiersChanged(ppla& deck, bool onlyVisible) override
    {
        // With onlyVisible set, a hidden control is skipped; otherwise it is drawn whether visible
        // or not.
        if (deck.cont_tempoModifiers && (!onlyVisible || deck.cont_tempoModifiers.Get()->s_Visibleget()))
            deck.cont_tempoModifiers.Get()->DrawAllControls2();
    }

    // Reuses the two tempo answers, each with its own test, so a deck that lacks one control still
    // refreshes the others. The alternative view is told last, after the tempo controls are up to
    // date.
    void fileOpened(ppla& deck) override
    {
        tempoModeChanged(deck);
        tempoChanged(deck);
        if (deck.cont_bkalt)
            deck.cont_bkalt.Get()->fileopened();
    }

    void silenceShown(ppla& deck) override
    {
        if (deck.cont_bkalt)
            deck.cont_bkalt.Get()->UpdateGUIElement(1);
    }

    void waveReset(ppla& deck) override
    {
        if (const auto view = deck.wave.Get())
            view->plaResetted();
    }

    void playerReset(ppla& deck) override
    {
        if (deck.cont_bkalt)
            deck.cont_bkalt.Get()->Updateplayer();
    }

    void waveRefresh(ppla& deck) override
    {
        if (const auto view = deck.wave.Get())
            view->Refresh();
    }

    // Drops both windows from the deck, so a second call finds nothing to close.
    void closeWindows(ppla& deck) override
    {
        if (deck.notesw) {
            deck.notesw->Closer();
            deck.notesw = nullptr;
        }
        if (deck.videowin) {
            // The window and its inner control lose the deck before Close runs, so closing cannot
            // reach back into the deck through them.
            deck.videowin->pla = nullptr;
            deck.videowin->cont->pla = nullptr;
            deck.videowin->Close();
            deck.videowin = nullptr;
        }
    }

    // The deck and the window refer to each other once this succeeds; closeWindows cuts both
    // directions. When no window comes back, the deck's videowin keeps its earlier value and the
    // result is false.
    bool showVideo(ppla& deck, const Ref<platform::FolderItem>& file, const Ref<plit>& entry) override
    {
        const Ref<compvidwin> window = FileBrowserModule::viewVideop(file, entry, 1);
        if (!window)
            return false;
        window->pla = platform::Self(&deck);
        if (window->cont)
            window->cont->pla = platform::Self(&deck);
        deck.videowin = window;
        return true;
    }

    // Rate and position are set before the play state, so a movie that starts here starts at the
    // deck's tempo and place. Play is called only if the movie is not yet playing, which lets this
    // be called repeatedly while the deck runs.
    void videoFollows(ppla& deck) override
    {
        if (!deck.videowin)
            return;
        movp& movie = *deck.videowin->mp;
        movie.updRate(deck.OutputTempo());
        movie.Synctoaudioplayer(deck.Position(0));
        if (deck.IsPlaying()) {
            if (!movie.playing)
                movie.Play();
        } else {
            movie.Stop();
        }
    }

    void deckGone(ppla& deck) override
    {
        if (deck.cont_pitch)
            deck.cont_pitch->pla1 = nullptr;
    }

    Ref<sc> recordingReturnView(ppla& deck) override { return deck.cont_bkalt.Get(); }

    // An index out of range or an empty slot gives null, as it does for the editor views below.
    Ref<ppla> altViewPlayer(std::int64_t n) override
    {
        if (n < 0 || n >= std::int64_t(playbackOptions::deckaltview.size()))
            return nullptr;
        const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(n)];
        return view ? view->pt() : nullptr;
    }
    Ref<ppla> editorViewPlayer(std::int64_t n) override
    {
        if (n < 0 || n >= std::int64_t(playbackOptions::complview.size()))
            return nullptr;
        const Ref<complayerview>& view = playbackOptions::complview[std::size_t(n)];
        return view && view->plaview ? view->plaview.Get()->pla : nullptr;
    }
    // The result and the display must be read together. A cont_bk_mode other than 0 or 1, say 2,
    // gives true with a null display; mode 0 or 1 without its control gives false; otherwise the
    // result is true and the display is that control's percent field, which can itself be null.
    bool percentReadout(ppla& deck, Ref<smalltimedisplaysc>& display) override
    {
        display = nullptr;
        if (deck.cont_bk_mode != 0 && deck.cont_bk_mode != 1)
            return true;
        if (deck.cont_bk_mode == 0 ? !deck.cont_bk : !deck.cont_bkalt)
            return false;
        display = deck.cont_bk_mode == 0 ? deck.cont_bk.Get()->percent : deck.cont_bkalt.Get()->percent;
        return true;
    }
};

} // namespace

void InstallDeckView()
{
    static DeckControls controls;
    setDeckView(&controls);
}
