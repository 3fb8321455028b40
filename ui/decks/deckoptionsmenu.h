// The options control of a deck panel (the deck strip and the player panel)
// and the choices of the deck's options menu "plaopts", which both panels
// carry out alike.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class DMenu;
class ppla;

// A small drawn button: a press opens the deck's options menu below it, the
// choice going back to the panel that holds the button.
class plaoptionssc : public sc {
public:
    plaoptionssc();
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;

    platform::WeakRef<ppla> deck;
    platform::WeakRef<sc> panel;
};

namespace deckoptions {

// Gives the panel its deck and an options control (named "options", 20 × 14)
// at (left, top) in it; the control is also answered.
platform::Ref<plaoptionssc> addOptions(const platform::Ref<scContainer>& panel, const platform::Ref<ppla>& deck,
                                       std::int64_t left, std::int64_t top);

// Builds the drawn menu "plaopts" of the deck and opens it on the main
// window's canvas at (x, y), its choice going back to control; the recording
// item shows only for a deck strip. Raises MissingObjectException without
// the deck's setting block or the main window.
void showOptionsMenu(ppla& deck, std::int64_t x, std::int64_t y, const platform::Ref<sc>& control);

// Carries out the chosen item of the menu "plaopts" for the deck; the
// panel receives a chosen file. False for any other menu.
bool MenuChoice(const platform::Ref<ppla>& deck, const platform::Ref<sc>& panel, const platform::Ref<DMenu>& menu);

} // namespace deckoptions
