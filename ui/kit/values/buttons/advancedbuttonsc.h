// The light button: a drawn push button whose face is one frame of a skin
// strip of four (released, pressed, lit, lit and pressed), with an optional
// tinted icon, one LED or a pair of them, and an overlay strip. It does not
// toggle by itself: the owner sets what is lit (Value, ValueA, ValueB) and
// may force the light with a blink phase (1 dark, 2 lit, other phases follow
// Value). A press raises action; the release raises UpAction and, when the
// pointer is still over the button, UpActionValid.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class advancedbuttonsc : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override { Construct(); }

    // ---- Operations, in slot order -----------------------------------
    std::int64_t Blink() const { return blinkvalue; }
    // Stores the phase, raises Drawed with the new lit state, redraws now.
    void Blink(std::int64_t phase);
    // The set-up: openevent, the size from the face strip (a quarter of its
    // height per frame), a new buffer. A button without a strip keeps its size.
    void Construct();
    // The set-up again; the cached mask and the tinted icon stay.
    void DoRefresh();
    void Down(bool value);
    // The icon in the skin's icon colour, moved 2 pixels while pressed.
    void DrawIcon(const platform::Ref<GrophicsCustom>& g);
    // A white picture wid x trunc(hei / 1.5) shaded by the skin picture
    // "whitening" stretched over it.
    platform::Ref<Pocture> LightMask();
    // A picture drawn over the face frame; none here.
    virtual platform::Ref<Pocture> Mask() { return nullptr; }
    // Raises action without drawing the button pressed.
    void Push() { action(); }
    // The buffer's transparency mask, built on first use and kept: white, the
    // owner's face mask, and the LED's shape unless the LED sits inside.
    platform::Ref<Pocture> RealMask();
    bool Value() const { return ValueVal; }
    void Value(bool value);
    void ValueA(bool value);
    void ValueB(bool value);

    // ---- Events for the owner or a subclass --------------------------
    virtual void action() {}
    virtual void Drawed(bool) {}
    virtual void FillGrophics(const platform::Ref<GrophicsCustom>&) {}
    virtual void openevent() {}
    virtual void UpAction() {}
    virtual void UpActionValid() {}
    virtual void ValueChanged() {}

    // The light as drawn: the shown value or phase 2, and never in phase 1.
    bool lit() const { return (valueval() || blinkvalue == 2) && blinkvalue != 1; }
    // The value that lights the button; a subclass may keep it elsewhere.
    virtual bool valueval() const { return ValueVal; }
    // The pressed look of the face frame; a subclass may swap it by skin.
    virtual bool Downvalueskin() const { return DownValue; }

    // ---- Properties, in class-table order ----------------------------
    std::int64_t blinkvalue = 0;
    platform::Ref<Pocture> buf;
    bool DoubleLed = false;
    bool DownValue = false;
    platform::Ref<Pocture> icon;
    std::int64_t iconleft = 0;
    std::int64_t icontop = 0;
    platform::Ref<Pocture> IconWithColor;
    platform::Color IconWithColorColor{0, 0, 0};
    std::int64_t LastBlink = 0;
    bool lastDown = false;
    bool LastValue = false;
    bool lastvaluea = false;
    bool lastvalueb = false;
    double ledhue = 0;
    bool ledinbutton = false;
    std::int64_t ledleft = 0;
    std::int64_t ledtop = 0;
    bool LedWithin = false;
    platform::Ref<Pocture> RealMaskStored;
    bool smallled = false;
    platform::Ref<Pocture> tp;
    bool ValueVal = false;
    bool ValueValA = false;
    bool ValueValB = false;
    // A special mask region and colour kept for the owner; the drawing does
    // not read them.
    std::int64_t specialmaskx = -1;
    std::int64_t specialmasky = -1;
    std::int64_t specialmaskw = -1;
    std::int64_t specialmaskh = 0;
    platform::Color specialcolor{0, 0, 0};
    bool nomask = false;
};
