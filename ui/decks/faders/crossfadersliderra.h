// The mixer's crossfader, 257 x 56: a horizontal knob over 218 pixels whose
// stored value (kept by the container under the control's name) is the
// balance between the main decks, 0 all deck 0, 1 all deck 1. In an
// automatic mix mode with deck 1 playing and the manual deck view off it is
// drawn and dragged mirrored, so its left end belongs to the deck playing;
// the stored value keeps its meaning. A secondary click centres it.
#pragma once

#include "ui/kit/values/base/livecontrolra.h"

#include <cstdint>

class crossfadersliderra : public LiveControlra {
public:
    crossfadersliderra();
    // The size 257 x 56, then the control's construction.
    void Constructor() override;

    // ---- Handlers of the base events -----------------------------------
    // A secondary click centres; a plain press strictly inside the knob's 32
    // pixels starts a drag.
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;
    // Records the time of the release for LastMoved.
    void mouseup(std::int64_t x, std::int64_t y) override;
    // Reports the shown position (valuet) with code 41.
    void changedbyusermouse() override;
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void ValueChanged(bool first, bool noAction) override { Valuechangedm(first, noAction); }

    // ---- Operations --------------------------------------------------------
    // Seconds since the user last released the crossfader.
    virtual double LastMoved();
    // The middle, reported as the user's change.
    virtual void Reset();
    // 1 - x when Reversed, else x: a stored position as shown on screen.
    virtual double TrueValue(double x);
    // The middle of the grab zone for the stored, unmirrored position.
    virtual std::int64_t Update();
    // The position seen from the deck playing now, in any mix mode.
    virtual double ValueASMode();
    // The hook of ValueChanged and ValueUser; does nothing here.
    virtual void Valuechangedm(bool, bool) {}
    // value set (x) without an Action.
    virtual void ValueNoAction(double x);
    // 218 x x, truncated: the knob's left edge.
    virtual std::int64_t ValueToPixel(double x);
    // The position as the crossfader keys see it: mirrored in an automatic
    // mode with deck 1 playing, whatever the deck view.
    virtual double ValueUser();
    virtual void ValueUser(double x);
    // An automatic mix mode, the manual deck view off and deck 1 playing.
    virtual bool Reversed();

    // ---- Properties --------------------------------------------------------
    bool forcechange = false;
    bool lastlocked = false;
    std::int64_t LastMovedStored = 0;
    bool lastreversed = false;
    bool locked = false;
    bool NoAction = false;
    double StartValue = 0;
    std::int64_t startx = 0;

private:
    // The knob's left edge as shown now.
    std::int64_t knobX();
};
