// The loop panel: one row of thirteen small controls (512 x 29) that works
// on the loop of one deck. It sets the loop's start and end, offers loop
// lengths as note values (or a composition part's length), moves and
// resizes the entry's current loop memory, applies it, sets the loop
// crossfade, switches the snapping of the loop end and the step of moves
// and resizes, and marks the loop as a sample. The panel keeps no loop
// state: the memory, the active loop and the snap and step settings belong
// to the deck and its entry, so two panels of one deck show the same.
// Construction, menus, hover and refresh live in looppanel.cpp; what the
// children report, and the length, shift, crossfade and modify operations,
// in loopcontrols.cpp.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <array>
#include <cstdint>

class DigitDisplayscRA;
class fourmodebuttonRA;
class knob28RA;
class ppla;

class Loopsc : public scContainer {
public:
    // ---- Handlers of the container's events --------------------------
    // Creates and places the children.
    bool adders() override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void MouseEnter() override;
    void mouseExit() override;
    void mousemove(std::int64_t x, std::int64_t y) override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t index, const platform::Ref<sc>& control, bool initial,
                                     bool pressed) override;

    // ---- Own operations ----------------------------------------------
    // Lengthens (direction 1) or shortens (-1) the loop memory by amount
    // seconds, never below 0.001 s.
    virtual void Looplenadj(std::int64_t direction, double amount);
    // Sets the loop-as-sample flag of the loop memory to x (0 or 1), or
    // toggles it for -1, and hands it to the deck.
    virtual void Loopsampleswit(double x);
    // Moves the loop memory's start later (1) or earlier (-1) by amount
    // seconds, never below 0.001 s.
    virtual void Loopshift(std::int64_t direction, double amount);
    // The loop crossfade (0 to 1) for every deck, applied at once to the
    // panel's deck when it holds a track.
    virtual void Setloopcrossfade(double value);
    // kind 0 moves the loop memory left, 1 right, 2 shortens it, 3
    // lengthens it by the deck's step; secondary with a control offers a
    // menu of steps at the control instead.
    virtual void Setloopmodify(std::int64_t kind, bool secondary, const platform::Ref<sc>& control);
    // Redraws the controls whose state follows playback.
    virtual void update();
    virtual void timer() {}

    // ---- Fields ------------------------------------------------------
    platform::Ref<fourmodebuttonRA> bpb;
    // Slot 0 holds the step button; slot 1 stays empty.
    std::array<platform::Ref<fourmodebuttonRA>, 2> bpbm;
    platform::Ref<knob28RA> cf;
    platform::Ref<DigitDisplayscRA> disp;
    platform::Ref<DigitDisplayscRA> dispst;
    // The dragged display's value at mouse-down, in thousandths of a
    // second.
    std::int64_t dragLength = 0;
    platform::Ref<knob28RA> knob;
    platform::Ref<fourmodebuttonRA> loopgo;
    platform::Ref<fourmodebuttonRA> LoopIn;
    platform::Ref<fourmodebuttonRA> LoopOut;
    // The deck the panel works on; the deck holds the panel as its
    // cont_loop, so the panel only looks back at it.
    platform::WeakRef<ppla> pla;
    platform::Ref<fourmodebuttonRA> loopcue;
    // 1 once the loop end was edited on the waveform in loop cue mode.
    std::int64_t ppla_endedited = 0;

private:
    void showPartLengthMenu();
    // Shows the menu on the main window's canvas at the control.
    void showMenuAt(const platform::Ref<DMenu>& menu, const platform::Ref<sc>& control);
    platform::Variant buttonEvent(const QString& name, std::int64_t kind, const platform::Ref<sc>& control);
    platform::Variant knobEvent(const platform::Variant& value, std::int64_t kind, const platform::Ref<sc>& control);
    platform::Variant displayEvent(bool start, const platform::Variant& value, std::int64_t kind,
                                   const platform::Ref<sc>& control);
};
