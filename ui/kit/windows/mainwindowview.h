// What the controls and windows of the kit ask of the program's main window:
// its platform window and host canvas, its key poller, its own mouse
// handling, its menu choices, a new layout of its panels and its library
// search. The main window installs its answer whenever one is made
// (ui/main/window/mawmainview.cpp); the answer looks the main window up at
// every call. Until then, and in tests of the kit, no main window is found
// and every request does nothing.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class DMenu;
class ZembrioKeyCodeClass;
class pgui;
class windowm;

class mainWindowView {
public:
    virtual ~mainWindowView() = default;
    // Whether there is a main window now.
    virtual bool present() = 0;
    // Its platform window and host canvas; nothing while there is none.
    virtual windowm* window() = 0;
    virtual platform::Ref<pgui> canvas() = 0;
    // Its poller of shortcut keys; nothing while there is no main window.
    virtual platform::Ref<ZembrioKeyCodeClass> keyInput() = 0;
    // Hands a pointer event to the main window's own mouse handling.
    virtual void HandleWinMouse(std::int64_t x, std::int64_t y, std::int64_t kind, bool right,
                                std::int64_t modifiers) = 0;
    // A choice of the program's menu bar, and a main-menu command by its text.
    virtual void Osxmenu(const platform::Ref<DMenu>& menu) = 0;
    virtual void MainMenuSelection(const QString& text) = 0;
    // The main window lays its panels out again.
    virtual void UpdUI(bool reloadLists) = 0;
    // The library search runs now; whether typing in the search field is
    // to record nothing.
    virtual void SearchNow() = 0;
    virtual bool searchHeld() = 0;
};

namespace Globals {

// The installed answer, or the one that finds no main window.
mainWindowView& mainView();
// Installs the answer; none brings back the one that finds no main window.
void setMainView(mainWindowView* view);

} // namespace Globals
