// What a deck needs of the controls and windows that show it: its tempo
// slider, tempo-mode and tempo-modifier controls, loop panel, alternative
// view, waveform, notes and video windows. The interface puts its answer
// here at the program's start; until then a deck has no view and each
// request does nothing.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class plit;
class ppla;
class sc;
class smalltimedisplaysc;

namespace platform {
class FolderItem;
}

class DeckView {
public:
    virtual ~DeckView() = default;

    // The deck's tempo or pitch changed: its tempo slider shows it.
    virtual void tempoChanged(ppla&) {}
    // The deck's loops changed: its loop panel redraws.
    virtual void loopsChanged(ppla&) {}
    // The deck's loop changed: the other views of the same song follow
    // (mode as Globals::updateLoopers takes it).
    virtual void loopsSpread(const platform::Ref<ppla>&, std::int64_t) {}
    // The end of the deck's stored loop was edited by a cue: the loop
    // panel knows it (the panel must exist).
    virtual void loopEndEdited(ppla&) {}
    // The deck's stored loop changed: its loop panel updates and the other
    // views of the same song follow.
    virtual void loopMemoryChanged(ppla&) {}
    // The deck's tempo mode changed: its tempo-mode control shows it.
    virtual void tempoModeChanged(ppla&) {}
    // The deck's tempo modifiers changed: their panel redraws (only while
    // visible, when onlyVisible).
    virtual void tempoModifiersChanged(ppla&, bool) {}
    // The deck opened a file: its tempo controls and alternative view show it.
    virtual void fileOpened(ppla&) {}
    // The deck found its song's silence: its alternative view shows it.
    virtual void silenceShown(ppla&) {}
    // The deck was reset: its waveform forgets the file.
    virtual void waveReset(ppla&) {}
    // The deck's player was reset: its alternative view shows it.
    virtual void playerReset(ppla&) {}
    // The deck's direction changed: its waveform redraws.
    virtual void waveRefresh(ppla&) {}
    // Closes the deck's notes and video windows.
    virtual void closeWindows(ppla&) {}
    // Shows file in the deck's video window; false when it cannot.
    virtual bool showVideo(ppla&, const platform::Ref<platform::FolderItem>&, const platform::Ref<plit>&) { return false; }
    // The deck's video window follows its tempo, position and playing.
    virtual void videoFollows(ppla&) {}
    // The deck is being destroyed: its tempo slider lets it go.
    virtual void deckGone(ppla&) {}
    // The view a recording of the deck returns to when done (nothing: none).
    virtual platform::Ref<sc> recordingReturnView(ppla&) { return nullptr; }
    // The deck alternative deck view n (0 to 4: decks C to G) plays
    // through now; nothing while the view is not there.
    virtual platform::Ref<ppla> altViewPlayer(std::int64_t) { return nullptr; }
    // The player composition editor n (0 to 2)'s deck view plays through;
    // nothing while the editor or its view is not there.
    virtual platform::Ref<ppla> editorViewPlayer(std::int64_t) { return nullptr; }
    // The percent readout of the panel the deck shows in (cont_bk_mode 0 its
    // player panel, 1 its alternative view): false while that panel is not
    // there; `display` is nothing when the deck shows in neither.
    virtual bool percentReadout(ppla&, platform::Ref<smalltimedisplaysc>& display)
    {
        display = nullptr;
        return false;
    }
};

// The view installed, or a DeckView that shows nothing.
DeckView& deckView();
// Installs the view (nothing: none again) and gives the one installed before.
DeckView* setDeckView(DeckView* view);
