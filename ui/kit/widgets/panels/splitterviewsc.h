// The deck transport strip: one row of drawn controls that drives a deck
// object (cue, play/pause, four marker buttons, "set", "split", an
// information label and, on the alternative deck views, options,
// headphones and two sliders). The owner chooses the marker mode, the size
// and the binding; the children are laid out once at construction and keep
// their places when the strip is resized. Every strip registers itself in
// Globals::bookmarker. The layout, binding and refresh live in
// ui/decks/splitterviewsc.cpp; the options menu's choices in
// ui/decks/deckoptionsmenu.cpp.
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
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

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
    // The loop navigation's refresh of a loop-memory strip; it comes with
    // the loop panel.
    virtual void LoopModeUpd() {}

    // ---- Fields ------------------------------------------------------
    std::int64_t altmode = 0;
    std::int64_t complayerMode = 0;
    platform::Ref<bookmarkpl> copiedloop;
    platform::Ref<deckaltviewsc> deckalt;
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
    platform::Ref<fourmodebuttonRA> iconButton(const QString& name, const QString& icon, std::int64_t width);
    platform::Ref<fourmodebuttonRA> captionButton(const QString& caption, const QString& name);
};
