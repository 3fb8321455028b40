// The deck transport strip: one row of drawn controls that drives a deck
// object (cue, play/pause, four marker buttons, "set", "split", an
// information label and, on the alternative deck views, options,
// headphones and two sliders). The owner chooses the marker mode, the size
// and the binding; the children are laid out once at construction and keep
// their places when the strip is resized. Every strip registers itself in
// Globals::bookmarker. The layout, binding and refresh live in
// ui/decks/splitterviewsc.cpp; what the children do when used, the menus,
// the dialog answers and the loop-memory mode in ui/decks/strip/.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>

class HorizontalSliderRA;
class Loopsc;
class bookmarkpl;
class deckaltviewsc;
class fourmodebuttonRA;
class ppla;
class songListsc;
class transViewsc;

class splitterViewsc : public scContainer {
public:
    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    void resized() override {}
    // Every child reports here: the answer is a button's lit state (kind 0),
    // the label's text (1) or a slider's value (0) and caption (31); a press
    // (2) or a double click (9) acts on the deck (strip/stripevents.cpp).
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& sender, bool query,
                                     bool press) override;
    // The choices of the split-step, split-file, deck options and loop-memory
    // menus (strip/stripmenus.cpp).
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // The name window's answer: kind 1 with "labelre" renames the cue point
    // or loop memory that the label shows.
    void actionc(std::int64_t kind, const platform::Variant& request, const platform::Variant& name,
                 const platform::Variant& unused) override;
    // The file chooser's answer: kind 55 with "openfile" opens the file on
    // the alternative deck view that owns the strip.
    void actione_plain(std::int64_t kind, const platform::Variant& file, const platform::Variant& request) override;

    // ---- Own operations ----------------------------------------------
    // complayer: nonzero for a composition-layer deck view; device: 111
    // keeps the strip an ordinary control, anything else marks it a device
    // interface control; noOptionsNoHeadphones suppresses those buttons.
    virtual void Constructor(std::int64_t complayer, std::int64_t device, bool noOptionsNoHeadphones);
    // Delivers a press (kind 2) of the child of that name to the strip's
    // handler, with the strip as sender.
    virtual void Key(const QString& name);
    virtual void labelwaveupd();
    // Binds the deck: kind 0 makes the strip the deck's (and the second
    // deck's) cue-point strip, any other kind the deck's loop-memory strip.
    virtual void pset(const platform::Ref<ppla>& deck, std::int64_t kind, const platform::Ref<ppla>& second);
    virtual void Ref();
    virtual void timer();
    virtual void update();
    // Adds a split marker at position, or at the deck's start + offset when
    // offset is not 0, and cues the deck.
    virtual void Splitmarkers_add(double position, double offset);
    // The loop-memory strip's handler of every child event but the two lit
    // states (strip/striploops.cpp).
    virtual platform::Variant LoopmodeA(const QString& name, const platform::Variant& value, std::int64_t kind,
                                        const platform::Ref<sc>& control);
    // Redraws the attached loop panel and gives the deck's active loop the
    // crossfade and sample value of the entry's current loop memory.
    virtual void LoopModeUpd();
    // The deck the children act on: the bound deck, or with a transition
    // view attached the owning alternative deck view's deck.
    platform::Ref<ppla> actingDeck() const;

    // ---- Fields ------------------------------------------------------
    std::int64_t altmode = 0;
    std::int64_t complayerMode = 0;
    platform::Ref<bookmarkpl> copiedloop;
    // The alternative deck view the strip belongs to; held weakly, the view
    // holds its strips.
    platform::WeakRef<deckaltviewsc> deckalt;
    platform::Ref<fourmodebuttonRA> hdbtn;
    platform::Ref<sc> labeli;
    platform::Ref<songListsc> list;
    platform::Ref<fourmodebuttonRA> listb;
    platform::Ref<Loopsc> loopview;
    // The options control: the strip's "options" button, or the deck's
    // options control that the options menu attaches.
    platform::Ref<sc> options;
    platform::Ref<ppla> p;
    platform::Ref<ppla> pcue;
    platform::Ref<fourmodebuttonRA> phonesbtn;
    platform::Ref<fourmodebuttonRA> playp;
    std::array<platform::Ref<HorizontalSliderRA>, 2> slid;
    platform::Ref<transViewsc> trv;
    std::int64_t trvsind = 0;
    std::int64_t ttmode = 0;
    platform::Ref<fourmodebuttonRA> cueb;
    platform::Ref<fourmodebuttonRA> minusb;
    platform::Ref<fourmodebuttonRA> plusb;
    platform::Ref<fourmodebuttonRA> splitbutton;
    bool nooptionsnoheadphones = false;

private:
    platform::Variant splitterEvent(ppla& deck, const QString& name, std::int64_t kind,
                                    const platform::Ref<sc>& sender);
    platform::Variant cuePointEvent(const platform::Ref<ppla>& deck, const QString& name,
                                    const platform::Variant& value, std::int64_t kind,
                                    const platform::Ref<sc>& sender);
    platform::Variant sliderEvent(ppla& deck, const QString& name, const platform::Variant& value,
                                  std::int64_t kind, const platform::Ref<sc>& sender);
    platform::Ref<fourmodebuttonRA> iconButton(const QString& name, const QString& icon, std::int64_t width);
    platform::Ref<fourmodebuttonRA> captionButton(const QString& caption, const QString& name);
};
