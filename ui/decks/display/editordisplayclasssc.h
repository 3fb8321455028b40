// The editor player's time display: the position as minutes, seconds and
// hundredths in the skin's time digits, over a thin timeline strip below
// the digits on which a press and a drag choose a new position. While the
// mouse is held the position under it shows (DisplayPosition); the release
// hands the chosen position to the owner (SetPosition), so the player moves
// once. Off, it draws only its background and ignores the mouse.
//
// It keeps the digits and the off state of its last drawing and reports a
// change of content only when one of them differs, so the owner may push
// the position on every tick.
#pragma once

#include "ui/kit/controls/sc.h"

#include <array>
#include <cstdint>

class EditorDisplayClasssc : public sc {
public:
    // ---- Events for the owner ------------------------------------------
    // The position under the mouse while the user presses or drags.
    virtual void DisplayPosition(double) {}
    // The position chosen at the release.
    virtual void SetPosition(double) {}

    // ---- Handlers of the base's events ---------------------------------
    bool ContentChanged() override { return Changed(); }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void DropObject(const platform::Ref<InternalDragItem>&) override {}
    // Taken only on the timeline strip (UpdateCursor).
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override;

    // ---- Operations ------------------------------------------------------
    // Whether the digits or the off state differ from the last drawing.
    virtual bool Changed() const;
    virtual void CreateWaveBackground() {}
    // The position at x shown at once; raised as DisplayPosition while the
    // mouse is held, as SetPosition at the release.
    virtual void DragAction(std::int64_t x, bool release);
    virtual void DrawT(const platform::Ref<GrophicsCustom>& g);
    // Shows the position (seconds); nothing when it is the last one given.
    virtual void Position(double seconds);
    virtual void SetLastFlags();
    // Switches the display off (or on) and redraws.
    virtual void SetOff(bool off);
    // The control's width less 10.
    virtual std::int64_t TimelineWidth() const { return wid - 10; }
    // Whether the point (control coordinates) lies on the timeline strip;
    // never while off.
    virtual bool UpdateCursor(std::int64_t x, std::int64_t y) const;

    // The position of the timeline at x: 0 from 5 pixels in and before, the
    // duration from the strip's end on; 0 for every x on a strip too
    // narrow to map.
    double PositionAt(std::int64_t x) const;

    // ---- Properties ------------------------------------------------------
    // The loaded entry's length in seconds.
    double duration = 0;
    bool isDown = false;
    double lastinput = 0;
    bool lastoffmode = false;
    std::array<std::int64_t, 3> lasttime{0, 0, 0};
    bool OffMode = true;
    // Minutes (0 to 99), seconds (0 to 59) and hundredths (0 to 99).
    std::array<std::int64_t, 3> ThisTime{0, 0, 0};
};
