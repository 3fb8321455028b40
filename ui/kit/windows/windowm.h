// The base of every skinned window: it finds the window's host canvas and
// hands it the keys, the wheel and the Edit menu's choices; it guards the
// close and brings back a window that lost activation right after gaining
// it; it places the window at construction and keeps the shift of an
// interface larger than the window. Also the window colour and the
// presentation state that the full-screen switch sets on the main window
// (its resizability, its menu bar and whether the menu bar shows).
#pragma once

#include "platform/color.h"
#include "platform/gui/window.h"
#include "platform/ref.h"

#include <QPointer>

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QMenuBar;
class pgui;
namespace platform {
class MenuBar;
}

class windowm : public platform::Window {
public:
    explicit windowm(int frame = 0, QWidget* parent = nullptr);
    ~windowm() override;

    // The window's own background: skin colour 17.
    platform::Color BackColor() const;
    // Fills the window with that colour, behind a transparent canvas.
    void FillWithBackColor();

    bool Resizable() const;
    void SetResizable(bool resizable);
    // Whether the menu bar shows while the window is in front. The menu bar
    // is a view on this window of the menu bar model it was given.
    bool MenuBarVisible() const { return menuBarVisible_; }
    void SetMenuBarVisible(bool visible);
    // The window's menu bar model; nothing for none.
    const platform::Ref<platform::MenuBar>& MenuBar() const { return menuBar_; }
    void SetMenuBar(const platform::Ref<platform::MenuBar>& bar);

    // The presentation mode and its option, as last given to the full-screen
    // switch (the main window's layout reads them back); both 0 at first.
    std::array<std::int64_t, 2> uimode{0, 0};

    // The window's host canvas: the first among its child widgets; nothing
    // without one.
    platform::Ref<pgui> pg() const;
    // Gives the window and then its host canvas the keyboard focus.
    void SetFocus1();
    // Toggles the horizontal shift: 0, or value on a window at least 512
    // pixels wide.
    void Smsc_x_set(std::int64_t value);
    // The shifts measured on the host canvas, while its focused control lets
    // the focus go.
    void Smsc_x_setm();
    // The vertical mode (0 top, 1 middle, 2 bottom; alt -1 cycles them, alt
    // otherwise is taken when mode is already the current one) and the
    // shift it gives for an interface of that height.
    void Smsc_y_set(std::int64_t mode, std::int64_t alt, std::int64_t interfaceHeight);
    void Smsc_y_setm(std::int64_t half);
    // Centres the window on the current screen, or moves it to the stored
    // interface position when one is in force.
    void pguipos();
    std::int64_t leftwidth() const { return x() + width(); }
    std::int64_t Topheight() const { return y() + height(); }
    void editselectall();
    // Raises closerre, then closes the window.
    void Closerr();
    // The platform menu bar's choice: Copy, Paste and Select All of "Edit"
    // go to the host canvas, through the three handlers below; "File"'s
    // "Close" runs fileClose when the window has one.
    void Menubarevent(const QString& menu, const QString& item);
    std::function<void()> fileClose;
    // The Edit items' handlers: false, so the platform goes on.
    bool _Editselectall_Action();
    bool _Editpaste_Action();
    bool _Editcopy_Action();
    // The wheel to the host canvas without the 120-tick test.
    bool winmousewheel(std::int64_t x, std::int64_t y, std::int64_t deltaY, std::int64_t deltaX);

    // ---- Events for the derived windows -------------------------------
    virtual void deactivate() {}
    virtual void activate() {}
    // True refuses the close.
    virtual bool cancelClose(bool) { return false; }
    virtual void closerre() {}
    virtual bool keyDown(const QString&) { return false; }
    virtual void EnableMenuItemsEvent() {}
    virtual bool mousedown(std::int64_t, std::int64_t) { return false; }
    virtual bool mousewheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return false; }
    virtual void Open() {}

    // ---- Fields ------------------------------------------------------
    bool dontclose1 = false;
    std::int64_t hasfocus1 = 0;
    std::int64_t smsc_x = 0;
    std::int64_t smsc_y = 0;
    std::int64_t smsc_yi = 0;
    // Tick count of the last activation or refused close; 0 disarms the
    // bring-back guard.
    std::int64_t deactivateticks = 0;
    std::int64_t deactivatedeactivated = 0;
    // 1 refuses every close that is not part of quitting.
    std::int64_t preventclose = 0;

    // Set once the application's own close guard lets a quit go ahead.
    inline static bool quittingv = false;

protected:
    // Enables Copy, Paste and Select All of the Edit menu, each once known.
    void EnableMenuItems() override;
    void Opened() override;
    void Activated() override;
    void Deactivated() override;
    bool CancelClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Brings the window back to the front (the guard's own show).
    virtual void bringBack();

private:
    void showMenuBarView();

    platform::Ref<platform::MenuBar> menuBar_;
    QPointer<QMenuBar> menuBarView_;
    bool menuBarVisible_ = true;
    // The activation that follows the guard's own bring-back.
    bool bringingBack_ = false;
    bool nativeControlHasFocus() const;
};

namespace WindowExtensions {
// Does nothing: the window's style stays as it is, so its resizability too.
inline void ChangeWindowStyle(QWidget*, std::int64_t, bool) {}
inline void SetResizable(QWidget* window, bool flag) { ChangeWindowStyle(window, 0x40000, flag); }
} // namespace WindowExtensions
