// The tempo-mode control of a deck (90 × 21): the quantity the deck's pitch
// slider shows and edits ("Tempo", "Rate" or "Pitch") at its left, that
// quantity's range at its right. A press on the left part steps the
// quantity, a right press there opens the time-stretch menu, a Shift press
// there shows or hides the deck's tempo-modifier editor; a press on the
// right part opens the range menu. The control keeps nothing of its own but
// what binds it to a deck: everything it shows lives in the deck's state and
// in the tempo-mode lists.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <array>
#include <cstdint>

class compLayer;
class DMenu;
class ppla;
class tempoModeSetup;
class tempoModifiersc;

class TempoControlModeClasssc : public sc {
public:
    // ---- Handlers of the base events (tempocontrolmode.cpp) -------------
    // Code 1 with a non-empty name as the second value stores a tempo-mode
    // preset of that name; every other call does nothing.
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // The choices of the time-stretch menu, its presets submenu and the
    // range menu (tempocontrolmenus.cpp).
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // Always false.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Own operations --------------------------------------------------
    // Toggles whether the control's tempo-modifier editor is shown and lays
    // the main window out again.
    virtual void Showmodifiers();
    // Has the control's tempo-modifier editor reload its parameter controls.
    virtual void viewRefresh();
    // Builds the time-stretch menu and opens it at the anchor
    // (tempocontrolmenus.cpp).
    virtual void showtempomenu(const platform::Ref<sc>& anchor);
    // The tempo range the container answers for the control; 0 for none.
    virtual std::int64_t AskTempoRange();
    // The deck's tempo-modifier editor; nothing without a deck.
    virtual platform::Ref<tempoModifiersc> Editorp();

    // ---- Binding, set by the host ----------------------------------------
    // The composition whose layer the control serves; nothing on a deck's
    // player panel and in a deck view outside the composition editor.
    platform::Ref<compLayer> clp;
    // The interface deck index on the main window, passed on with the
    // range menu.
    std::int64_t ind = 0;
    platform::Ref<ppla> p;
    // Element 0: 0 on a deck's player panel, 1 in an alternative deck view;
    // element 1: that view's deck index.
    std::array<std::int64_t, 2> type{0, 0};

private:
    // Opens the range menu of the deck's current view mode at x.
    void showRangeMenu(std::int64_t x);
    // The master set-up while the master tempo control is on and has one,
    // else the deck's current set-up.
    platform::Ref<tempoModeSetup> editedSetup() const;
    // Main decks 0 and 1 push their tempo modes again, then the editor is
    // refreshed.
    void closingRefresh();
};
