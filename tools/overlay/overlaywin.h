// The overlay window: a frameless see-through window lying exactly on the
// main window. It draws the current overlay's picture through its alpha
// picture, follows the main window's frame (and moves and resizes it in
// turn), and passes presses, drags, releases, moves, wheel turns, keys and
// drops on to the interface page under it, so the interface stays usable.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <cstdint>

class cgimagembsv;
class overLayCont;
class pgui;
class Pocture;
namespace platform {
class DragItem;
class Timer;
} // namespace platform

class overlaywin : public windowm {
public:
    overlaywin();
    ~overlaywin() override;

    // Rebuilds p, mp and pic from ovt at the main window's frame and asks
    // for a redraw; nothing without ovt. The argument plays no part.
    void Upd(std::int64_t unused);
    // pg becomes the page of the frontmost working window, or nothing.
    void pgset();
    // Once a second: follows the main window's frame, chooses the page, and
    // shows or hides the window by what is in front.
    void tm_Action();

    // ---- Input, in this window's coordinates ----------------------------
    // Whether the window keeps the press (and gets its drags and release).
    bool Event_mousedown(std::int64_t x, std::int64_t y, bool contextClick);
    void Event_MouseDrag(std::int64_t x, std::int64_t y);
    void Event_MouseUp(std::int64_t x, std::int64_t y);
    void Event_MouseMove(std::int64_t x, std::int64_t y);
    bool Event_mousewheel(std::int64_t x, std::int64_t y, std::int64_t horizontal, std::int64_t vertical);
    // Keys go to the main window's page whatever window is in front.
    bool Event_keyDown(const QString& key);
    void Event_DropObject(const platform::Ref<platform::DragItem>& item, std::int64_t action);
    bool Event_DragOver(std::int64_t x, std::int64_t y, const platform::Ref<platform::DragItem>& item,
                        std::int64_t action);
    // The main window follows this one.
    void Event_Moved();
    void Event_Resized();
    void Event_Restore();

    // ---- Properties, in declaration order -------------------------------
    platform::Ref<cgimagembsv> pic;
    platform::Ref<overLayCont> ovt;
    platform::Ref<Pocture> p;
    platform::Ref<Pocture> mp;
    bool wisdown = false;
    // The page that receives the passed input; this window's own record, not
    // the window base's lookup among its controls (it has none).
    platform::Ref<pgui> pg;
    bool rbtn = false;
    platform::Ref<platform::Timer> tm;

protected:
    void Opened() override;
    void Moved() override;
    void Resized() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Draws the overlay picture onto the whole target by the scale rule.
    void drawScaled(const platform::Ref<Pocture>& source, const platform::Ref<Pocture>& target) const;

    // Set while Upd moves this window itself, so that is not followed back.
    bool placing_ = false;
    // The last press was kept: its drags and release are handled.
    bool pressKept_ = false;
};
