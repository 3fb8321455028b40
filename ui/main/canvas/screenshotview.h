// The view of the screenshot window: the captured interface picture shown
// unscaled from its top-left corner, a rectangle marked on it with the
// mouse (a drag spans it from the press point the same distance right and
// down, whichever way it goes) or snapped to a panel of the main window with
// a contextual click, the outside of the rectangle dimmed while `hidev` is
// 1, and the marked part cut out as a new picture (Clip). Since the capture
// is the main window's interface at 1:1, a point of the view is the same
// point of the interface, which the snapping relies on.
#pragma once

#include "model/lists/polyg.h"
#include "platform/ref.h"
#include "ui/kit/host/canvasbanvas.h"

#include <cstdint>

class Pocture;
class QWidget;

class screenshotView : public canvascocoa {
public:
    // The dark grey of the outline.
    static constexpr int outlineGrey = 0x44;
    // The mask grey of the dimming overlay: black at 101/255 opacity.
    static constexpr int dimMaskGrey = 0x9A;

    // The picture shown; the selection goes, the dimming switch stays.
    void SetPic(const platform::Ref<Pocture>& picture);
    // The selection becomes (0, 0) and the window's size.
    void RectWin(const QWidget& window);
    // Sets the dimming switch and draws.
    void hide(std::int64_t value);
    // The selected part as a new picture; the shown picture itself without
    // a selection, and also for a selection without width or height.
    platform::Ref<Pocture> Clip();
    // The picture, the outline and the dimming into the back buffer, then a
    // repaint.
    void Draw();

    // ---- Events of the canvas ------------------------------------------
    void Event_drawalle(const platform::Ref<platform::Graphics>& g) override;
    bool Event_mousedown(std::int64_t x, std::int64_t y) override;
    void Event_mousedrag(std::int64_t x, std::int64_t y) override;

    // ---- Fields ------------------------------------------------------------
    std::int64_t hidev = 0;
    platform::Ref<Pocture> p2;
    platform::Ref<Pocture> pp;
    // The selection: x holds left and width, y top and height; nothing
    // without one.
    platform::Ref<polyg> rect;

private:
    // Draw without the repaint request.
    void paintBuffer();
    void select(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
    // The press is contextual (right button, or Control with the left).
    bool contextualPress();
};
