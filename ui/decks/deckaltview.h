// The alternative deck view, as far as the program has one yet: its player
// and cue player, what the deck tells it about its file, its faders (the
// volume, filter and pitch sliders), which the view binds to its deck, and
// the tempo percent readout.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>
#include <vector>

class FilterSlidersc;
class giffext;
class pitchslidersc;
class plit;
class ppla;
class smalltimedisplaysc;
class tempoModifiersc;
class TempoControlModeClasssc;
class splitterViewsc;
class volumeslidersc;
class wavec;

class deckaltviewsc : public scContainer {
public:
    virtual void fileopened() {}
    virtual void Updateplayer() {}
    // Loads the entry onto the view's player (mode 1 the main player, 0 the
    // current one): an entry whose file exists is the player's from then
    // on; one that does not is reported to the open-failed list (unless
    // ignored), the view's players are unloaded, and the answer is false.
    virtual bool Openfile(const platform::Ref<plit>& entry, std::int64_t mode, bool flag);
    // Loads entries onto the deck (model/decks/altviewplayers.cpp): those
    // not yet in the view's list go to its top in their order, the first
    // entry's row is selected and the entry opened; a single entry is
    // opened first and joins the list only when it opened.
    virtual void OpenFileEs(const std::vector<platform::Ref<plit>>& entries, std::int64_t mode);
    // Unloads the view's players.
    virtual void Reset(std::int64_t mode);
    virtual void UpdateGUIElement(std::int64_t) {}
    // Binds the view's faders and pitch slider to the deck it is given.
    void SetPlaExt(const platform::Ref<ppla>& deck);

    // The view's player and its cue player.
    platform::Ref<ppla> pla;
    platform::Ref<ppla> placue;

    // The view's volume and filter faders and its pitch and tempo slider.
    platform::Ref<volumeslidersc> vol;
    platform::Ref<FilterSlidersc> filt;
    platform::Ref<pitchslidersc> pit;
    // The view's own list of entries, and its selected row (-1 none).
    std::vector<platform::Ref<plit>> listEntries;
    std::int64_t listSelected = -1;

    // The tempo percent readout beside the pitch slider.
    platform::Ref<smalltimedisplaysc> percent;
    // The view's wave view; nothing until the view builds it.
    platform::Ref<wavec> wave;

    // The backgrounds for a view that shows deck A and one that shows deck
    // B, and the view's two strips; the re-skin pass sets them.
    platform::Ref<giffext> bkA;
    platform::Ref<giffext> bkB;
    platform::Ref<splitterViewsc> bm;
    platform::Ref<splitterViewsc> lpp;
    // Lays out the view's equaliser again (mode 1: even when nothing
    // changed). The layout comes with the view's equaliser; until then the
    // requests are counted.
    virtual void updateequalizer(std::int64_t mode)
    {
        (void)mode;
        ++equalizerUpdates;
    }
    std::int64_t equalizerUpdates = 0;
    // ---- Tempo-mode control --------------------------------------------
    // The view's label ("deckalt" for a deck view of the main window), its
    // deck index, its tempo-mode control "tempomode" and the tempo-modifier
    // editor that control shows and hides.
    QString deckalt_label;
    std::int64_t ind = 0;
    platform::Ref<TempoControlModeClasssc> tempom;
    platform::Ref<tempoModifiersc> tempoModifierView;
};
