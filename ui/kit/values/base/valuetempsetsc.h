// The base of the drawn value controls (sliders, faders, small knobs, value
// fields). It keeps no value of its own: the concrete control answers
// getvaluet and stores in setvaluet, or, with noevents, the value goes
// through the container under the control's name (codes 0 read, 2 set,
// 41 changed by the user's mouse).
//
// What the base adds: values clamped to 0..1 (unless notbounds01); a
// temporary value while Option is held at the press, which leaves the real
// value alone; the fade menu shown when that press ends ("Value", "Full",
// "Middle", "Minim", "Wait Fade-In", then a length from "2 sec" to
// "80 sec"); the fade itself, served from the fader list keybmod::destsc
// against the microsecond clock; and MIDI knob input.
//
// The base takes the sc events MouseDown and MouseUp itself (they are final
// here) and hands presses and releases on as mousedown and mouseup, the
// events below, so a subclass always gets the Option handling first.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class DMenu;
class ppla;

class valuetempsetsc : public sc {
public:
    // ---- Handlers of the sc events -------------------------------------
    // Absolute position from a temporary MIDI knob: valuet set (x).
    void eMidiKnob(double x) override;
    // Relative step from a MIDI knob: valuet set (value + step), always
    // clamped to 0..1.
    void eMidiKnobAdd(double step) override;
    // Every value control may be assigned to a temporary MIDI knob.
    bool eMidiKnobSet() override { return true; }
    // A choice on the fade menu (menus named "tempsetsec" only).
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // Without Option: ends a fade and hands the press on as mousedown.
    // With Option: starts the temporary setting; a right-click opens the
    // fade menu at once.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) final;
    // The fade menu (when a temporary setting runs), then mouseup.
    void MouseUp(std::int64_t x, std::int64_t y) final;

    // ---- Operations ------------------------------------------------------
    // The ten fade lengths, "2 sec" to "80 sec".
    virtual void ADdsecs(const platform::Ref<DMenu>& menu);
    // Appends this control to the fader list (no check for an entry that is
    // already there).
    virtual void ADdtofaders();
    // value set (Fadeval): one step of the fade.
    virtual void APplyfadeval();
    // The fade's value now: 0 while it waits for the deck, else linear in
    // time from valuetemp1st to destvalue.
    virtual double Fadeval();
    // Starts a waiting fade once the deck plays; without a deck the wait
    // ends and so does the fade, the value staying as it is.
    virtual void updwait();
    virtual double value();
    // Clamps (unless notbounds01), raises setvaluet and valuechangedt, redraws.
    virtual void value(double x);
    // Shows the fade menu on the main window's canvas at the control's
    // point (x, y) and ends the temporary setting; nothing unless one runs.
    virtual void valueautom(std::int64_t x, std::int64_t y);
    // The temporary value while Option is held, else the container's answer
    // (noevents) or getvaluet.
    virtual double valuet();
    // Clamps (unless notbounds01); the temporary value while Option is held,
    // else to the container (noevents) or setvaluet; redraws. Never raises
    // valuechangedt.
    virtual void valuet(double x);
    // Sends the current value to the container with code 41.
    virtual void changedbyusermouse();
    // valuet set (x), then changedbyusermouse when noevents.
    virtual void valuet_user(double x);

    // ---- Events for the subclasses ---------------------------------------
    virtual double getvaluet() { return 0; }
    virtual bool mousedown(std::int64_t, std::int64_t, bool) { return false; }
    virtual void mouseup(std::int64_t, std::int64_t) {}
    virtual void setvaluet(double) {}
    virtual void valuechangedt(double) {}
    virtual void valuetempchanged(double) {}

    // ---- Properties --------------------------------------------------------
    // 1 while a temporary (Option) setting runs.
    std::int64_t altmode1 = 0;
    // Start of the fade, in microseconds of the program clock.
    double deststarttime = 0;
    // Length of the fade in microseconds; 0: no fade runs.
    double desttime = 0;
    double destvalue = 0;
    // 1 while the fade waits for pla1 to play.
    std::int64_t destwait = 0;
    // The deck this control belongs to; without one there is no "Wait
    // Fade-In". Held weakly: a deck holds its own tempo slider.
    platform::WeakRef<ppla> pla1;
    double valuetemp1 = 0;
    // The value at the start of the Option press; every fade starts here.
    double valuetemp1st = 0;
    bool notbounds01 = false;
    bool noevents = false;

    // The name of the fade menu and of its submenus.
    static constexpr const char* FadeMenuName = "tempsetsec";
};
