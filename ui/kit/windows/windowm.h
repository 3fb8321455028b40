// The base of the program's windows, as far as it goes yet: the window
// colour, the Edit menu's items enabled whichever window is in front, and
// the presentation state that the full-screen switch sets on the main
// window (its resizability, its menu bar and whether the menu bar shows).
#pragma once

#include "platform/color.h"
#include "platform/gui/window.h"
#include "platform/ref.h"

#include <QPointer>

#include <array>
#include <cstdint>

class QMenuBar;
namespace platform {
class MenuBar;
}

class windowm : public platform::Window {
public:
    explicit windowm(int frame = 0, QWidget* parent = nullptr);
    ~windowm() override;

    // The window's own background: skin colour 17.
    platform::Color BackColor() const;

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

protected:
    // Enables Copy, Paste and Select All of the Edit menu, each once known.
    void EnableMenuItems() override;

private:
    void showMenuBarView();

    platform::Ref<platform::MenuBar> menuBar_;
    QPointer<QMenuBar> menuBarView_;
    bool menuBarVisible_ = true;
};

namespace WindowExtensions {
// Does nothing: the window's style stays as it is, so its resizability too.
inline void ChangeWindowStyle(QWidget*, std::int64_t, bool) {}
inline void SetResizable(QWidget* window, bool flag) { ChangeWindowStyle(window, 0x40000, flag); }
} // namespace WindowExtensions
