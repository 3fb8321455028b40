// A small skinned push button: its face comes from a two-state skin strip
// (pic: up look above, pressed look below), cut to shape by a mask (picmask,
// an inset oval, or none), with a one-colour icon or a short label. It
// reports one press through its events: action on the press (or on the
// second press of a double click) and again while held, as drag events
// arrive, every RepeatActionTicks; upaction on every release, UpActionValid
// on a release over it, LongUp on a quick one; dragaction with the vertical
// drag distance; DownChanged whenever the pressed state is assigned.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class basicbuttonsc : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override;

    // ---- Operations, in slot order -----------------------------------
    // The open events again, then the size of one state of the face strip
    // and a new composition picture.
    virtual void DoRefresh();
    // Stores the state, asks for a redraw and raises DownChanged, at every
    // assignment.
    virtual void Down(bool value);
    virtual void DrawIcon(const platform::Ref<GrophicsCustom>& g);
    // Mask, RealMaskStored, none with NoMask, else a new picture with the
    // oval or picmask in black on white.
    virtual platform::Ref<Pocture> RealMask();
    // The pressed look of the face; a subclass may swap it by skin.
    virtual bool Downvalueskin() const { return DownValue; }

    // ---- Events, in declaration order --------------------------------
    virtual void action() {}
    virtual bool AskChange() { return false; }
    virtual void DownChanged(bool) {}
    // True refuses the press.
    virtual bool downr(std::int64_t, std::int64_t) { return false; }
    virtual void dragaction(double) {}
    virtual void FillGrophics(const platform::Ref<GrophicsCustom>&) {}
    virtual void LongUp() {}
    virtual void openevent() {}
    virtual void OpenEvent2() {}
    virtual void upaction() {}
    virtual void UpActionValid() {}
    // A press in the normal mode calls this just before action; a held
    // button calls repeataction at each auto-repeat tick (by default the
    // action again).
    virtual void pressvalue() {}
    virtual void repeataction() { action(); }

    // ---- Properties ----------------------------------------------------
    bool DownValue = false;
    bool LastDown = false;
    bool ActionNeedsDoubleClick = false;
    std::int64_t DoubleClickLastTicks = 0;
    std::int64_t RepeatActionTicks = 0;
    std::int64_t repeatticks = 0;
    bool initial = false;
    std::int64_t t = 0;
    std::int64_t starty_ = 0;
    platform::Ref<Pocture> icon;
    std::int64_t iconleft = 0;
    std::int64_t icontop = 0;
    bool DisplayColorIcon = false;
    platform::Ref<Pocture> IconWithColor;
    platform::Color IconWithColorColor{0, 0, 0, 0};
    QString label;
    platform::Ref<Pocture> buf;
    platform::Ref<Pocture> Mask;
    platform::Ref<Pocture> RealMaskStored;
    bool NoMask = false;
    bool ovalmask = false;

protected:
    // Edges included: x = W and y = H are on the button.
    bool inside(std::int64_t x, std::int64_t y) const;
};
