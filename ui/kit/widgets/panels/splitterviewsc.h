// A strip of a deck panel (the transport strip, the loop strip): a container
// whose background the re-skin pass sets. Its controls come with the deck
// panels; so far it holds its deck and the "options" control that opens the
// deck's options menu, whose choices it carries out
// (ui/decks/deckoptionsmenu.cpp).
#pragma once

#include "ui/kit/controls/sccontainer.h"

class ppla;

class splitterViewsc : public scContainer {
public:
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    // The deck the strip belongs to, and its options control.
    platform::Ref<ppla> pla;
    platform::Ref<sc> options;
};
